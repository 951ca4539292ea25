/*
 * Checks the property list reader and writer through real files: a written dictionary reads back
 * equal, and a document that is not exactly one dictionary of strings gives no result. Each test
 * fills the single path of the fixture, with the writer or with raw bytes, and then reads it. An
 * empty dictionary is a result, so it stays distinct from a refusal, which tests false.
 */
#include "platform/StringPropertyList.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::readStringPropertyList;
using platform::StringDictionary;
using platform::writeStringPropertyList;

namespace {

// gtest builds a new fixture for each test, so no test finds a list that another one wrote.
class StringPropertyListTest : public ::testing::Test {
protected:
    QString path() const { return mFolder.filePath(QStringLiteral("list.plist")); }
    // A failed ASSERT_TRUE leaves only this helper, not the calling test. The file closes on
    // return, which flushes the bytes before the reader opens it.
    void write(const QByteArray& bytes)
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QTemporaryDir mFolder;
};

TEST_F(StringPropertyListTest, WrittenListsReadBack)
{
    // The markup characters and quotes need escaping in XML, and the accented letter tests the
    // encoding.
    const StringDictionary list{{"productName", "test:0 <&> \"é\""}, {"imagePath", "/home/x/My Scans"}};
    ASSERT_TRUE(writeStringPropertyList(path(), list));
    EXPECT_EQ(readStringPropertyList(path()), list);
}

TEST_F(StringPropertyListTest, ReadsAnEmptyDictionary)
{
    write("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict/></plist>");
    EXPECT_EQ(readStringPropertyList(path()), StringDictionary{});
}

TEST_F(StringPropertyListTest, RefusesWhatIsNotADictionaryOfStrings)
{
    const char* const documents[] = {
        "<plist><dict><key>a</key><integer>1</integer></dict></plist>",
        "<plist><array><string>a</string></array></plist>",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><key>a</key><string>b<i/></string></dict></plist>",
        "<plist><dict><key>a</key><string>b</string></dict></plist><plist/>",
        "<plist><dict><key>a</key><string>b</string>",
        "<other><dict/></other>",
        "",
    };
    for (const char* document : documents) {
        write(document);
        EXPECT_FALSE(readStringPropertyList(path())) << document;
    }
}

TEST_F(StringPropertyListTest, RefusesDeclaredEntities)
{
    write("<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY e \"expanded\">]>"
          "<plist><dict><key>a</key><string>&e;</string></dict></plist>");
    EXPECT_FALSE(readStringPropertyList(path()));
}

TEST_F(StringPropertyListTest, RefusesListsPastTheCap)
{
    // The 70000 characters alone exceed the reader's default cap, while the whole file fits into
    // 100000. The writer applies no such cap.
    ASSERT_TRUE(writeStringPropertyList(path(), {{"a", QString(70000, 'x')}}));
    EXPECT_FALSE(readStringPropertyList(path()));
    EXPECT_TRUE(readStringPropertyList(path(), 100000));
}

TEST_F(StringPropertyListTest, AMissingFileGivesNothing)
{
    EXPECT_FALSE(readStringPropertyList(path()));
}

}  // namespace
