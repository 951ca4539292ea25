/*
 * Checks that a save through IWBReplacingFile is all or nothing. The tests write new bytes to
 * path() with plain stdio, then commit, let the object go or end the process, and look at what the
 * folder and the target hold afterwards. The fixture gives each test its own temporary folder, so
 * the whole listing can be compared exactly. The order is construct, write to path(), commit;
 * until the commit the target keeps its old bytes.
 */
#include "iwb/IWBReplacingFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using testsupport::readFile;
using testsupport::writeFile;
namespace fs = std::filesystem;

namespace {

class ReplacingFileTest : public testing::Test {
protected:
    std::vector<std::string> folderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(mFolder.path()))
            names.push_back(entry.path().filename().string());
        // directory_iterator gives entries in no fixed order. Expected lists must be sorted the
        // same way, by byte, which puts "tmp-ABCDEFGH" before "tmp-abc".
        std::sort(names.begin(), names.end());
        return names;
    }

    testsupport::TempDir mFolder;
    // Built from mFolder, so it must stay declared after it: members are initialised in order of
    // declaration.
    std::string mTarget = (mFolder / "lesson.qlbk").string();
};

bool writeThrough(const std::string& path, const std::string& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first so that the file is closed even after a short write. It also flushes, so
    // a write that only failed on leaving the buffer is caught here.
    return std::fclose(file) == 0 && written;
}

}  // namespace

TEST_F(ReplacingFileTest, TakesTheTargetsPlaceOnlyWhenCommitted)
{
    writeFile(mTarget, "old");
    {
        IWBReplacingFile replacing(mTarget);
        ASSERT_FALSE(replacing.path().empty());
        ASSERT_TRUE(writeThrough(replacing.path(), "new"));
        EXPECT_EQ(readFile(mTarget), "old");
        // The new bytes are written by now, yet only the target is listed: an unfinished save has
        // no name in the folder.
        EXPECT_EQ(folderEntries(), std::vector<std::string>{"lesson.qlbk"});
    }
    EXPECT_EQ(readFile(mTarget), "old");
    IWBReplacingFile replacing(mTarget);
    ASSERT_TRUE(writeThrough(replacing.path(), "new"));
    EXPECT_TRUE(replacing.commit());
    EXPECT_EQ(readFile(mTarget), "new");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"lesson.qlbk"});
}

// A save killed half-way leaves nothing beside the package.
TEST_F(ReplacingFileTest, AHalfWrittenFileGoesWithTheProcess)
{
    writeFile(mTarget, "old");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child can report only through its exit status, since a gtest failure recorded here
        // would stay in its own copy of the memory.
        IWBReplacingFile replacing(mTarget);
        const bool written = writeThrough(replacing.path(), std::string(1 << 20, 'x'));
        _exit(written ? 0 : 1);  // ends without the destructor, as a killed process does
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"lesson.qlbk"});
    EXPECT_EQ(readFile(mTarget), "old");
}

TEST_F(ReplacingFileTest, ACommitRemovesOnlyTheTemporaryFilesEarlierSavesOfTheTargetLeft)
{
    // Near misses of the temporary name, which is the target's name, ".tmp-" and eight lower-case
    // letters or digits: capitals, three characters, nine characters, and another target's name.
    const std::vector<std::string> kept = {"lesson.qlbk.tmp-ABCDEFGH", "lesson.qlbk.tmp-abc", "lesson.qlbk.tmp-abcdefghi",
                                           "other.qlbk.tmp-abcdefgh"};
    for (const std::string& name : kept)
        writeFile(mFolder / name, "not ours");
    // The name fits the pattern, but it is a folder and so must stay.
    fs::create_directory(mFolder / "lesson.qlbk.tmp-folder09");
    writeFile(mFolder / "lesson.qlbk.tmp-0a1b2c3d", "left by a killed save");
    writeFile(mFolder / "lesson.qlbk.tmp-zzzzzzzz", "left by another");
    IWBReplacingFile replacing(mTarget);
    ASSERT_TRUE(writeThrough(replacing.path(), "new"));
    ASSERT_TRUE(replacing.commit());
    std::vector<std::string> expected = kept;
    expected.push_back("lesson.qlbk");
    expected.push_back("lesson.qlbk.tmp-folder09");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folderEntries(), expected);
}

TEST_F(ReplacingFileTest, KeepsTheTargetsPermissions)
{
    writeFile(mTarget, "old");
    // Not the mode a new file usually gets (0644 under umask 022), so a match shows that it was
    // taken from the old target.
    fs::permissions(mTarget, fs::perms(0640));
    IWBReplacingFile replacing(mTarget);
    ASSERT_TRUE(writeThrough(replacing.path(), "new"));
    ASSERT_TRUE(replacing.commit());
    EXPECT_EQ(fs::status(mTarget).permissions(), fs::perms(0640));
}

TEST_F(ReplacingFileTest, FailsForAFolderThatDoesNotExist)
{
    IWBReplacingFile replacing((mFolder / "missing" / "lesson.qlbk").string());
    EXPECT_TRUE(replacing.path().empty());
    EXPECT_FALSE(replacing.commit());
    IWBReplacingFile unnamed("");
    EXPECT_FALSE(unnamed.commit());
}
