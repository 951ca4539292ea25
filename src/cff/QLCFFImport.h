#pragma once

#include "cff/QLCFFPageImport.h"
#include "cff/QLCFFResourceFolder.h"
#include "iwb/IWBTypes.h"
#include "model/QLRect.h"

#include <memory>
#include <string>
#include <vector>

class QLDocument;

// One opening of an IWB file as a new lesson model, in one library session. Positions are
// made relative to the file's view box, and every page takes the view box's size. The pages
// are made on up to `workers` threads at once (0: the default number) and come in the
// file's order.
class QLCFFImport {
public:
    explicit QLCFFImport(unsigned workers = 0) : mWorkers(workers) {}

    // `temporaryIWBFolder` is the library's working folder (it receives "temp.iwb", the copy
    // of the file, and what the library unpacks); `documentFolder` the lesson's temporary
    // folder, whose "resources" folder receives the media. A new document the caller owns,
    // or null, with "resources" untouched, when the file cannot be read.
    QLDocument* openCFFFile(const std::string& temporaryIWBFolder, const std::string& documentFolder,
                            const std::string& filePath);

    // The view box of the session's document; null without one.
    static std::unique_ptr<QLRect> viewBox();

private:
    // Copies the media of every page into the resources folder, page by page in their order,
    // which names the copies, and gives the model the copies' paths.
    void placeMedia(const std::vector<QLCFFPageImport::MediaUses>& pages);

    unsigned mWorkers;
    std::string mTemporaryFileName = "temp.iwb";
    std::string mTemporaryFilePath;
    QLCFFResourceFolder mResources;
};
