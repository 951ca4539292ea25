/*
 * Builds small zip archives in temporary folders, extracts them and checks the status of each
 * entry and the files left on disk. HostileArchiveTest and ZipBombTest extract into "dest" below a
 * root folder that can be listed as a whole, so a file written one level too high shows up.
 * ExtractRegistrationTest extracts into the session's working folder, where the document's file
 * lists and thumbnail can be read afterwards. extractEach carries on after a failure, whereas
 * IWBP_FileRead stops at the first one.
 */
#include "IWBTestSession.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBDocumentRecords.h"
#include "iwb/IWBObjectTable.h"
#include "iwb/IWBZipExtractor.h"
#include "iwb/IWBZipOwners.h"
#include "iwb/IWBZipWriter.h"
#include "support/ZipBuilder.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;
namespace fs = std::filesystem;

namespace {

struct EntryResult {
    std::string name;
    int status;
};

// Extracts every entry one by one, as the lesson package reader does, going on after failures.
std::vector<EntryResult> extractEach(const fs::path& archive, const fs::path& destination,
                                     eIWBExtractRegistration registration)
{
    std::vector<EntryResult> results;
    IWBUnzipOwner zip(archive.c_str());
    // An archive that cannot be opened gives an empty list, so tests that index the result assert
    // its size first.
    if (!zip)
        return results;
    // Zero keeps the folders of an entry's name; WithoutPathsDropsTheFolders passes 1 for the
    // opposite.
    int keepPaths = 0;
    for (int status = unzGoToFirstFile(zip.get()); status == UNZ_OK; status = unzGoToNextFile(zip.get())) {
        // A zip header holds the length of a name in 16 bits, so even the longest, 65535 bytes,
        // fits with its terminating zero.
        char name[70000];
        unzGetCurrentFileInfo64(zip.get(), nullptr, name, sizeof name, nullptr, 0, nullptr, 0);
        results.push_back({name, IWBP_ExtractCurrentfile(zip.get(), &keepPaths, nullptr, destination.c_str(),
                                                         registration)});
    }
    return results;
}

// Lists folders as well as files. Directory iteration has no fixed order, so the sort is what
// makes the result comparable with expectedTree, whose set orders names the same way.
std::vector<std::string> filesUnder(const fs::path& root)
{
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        files.push_back(fs::relative(entry.path(), root).string());
    std::sort(files.begin(), files.end());
    return files;
}

// The archive, "dest", and every file and folder that the given entries make below it.
std::vector<std::string> expectedTree(const std::vector<std::string>& entries)
{
    std::set<std::string> files = {"hostile.zip", "dest"};
    for (const std::string& entry : entries)
        for (std::size_t cut = entry.find('/'); ; cut = entry.find('/', cut + 1)) {
            // For "inner/good.txt" the first cut is 5 and adds "dest/inner"; the second finds no
            // slash, and substr with npos takes the whole name, "dest/inner/good.txt".
            files.insert("dest/" + entry.substr(0, cut));
            if (cut == std::string::npos)
                break;
        }
    return {files.begin(), files.end()};
}

// Folders of 60 bytes each, with two-byte characters where a fixed buffer might cut.
std::string nestedName(std::size_t length)
{
    std::string folder;
    // Three bytes a turn: at 57 the loop runs once more and ends at 60.
    while (folder.size() < 58)
        folder += "d\xC3\xA9";
    std::string name;
    // A length of 300 gives four folders of 61 bytes with their slash, 244 in all, then 52 letters
    // and ".txt". The 20 bytes kept back leave room for that last part, so the subtraction below
    // does not wrap.
    while (name.size() + folder.size() + 20 < length)
        name += folder + "/";
    return name + std::string(length - name.size() - 4, 'n') + ".txt";
}

}  // namespace

class HostileArchiveTest : public IWBTableTest {
protected:
    void SetUp() override { fs::create_directory(mDestination); }

    TempDir mRoot;
    fs::path mDestination = mRoot / "dest";
    // Lies outside mRoot, so the folder listing cannot see it and the test looks for it
    // separately. The process id keeps test programs running at once from sharing the name.
    std::string mAbsoluteName = "/tmp/quillora-abs-" + std::to_string(getpid()) + ".txt";
};

TEST_F(HostileArchiveTest, RefusesEveryEscapingEntryAndExtractsTheOthers)
{
    const std::string nested = nestedName(300);
    const std::string longName(300, 'x');
    // Extracted in this order, so the accepted names at the end also show that the refusals before
    // them do not hinder later entries.
    const std::vector<std::pair<std::string, int>> cases = {
        {"good.txt", 0},
        {"../escape.txt", IWBErrorInvalidArguments},
        {mAbsoluteName, IWBErrorInvalidArguments},
        {"a/../../b.txt", IWBErrorInvalidArguments},
        {"..\\x", IWBErrorInvalidArguments},
        {"sub\\..\\..\\y.txt", IWBErrorInvalidArguments},
        {"C:evil.txt", IWBErrorInvalidArguments},
        {"\\rooted.txt", IWBErrorInvalidArguments},
        {"..", IWBErrorInvalidArguments},
        {longName, IWBErrorFileOpen},  // one name longer than the file system allows
        {nested, 0},
        {"inner/good.txt", 0},
    };
    testsupport::ZipBuilder builder;
    for (const auto& [name, status] : cases)
        builder.add(name, "content of " + name.substr(0, 20));
    ASSERT_TRUE(builder.write((mRoot / "hostile.zip").string()));

    for (eIWBExtractRegistration mode : {IWBExtractFilesOnly, IWBExtractRegisterFiles}) {
        // Files left from the first mode would otherwise appear in the tree of the second.
        fs::remove_all(mDestination);
        fs::create_directory(mDestination);
        std::vector<EntryResult> results = extractEach(mRoot / "hostile.zip", mDestination, mode);
        ASSERT_EQ(results.size(), cases.size());
        for (std::size_t index = 0; index < cases.size(); ++index) {
            EXPECT_EQ(results[index].name, cases[index].first);
            EXPECT_EQ(results[index].status, cases[index].second) << cases[index].first;
        }
        EXPECT_FALSE(fs::exists(mAbsoluteName));
        // The status check above holds for this mode too: "inner/good.txt" and the nested name
        // return 0 although nothing is written for them.
        if (mode == IWBExtractRegisterFiles) {  // entries outside the container folders are passed over
            EXPECT_EQ(filesUnder(mRoot.path()), expectedTree({"good.txt"}));
            continue;
        }
        EXPECT_EQ(filesUnder(mRoot.path()), expectedTree({"good.txt", nested, "inner/good.txt"}));
        EXPECT_EQ(readFile(mDestination / nested), "content of " + nested.substr(0, 20));
    }
}

TEST_F(HostileArchiveTest, ANameBeyondPathMaxIsRefusedWhole)
{
    // No single part of this name exceeds 80 bytes, so it is the total length that is refused,
    // with another code than the one long file name gets above. None of its folders may remain.
    std::string name = nestedName(PATH_MAX + 20);
    ASSERT_TRUE(testsupport::ZipBuilder().add(name, "x").write((mRoot / "long.zip").string()));
    std::vector<EntryResult> results = extractEach(mRoot / "long.zip", mDestination, IWBExtractFilesOnly);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].status, IWBErrorInvalidArguments);
    EXPECT_TRUE(fs::is_empty(mDestination));
}

TEST_F(HostileArchiveTest, DoesNotFollowALinkAtTheOutputPlace)
{
    writeFile(mRoot / "outside.txt", "untouched");
    // Opening "link.txt" for writing in the usual way would follow the link and overwrite
    // outside.txt, so the extractor has to fail at the open.
    fs::create_symlink(mRoot / "outside.txt", mDestination / "link.txt");
    ASSERT_TRUE(testsupport::ZipBuilder().add("link.txt", "overwritten").write((mRoot / "link.zip").string()));
    std::vector<EntryResult> results = extractEach(mRoot / "link.zip", mDestination, IWBExtractFilesOnly);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].status, IWBErrorFileOpen);
    EXPECT_EQ(readFile(mRoot / "outside.txt"), "untouched");
}

TEST_F(HostileArchiveTest, WithoutPathsDropsTheFolders)
{
    ASSERT_TRUE(testsupport::ZipBuilder().add("deep/er/file.txt", "flat").add("deep/", "").write(
        (mRoot / "flat.zip").string()));
    IWBUnzipOwner zip((mRoot / "flat.zip").c_str());
    // A non-zero flag reduces "deep/er/file.txt" to "file.txt", and the folder entry "deep/"
    // succeeds without making anything.
    int withoutPaths = 1;
    ASSERT_EQ(unzGoToFirstFile(zip.get()), UNZ_OK);
    EXPECT_EQ(IWBP_ExtractCurrentfile(zip.get(), &withoutPaths, nullptr, mDestination.c_str(), IWBExtractFilesOnly),
              0);
    ASSERT_EQ(unzGoToNextFile(zip.get()), UNZ_OK);
    EXPECT_EQ(IWBP_ExtractCurrentfile(zip.get(), &withoutPaths, nullptr, mDestination.c_str(), IWBExtractFilesOnly),
              0);
    EXPECT_EQ(filesUnder(mDestination), std::vector<std::string>{"file.txt"});
}

// add must put exactly one entry into the archive, as the test asserts a single result. The name
// becomes part of the test's name, so it must be unique and free of spaces.
struct BombCase {
    const char* name;
    std::function<void(testsupport::ZipBuilder&)> add;
    int status;
};

class ZipBombTest : public HostileArchiveTest, public testing::WithParamInterface<BombCase> {};

TEST_P(ZipBombTest, StopsTheEntryAndLeavesNothing)
{
    testsupport::ZipBuilder builder;
    GetParam().add(builder);
    ASSERT_TRUE(builder.write((mRoot / "bomb.zip").string()));
    std::vector<EntryResult> results = extractEach(mRoot / "bomb.zip", mDestination, IWBExtractFilesOnly);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].status, GetParam().status);
    // Output may already be on disk when an entry fails, so a partial file has to be gone; a case
    // with status 0 keeps its file.
    if (GetParam().status != 0) {
        EXPECT_TRUE(fs::is_empty(mDestination));
    }
}

constexpr std::uint64_t kDecimalMegabyte = 1000 * 1000;

INSTANTIATE_TEST_SUITE_P(Cases, ZipBombTest, testing::Values(
    // 120 MB in about 120 kB.
    BombCase{"DeflatedFarBeyondItsSize", [](testsupport::ZipBuilder& zip) {
        zip.addInflating("content.xml", "<iwb>", ' ', 120 * kDecimalMegabyte);
    }, IWBErrorUnzipFileWrite},
    // As dense, but a size a real picture may have.
    BombCase{"DenseButSmall", [](testsupport::ZipBuilder& zip) {
        // About a thousand to one, like the case above, yet accepted: density alone must not be a
        // reason to refuse.
        zip.addInflating("images/blank.bmp", "BM", '\0', 20 * kDecimalMegabyte);
    }, 0},
    // Inflates past what it declares: the CRC of the declared part cannot match.
    BombCase{"InflatesPastItsDeclaredSize", [](testsupport::ZipBuilder& zip) {
        // One million bytes follow where 1000 are declared. minizip stops reading at the declared
        // size and compares the CRC when the entry is closed, so the error comes after the data
        // has been read.
        zip.addMisdeclared("content.xml", std::string(kDecimalMegabyte, 'a'), 1000);
    }, UNZ_CRCERROR}),
    [](const testing::TestParamInfo<BombCase>& info) { return info.param.name; });

TEST_F(HostileArchiveTest, AnEntryMustLeaveRoomOnTheDisk)
{
    struct statvfs disk {};
    ASSERT_EQ(statvfs(mDestination.c_str(), &disk), 0);
    // f_bavail counts blocks of f_frsize bytes; widening before the multiplication keeps the
    // product in 64 bits. The margin added below, 2 to the power of 36, is 64 GiB.
    const ZPOS64_T available = ZPOS64_T(disk.f_bavail) * disk.f_frsize;
    EXPECT_TRUE(IWBP_FitsOnDisk(mDestination.string(), 0));
    EXPECT_TRUE(IWBP_FitsOnDisk(mDestination.string(), 1000));
    // Well past the free space: tests running beside this one free and take disk space.
    EXPECT_FALSE(IWBP_FitsOnDisk(mDestination.string(), available + (ZPOS64_T(1) << 36)));
    EXPECT_FALSE(IWBP_FitsOnDisk(mDestination.string(), ZPOS64_T(1) << 62));
}

TEST_F(HostileArchiveTest, ExtractingOnlyMakesNoLibraryObjects)
{
    ASSERT_TRUE(testsupport::ZipBuilder()
                    .add("images/a.png", "png")
                    .add("resources/x/b.png", "png")
                    .add("thumbnails/t.png", "png")
                    .write((mRoot / "lesson.zip").string()));
    int before = IWBP_GetObjectCount();
    for (const EntryResult& result : extractEach(mRoot / "lesson.zip", mDestination, IWBExtractFilesOnly))
        EXPECT_EQ(result.status, 0) << result.name;
    EXPECT_EQ(IWBP_GetObjectCount(), before);
    EXPECT_EQ(readFile(mDestination / "resources/x/b.png"), "png");
}

class ExtractRegistrationTest : public IWBSessionTest {
protected:
    TempDir mArchiveFolder;
    fs::path mArchive = mArchiveFolder / "in.iwb";
};

TEST_F(ExtractRegistrationTest, RegistersContainerFoldersAndPassesOverOthers)
{
    ASSERT_TRUE(testsupport::ZipBuilder()
                    .add("images/", "")
                    .add("images/a.png", "a")
                    .add("flash/m.swf", "m")
                    .add("thumbnails/first.png", "1")
                    .add("thumbnails/second.png", "2")
                    .add("content.xml", "<iwb/>")
                    .add("resources/x/b.png", "b")
                    .add("__MACOSX/images/._a.png", "junk")
                    .write(mArchive.string()));
    std::vector<EntryResult> results = extractEach(mArchive, mWorkingFolder.path(), IWBExtractRegisterFiles);
    std::vector<int> statuses;
    for (const EntryResult& result : results)
        statuses.push_back(result.status);
    // One zero for each of the eight entries: the folder entry and the two that are passed over
    // succeed as well.
    EXPECT_THAT(statuses, testing::ElementsAre(0, 0, 0, 0, 0, 0, 0, 0));

    std::string folder = mWorkingFolder.str() + "/";
    IWBHandle images = IWB_DocumentGetFiles(IWBFileKindImages);
    // Neither the folder entry "images/" nor "__MACOSX/images/._a.png", whose images folder is not
    // at the start of the path, is counted.
    ASSERT_EQ(IWB_ArrayGetCount(images), 1);
    EXPECT_EQ(textOf(IWB_FileGetPath(IWB_ArrayGetAtIndex(images, 0))), folder + "images/a.png");
    EXPECT_EQ(IWB_ArrayGetCount(IWB_DocumentGetFiles(IWBFileKindFlash)), 1);
    // Two entries claim the single thumbnail, and the later one wins.
    EXPECT_EQ(textOf(IWB_FileGetPath(IWB_GetThumbnail())), folder + "thumbnails/second.png");
    EXPECT_FALSE(fs::exists(mWorkingFolder / "resources"));  // unpacked only when content names it
    EXPECT_FALSE(fs::exists(mWorkingFolder / "__MACOSX"));
}

// The entry before the failure stays on disk: a failed read is not rolled back.
TEST_F(ExtractRegistrationTest, FileReadStopsAtTheFirstFailingEntry)
{
    ASSERT_TRUE(testsupport::ZipBuilder()
                    .add("images/a.png", "a")
                    .add("../c.png", "c")
                    .add("images/d.png", "d")
                    .write(mArchive.string()));
    EXPECT_EQ(IWBP_FileRead(gDocument, IWB_StringFromUTF8(mArchive.c_str())), IWBErrorInvalidArguments);
    EXPECT_TRUE(fs::exists(mWorkingFolder / "images/a.png"));
    EXPECT_FALSE(fs::exists(mWorkingFolder / "images/d.png"));
}

TEST_F(ExtractRegistrationTest, FileReadRefusesWhatIsNotAZip)
{
    writeFile(mArchive, "<iwb/>");
    EXPECT_EQ(IWBP_FileRead(gDocument, IWB_StringFromUTF8(mArchive.c_str())), IWBErrorUnzipFailed);
    EXPECT_EQ(IWBP_FileRead(gDocument, 0), IWBErrorUnzipFailed);
}

TEST_F(ExtractRegistrationTest, AStoredEntryRoundTripsWithItsDate)
{
    TempDir sources;
    writeFile(sources / "photo.png", std::string(50000, 'p'));
    // Zip dates count in steps of two seconds, so an odd time would come back one second off;
    // 1600000000 is even.
    timeval times[2] = {{1600000000, 0}, {1600000000, 0}};
    ASSERT_EQ(utimes((sources / "photo.png").c_str(), times), 0);
    {
        // The owner's scope ends before the read, since the central directory that a reader needs
        // is written when the archive is closed.
        IWBZipWriterOwner zip(mArchive.c_str());
        ASSERT_EQ(IWBP_ContentFileAdd(zip.get(), (sources / "photo.png").string(), "images/photo.png"), 0);
    }
    EXPECT_EQ(IWBP_FileRead(gDocument, IWB_StringFromUTF8(mArchive.c_str())), 0);
    EXPECT_EQ(readFile(mWorkingFolder / "images/photo.png"), std::string(50000, 'p'));
    struct stat info;
    ASSERT_EQ(stat((mWorkingFolder / "images/photo.png").c_str(), &info), 0);
    EXPECT_EQ(info.st_mtime, 1600000000);
}
