/*
 * Answers audio and video capture queries from plain public containers that a test fills and reads
 * directly. Calls taking a device id index the device list at id - 1, while calls taking a stream
 * id look it up in one hash shared by the devices. Setters write into the same data, so later
 * getters see the change, and some also leave a record for the test to check. A status of 0 means
 * success; a few statuses come from fields a test can set to make a call report failure.
 */
#pragma once

#include "platform/gui/AudioInputDevices.h"
#include "platform/gui/CaptureDevices.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QStringList>

#include <utility>

namespace testsupport {

// Audio and video capture hardware held in memory; installed while it lives. Devices are
// numbered from 1 in the order they are added; each input stream has id 100 * device + n.
class FakeAudioHardware : public platform::AudioInputDevices, public platform::CaptureDevices {
public:
    struct Control {
        bool settable = true;
        float value = 0;
    };
    struct Device {
        QString name;
        QList<platform::AudioObjectID> streams;
        QList<platform::AudioValueRange> rates;
        QList<quint32> channelsPerBuffer;
        // Keyed by key(control) and channel. The presence of an entry is what makes a control
        // exist for hasControl; addDevice leaves the map empty, so a test adds the controls it
        // needs.
        QMap<std::pair<int, quint32>, Control> controls;
    };
    struct Stream {
        QList<platform::AudioStreamRangedDescription> formats;
        platform::AudioStreamBasicDescription current;
        // The result of physicalFormat for this stream. A nonzero value makes the read report
        // failure, although the format is still filled in.
        int currentStatus = 0;
        bool settable = true;
    };

    FakeAudioHardware()
    {
        platform::AudioInputDevices::setShared(this);
        platform::CaptureDevices::setShared(this);
    }
    // Clears both shared pointers without putting back an earlier object, so two instances must
    // not overlap.
    ~FakeAudioHardware() override
    {
        platform::AudioInputDevices::setShared(nullptr);
        platform::CaptureDevices::setShared(nullptr);
    }

    // A device with streamCount input streams (none: an output device).
    platform::AudioObjectID addDevice(const QString& name, int streamCount = 1, quint32 channels = 2)
    {
        // Taken before the append, so the id is the list index plus one. A second device with two
        // streams gets id 2 and streams 200 and 201. Removing an entry from devices would shift
        // the ids after it.
        const auto id = platform::AudioObjectID(devices.size() + 1);
        Device device{name, {}, {{8000, 48000}}, {}, {}};
        for (int n = 0; n < streamCount; ++n) {
            const platform::AudioObjectID stream = id * 100 + platform::AudioObjectID(n);
            device.streams << stream;
            // The stream's formats stay empty here, so setPhysicalFormat refuses every request
            // until the test adds some, for instance with ranged().
            Stream added;
            added.current.sampleRate = 44100;
            added.current.channelsPerFrame = channels;
            added.current.bitsPerChannel = 16;
            streams.insert(stream, added);
        }
        // One buffer entry is written however many streams there are; a device without streams
        // keeps an empty list.
        if (streamCount > 0)
            device.channelsPerBuffer << channels;
        devices << device;
        return id;
    }
    // The id must come from addDevice, as nothing checks it here. Don't hold the reference across
    // another addDevice, because appending may move the list's elements.
    Device& device(platform::AudioObjectID id) { return devices[int(id) - 1]; }
    // Builds an entry for Stream::formats. The rate goes only into the range, which is what
    // setPhysicalFormat compares.
    static platform::AudioStreamRangedDescription ranged(double min, double max, quint32 channels, quint32 bits)
    {
        platform::AudioStreamRangedDescription description;
        description.format.channelsPerFrame = channels;
        description.format.bitsPerChannel = bits;
        description.sampleRateRange = {min, max};
        return description;
    }
    static int key(platform::AudioControl control) { return int(control); }

    // AudioInputDevices
    int deviceList(QList<platform::AudioObjectID>& list) override
    {
        list.clear();
        for (int n = 0; n < devices.size(); ++n)
            list << platform::AudioObjectID(n + 1);
        // The list is filled even when the status is set to a failure.
        return deviceListStatus;
    }
    int defaultInputDevice(platform::AudioObjectID& device) override
    {
        device = defaultDevice;
        // Device ids start at 1, so 0 stands for no default device and yields the error.
        return defaultDevice != 0 ? 0 : platform::kAudioHardwareUnknownPropertyError;
    }
    int setDefaultInputDevice(platform::AudioObjectID device) override
    {
        // The write is logged and takes effect whatever setDefaultStatus then reports; the log
        // keeps order and repeats.
        defaultWrites << device;
        defaultDevice = device;
        return setDefaultStatus;
    }
    int deviceName(platform::AudioObjectID device, QString& name) override
    {
        // For an unknown id the output argument is left untouched, here and in the other device
        // getters that test known().
        if (!known(device))
            return platform::kAudioHardwareBadObjectError;
        name = devices[int(device) - 1].name;
        return 0;
    }
    int inputStreams(platform::AudioObjectID device, QList<platform::AudioObjectID>& list) override
    {
        if (!known(device))
            return platform::kAudioHardwareBadObjectError;
        list = devices[int(device) - 1].streams;
        return 0;
    }
    int nominalSampleRates(platform::AudioObjectID device, QList<platform::AudioValueRange>& ranges) override
    {
        if (!known(device))
            return platform::kAudioHardwareBadObjectError;
        ranges = devices[int(device) - 1].rates;
        return 0;
    }
    int inputStreamConfiguration(platform::AudioObjectID device, QList<quint32>& channels) override
    {
        if (!known(device))
            return platform::kAudioHardwareBadObjectError;
        channels = devices[int(device) - 1].channelsPerBuffer;
        return 0;
    }
    int availablePhysicalFormats(platform::AudioObjectID stream,
                                 QList<platform::AudioStreamRangedDescription>& formats) override
    {
        if (!streams.contains(stream))
            return platform::kAudioHardwareBadObjectError;
        formats = streams[stream].formats;
        return 0;
    }
    int physicalFormat(platform::AudioObjectID stream, platform::AudioStreamBasicDescription& format) override
    {
        if (!streams.contains(stream))
            return platform::kAudioHardwareBadObjectError;
        format = streams[stream].current;
        return streams[stream].currentStatus;
    }
    int isPhysicalFormatSettable(platform::AudioObjectID stream, bool& settable) override
    {
        // value() returns a default Stream for an unknown id without inserting it, so such a
        // stream reads as settable.
        settable = streams.value(stream).settable;
        return 0;
    }
    int setPhysicalFormat(platform::AudioObjectID stream, const platform::AudioStreamBasicDescription& format) override
    {
        // Accepts only what one of the stream's formats offers.
        for (const platform::AudioStreamRangedDescription& offered : streams[stream].formats) {
            // Channels and bits must match exactly, and the rate may equal either bound. With 2
            // channels, 16 bits and 8000 to 48000 offered, a 44100 request is stored and a 96000
            // one falls through to the error.
            if (offered.format.channelsPerFrame == format.channelsPerFrame
                && offered.format.bitsPerChannel == format.bitsPerChannel
                && format.sampleRate >= offered.sampleRateRange.minimum
                && format.sampleRate <= offered.sampleRateRange.maximum) {
                streams[stream].current = format;
                return 0;
            }
        }
        return platform::kAudioDeviceUnsupportedFormatError;
    }
    bool hasControl(platform::AudioObjectID device, platform::AudioControl control, quint32 channel) override
    {
        // known() must come first: it keeps the index within the list.
        return known(device) && devices[int(device) - 1].controls.contains({key(control), channel});
    }
    int isControlSettable(platform::AudioObjectID device, platform::AudioControl control, quint32 channel,
                          bool& settable) override
    {
        if (!hasControl(device, control, channel))
            return platform::kAudioHardwareUnknownPropertyError;
        // hasControl has already proved the entry exists, so operator[] can't create one here or
        // in the two methods below.
        settable = devices[int(device) - 1].controls[{key(control), channel}].settable;
        return 0;
    }
    int controlValue(platform::AudioObjectID device, platform::AudioControl control, quint32 channel,
                     float& value) override
    {
        if (!hasControl(device, control, channel))
            return platform::kAudioHardwareUnknownPropertyError;
        value = devices[int(device) - 1].controls[{key(control), channel}].value;
        return 0;
    }
    int setControlValue(platform::AudioObjectID device, platform::AudioControl control, quint32 channel,
                        float value) override
    {
        if (!hasControl(device, control, channel))
            return platform::kAudioHardwareUnknownPropertyError;
        devices[int(device) - 1].controls[{key(control), channel}].value = value;
        return 0;
    }
    int setMasterInputVolume(platform::AudioObjectID device, float volume) override
    {
        // Only records the last request; no control value changes and the device id isn't checked.
        masterVolume = {device, volume};
        return 0;
    }

    // CaptureDevices
    QStringList audioInputNames() const override
    {
        QStringList names;
        for (const Device& device : devices) {
            // Output devices have no streams, which is how they are kept out of the input names.
            if (!device.streams.isEmpty())
                names << device.name;
        }
        return names;
    }
    QStringList videoInputNames() const override { return cameras; }

    QList<Device> devices;
    QHash<platform::AudioObjectID, Stream> streams;
    QStringList cameras;
    platform::AudioObjectID defaultDevice = 0;
    QList<platform::AudioObjectID> defaultWrites;
    std::pair<platform::AudioObjectID, float> masterVolume{0, 0};
    int deviceListStatus = 0;
    int setDefaultStatus = 0;

private:
    // The lower bound rejects 0, which would otherwise give index -1.
    bool known(platform::AudioObjectID device) const { return device >= 1 && int(device) <= devices.size(); }
};

}  // namespace testsupport
