/*
 * Maps a media file to the picture that represents it. GetDefaultThumbnailForPath first sorts the
 * path by resource type; documents then go through an extension table, photos stand for
 * themselves, and other types get a fixed picture. Built-in names are turned into full paths by
 * BuiltInPicturePath, so the table holds bare file names.
 */
#include "model/QLDefaultThumbnails.h"

#include "model/QLAppSettings.h"
#include "model/QLMediaTypes.h"
#include "model/QLUtility.h"

namespace QLUtility {

namespace {

// One row of the extension table; extensions are stored in lower case and without a dot.
struct DocumentPicture {
    const char* extension;
    const char* picture;
};

// First match wins.
const DocumentPicture kDocumentPictures[] = {
    {"doc", "Word_doc_thumb.png"},
    {"docx", "Word_doc_thumb.png"},
    {"xls", "Excel_doc_thumb.png"},
    {"xlsx", "Excel_doc_thumb.png"},
    {"ppt", "PPT_doc_thumb.png"},
    {"pptx", "PPT_doc_thumb.png"},
    {"pdf", "PDF_doc_thumb.png"},
    {"flipchart", "FlipchartThumbnail.bmp"},
    {"ql", "QlThumbnail.bmp"},
    {"dmt", "DmtThumbnail.bmp"},
    {"flp", "FlpThumbnail.bmp"},
    {"iwb", "IwbThumbnail.bmp"},
    {"notebook", "NotebookThumbnail.bmp"},
    {"podium", "PodiumThumbnail.bmp"},
    {"pps", "PpsThumbnail.bmp"},
    {"ppsx", "PpsxThumbnail.bmp"},
    {"xbk", "XbkThumbnail.bmp"},
    {"te", "TeThumbnail.bmp"},
    {"mtt", "MttThumbnail.png"},
    {"qlbk", "QlbkThumbnail.png"},
    {"qlbt", "QlbtThumbnail.png"},
    {"era", "EraThumbnail.png"},
};

const std::string kGenericDocumentPicture = "document.png";

}  // namespace

std::string GetThumbnailNameForDocFiles(const std::string& extension)
{
    for (const DocumentPicture& entry : kDocumentPictures) {
        // Compares the characters, not the pointers, because the left side is a std::string.
        // "docx" gives "Word_doc_thumb.png", while "DOCX" matches no row and falls through to the
        // generic picture.
        if (extension == entry.extension)
            return entry.picture;
    }
    return kGenericDocumentPicture;
}

std::string BuiltInPicturePath(const std::string& name)
{
    // Joins the texts only; whether the picture exists is not checked.
    return QLAppSettings::BundleResourcePath() + DirectorySeparatorChar + name;
}

std::string GetDefaultThumbnailForPath(const std::string& path)
{
    switch (GetResourceType(path)) {
    case kMediaTypeDocuments:
        return BuiltInPicturePath(GetThumbnailNameForDocFiles(GetFileExtensionForPath(path)));
    case kMediaTypePhotos:
        // The caller gets its own path back, outside the resource folder, so the result is not
        // always a built-in picture.
        return path;
    case kMediaTypeAudio:
        return BuiltInPicturePath(kAudioPicture);
    case kMediaTypeInteractive:
        return BuiltInPicturePath(kInteractivePicture);
    default:
        return BuiltInPicturePath(kUnknownTypePicture);
    }
}

}  // namespace QLUtility
