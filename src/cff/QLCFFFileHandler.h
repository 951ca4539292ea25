#pragma once

#include <string>

class QLDocument;

// The door of the IWB interchange for the document factory: saving a lesson model as an IWB
// file and opening an IWB file as a new lesson model.
class QLCFFFileHandler {
public:
    // True when the file was written. The document stays the caller's.
    static bool saveCFFFile(QLDocument* document, const std::string& temporaryIWBFolder,
                            const std::string& outputPath);
    // A new document that the caller owns, or null. `lessonFolder` is the lesson's
    // temporary folder, whose "resources" folder receives the media.
    static QLDocument* openCFFFile(const std::string& filePath, const std::string& temporaryIWBFolder,
                                   const std::string& lessonFolder);
};
