#pragma once

#include "ReaderTestSupport.h"

#include "fileformat/QLDocument.h"

#include "support/TempDir.h"
#include "support/ZipReader.h"

#include <memory>
#include <string>
#include <vector>

class QLElement;
class QLPage;

namespace fileformattest {

// What the tests read back from a written package.
using testsupport::kZipStored;
using testsupport::zipEntryBytes;
using testsupport::zipEntryMethods;
using testsupport::zipEntryNames;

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

}  // namespace fileformattest
