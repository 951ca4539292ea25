#pragma once

#include "ReaderTestSupport.h"

#include "fileformat/QLDocument.h"

#include "support/TempDir.h"

#include <memory>
#include <string>
#include <vector>

class QLElement;
class QLPage;

namespace fileformattest {

// A lesson being saved: a work folder holding the page thumbnails, a media folder and the
// package path, all under one folder inside the process's temporary folder.
class PackageFixture {
public:
    PackageFixture();

    std::string workFolder() const { return (mFolder / "work").string(); }
    std::string packagePath() const { return (mFolder / "out" / "lesson.qlbk").string(); }
    std::string folder() const { return mFolder.str(); }

    // A media file of the given name and bytes; its path.
    std::string mediaFile(const std::string& name, const std::string& bytes = "media bytes") const;
    // A page (named `name`) appended to the document's page set, with its thumbnail in the
    // work folder unless `thumbnail` is false.
    QLPage* addPage(QLDocument& document, const std::string& id, bool thumbnail = true,
                    const std::string& name = "Page") const;
    // A picture of the media file, placed on the page.
    static QLElement* addPicture(QLPage* page, const std::string& path);

private:
    testsupport::TempDir mFolder{privateWorkRoot()};
};

// What a command printed on standard output.
std::string commandOutput(const std::string& command);
// The entry names that `unzip -Z1` lists.
std::vector<std::string> unzipEntries(const std::string& package);
// The compression method that `unzip -v` shows for each entry.
std::vector<std::string> unzipMethods(const std::string& package);
// The bytes of one entry (`unzip -p`).
std::string unzipEntry(const std::string& package, const std::string& entry);

}  // namespace fileformattest
