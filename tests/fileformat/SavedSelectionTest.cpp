/*
 * Saves a document of at most one page as a .qle package and checks the zip entries, the
 * content.xml text and the preview image beside the package. The fixture registers a copying
 * thumbnail maker as the shared one for the length of a test. Its request list shows whether a
 * preview was asked for, and with which paths.
 */
#include "PackageFixture.h"

#include "fileformat/QLThumbnailMaker.h"
#include "fileformat/QLXMLManager.h"

#include "model/QLElementNameSpace.h"
#include "model/QLPage.h"
#include "model/QLQuillora.h"
#include "model/QLSource.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using namespace fileformattest;
using Entries = std::vector<std::string>;

// Makes the preview by copying the thumbnail, and remembers what it was asked.
class CopyingThumbnailMaker : public QLThumbnailMaker {
public:
    bool createThumbnailForPath(const std::string& source, const std::string& destination) override
    {
        // The request is noted before the copy, so a failed attempt is listed too. With the
        // error_code overload a failed copy returns false instead of throwing.
        requests.push_back(source + " -> " + destination);
        std::error_code error;
        return std::filesystem::copy_file(source, destination, std::filesystem::copy_options::overwrite_existing,
                                          error);
    }
    std::vector<std::string> requests;
};

class SavedSelection : public ::testing::Test {
protected:
    SavedSelection() { QLThumbnailMaker::setShared(&maker); }
    // The maker is a member and dies with the fixture, so its registration has to end here.
    ~SavedSelection() override { QLThumbnailMaker::setShared(nullptr); }

    std::string packagePath() const { return files.folder() + "/out/selection.qle"; }
    std::string previewPath() const { return files.folder() + "/out/thumbnail.jpg"; }
    bool save() { return QLXMLManager::saveQLEFile(&document, packagePath(), files.workFolder()); }

    CopyingThumbnailMaker maker;
    PackageFixture files;
    QLDocument document{QLElementNameSpace::quilloraContent};
};

TEST_F(SavedSelection, WritesOneElementsPageAndAPreviewBesideThePackage)
{
    std::string a = files.mediaFile("a.png");
    QLPage* page = files.addPage(document, "selection", true, QLElementNameSpace::elements);
    page->setPageColor("#FF000000");
    PackageFixture::addPicture(page, a);

    ASSERT_TRUE(save());
    std::string folderId = QLSource::getResourceFolderIDForPath(a);
    EXPECT_EQ(zipEntryNames(packagePath()),
              (Entries{"content.xml", "thumbnails/selection.jpg", "resources/" + folderId + "/a.png"}));
    // SizeIs is needed beside Each, which would also pass on an empty list.
    EXPECT_THAT(zipEntryMethods(packagePath()),
                testing::AllOf(testing::SizeIs(3), testing::Each(testing::Pair(testing::_, kZipStored))));

    std::string content = zipEntryBytes(packagePath(), "content.xml");
    // The leading line feed demands that the root element opens a line, and the trailing space
    // rules out a longer name.
    EXPECT_NE(content.find("\n<QuilloraContent "), std::string::npos);
    EXPECT_NE(content.find("<Elements Id=\"selection\">"), std::string::npos);
    // This text would match a page set element as well, so neither may appear. The colour set
    // above leaves no attribute either.
    EXPECT_EQ(content.find("<Page"), std::string::npos);
    EXPECT_EQ(content.find("Color="), std::string::npos);
    EXPECT_EQ(content.find("<Size"), std::string::npos);

    EXPECT_EQ(maker.requests, Entries{files.workFolder() + "/thumbnails/selection.jpg -> " + previewPath()});
    EXPECT_EQ(testsupport::readFile(previewPath()), "thumbnail of selection");
}

TEST_F(SavedSelection, LeavesTheOldPreviewWhenThePackageWasNotWritten)
{
    files.addPage(document, "selection", true, QLElementNameSpace::elements);
    testsupport::writeFile(previewPath(), "old preview");
    // A directory standing where content.xml has to go makes writing that file fail, and the save
    // must then end before it asks for a preview.
    std::filesystem::create_directory(files.workFolder() + "/content.xml");

    EXPECT_FALSE(save());
    EXPECT_TRUE(maker.requests.empty());
    EXPECT_EQ(testsupport::readFile(previewPath()), "old preview");
}

TEST_F(SavedSelection, AnswersFalseWithoutAPage)
{
    EXPECT_FALSE(save());
    EXPECT_FALSE(std::filesystem::exists(packagePath()));
}

TEST_F(SavedSelection, IsSavedWithoutAPreviewWhenNoMakerIsRegistered)
{
    // Takes back the fixture's registration. Without a maker only the preview is lost, and the
    // save still succeeds.
    QLThumbnailMaker::setShared(nullptr);
    files.addPage(document, "selection", true, QLElementNameSpace::elements);
    EXPECT_TRUE(save());
    EXPECT_FALSE(std::filesystem::exists(previewPath()));
}

}  // namespace
