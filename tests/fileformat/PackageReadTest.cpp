/*
 * Reads packages into documents and checks four things together: the document, the outcome, the
 * logged text and what is left on disk. Packages come either from a real save or from a ZipBuilder
 * given chosen entries, and are unpacked into a work folder under the private temporary root. The
 * outcome tells how far a failed reading got, from a refused work folder through unpacking and
 * parsing to a root that is not a lesson's. Each reading overwrites the outcome and text kept in
 * the fixture, so they must be checked before the next one.
 */
#include "PackageFixture.h"
#include "ReaderTestSupport.h"

#include "fileformat/QLXMLManager.h"

#include "support/ZipBuilder.h"

#include "platform/StandardFolders.h"

#include "model/QLQuillora.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using namespace fileformattest;

// Serves both as the content.xml of good packages and, written out bare, as a file that is no
// package at all.
const std::string kLesson = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                            "<Quillora Version=\"1.0\"><Pageset><Page Id=\"p1\"/></Pageset></Quillora>";

class PackageReading : public ::testing::Test {
protected:
    std::string packagePath() const { return (folder / "lesson.qlbk").string(); }
    // The fixture does not create this folder; tests that need something in it beforehand write it
    // themselves.
    std::string workFolder() const { return (folder / "work").string(); }
    std::unique_ptr<QLDocument> read(const std::string& package) { return read(package, workFolder()); }
    std::unique_ptr<QLDocument> read(const std::string& package, const std::string& work)
    {
        // Must exist before the call so that its messages are caught, and the text is taken while
        // it is still in place.
        CapturedLog log;
        QLPackageReading reading = QLXMLManager::readQLNXFileCreateDocument(package, work);
        errorText = log.text();
        outcome = reading.outcome;
        // Holds for every reading made through the fixture: the document is null exactly when the
        // outcome is anything but read.
        EXPECT_EQ(reading.document == nullptr, outcome != QLPackageReadOutcome::read);
        // The move is needed because a member of a local object is not moved implicitly on return,
        // and a unique_ptr cannot be copied.
        return std::move(reading.document);
    }
    void expectNoLesson(const std::string& package, QLPackageReadOutcome expected)
    {
        EXPECT_EQ(read(package), nullptr);
        EXPECT_EQ(outcome, expected);
        // After the parser's own message, if it gave one.
        EXPECT_TRUE(errorText.ends_with("An Error has occured in Quillora")) << errorText;
    }

    // Lies under the private root because a work folder anywhere else is refused.
    testsupport::TempDir folder{privateWorkRoot()};
    std::string errorText;
    QLPackageReadOutcome outcome = QLPackageReadOutcome::read;
};

TEST_F(PackageReading, ReadsASavedLessonBackFromItsOwnWorkFolder)
{
    // This fixture has a work folder of its own, so the thumbnail found later in the reading's
    // work folder can only have come out of the package.
    PackageFixture files;
    QLDocument saved;
    PackageFixture::addPicture(files.addPage(saved, "p1"), files.mediaFile("a.png"));
    files.addPage(saved, "p2");
    ASSERT_TRUE(QLXMLManager::saveQLNXFile(&saved, files.packagePath(), files.workFolder()));

    std::unique_ptr<QLDocument> document = read(files.packagePath());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(errorText, "");
    EXPECT_EQ(pageIds(*document), (std::vector<std::string>{"p1", "p2"}));
    EXPECT_EQ(document->documentPath(), workFolder());
    EXPECT_TRUE(std::filesystem::exists(workFolder() + "/thumbnails/p2.jpg"));
    // The state used while reading is empty again afterwards, as in a new document.
    EXPECT_EQ(document->rootElement(), nullptr);
}

TEST_F(PackageReading, ReadsASavedSelectionIntoALessonRootWithOnePage)
{
    ASSERT_TRUE(testsupport::ZipBuilder()
                    .add("content.xml", "<QuilloraContent><Elements Id=\"s\"/></QuilloraContent>")
                    .write(packagePath()));
    std::unique_ptr<QLDocument> document = read(packagePath());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->getQuillora()->name(), "Quillora");
    EXPECT_EQ(pageIds(*document), std::vector<std::string>{"s"});
}

TEST_F(PackageReading, GivesNoLessonForARootOfAnotherName)
{
    ASSERT_TRUE(testsupport::ZipBuilder()
                    .add("content.xml", "<Pageset><Page Id=\"p1\"/></Pageset>")
                    .add("thumbnails/p1.jpg", "picture")
                    .write(packagePath()));
    expectNoLesson(packagePath(), QLPackageReadOutcome::notALesson);
    // Unpacking comes before the root is judged, so the files stay in the work folder although no
    // lesson is given.
    EXPECT_TRUE(std::filesystem::exists(workFolder() + "/thumbnails/p1.jpg"));
}

TEST_F(PackageReading, GivesNoLessonForATruncatedPackage)
{
    ASSERT_TRUE(testsupport::ZipBuilder()
                    .add("content.xml", kLesson)
                    .add("thumbnails/p1.jpg", std::string(4000, 'x'))
                    .write(packagePath()));
    // Kept in memory because each round below overwrites the package with a shorter piece of it.
    std::string whole = testsupport::readFile(packagePath());
    // A zip ends with a record of at least 22 bytes, so losing only the last 10 already breaks it.
    // The lengths 30 and 0 leave next to nothing and an empty file.
    for (std::size_t length : {whole.size() / 2, whole.size() - 10, std::size_t(30), std::size_t(0)}) {
        testsupport::writeFile(packagePath(), whole.substr(0, length));
        expectNoLesson(packagePath(), QLPackageReadOutcome::notUnpacked);
    }
}

TEST_F(PackageReading, GivesNoLessonForAPackageWhoseContentIsMissingOrBroken)
{
    // An empty text stands for a package without content.xml. The other case drops 12 characters:
    // the 11 of the closing root tag and the last character of the page set's closing tag.
    for (const auto& [content, expected] : {std::pair{std::string(), QLPackageReadOutcome::contentMissing},
                                            std::pair{kLesson.substr(0, kLesson.size() - 12),
                                                      QLPackageReadOutcome::notWellFormed}}) {
        testsupport::ZipBuilder package;
        package.add("thumbnails/p1.jpg", "picture");
        if (!content.empty())
            package.add("content.xml", content, true);
        ASSERT_TRUE(package.write(packagePath()));
        expectNoLesson(packagePath(), expected);
    }
}

TEST_F(PackageReading, GivesNoLessonForAPackageWithAnEntryOutsideItsFolder)
{
    ASSERT_TRUE(testsupport::ZipBuilder().add("content.xml", kLesson).add("../escaped.jpg", "x").write(packagePath()));
    expectNoLesson(packagePath(), QLPackageReadOutcome::notUnpacked);
    // From the work folder, "../escaped.jpg" would land exactly here.
    EXPECT_FALSE(std::filesystem::exists(folder / "escaped.jpg"));
}

TEST_F(PackageReading, GivesNoLessonForAMissingOrForeignFile)
{
    // Nothing has been written yet, so this is the missing file; the next call finds a file that
    // is not a zip.
    expectNoLesson(packagePath(), QLPackageReadOutcome::notUnpacked);
    testsupport::writeFile(packagePath(), kLesson);
    expectNoLesson(packagePath(), QLPackageReadOutcome::notUnpacked);
}

TEST_F(PackageReading, UnpacksIntoAnEmptiedWorkFolder)
{
    // A lesson opened before left its content.xml and files; the new package has none.
    testsupport::writeFile(workFolder() + "/content.xml", kLesson);
    testsupport::writeFile(workFolder() + "/resources/old/a.png", "old");
    // The link is made before its target exists, which is allowed; the next line creates the
    // target. Emptying must remove the link without following it, or the kept file would be lost.
    std::filesystem::create_directory_symlink(folder / "kept", workFolder() + "/link");
    testsupport::writeFile(folder / "kept" / "file", "not the work folder's");
    ASSERT_TRUE(testsupport::ZipBuilder().add("thumbnails/p1.jpg", "picture").write(packagePath()));

    // Had the old content.xml survived, it would have been read as a lesson and the outcome would
    // be read.
    expectNoLesson(packagePath(), QLPackageReadOutcome::contentMissing);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(workFolder()))
        left.push_back(std::filesystem::relative(entry.path(), workFolder()).string());
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"thumbnails", "thumbnails/p1.jpg"}));
    EXPECT_EQ(testsupport::readFile(folder / "kept" / "file"), "not the work folder's");
}

TEST_F(PackageReading, RefusesAWorkFolderThatCannotBeEmptied)
{
    ASSERT_TRUE(testsupport::ZipBuilder().add("content.xml", kLesson).write(packagePath()));
    // The second value names the package itself, a file where a folder is expected; it must still
    // be there afterwards.
    for (const std::string& work : {std::string(), packagePath()}) {
        EXPECT_EQ(read(packagePath(), work), nullptr);
        EXPECT_EQ(outcome, QLPackageReadOutcome::workFolderRefused);
    }
    EXPECT_TRUE(std::filesystem::exists(packagePath()));
}

// Only a folder inside the private temporary root is emptied; any other is left untouched.
TEST_F(PackageReading, EmptiesNoFolderOutsideThePrivateTemporaryRoot)
{
    ASSERT_TRUE(testsupport::ZipBuilder().add("content.xml", kLesson).write(packagePath()));
    testsupport::TempDir outside;
    testsupport::writeFile(outside / "mine.txt", "the caller's");
    const std::filesystem::path root = platform::privateTemporaryRoot().toStdString();
    std::filesystem::create_directory_symlink(outside.path(), folder / "link");
    const std::filesystem::path kept = std::filesystem::current_path();
    // Makes "." mean the outside folder, so the relative path is tried on a folder whose contents
    // can be checked.
    std::filesystem::current_path(outside.path());
    // The same places are spelled in several ways: relative, with a trailing slash, through a link
    // that lies inside the root but leads out of it, and by climbing with "..". The root itself is
    // refused as well.
    for (const std::string& work : {std::string("."), outside.str(), outside.str() + "/", root.string(),
                                    root.string() + "/", (folder / "link").string(),
                                    (folder / ".." / ".." / "..").string()}) {
        EXPECT_EQ(read(packagePath(), work), nullptr) << work;
        EXPECT_EQ(outcome, QLPackageReadOutcome::workFolderRefused) << work;
        // The text is compared whole, unlike in expectNoLesson, so no parser message may come
        // before it.
        EXPECT_EQ(errorText, "An Error has occured in Quillora") << work;
    }
    // Goes back before the outside folder is removed at the end of the test.
    std::filesystem::current_path(kept);
    EXPECT_EQ(testsupport::readFile(outside / "mine.txt"), "the caller's");
    EXPECT_TRUE(std::filesystem::is_directory(privateWorkRoot()));
    EXPECT_TRUE(std::filesystem::exists(packagePath()));
}

}  // namespace
