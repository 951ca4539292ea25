/*
 * Writes strips of bytes to a scratch file through the archiver and reads them back through the
 * unarchiver, checking the returned results as well as the content. The archiver is closed before
 * the same path is opened for reading, and each test gets a temporary folder of its own, so no
 * bytes carry over from one to the next.
 */
#include "scanrelay/QLDataArchiver.h"
#include "scanrelay/QLDataUnarchiver.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

namespace {

class StripFileTest : public ::testing::Test {
protected:
    QTemporaryDir mFolder;
    // Built from mFolder, so it has to stay declared after it.
    QString mPath = mFolder.filePath("Scan12345");
};

TEST_F(StripFileTest, StripsFollowEachOtherAndOpeningEmptiesTheFile)
{
    {
        QFile old(mPath);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("stale bytes");
    }
    QLDataArchiver archiver(mPath);
    ASSERT_TRUE(archiver.open());
    EXPECT_TRUE(archiver.appendData("abc", 3));
    // Empty and null input are refused and leave no trace: "de" lands directly behind "abc".
    EXPECT_FALSE(archiver.appendData("", 0));
    EXPECT_FALSE(archiver.appendData(nullptr, 2));
    EXPECT_TRUE(archiver.appendData("de", 2));
    EXPECT_TRUE(archiver.close());
    EXPECT_FALSE(archiver.close());
    QFile file(mPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "abcde");
}

TEST_F(StripFileTest, ReaderReturnsWhatIsLeftAndRewinds)
{
    QLDataArchiver archiver(mPath);
    ASSERT_TRUE(archiver.open());
    archiver.appendData("abcde", 5);
    archiver.close();
    QLDataUnarchiver reader(mPath);
    ASSERT_TRUE(reader.open());
    std::array<char, 4> buffer{};
    EXPECT_EQ(reader.getBytes(buffer.data(), 4), 4u);
    // Four of the five bytes are gone, so a request for four returns 1 and puts the last byte at
    // the start of the buffer.
    EXPECT_EQ(reader.getBytes(buffer.data(), 4), 1u);
    EXPECT_EQ(buffer[0], 'e');
    EXPECT_EQ(reader.getBytes(buffer.data(), 4), 0u);
    reader.rewind();
    // Counted from the start again, skipping a and b leaves c as the next byte.
    EXPECT_EQ(reader.skipBytes(2), 2u);
    EXPECT_EQ(reader.getBytes(buffer.data(), 1), 1u);
    EXPECT_EQ(buffer[0], 'c');
    reader.releaseProvider();
    EXPECT_FALSE(reader.close());
}

TEST(StripFileWithoutPath, DoesNotOpen)
{
    QLDataArchiver archiver;
    QLDataUnarchiver reader;
    EXPECT_FALSE(archiver.open());
    EXPECT_FALSE(reader.open());
    EXPECT_FALSE(archiver.appendData("a", 1));
}

}  // namespace
