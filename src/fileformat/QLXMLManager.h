#pragma once

#include "fileformat/QLDocument.h"
#include "fileformat/QLPackageReadOutcome.h"

#include <memory>
#include <string>

class QLGroup;
class QLPackageWriter;

// A package read: the document, null unless the outcome is `read`.
struct QLPackageReading {
    std::unique_ptr<QLDocument> document;
    QLPackageReadOutcome outcome;
};

// Reading a lesson package (qlbk, qlbt) or a saved selection (qle) into a new document, and
// writing a document as either. The work folder is the open document's temporary folder:
// the reader unpacks into it, the writers find the page thumbnails in it
// ("thumbnails/<page Id>.jpg") and write content.xml into it before packing.
//
// A package holds content.xml, then per page its thumbnail and the media files of its
// objects and background ("resources/<folder id>/<file name>"), then the lesson's
// background; every entry stored, each media file once.
class QLXMLManager {
public:
    // Empties the work folder, unpacks the package into it and reads content.xml. Any outcome
    // but `read` comes without a document and logs "An Error has occured in Quillora".
    // `progress` follows the read of content.xml, on the thread that calls.
    static QLPackageReading readQLNXFileCreateDocument(std::string packagePath, std::string workFolder,
                                                       const QLReadProgress& progress = {});
    // A saved selection to be placed in an open lesson: unpacked into the scratch folder (as
    // the work folder above), its resources copied into the lesson's folder without replacing
    // any file there, and content.xml read with its paths in the lesson's folder. The
    // lesson's own files are never removed.
    static QLPackageReading readQLEFileIntoFolder(const std::string& packagePath, const std::string& scratchFolder,
                                                  const std::string& documentFolder);

    // Writes the document as a lesson package. The package is replaced only by a sound archive
    // (content.xml written, every entry it holds whole, the archive closed); otherwise the
    // previous file stays as it was. True when every entry was added. The document stays
    // the caller's, unchanged.
    static bool saveQLNXFile(QLDocument* document, std::string packagePath, std::string workFolder);

    // The same for a saved selection (the first page only); afterwards the preview picture
    // "thumbnail.jpg" is written beside the package, made from the page thumbnail by the
    // registered QLThumbnailMaker.
    static bool saveQLEFile(QLDocument* document, const std::string& packagePath,
                            const std::string& workFolder);

    // Adds the media files of the group's members first .. end - 1, depth first through
    // member groups; false when any add failed.
    static bool addGroupElements(QLGroup* group, int first, int end, QLPackageWriter& package);
};
