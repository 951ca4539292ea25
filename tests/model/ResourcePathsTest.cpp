/*
 * Checks how a resource path is turned into stored text and back. Reading joins the stored text to
 * the folder of the unpacked package; writing replaces the directory with an id derived from the
 * path and keeps the file name. Source elements write a slash between id and name, background
 * images a backslash, and the reading rule accepts both.
 */
#include "ModelTestSupport.h"

#include "model/QLBackgroundImage.h"
#include "model/QLSource.h"

#include <gtest/gtest.h>

#include <memory>

using modeltest::parseStartTags;
using modeltest::serialize;

namespace {

struct PathCharacterCase {
    const char* label;
    const char* stored;
    const char* folder;
    const char* expected;
};

class PathCharacter : public testing::TestWithParam<PathCharacterCase> {};

// Builds the image from within the parser callback, where the attributes are available. The result
// stays null if no start tag was reported, which is why callers assert on it first.
std::unique_ptr<QLBackgroundImage> readBackground(const std::string& xml, const std::string& folder)
{
    std::unique_ptr<QLBackgroundImage> image;
    parseStartTags(xml, [&](const xmlChar* name, const xmlChar** attributes, int count) {
        image = std::make_unique<QLBackgroundImage>(name, attributes, count, folder);
    });
    return image;
}

std::string sourceText(QLSource& source)
{
    xmlNodePtr node = source.createNode();
    // libxml2 returns an allocated copy of the content, to be released with xmlFree. The node
    // belongs to no document, so it needs its own xmlFreeNode.
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = reinterpret_cast<const char*>(content);
    xmlFree(content);
    xmlFreeNode(node);
    return text;
}

}  // namespace

// QLPath and QLSource turn a stored text into a path by the same rule.
TEST_P(PathCharacter, MakesAPathInsideTheUnpackedPackage)
{
    QLPath path;
    path.setPathCharacter(GetParam().stored, GetParam().folder);
    EXPECT_EQ(path.path(), GetParam().expected);

    QLSource source;
    source.setPathCharacter(GetParam().stored, GetParam().folder);
    EXPECT_EQ(source.path(), GetParam().expected);
}

// The first backslash of the stored text becomes a slash, then folder and /resources/ go in front:
// A\B\C with /F gives /F/resources/A/B\C. The folder itself is not converted, and an empty folder
// leaves the text untouched. A component that is exactly two dots empties the path, whichever
// separator surrounds it, while ..b.. is an ordinary name.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathCharacter,
    testing::Values(
        PathCharacterCase{"Backslash", "A\\B", "/F", "/F/resources/A/B"},
        PathCharacterCase{"OnlyFirstBackslash", "A\\B\\C", "/F", "/F/resources/A/B\\C"},
        PathCharacterCase{"Slash", "A/photo.png", "/F", "/F/resources/A/photo.png"},
        PathCharacterCase{"NoSeparator", "photo.png", "/F", "/F/resources/photo.png"},
        PathCharacterCase{"EmptyFolder", "A\\B", "", "A\\B"},
        PathCharacterCase{"BackslashInFolderKept", "A\\B", "/tmp/a\\b", "/tmp/a\\b/resources/A/B"},
        PathCharacterCase{"ParentComponentRefused", "../../etc\\passwd", "/F", ""},
        PathCharacterCase{"ParentAfterBackslashRefused", "A\\..\\..\\x", "/F", ""},
        PathCharacterCase{"DotsInNamesKept", "A\\..b..", "/F", "/F/resources/A/..b.."}),
    [](const testing::TestParamInfo<PathCharacterCase>& info) { return info.param.label; });

TEST(Source, KeepsTheTextForIdentifiers)
{
    QLSource source;
    // The flag has to be set before the text arrives, because setPathCharacter consults it to
    // decide whether to build a path at all.
    source.setPathIsID(true);
    source.setPathCharacter("A\\B", "/F");
    EXPECT_EQ(source.path(), "A\\B");
}

TEST(Source, WritesItsResourceFolderIdAndFileName)
{
    QLSource first;
    first.setPath("/pictures/photo.png");
    QLSource second;
    second.setPath("/pictures/photo.png");
    // The id depends on the path alone, so two sources with the same picture share a folder. A
    // background image derives a different id from the same path, so the two functions are not
    // interchangeable.
    std::string id = QLSource::getResourceFolderIDForPath("/pictures/photo.png");
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(sourceText(first), id + "/photo.png");
    EXPECT_EQ(sourceText(second), id + "/photo.png");
    EXPECT_NE(QLBackgroundImage::getResourceFolderIDForPath("/pictures/photo.png"), id);
}

TEST(Source, AnEmptyPathWritesItsIdAndASlash)
{
    QLSource source;
    // An empty path still gets an id and a slash here, unlike a background image, which writes an
    // empty Path.
    EXPECT_EQ(sourceText(source), QLSource::getResourceFolderIDForPath("") + "/");
}

TEST(Source, AnIdentifierIsWrittenAsItsLastComponent)
{
    QLSource source;
    source.setPathIsID(true);
    source.setPath("widget-1234");
    // For an identifier there is no folder id in front; the text has no slash, so its last
    // component is the whole of it.
    EXPECT_EQ(sourceText(source), "widget-1234");
    EXPECT_EQ(serialize(source.createNode()), "<Source>widget-1234</Source>");
    EXPECT_EQ(QLSource::endTagName(), "</Source>");
}

TEST(BackgroundImage, WritesIdBackslashAndFileNameAndReadsItBack)
{
    QLBackgroundImage image;
    image.pathElement()->setPath("/pictures/sky.jpg");
    image.styleElement()->setStyle("Uniform");
    std::string id = QLBackgroundImage::getResourceFolderIDForPath("/pictures/sky.jpg");
    std::string xml = serialize(image.createNode());
    EXPECT_EQ(xml, "<BackgroundImage Path=\"" + id +
                       "\\sky.jpg\" Style=\"Uniform\" VerticalPosition=\"Top\" "
                       "HorizontalPosition=\"Left\"/>");

    std::unique_ptr<QLBackgroundImage> read = readBackground(xml, "/work");
    ASSERT_TRUE(read);
    // The round trip does not restore /pictures: the backslash turns into a slash and the path now
    // points below the resources of the given folder.
    EXPECT_EQ(read->pathElement()->path(), "/work/resources/" + id + "/sky.jpg");
    EXPECT_EQ(read->styleElement()->style(), "Uniform");
}

TEST(BackgroundImage, AnEmptyPathIsWrittenEmptyAndReadAsEmpty)
{
    QLBackgroundImage image;
    std::string xml = serialize(image.createNode());
    EXPECT_EQ(xml, "<BackgroundImage Path=\"\" Style=\"None\" VerticalPosition=\"Top\" "
                   "HorizontalPosition=\"Left\"/>");
    std::unique_ptr<QLBackgroundImage> read = readBackground(xml, "/work");
    ASSERT_TRUE(read);
    // An empty Path has to stay empty when read. Joining it to the folder would give
    // /work/resources/, which would look like a picture that is set.
    EXPECT_EQ(read->pathElement()->path(), "");
}

TEST(BackgroundImage, ReadsItsFourAttributesAndIgnoresOthers)
{
    // Id and Left are common on other elements but mean nothing here, and the missing Path is
    // accepted.
    std::unique_ptr<QLBackgroundImage> read = readBackground(
        "<BackgroundImage Id=\"x\" Style=\"Fill\" VerticalPosition=\"Bottom\" "
        "HorizontalPosition=\"Right\" Left=\"4\"/>",
        "/work");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->styleElement()->style(), "Fill");
    EXPECT_EQ(read->verticalPositionElement()->verticalPosition(), "Bottom");
    EXPECT_EQ(read->horizontalPositionElement()->horizontalPosition(), "Right");
    EXPECT_EQ(read->name(), "BackgroundImage");
}
