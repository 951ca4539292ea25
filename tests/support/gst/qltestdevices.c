/* A GStreamer device provider for the tests: a live camera over videotestsrc named
 * "Quillora Test Camera", a camera that fails to open, "Quillora Broken Camera" (and, for
 * frameworks that list sound sources through GStreamer, a microphone over audiotestsrc,
 * "Quillora Test Microphone"). QL_TEST_DEVICES chooses which are listed: a comma-separated
 * list of "camera", "broken-camera" and "microphone"; unset lists them all. */

#include <gst/gst.h>

// A listed device that remembers how to build its source. The parent must come first, since
// GObject casts between this struct and its base. The two strings are borrowed and not freed here,
// so they must outlive the device; the probe passes string literals.
typedef struct {
    GstDevice parent;
    const gchar* source;
    const gchar* caps;
} QlTestDevice;

typedef struct {
    GstDeviceClass parent_class;
} QlTestDeviceClass;

// Generates ql_test_device_get_type and expects the class_init and init functions under exactly
// this prefix.
G_DEFINE_TYPE(QlTestDevice, ql_test_device, GST_TYPE_DEVICE)

static GstElement* ql_test_device_create_element(GstDevice* device, const gchar* name)
{
    // For the test camera the description below reads videotestsrc is-live=true ! capsfilter
    // caps="video/x-raw, ...". The quotes keep the caps, which contain spaces and commas, together
    // as one value.
    QlTestDevice* self = (QlTestDevice*)device;
    // The source at the device's own rate (a camera's 10 pictures a second).
    gchar* description = g_strdup_printf("%s ! capsfilter caps=\"%s\"", self->source, self->caps);
    // TRUE turns the unlinked pad at the end of the chain into a ghost pad, so the bin can be
    // linked like a single source element.
    GstElement* element = gst_parse_bin_from_description(description, TRUE, NULL);
    g_free(description);
    if (element != NULL && name != NULL)
        gst_element_set_name(element, name);
    return element;
}

static void ql_test_device_class_init(QlTestDeviceClass* klass)
{
    GST_DEVICE_CLASS(klass)->create_element = ql_test_device_create_element;
}

// Runs inside g_object_new, before ql_test_device_new fills in the fields.
static void ql_test_device_init(QlTestDevice* self)
{
    self->source = NULL;
    self->caps = NULL;
}

static GstDevice* ql_test_device_new(const gchar* name, const gchar* device_class, const gchar* caps_text,
                                     const gchar* source, const gchar* path)
{
    GstCaps* caps = gst_caps_from_string(caps_text);
    GstStructure* properties = gst_structure_new("properties", "device.path", G_TYPE_STRING, path, NULL);
    QlTestDevice* device = g_object_new(ql_test_device_get_type(), "display-name", name, "device-class",
                                        device_class, "caps", caps, "properties", properties, NULL);
    // The device holds its own reference or copy of both by now, so the local ones are released.
    gst_caps_unref(caps);
    gst_structure_free(properties);
    // These are plain struct fields, not properties, so they can be set only after construction
    // and must be in place before an element is created.
    device->source = source;
    device->caps = caps_text;
    return GST_DEVICE(device);
}

// Holds no state of its own: the device list is worked out afresh at each probe.
typedef struct {
    GstDeviceProvider parent;
} QlTestProvider;

typedef struct {
    GstDeviceProviderClass parent_class;
} QlTestProviderClass;

G_DEFINE_TYPE(QlTestProvider, ql_test_provider, GST_TYPE_DEVICE_PROVIDER)

static gboolean listed(const gchar* kind)
{
    // Read at every call, so a change within the process shows at the next probe.
    const gchar* chosen = g_getenv("QL_TEST_DEVICES");
    if (chosen == NULL)
        return TRUE;
    gchar** kinds = g_strsplit(chosen, ",", -1);
    // Compares whole items, so "broken-camera" does not also list "camera". Spaces are not
    // trimmed: in "camera, microphone" the second item would not match.
    gboolean found = g_strv_contains((const gchar* const*)kinds, kind);
    g_strfreev(kinds);
    return found;
}

static GList* ql_test_provider_probe(GstDeviceProvider* provider)
{
    (void)provider;
    GList* devices = NULL;
    static const gchar* camera_caps = "video/x-raw, format=I420, width=320, height=240, framerate=10/1";
    if (listed("camera"))
        devices = g_list_append(devices, ql_test_device_new("Quillora Test Camera", "Video/Source", camera_caps,
                                                            "videotestsrc is-live=true", "/dev/ql-test-camera"));
    // Its description parses, so the element is created like the other camera's; the missing file
    // shows only when filesrc is started. The caps are the same as the test camera's, so the two
    // differ in name, path and source.
    if (listed("broken-camera"))
        devices = g_list_append(devices, ql_test_device_new("Quillora Broken Camera", "Video/Source", camera_caps,
                                                            "filesrc location=/nonexistent/ql-broken-camera",
                                                            "/dev/ql-broken-camera"));
    if (listed("microphone"))
        devices = g_list_append(devices, ql_test_device_new("Quillora Test Microphone", "Audio/Source",
                                                            "audio/x-raw, format=S16LE, rate=44100, channels=1, "
                                                            "layout=interleaved",
                                                            "audiotestsrc is-live=true", "ql-test-microphone"));
    return devices;
}

static void ql_test_provider_class_init(QlTestProviderClass* klass)
{
    GstDeviceProviderClass* provider_class = GST_DEVICE_PROVIDER_CLASS(klass);
    // Only probe is supplied, with no start or stop, so the provider lists devices on request and
    // does not watch for changes.
    provider_class->probe = ql_test_provider_probe;
    gst_device_provider_class_set_static_metadata(provider_class, "Quillora test devices", "Source/Video/Audio",
                                                  "Test sources listed as capture devices", "Quillora tests");
}

static void ql_test_provider_init(QlTestProvider* self)
{
    (void)self;
}

static gboolean plugin_init(GstPlugin* plugin)
{
    // A rank above primary puts this provider ahead of those registered at primary rank. A FALSE
    // result makes the plugin fail to load.
    return gst_device_provider_register(plugin, "qltestdevices", GST_RANK_PRIMARY + 10, ql_test_provider_get_type());
}

// GST_PLUGIN_DEFINE uses PACKAGE, so it must be defined before the macro is expanded.
#define PACKAGE "quillora-tests"
// The plugin name must agree with the library's file name, from which GStreamer derives the symbol
// of the descriptor.
GST_PLUGIN_DEFINE(GST_VERSION_MAJOR, GST_VERSION_MINOR, qltestdevices, "Quillora test capture devices", plugin_init,
                  "1.0", "LGPL", "quillora-tests", "https://localhost/")
