/*
 * Checks the functions that write archives, from a single entry up to a whole saved document. The
 * first tests add files or text through an IWBZipWriterOwner and read the result back once it is
 * closed, since the central directory is written at that point. FileWriteTest goes through the
 * document: fileAt makes a file, the test sets it as thumbnail or adds it to a list, and save
 * writes everything to mOutput. Without such resources the output is the plain content, otherwise
 * a zip container.
 */
#include "IWBTestSession.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBDocumentRecords.h"
#include "iwb/IWBZipOwners.h"
#include "iwb/IWBZipWriter.h"
#include "support/ZipReader.h"

#include <gmock/gmock.h>

#include <array>
#include <ctime>
#include <optional>
#include <sys/time.h>
#include <zlib.h>

using testing::ElementsAre;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// tm counts years from 1900 and months from 0, so 2021 and 3 become 121 and 2. The fields are
// taken as local time, because classic zip dates carry no zone.
std::time_t localTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // Lets mktime find out whether daylight saving applies; a fixed 0 would move the July date
    // used below by an hour in zones that have it.
    local.tm_isdst = -1;
    return mktime(&local);
}

// The first time is that of access, the second that of modification. An assertion that fails here
// ends this helper but not the calling test.
void setModificationTime(const std::filesystem::path& path, std::time_t time)
{
    timeval times[2] = {{time, 0}, {time, 0}};
    ASSERT_EQ(utimes(path.c_str(), times), 0);
}

// The central-directory record of one entry.
std::optional<testsupport::ZipEntry> zipEntry(const std::filesystem::path& archive, const std::string& name)
{
    for (testsupport::ZipEntry& entry : testsupport::zipEntries(archive.string())) {
        if (entry.name == name)
            return entry;
    }
    return std::nullopt;
}

}  // namespace

TEST(ContentFileAdd, StoresAFileAsOneEntryDatedWithItsModificationTime)
{
    TempDir folder;
    std::string bytes(40000, '\0');
    // The first term alone repeats every 256 bytes. The second shifts it, so that byte 256 is 1
    // where byte 0 is 0, and neighbouring blocks of that size differ.
    for (std::size_t index = 0; index < bytes.size(); ++index)
        bytes[index] = char(index * 7 + index / 251);
    writeFile(folder / "source.bin", bytes);
    setModificationTime(folder / "source.bin", localTime(2021, 3, 4, 5, 6, 8));

    {
        IWBZipWriterOwner zip((folder / "out.zip").c_str());
        ASSERT_TRUE(zip);
        EXPECT_EQ(IWBP_ContentFileAdd(zip.get(), (folder / "source.bin").string(), "resources/source.bin"), 0);
        // Closed by hand to see the status, which a destructor cannot return.
        ASSERT_EQ(zip.close(), ZIP_OK);
    }

    std::optional<testsupport::ZipEntry> entry = zipEntry(folder / "out.zip", "resources/source.bin");
    ASSERT_TRUE(entry) << testing::PrintToString(testsupport::zipEntryNames((folder / "out.zip").string()));
    EXPECT_EQ(entry->size, 40000u);
    EXPECT_EQ(entry->method, testsupport::kZipStored);
    EXPECT_EQ(entry->compressedSize, 40000u);
    EXPECT_EQ((std::array{entry->year, entry->month, entry->day}), (std::array{2021, 3, 4}));
    EXPECT_EQ((std::array{entry->hour, entry->minute}), (std::array{5, 6}));
    // Computed from the source bytes, so the content is compared without unpacking the entry.
    EXPECT_EQ(entry->crc, crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
    EXPECT_TRUE(testsupport::zipIntact((folder / "out.zip").string()));
}

TEST(ContentTextAdd, WritesTheArchiveThatAddingTheFileHoldingTheTextWrites)
{
    TempDir folder;
    // Several copy buffers long.
    std::string bytes;
    for (int page = 0; page < 3000; ++page)
        bytes += "<Page id=\"p" + std::to_string(page) + "\"/>\n";
    writeFile(folder / "content.xml", bytes);
    writeFile(folder / "empty.txt", "");
    setModificationTime(folder / "content.xml", localTime(2022, 7, 8, 9, 10, 12));
    setModificationTime(folder / "empty.txt", localTime(2019, 1, 2, 3, 4, 6));

    const auto write = [&](const std::filesystem::path& archive, bool fromText) {
        IWBZipWriterOwner zip(archive.c_str());
        ASSERT_TRUE(zip);
        // The empty std::string is spelled out because both pairs must have the same type for the
        // list to be deduced.
        for (const auto& [name, text] : {std::pair{"content.xml", bytes}, std::pair{"empty.txt", std::string()}}) {
            const std::string path = (folder / name).string();
            tm_zip date{};
            // Both ways take the date from the file; a different one would change the headers and
            // break the comparison of bytes below.
            IWBP_FileTime(path, &date);
            const int status = fromText ? IWBP_ContentTextAdd(zip.get(), text, date, name)
                                        : IWBP_ContentFileAdd(zip.get(), path, name);
            EXPECT_EQ(status, 0);
        }
        ASSERT_EQ(zip.close(), ZIP_OK);
    };
    write(folder / "from-file.zip", false);
    write(folder / "from-text.zip", true);

    EXPECT_EQ(readFile(folder / "from-text.zip"), readFile(folder / "from-file.zip"));
    // Two equally empty archives would also have equal bytes, so the entries are listed too.
    EXPECT_THAT(testsupport::zipEntryNames((folder / "from-text.zip").string()),
                ElementsAre("content.xml", "empty.txt"));
}

TEST(ContentTextAdd, RefusesAnEntryNameItCannotStore)
{
    TempDir folder;
    IWBZipWriterOwner zip((folder / "out.zip").c_str());
    ASSERT_TRUE(zip);
    const tm_zip date{};
    EXPECT_EQ(IWBP_ContentTextAdd(nullptr, "text", date, "a.txt"), IWBErrorZipFileCreate);
    // An empty name gets the same code as a missing archive. The refusal leaves no entry behind,
    // and the archive still accepts "kept.txt" afterwards.
    EXPECT_EQ(IWBP_ContentTextAdd(zip.get(), "text", date, ""), IWBErrorZipFileCreate);
    EXPECT_EQ(IWBP_ContentTextAdd(zip.get(), "text", date, "kept.txt"), 0);
    ASSERT_EQ(zip.close(), ZIP_OK);
    EXPECT_THAT(testsupport::zipEntryNames((folder / "out.zip").string()), ElementsAre("kept.txt"));
}

TEST(ContentFileAdd, ReportsEachFailureWithItsCode)
{
    TempDir folder;
    writeFile(folder / "source.txt", "text");
    IWBZipWriterOwner zip((folder / "out.zip").c_str());
    ASSERT_TRUE(zip);

    EXPECT_EQ(IWBP_ContentFileAdd(zip.get(), (folder / "missing.txt").string(), "missing.txt"), IWBErrorFileOpen);
    EXPECT_EQ(IWBP_ContentFileAdd(nullptr, (folder / "source.txt").string(), "a.txt"), IWBErrorZipFileCreate);
    EXPECT_EQ(IWBP_ContentFileAdd(zip.get(), (folder / "source.txt").string(), ""), IWBErrorZipFileCreate);
    EXPECT_EQ(IWBP_ContentFileAdd(zip.get(), (folder / "source.txt").string(), std::string(PATH_MAX + 1, 'n')),
              IWBErrorZipFileCreate);
    // A folder can be opened but not read, so the failure comes after the entry has been begun.
    // That is why "folder" appears in the list below while the names refused earlier do not.
    EXPECT_EQ(IWBP_ContentFileAdd(zip.get(), folder.str(), "folder"), IWBErrorFileRead);
    EXPECT_EQ(IWBP_ContentFileAdd(zip.get(), (folder / "source.txt").string(), "kept.txt"), 0);
    ASSERT_EQ(zip.close(), ZIP_OK);

    // A source that cannot be opened leaves no empty entry behind.
    EXPECT_THAT(testsupport::zipEntryNames((folder / "out.zip").string()), ElementsAre("folder", "kept.txt"));
}

TEST(FileTime, DatesADashAndAMissingFileWithTimeZero)
{
    std::time_t zero = 0;
    std::tm epoch{};
    // In zones behind UTC, time zero falls on the last day of 1969, so the expected date is
    // computed rather than written down.
    localtime_r(&zero, &epoch);
    for (const char* path : {"-", "/nonexistent/quillora-file"}) {
        tm_zip date{};
        // The result 0 says that no file date was read, yet the date is filled in.
        EXPECT_EQ(IWBP_FileTime(path, &date), 0) << path;
        EXPECT_EQ(date.tm_year, uInt(epoch.tm_year)) << path;
        EXPECT_EQ(date.tm_mday, uInt(epoch.tm_mday)) << path;
        EXPECT_EQ(date.tm_hour, uInt(epoch.tm_hour)) << path;
    }
}

TEST(FileTime, ReadsAFolderPathWithATrailingSlash)
{
    TempDir folder;
    // Nothing may be created in the folder after this, as that would give it a new modification
    // time.
    setModificationTime(folder.path(), localTime(2019, 12, 31, 23, 58, 2));
    tm_zip date{};
    EXPECT_EQ(IWBP_FileTime(folder.str() + "/", &date), 1);
    EXPECT_EQ(date.tm_year, 119u);
    EXPECT_EQ(date.tm_mon, 11u);
    EXPECT_EQ(date.tm_mday, 31u);
    EXPECT_EQ(date.tm_min, 58u);
}

class FileWriteTest : public IWBSessionTest {
protected:
    IWBHandle fileAt(const std::string& name, const std::string& bytes = "data")
    {
        writeFile(mResources / name, bytes);
        return IWB_FileCreate(IWB_StringFromUTF8((mResources / name).c_str()));
    }
    int save() { return IWBP_FileWrite(gDocument, IWB_StringFromUTF8(mOutput.c_str()), "<iwb/>\n"); }

    TempDir mResources;
    std::filesystem::path mOutput = mResources / "out.iwb";
};

TEST_F(FileWriteTest, WritesTheContentAloneWithoutResources)
{
    EXPECT_EQ(save(), 0);
    EXPECT_EQ(readFile(mOutput), "<iwb/>\n");
}

TEST_F(FileWriteTest, AThumbnailAloneMakesAContainerOfTwoEntries)
{
    IWB_SetThumbnail(fileAt("page1.jpg"));
    EXPECT_EQ(save(), 0);
    // "thumbnail" is put before "page1.jpg", whereas "Thumbnail_1.jpg" in
    // StoresTheListsInContainerOrderWithContentLast keeps its name.
    EXPECT_THAT(testsupport::zipEntryNames(mOutput.string()),
                ElementsAre("thumbnails/thumbnailpage1.jpg", "content.xml"));
    EXPECT_EQ(readFile(mWorkingFolder / "content.xml"), "<iwb/>\n");
}

TEST_F(FileWriteTest, TheWorkingCopyOfALongerFormerContentHoldsTheNewContentAlone)
{
    // The new content has 7 bytes; written over the old file without cutting it, it would leave
    // 9993 letters behind it.
    writeFile(mWorkingFolder / "content.xml", std::string(10000, 'x'));
    IWB_SetThumbnail(fileAt("page1.jpg"));
    EXPECT_EQ(save(), 0);
    EXPECT_EQ(readFile(mWorkingFolder / "content.xml"), "<iwb/>\n");
    EXPECT_EQ(testsupport::zipEntryBytes(mOutput.string(), "content.xml"), "<iwb/>\n");
}

TEST_F(FileWriteTest, StoresTheListsInContainerOrderWithContentLast)
{
    // Added in another order than the container's, so the order of the entries has to come from
    // the kinds. Within a kind the order of adding counts: "b.png" stays before "a.png".
    IWB_SetThumbnail(fileAt("Thumbnail_1.jpg"));
    IWB_DocumentAddFile(fileAt("clip.mp3"), IWBFileKindAudio);
    IWB_DocumentAddFile(fileAt("notes.pdf"), IWBFileKindAdditional);
    IWB_DocumentAddFile(fileAt("movie.swf"), IWBFileKindFlash);
    IWB_DocumentAddFile(fileAt("film.mpg"), IWBFileKindVideos);
    IWB_DocumentAddFile(fileAt("b.png"), IWBFileKindImages);
    IWB_DocumentAddFile(fileAt("a.png"), IWBFileKindImages);

    EXPECT_EQ(save(), 0);
    auto entries = testsupport::zipEntryMethods(mOutput.string());
    std::vector<std::string> names;
    for (auto& [name, method] : entries) {
        names.push_back(name);
        EXPECT_EQ(method, 0) << name;
    }
    EXPECT_THAT(names, ElementsAre("thumbnails/Thumbnail_1.jpg", "images/b.png", "images/a.png", "videos/film.mpg",
                                   "flash/movie.swf", "additional/notes.pdf", "audio/clip.mp3", "content.xml"));
}

TEST_F(FileWriteTest, AMissingResourceFailsAndLeavesNoOutput)
{
    IWB_DocumentAddFile(fileAt("a.png"), IWBFileKindImages);
    // A file object can name a path where nothing exists; the save fails when it comes to open it.
    IWB_DocumentAddFile(IWB_FileCreate(IWB_StringFromUTF8((mResources / "gone.png").c_str())), IWBFileKindImages);

    EXPECT_EQ(save(), IWBErrorFileOpen);
    EXPECT_FALSE(std::filesystem::exists(mOutput));
    // mOutput lies in this folder too, so the count also shows that no temporary file is left
    // beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mResources.path()), {}), 1);  // only a.png
}

TEST_F(FileWriteTest, AFailedSaveKeepsTheFormerFile)
{
    writeFile(mOutput, "former");
    IWB_DocumentAddFile(IWB_FileCreate(IWB_StringFromUTF8((mResources / "gone.png").c_str())), IWBFileKindImages);

    EXPECT_EQ(save(), IWBErrorFileOpen);
    EXPECT_EQ(readFile(mOutput), "former");
}

TEST_F(FileWriteTest, AnUnwritableOutputFolderFailsCleanly)
{
    mOutput = mResources / "no-such-folder" / "out.iwb";
    // Without resources the plain output file cannot be opened; with a thumbnail the same path
    // fails in creating the zip, hence the two codes.
    EXPECT_EQ(save(), IWBErrorFileOpen);
    IWB_SetThumbnail(fileAt("page1.jpg"));
    EXPECT_EQ(save(), IWBErrorZipFileCreate);
}
