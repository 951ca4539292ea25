/*
 * Saves documents built in memory and opens the written zip to check its entries, their order and
 * their bytes. Expected entry names are worked out from the media path with the model's own folder
 * id functions, so they follow the ids written in content.xml. Failures come in two kinds. A
 * missing thumbnail or media file makes the save answer false but still yields a package with the
 * remaining entries, while content that cannot be written, or an entry that breaks off, leaves the
 * previous package as it was.
 */
#include "PackageFixture.h"

#include "fileformat/QLXMLManager.h"

#include "model/QLBackgroundImage.h"
#include "model/QLGroup.h"
#include "model/QLMediaElements.h"
#include "model/QLPage.h"
#include "model/QLQuillora.h"
#include "model/QLShapes.h"
#include "model/QLSource.h"
#include "model/QLWidget.h"

#include <gmock/gmock.h>

#include <array>
#include <ctime>
#include <filesystem>
#include <regex>

#include <sys/stat.h>

namespace {

using namespace fileformattest;
using testsupport::readFile;
using Entries = std::vector<std::string>;

// The folder id comes from the whole path, the last part from what follows the final slash:
// "/media/a.png" gives "resources/", the id, then "/a.png". Without a slash, rfind gives npos, and
// npos + 1 wraps to 0, so the whole path is the name.
std::string resourceEntry(const std::string& path)
{
    return "resources/" + QLSource::getResourceFolderIDForPath(path) + "/" + path.substr(path.rfind('/') + 1);
}

// Has the same form as resourceEntry but takes the id from the background class. The ids differ
// for one file, so a picture used in both ways is stored twice.
std::string backgroundEntry(const std::string& path)
{
    return "resources/" + QLBackgroundImage::getResourceFolderIDForPath(path) + "/" + path.substr(path.rfind('/') + 1);
}

// Collects the texts in the order they stand in the content, so they can be compared with the page
// order. The pattern stops at the next tag and so never runs from one source into another.
std::vector<std::string> sourceTexts(const std::string& content)
{
    std::vector<std::string> texts;
    std::regex source("<Source>([^<]*)</Source>");
    // A default-constructed iterator marks the end. The iterators refer to both the content and
    // the regex, which must outlive the loop.
    for (std::sregex_iterator match(content.begin(), content.end(), source), end; match != end; ++match)
        texts.push_back((*match)[1]);
    return texts;
}

// Keeps the members in the order given, which the tests on entry order depend on.
QLGroup* groupOf(std::initializer_list<QLElement*> members)
{
    auto* group = new QLGroup;
    for (QLElement* member : members)
        group->groupedElements()->AddElement(member);
    return group;
}

// Unlike the fixture's addPicture, this places the image on no page, so it can be put into a
// group.
QLElement* picture(const std::string& path)
{
    auto* image = new QLImage;
    image->source()->setPath(path);
    return image;
}

class PackageWriting : public ::testing::Test {
protected:
    // Uses the same paths each time, so a second save in one test writes over the first package.
    bool save() { return QLXMLManager::saveQLNXFile(&document, files.packagePath(), files.workFolder()); }
    // The output folder holds the package and nothing else (no temporary file left).
    std::vector<std::string> outputFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(files.folder() + "/out"))
            names.push_back(entry.path().filename().string());
        return names;
    }

    PackageFixture files;
    QLDocument document;
};

TEST_F(PackageWriting, StoresContentThenEachPageThumbnailAndPictureInPageOrder)
{
    std::string a = files.mediaFile("a.png");
    std::string b = files.mediaFile("b.png");
    PackageFixture::addPicture(files.addPage(document, "p1"), a);
    PackageFixture::addPicture(files.addPage(document, "p2"), b);

    ASSERT_TRUE(save());
    EXPECT_EQ(zipEntryNames(files.packagePath()),
              (Entries{"content.xml", "thumbnails/p1.jpg", resourceEntry(a), "thumbnails/p2.jpg", resourceEntry(b)}));
    // The size is checked too because Each also holds for an empty collection. The media bytes are
    // stored uncompressed.
    EXPECT_THAT(zipEntryMethods(files.packagePath()),
                testing::AllOf(testing::SizeIs(5), testing::Each(testing::Pair(testing::_, kZipStored))));
    EXPECT_EQ(zipEntryBytes(files.packagePath(), resourceEntry(a)), "media bytes");

    // The folder ids that content.xml names are those of the entries.
    std::string content = zipEntryBytes(files.packagePath(), "content.xml");
    // The packed content is the same, byte for byte, as the content.xml that the save leaves in
    // the work folder.
    EXPECT_EQ(content, readFile(files.workFolder() + "/content.xml"));
    // "resources/" is 10 characters long; content.xml names a source by folder id and file name
    // without that prefix.
    EXPECT_EQ(sourceTexts(content), (Entries{resourceEntry(a).substr(10), resourceEntry(b).substr(10)}));
    EXPECT_EQ(outputFolder(), Entries{"lesson.qlbk"});
}

TEST_F(PackageWriting, DatesTheContentEntryWithTheWorkFolderContentFile)
{
    files.addPage(document, "p1");

    ASSERT_TRUE(save());
    struct stat info {};
    ASSERT_EQ(stat((files.workFolder() + "/content.xml").c_str(), &info), 0);
    std::tm local{};
    // Zip entries carry local time without a zone, so the file's time is converted the same way.
    localtime_r(&info.st_mtime, &local);
    const std::vector<testsupport::ZipEntry> entries = testsupport::zipEntries(files.packagePath());
    ASSERT_FALSE(entries.empty());
    const testsupport::ZipEntry& content = entries.front();
    EXPECT_EQ(content.name, "content.xml");
    // Zip times count seconds in twos.
    EXPECT_EQ((std::array{content.year, content.month, content.day, content.hour, content.minute, content.second}),
              (std::array{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                          local.tm_sec / 2 * 2}));
}

TEST_F(PackageWriting, AddsTheMediaOfGroupsDepthFirstAndNothingForWidgetsOrShapes)
{
    std::string a = files.mediaFile("a.png");
    std::string b = files.mediaFile("b.wav");
    std::string c = files.mediaFile("c.png");
    QLPage* page = files.addPage(document, "p1");
    auto* widget = new QLWidget;
    // This source is a name and not a media file, yet the save succeeds, because a widget's source
    // is never looked up for packing.
    widget->source()->setPath("clock-widget");
    auto* sound = new QLAudio;
    sound->source()->setPath(b);
    page->addElement(groupOf({picture(a), widget}));
    page->addElement(new QLCircle);
    // The sound lies one group deeper but comes before the picture, so a depth-first walk gives a,
    // b, c; taking the outer members first would give a, c, b.
    page->addElement(groupOf({groupOf({sound}), picture(c)}));

    ASSERT_TRUE(save());
    EXPECT_EQ(zipEntryNames(files.packagePath()),
              (Entries{"content.xml", "thumbnails/p1.jpg", resourceEntry(a), resourceEntry(b), resourceEntry(c)}));
}

TEST_F(PackageWriting, AddsAMediaFileOncePerFolderItIsNamedBy)
{
    std::string a = files.mediaFile("a.png");
    QLPage* first = files.addPage(document, "p1");
    PackageFixture::addPicture(first, a);
    first->addElement(groupOf({picture(a)}));
    QLBackgroundImage background;
    background.pathElement()->setPath(a);
    first->setBackgroundImage(&background);
    PackageFixture::addPicture(files.addPage(document, "p2"), a);
    // The file is now used five times: by three pictures and two backgrounds. That makes two
    // entries, one for each folder id, each placed where it is first met, so the second page adds
    // only its thumbnail.
    document.getQuillora()->setDocumentBackgroundImage(&background);

    ASSERT_TRUE(save());
    EXPECT_EQ(zipEntryNames(files.packagePath()),
              (Entries{"content.xml", "thumbnails/p1.jpg", resourceEntry(a), backgroundEntry(a), "thumbnails/p2.jpg"}));
}

TEST_F(PackageWriting, AddsNoEntryForABackgroundWithoutAPicture)
{
    QLPage* page = files.addPage(document, "p1");
    // No path is set, which counts as having no picture and not as a missing file, so the save
    // still answers true.
    QLBackgroundImage background;
    page->setBackgroundImage(&background);
    document.getQuillora()->setDocumentBackgroundImage(&background);

    ASSERT_TRUE(save());
    EXPECT_EQ(zipEntryNames(files.packagePath()), (Entries{"content.xml", "thumbnails/p1.jpg"}));
}

TEST_F(PackageWriting, AnswersFalseForAMissingThumbnailAndStillPacksEveryOtherEntry)
{
    std::string a = files.mediaFile("a.png");
    std::string b = files.mediaFile("b.png");
    // Only the first page lacks its thumbnail; its picture and the whole second page must still be
    // packed.
    PackageFixture::addPicture(files.addPage(document, "p1", false), a);
    PackageFixture::addPicture(files.addPage(document, "p2"), b);

    EXPECT_FALSE(save());
    EXPECT_EQ(zipEntryNames(files.packagePath()),
              (Entries{"content.xml", resourceEntry(a), "thumbnails/p2.jpg", resourceEntry(b)}));
}

TEST_F(PackageWriting, AnswersFalseForAMissingMediaFileInsideAGroup)
{
    std::string missing = files.folder() + "/media/missing.png";
    // Two levels of groups show that a failure found deep inside still reaches the answer of the
    // save.
    files.addPage(document, "p1")->addElement(groupOf({groupOf({picture(missing)})}));

    EXPECT_FALSE(save());
    EXPECT_EQ(zipEntryNames(files.packagePath()), (Entries{"content.xml", "thumbnails/p1.jpg"}));
}

TEST_F(PackageWriting, NeverNamesAnEntryOutsideItsFolder)
{
    // This is the file that "thumbnails/../../evil.jpg" leads to from the work folder. Since it
    // exists, the entry is left out for its name and not for want of a file.
    testsupport::writeFile(files.folder() + "/evil.jpg", "outside the work folder");
    files.addPage(document, "../../evil");
    files.addPage(document, "p2");

    EXPECT_FALSE(save());
    EXPECT_EQ(zipEntryNames(files.packagePath()), (Entries{"content.xml", "thumbnails/p2.jpg"}));
}

// Starts from a package that was saved successfully, so each test can tell whether the next save
// replaced it or left it alone.
class FailedSave : public PackageWriting {
protected:
    void SetUp() override
    {
        PackageFixture::addPicture(files.addPage(document, "p1"), files.mediaFile("a.png"));
        ASSERT_TRUE(save());
        // Set by hand so that a replacement file made with other permissions would be noticed.
        std::filesystem::permissions(files.packagePath(), std::filesystem::perms(0640));
        previous = readFile(files.packagePath());
        // Changed after the bytes are kept: a later save that goes through must therefore differ
        // from the previous package.
        document.getQuillora()->setVersion("2.0");
    }
    // Checks the folder as well as the bytes, since an abandoned save must not leave a temporary
    // file beside the package.
    void expectPreviousPackage() const
    {
        EXPECT_EQ(readFile(files.packagePath()), previous);
        EXPECT_EQ(outputFolder(), Entries{"lesson.qlbk"});
    }

    std::string previous;
};

TEST_F(FailedSave, KeepsThePreviousPackageWhenContentCannotBeWritten)
{
    // A folder in its place stands for a content.xml that cannot be written (tests run as
    // root, for whom permissions do not stop a write).
    std::filesystem::remove(files.workFolder() + "/content.xml");
    std::filesystem::create_directory(files.workFolder() + "/content.xml");
    EXPECT_FALSE(save());
    expectPreviousPackage();
}

TEST_F(FailedSave, KeepsThePreviousPackageWhenTheWorkFolderIsGone)
{
    // The document is unchanged and the old package lies elsewhere; only the place for content.xml
    // and the thumbnails is missing.
    std::filesystem::remove_all(files.workFolder());
    EXPECT_FALSE(save());
    expectPreviousPackage();
}

TEST_F(FailedSave, KeepsThePreviousPackageWhenAnEntryBreaksOffWhileWritten)
{
    // A folder opens but cannot be read: the entry is begun and cannot be finished.
    std::filesystem::create_directories(files.folder() + "/media/folder.png");
    // Placed on a second page, so other entries have already been written when this one fails.
    // Unlike a missing file, which is left out, a half-written entry gives up the whole package.
    PackageFixture::addPicture(files.addPage(document, "p2"), files.folder() + "/media/folder.png");
    EXPECT_FALSE(save());
    expectPreviousPackage();
}

TEST_F(FailedSave, ReplacesThePackageKeepingItsPermissions)
{
    ASSERT_TRUE(save());
    // The new version number makes the content differ, which proves that the package was really
    // replaced.
    EXPECT_NE(readFile(files.packagePath()), previous);
    EXPECT_EQ(std::filesystem::status(files.packagePath()).permissions(), std::filesystem::perms(0640));
    EXPECT_EQ(outputFolder(), Entries{"lesson.qlbk"});
}

TEST_F(PackageWriting, AnswersFalseWhenThePackageCannotBeCreated)
{
    files.addPage(document, "p1");
    // The page and work folder are in order, so only the missing output folder can fail the save,
    // and the save must not create it.
    EXPECT_FALSE(QLXMLManager::saveQLNXFile(&document, files.folder() + "/no-such-folder/lesson.qlbk",
                                            files.workFolder()));
    EXPECT_FALSE(std::filesystem::exists(files.folder() + "/no-such-folder"));
    // A null document is answered with false as well.
    EXPECT_FALSE(QLXMLManager::saveQLNXFile(nullptr, files.packagePath(), files.workFolder()));
}

}  // namespace
