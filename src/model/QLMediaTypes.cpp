/*
 * Maps media types to names and file extensions, and back again. One table, indexed by the enum's
 * values, holds both and is reached through mediaTypes(). Lookups by type first pass through
 * namedOrNone, so an odd number becomes None instead of an index outside the arrays. Lookups by
 * text scan the types upwards, and the first match wins.
 */
#include "model/QLMediaTypes.h"

#include "model/QLUtility.h"

#include <array>
#include <initializer_list>

namespace QLUtility {

namespace {

// Ten slots, 0 to 9: None has one too, so that unknown values still find a name and an empty list.
constexpr std::size_t kTypeCount = kMediaTypeNone + 1;
// The types that have a name of their own and can be found by extension.
constexpr int kNamedTypeCount = kMediaTypeNone;

// Names and extension lists indexed by type value, built once and shared by every caller.
struct MediaTypeTable {
    MediaTypeTable()
    {
        add(kMediaTypeDocuments, {"doc", "xls", "ppt", "docx", "xlsx", "pptx", "pdf", "ql", "iwb", "pps", "ppsx",
                                  "notebook", "xbk", "flipchart", "flp", "podium", "te", "dmt", "mtt", "qlbk",
                                  "qlbt", "era"});
        add(kMediaTypePhotos, {"jpg", "gif", "bmp", "png", "tif", "tiff"});
        add(kMediaTypeIllustrations, {"gif"});
        add(kMediaTypeAudio, {"wav", "mp3", "oga", "wma"});
        add(kMediaTypeVideo, {"mpg", "mpeg", "wmv", "avi", "ogv", "mov", "flv", "f4v", "mp4", "mp4v"});
        add(kMediaTypeInteractive, {"swf", "fc"});
        add(kMediaTypeQuilloraContent, {"qle"});
    }

    void add(eWidgetMediaType type, std::initializer_list<const char*> list)
    {
        for (const char* extension : list)
            extensions[type].AddElement(extension);
    }

    // The order must follow the enum's values, since a type's number is its index here.
    const std::array<const char*, kTypeCount> names{
        "Documents",   "Photos",          "Illustrations", "Audio",         "Video",
        "Interactive", "QuilloraContent", "Widgets",       "NativeWidgets", "None",
    };
    std::array<QLList<std::string>, kTypeCount> extensions;
};

const MediaTypeTable& mediaTypes()
{
    // Built on the first call and kept until the program ends, so the pointers that
    // GetFileExtensions gives out stay valid between calls.
    static const MediaTypeTable table;
    return table;
}

eWidgetMediaType namedOrNone(eWidgetMediaType type)
{
    return type >= 0 && type < kNamedTypeCount ? type : kMediaTypeNone;
}

}  // namespace

const QLList<std::string>* GetFileExtensions(eWidgetMediaType type)
{
    return &mediaTypes().extensions[namedOrNone(type)];
}

eWidgetMediaType GetResourceType(const std::string& path)
{
    const std::string extension = GetFileExtensionForPath(path);
    if (extension.empty())
        return kMediaTypeNone;
    // "mp4" is missing from lists 0 to 3 and found in list 4, so the result is Video.
    for (int type = 0; type < kNamedTypeCount; ++type) {
        for (const std::string& known : mediaTypes().extensions[std::size_t(type)]) {
            if (known == extension)
                return eWidgetMediaType(type);
        }
    }
    return kMediaTypeNone;
}

std::string GetResourceTypeString(eWidgetMediaType type)
{
    return mediaTypes().names[namedOrNone(type)];
}

eWidgetMediaType GetResourceTypeValue(const std::string& name)
{
    // "None" is not compared, but it falls through to the same value.
    for (int type = 0; type < kNamedTypeCount; ++type) {
        if (name == mediaTypes().names[std::size_t(type)])
            return eWidgetMediaType(type);
    }
    return kMediaTypeNone;
}

}  // namespace QLUtility
