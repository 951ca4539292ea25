/*
 * Checks how zip archives are unpacked into a folder: which files come out, what the call returns,
 * and what happens with archives that are cut, damaged, hostile or no archive at all. The tests
 * build an archive in a temporary folder, in two cases alter it on disk, unpack it beside itself
 * and compare the files found with those expected. The last test unpacks one archive in two parts
 * that together must give every entry.
 */
#include "model/QLUnzip.h"

#include "support/TempDir.h"
#include "support/ZipBuilder.h"

#include <gtest/gtest.h>
#include <minizip/unzip.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::ZipBuilder;

namespace {

// Every file below the folder, as paths relative to it.
std::vector<std::string> filesBelow(const fs::path& folder)
{
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Folders are passed over, so the expected lists name files alone.
        if (entry.is_regular_file())
            files.push_back(fs::relative(entry.path(), folder).string());
    }
    // Directory iteration has no fixed order; sorting makes the result comparable.
    std::sort(files.begin(), files.end());
    return files;
}

// Unpacks the archive into a new folder "out" beside it.
int unzipBeside(const fs::path& zip)
{
    const fs::path out = zip.parent_path() / "out";
    fs::create_directories(out);
    return unzipFile(zip.c_str(), out.c_str());
}

}  // namespace

TEST(Unzip, NestedTreeExtractsIntact)
{
    testsupport::TempDir dir;
    const std::string large(100000, 'q');
    // Entries added with true are compressed and the others stored, so one archive covers both
    // ways as well as nested folders.
    ASSERT_TRUE(ZipBuilder()
                    .add("content.xml", "<QuilloraContent/>")
                    .add("resources/id-1/picture.png", large, true)
                    .add("resources/id-1/deeper/notes.txt", "notes", true)
                    .add("thumbnails/page1.png", "thumb")
                    .write((dir / "lesson.qlbk").string()));

    EXPECT_EQ(unzipBeside(dir / "lesson.qlbk"), 0);

    const fs::path out = dir / "out";
    EXPECT_EQ(filesBelow(out), (std::vector<std::string>{"content.xml", "resources/id-1/deeper/notes.txt",
                                                         "resources/id-1/picture.png", "thumbnails/page1.png"}));
    EXPECT_EQ(readFile(out / "resources/id-1/picture.png"), large);
    EXPECT_EQ(readFile(out / "resources/id-1/deeper/notes.txt"), "notes");
}

TEST(Unzip, TruncatedArchiveFails)
{
    testsupport::TempDir dir;
    const fs::path zip = dir / "cut.zip";
    ASSERT_TRUE(ZipBuilder().add("a.txt", std::string(5000, 'a'), true).add("b.txt", "b").write(zip.string()));
    // A zip keeps its central directory at the end, so cutting off the second half removes the
    // record needed to open it.
    fs::resize_file(zip, fs::file_size(zip) / 2);

    EXPECT_NE(unzipBeside(zip), 0);
}

TEST(Unzip, DamagedEntryFails)
{
    testsupport::TempDir dir;
    const fs::path zip = dir / "damaged.zip";
    ASSERT_TRUE(ZipBuilder().add("a.txt", std::string(5000, 'a')).write(zip.string()));
    std::string bytes = readFile(zip);
    // A run of a hundred letters cannot match the name a.txt in the header, so this finds the
    // file's data. One byte of it is then changed in place, leaving all lengths and offsets valid.
    const std::size_t data = bytes.find(std::string(100, 'a'));
    ASSERT_NE(data, std::string::npos);
    bytes[data + 10] = 'X';  // stored entry: the checksum no longer matches
    testsupport::writeFile(zip, bytes);

    EXPECT_NE(unzipBeside(zip), 0);
}

TEST(Unzip, HostileEntriesAreRefusedAndTheRestExtracted)
{
    testsupport::TempDir dir;
    const fs::path zip = dir / "nest/hostile.zip";
    fs::create_directories(zip.parent_path());
    // Gives an absolute path outside the first temporary folder, where the test can look for an
    // escaped file.
    const testsupport::TempDir elsewhere;
    const fs::path absolute = elsewhere / "absolute-escape.txt";
    ASSERT_TRUE(ZipBuilder()
                    .add("../escaped.txt", "x")
                    .add(absolute.string(), "x")
                    .add("resources/../../escaped-too.txt", "x")
                    .add("content.xml", "<QuilloraContent/>")
                    .write(zip.string()));

    // The call reports failure but goes on past the refused entries: content.xml comes last and is
    // extracted all the same.
    EXPECT_EQ(unzipBeside(zip), -21);

    // Lists the whole temporary folder and not just out, because both relative entries lead from
    // nest/out up into nest, where an escaped file would show.
    EXPECT_EQ(filesBelow(dir.path()), (std::vector<std::string>{"nest/hostile.zip", "nest/out/content.xml"}));
    EXPECT_FALSE(fs::exists(absolute));
}

TEST(Unzip, NullOrForeignArchiveGivesTheParameterError)
{
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "not-a.zip", "plain text, not an archive");
    const fs::path out = dir / "out";

    EXPECT_EQ(unzipFile(nullptr, out.c_str()), UNZ_PARAMERROR);
    EXPECT_EQ(unzipFile((dir / "not-a.zip").c_str(), out.c_str()), UNZ_PARAMERROR);
    EXPECT_EQ(unzipFile((dir / "not-a.zip").c_str(), nullptr), UNZ_PARAMERROR);
    // None of the failed calls may leave the target folder behind.
    EXPECT_FALSE(fs::exists(out));
}

TEST(Unzip, TheNamedPartAndTheOthersTogetherUnpackEveryEntry)
{
    testsupport::TempDir dir;
    const fs::path zip = dir / "lesson.qlbk";
    // The first entry also ends in content.xml but lies in a folder. The given name has to match
    // the whole path, so that entry belongs to the others.
    ASSERT_TRUE(ZipBuilder()
                    .add("thumbnails/content.xml", "thumb")
                    .add("content.xml", "<Quillora/>", true)
                    .add("resources/id-1/picture.png", "picture")
                    .write(zip.string()));
    const fs::path named = dir / "named";
    const fs::path others = dir / "others";
    fs::create_directories(named);
    fs::create_directories(others);

    EXPECT_EQ(unzipPart(zip.c_str(), named.c_str(), "content.xml", QLUnzipPart::named), 0);
    EXPECT_EQ(unzipPart(zip.c_str(), others.c_str(), "content.xml", QLUnzipPart::others), 0);

    EXPECT_EQ(filesBelow(named), std::vector<std::string>{"content.xml"});
    EXPECT_EQ(readFile(named / "content.xml"), "<Quillora/>");
    EXPECT_EQ(filesBelow(others),
              (std::vector<std::string>{"resources/id-1/picture.png", "thumbnails/content.xml"}));
}
