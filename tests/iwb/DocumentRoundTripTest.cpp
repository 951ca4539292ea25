/*
 * Saves documents built through the library, loads them again and compares the two states. The
 * build functions fill three pages with as many kinds of element and attribute as possible. A dump
 * of the document before and after loading shows whether anything was lost, and a second save must
 * give identical content. Each session has its own working folder, so the loaded document cannot
 * lean on files left by the first. The smaller tests fix the form of the file: plain XML or zip,
 * with or without a pageset.
 */
#include "IWBDocumentDump.h"
#include "IWBTestSession.h"

#include "iwb/IWBColour.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBDocumentFile.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBFloatArray.h"
#include "iwb/IWBFont.h"
#include "iwb/IWBHashTable.h"
#include "iwb/IWBMedia.h"
#include "iwb/IWBPage.h"
#include "iwb/IWBShape.h"
#include "iwb/IWBStroke.h"
#include "iwb/IWBText.h"
#include "iwb/IWBTextProperties.h"
#include "iwb/IWBTextStyle.h"
#include "support/ZipReader.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

IWBHandle string(const std::string& text)
{
    return IWB_StringFromUTF8(text.c_str());
}

IWBHandle colour(int red, int green, int blue, float alpha = -100)
{
    return IWB_ColourCreate(red, green, blue, alpha);
}

// Writes a real file first, with its name in the bytes so that no two files are alike, and then
// makes a handle for it. The folder has to exist until the document is saved.
IWBHandle resourceFile(const TempDir& folder, const std::string& name)
{
    writeFile(folder / name, "bytes of " + name);
    return IWB_FileCreate(string((folder / name).string()));
}

// Checks both the creation and the adding, then returns the element so that calls can be nested.
// The checks are not fatal, because the function returns a value.
IWBHandle added(IWBHandle container, IWBHandle element)
{
    EXPECT_GT(element, 0);
    EXPECT_EQ(IWB_ContainerAddChild(container, element), 0);
    return element;
}

IWBHandle dashes(std::initializer_list<float> values)
{
    IWBHandle pattern = IWB_FloatArrayCreate();
    for (float value : values)
        IWB_FloatArrayAppend(pattern, value);
    return pattern;
}

// Backgrounds and shapes.
void buildFirstPage(IWBHandle page, const TempDir& resources)
{
    ASSERT_EQ(IWB_PageSetBackgroundColour(page, colour(250, 250, 240)), 0);
    IWBHandle backgrounds = IWB_SwitchCreate();
    added(backgrounds, IWB_ImageCreate(resourceFile(resources, "bg1.png")));
    // The background is a switch of two images rather than a single one, so the alternatives and
    // their order have to survive as well.
    IWBHandle second = added(backgrounds, IWB_ImageCreate(resourceFile(resources, "bg2.png")));
    IWB_MediaSetExtension(second, 6);
    ASSERT_EQ(IWB_PageSetBackgroundImage(page, backgrounds, 2), 0);

    IWBHandle rectangle = added(page, IWB_RectangleCreate(10, 20, 120, 60.5f));
    IWB_ElementSetColour(rectangle, colour(255, 128, 0, 0.75f));
    IWB_ElementSetStroke(rectangle, IWB_StrokeCreate(colour(0, 0, 255, 0.5f), 2.5f, 2, 3, dashes({5, 3})));
    // Turning before moving is not the same as moving before turning, so both steps and their
    // order matter to the result.
    IWB_ElementRotate(rectangle, 30, 70, 50);
    IWB_ElementTranslate(rectangle, 5, -5);
    IWB_ElementSetLock(rectangle, 1);
    IWB_RectangleSetAsRevealer(rectangle, 2);

    IWBHandle circle = added(page, IWB_OvalCreate(200, 100, 20, 20));
    IWB_ElementSetColour(circle, IWBColourGreen);
    IWB_ElementSetStroke(circle, IWB_StrokeCreate(IWBColourBlack, 1, 0, 0, 0));
    // Unequal radii, where the oval above has equal ones, so both shapes are covered.
    IWBHandle ellipse = added(page, IWB_OvalCreate(300, 100, 40, 20));
    IWB_ElementSetReplicate(ellipse, 2);

    IWBHandle line = added(page, IWB_LineCreate(10, 200, 300, 250));
    IWB_ElementSetStroke(line, IWB_StrokeCreate(IWBColourRed, 3, 3, 0, 0));
    IWB_LineSetShapes(line, 2, 3);

    IWBHandle highlight = added(page, IWB_PolylineCreate());
    IWB_PolylineSetClosed(highlight, 2);
    IWB_PolylineSetHighlight(highlight, 1);
    IWB_PolylineSetFreehand(highlight, 1);
    // Gives the points (10, 20), (20.5, 41) and (31.25, 62.5).
    for (float x : {10.0f, 20.5f, 31.25f})
        IWB_PolylineAddPoint(highlight, x, x * 2);
    IWB_ElementSetStroke(highlight, IWB_StrokeCreate(colour(255, 255, 0, 0.5f), 12, 2, 0, 0));

    IWBHandle polygon = added(page, IWB_PolylineCreate());
    IWB_PolylineSetClosed(polygon, 1);
    for (float x : {100.0f, 150.0f, 125.0f})
        IWB_PolylineAddPoint(polygon, x, 300 + x / 10);
    IWB_ElementSetColour(polygon, colour(10, 20, 30));
    IWB_ElementSetStroke(polygon, IWB_StrokeCreate(IWBColourBlue, 1, 0, 2, 0));
}

// Media and containers.
void buildSecondPage(IWBHandle page, const TempDir& resources)
{
    IWBHandle photo = added(page, IWB_ImageCreate(resourceFile(resources, "photo.png")));
    IWB_ElementSetLocation(photo, 40, 50);
    IWB_ElementSetSize(photo, 320, 240);
    IWB_ImageSetFlip(photo, 2);
    IWB_ImageSetOpacity(photo, 0.5f);
    IWB_MediaSetExtension(photo, 6);
    // The centre of the photo: 40 + 320 / 2 is 200 and 50 + 240 / 2 is 170.
    IWB_ElementRotate(photo, -90, 200, 170);

    IWBHandle video = added(page, IWB_VideoCreate(resourceFile(resources, "clip.mpg")));
    IWB_ElementSetSize(video, 160, 120);
    IWB_MediaSetExtension(video, 8);
    IWB_ElementSetLock(video, 2);
    IWBHandle flash = added(page, IWB_FlashCreate(resourceFile(resources, "movie.swf")));
    IWB_ElementSetLocation(flash, 400, 0);
    IWB_ElementSetSize(flash, 100, 100);
    IWB_MediaSetExtension(flash, 9);

    // The ampersand must be escaped in the XML and come back as a plain one. The link also holds
    // an element of its own.
    IWBHandle link = added(page, IWB_LinkCreate(string("http://example.com/page?a=1&b=2")));
    IWB_LinkSetType(link, 2);
    added(link, IWB_OvalCreate(50, 400, 10, 10));

    IWBHandle styleGroup = added(page, IWB_StyleGroupCreate());
    IWB_StyleGroupSetColour(styleGroup, colour(1, 2, 3, 0.25f));
    IWB_StyleGroupSetStroke(styleGroup, IWB_StrokeCreate(IWBColourWhite, 4, 1, 1, 0));
    IWB_StyleGroupRotate(styleGroup, 15, 0, 0);
    added(styleGroup, IWB_RectangleCreate(500, 400, 50, 50));
    // A switch inside a style group, so that containers are read back at more than one depth.
    IWBHandle choice = added(styleGroup, IWB_SwitchCreate());
    added(choice, IWB_OvalCreate(600, 400, 25, 10));
}

// Texts and a group.
void buildThirdPage(IWBHandle page)
{
    IWBHandle target = added(page, IWB_RectangleCreate(0, 0, 10, 10));
    // Set by hand because the text link below refers to it by this name; identifiers given on
    // saving look like id1.
    ASSERT_EQ(IWB_ElementSetIdentifier(target, string("target-rect")), 0);

    // "Hello " [link "#target-rect": "linked" with a bold run "ink"] " world", a line break, then "a]]>b".
    IWBHandle area = added(page, IWB_TextAreaCreate(string("Hello linked world\xC3\xA9 a]]>b")));
    IWB_ElementSetLocation(area, 20, 30);
    IWB_ElementSetSize(area, 400, 200);
    IWBHandle wholeList = IWB_TextListStyleCreate(2, 5, colour(9, 9, 9));
    ASSERT_EQ(IWB_TextSetStyle(area, -1, -1, IWB_FontCreate(string("Arial"), 24, 1, 2, 1), colour(20, 20, 20),
                               colour(255, 255, 200), colour(255, 255, 0), 3, 2, wholeList),
              0);
    IWB_TextSetReadOnly(area, 1);
    // Ends are exclusive: 6 to 12 is "linked", and the style from 7 to 10 covers "ink". The styled
    // run lies inside the link and splits it into three pieces.
    ASSERT_EQ(IWB_TextSetLink(area, 6, 12, string("#target-rect"), 1), 0);
    ASSERT_EQ(IWB_TextSetStyle(area, 7, 10, IWB_FontCreate(0, -100, 0, 12, 0), colour(200, 0, 0), colour(0, 0, 128),
                               0, 0, 0, 0),
              0);
    // The break goes in front of the space at 19, so the last piece of text is " a]]>b", with its
    // leading space. The style from 13 to 18 ends before the break and covers "world" without the
    // accented letter.
    ASSERT_EQ(IWB_TextAreaAddLineBreak(area, 19), 0);
    ASSERT_EQ(IWB_TextSetStyle(area, 13, 18, 0, 0, 0, colour(0, 255, 255), 4, 3, IWB_TextListStyleCreate(1, 21, 0)),
              0);
    IWB_ElementRotate(area, 10, 220, 130);

    IWBHandle label = added(page, IWB_TextBoxCreate(string("label")));
    IWB_ElementSetLocation(label, 500, 30);
    // Styles "lab", and the link takes the remaining "el", so two ranges meet at 3 and the second
    // ends with the text.
    ASSERT_EQ(IWB_TextSetStyle(label, 0, 3, IWB_FontCreate(string("Helvetica"), 10.5f, 2, 0, 0), 0, 0, 0, 0, 2, 0),
              0);
    ASSERT_EQ(IWB_TextSetLink(label, 3, 5, string("http://example.com/"), 2), 0);
    IWB_ElementSetColour(label, colour(0, 0, 0));

    IWBHandle stroke = added(page, IWB_PolylineCreate());
    IWB_PolylineSetClosed(stroke, 2);
    IWB_PolylineAddPoint(stroke, 1, 2);
    IWB_PolylineAddPoint(stroke, 3, 4);
    IWB_LineSetShapes(stroke, 1, 4);

    IWBHandle group = IWB_GroupCreate(page);
    // The members join in another order than they have on the page, and the text area between them
    // is left out.
    for (IWBHandle member : {label, target, stroke})
        ASSERT_EQ(IWB_GroupAddElement(group, member), 0);
}

void buildThreePageDocument(const TempDir& resources)
{
    ASSERT_EQ(IWB_ViewSetClientBounds(0, 0, 1024, 768), 0);
    ASSERT_EQ(IWB_ViewSetPixelSize(2048, 1536), 0);
    // The title holds characters that XML reserves and the author's name one outside ASCII, so
    // both escaping and UTF-8 are tried.
    IWB_HashTableAdd(IWB_DocumentGetMetadata(), string("title"), string("Fractions & <shapes>"));
    IWB_HashTableAdd(IWB_DocumentGetMetadata(), string("author"), string("Ms \xC3\x89lise"));
    IWB_SetThumbnail(resourceFile(resources, "page1.jpg"));
    IWB_DocumentAddFile(resourceFile(resources, "notes.txt"), IWBFileKindAdditional);
    IWB_DocumentAddFile(resourceFile(resources, "sound.wav"), IWBFileKindAudio);
    // The braces evaluate from left to right, so the pages are created in the order in which they
    // are numbered.
    IWBHandle pages[3] = {IWB_PageCreate(), IWB_PageCreate(), IWB_PageCreate()};
    buildFirstPage(pages[0], resources);
    buildSecondPage(pages[1], resources);
    buildThirdPage(pages[2]);
}

// The tool prints nothing for a well-formed file. Errors and warnings are sent to the same output,
// so any message makes the comparison fail. The xmllint program has to be installed.
bool wellFormedForXmllint(const std::filesystem::path& path)
{
    return runCommand("xmllint --noout '" + path.string() + "' 2>&1 && echo valid") == "valid\n";
}

class DocumentFileTest : public testing::Test {
protected:
    // Runs before the folder members are destroyed, so the library closes while its working folder
    // still exists.
    void TearDown() override { IWB_LibraryTerminate(); }

    // Closes the previous session first, so a test can call it a second time to drop the whole
    // document before loading.
    void startSession(const TempDir& workingFolder)
    {
        IWB_LibraryTerminate();
        ASSERT_EQ(IWB_LibraryInitialize(string(workingFolder.str())), 0);
    }

    TempDir mResources;
    TempDir mFirstFolder;
    TempDir mSecondFolder;
    TempDir mOutput;
};

// The dump and the content are kept as strings, since ending the first session discards its
// document. Equal dumps show that loading loses nothing; equal content after the second save shows
// that writing is stable.
TEST_F(DocumentFileTest, AThreePageDocumentReadsBackAsBuiltAndWritesTheSameContent)
{
    startSession(mFirstFolder);
    buildThreePageDocument(mResources);
    std::string saved = (mOutput / "lesson.iwb").string();
    ASSERT_EQ(IWB_DocumentSave(string(saved)), 0);
    std::string built = dumpDocument();
    std::string content = readFile(mFirstFolder / "content.xml");

    // The order is fixed: the thumbnail first, the content last.
    EXPECT_THAT(testsupport::zipEntryNames(saved),
                ElementsAre("thumbnails/thumbnailpage1.jpg", "images/bg1.png", "images/bg2.png", "images/photo.png",
                            "videos/clip.mpg", "flash/movie.swf", "additional/notes.txt", "audio/sound.wav",
                            "content.xml"));
    // Method 0 in a zip means stored without compression.
    for (const auto& [name, method] : testsupport::zipEntryMethods(saved))
        EXPECT_EQ(method, 0) << name;
    EXPECT_TRUE(wellFormedForXmllint(mFirstFolder / "content.xml"));
    EXPECT_THAT(content, HasSubstr("<svg:pageset>"));
    // A CDATA section cannot contain its own end mark, so the writer closes it after the two
    // brackets and opens another for the rest.
    EXPECT_THAT(content, HasSubstr("<![CDATA[ a]]]]><![CDATA[>b]]>"));

    startSession(mSecondFolder);
    ASSERT_EQ(IWB_DocumentLoad(string(saved)), 0);
    EXPECT_EQ(dumpDocument(), built);
    ASSERT_EQ(IWB_DocumentSave(string((mOutput / "again.iwb").string())), 0);
    EXPECT_EQ(readFile(mSecondFolder / "content.xml"), content);
}

// Without resources there is nothing to pack, so the saved file is the XML itself.
TEST_F(DocumentFileTest, AOnePageDocumentWithoutResourcesIsPlainContentWithoutPageset)
{
    startSession(mFirstFolder);
    ASSERT_EQ(IWB_ViewSetClientBounds(0, 0, 800, 600), 0);
    IWBHandle page = IWB_PageCreate();
    added(page, IWB_RectangleCreate(1, 2, 3, 4));
    std::string saved = (mOutput / "one.iwb").string();
    ASSERT_EQ(IWB_DocumentSave(string(saved)), 0);

    std::string content = readFile(saved);
    EXPECT_EQ(content.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    EXPECT_THAT(content, Not(HasSubstr("svg:pageset")));
    // The trailing space makes this look for a page tag with attributes, which the search for the
    // pageset would not find.
    EXPECT_THAT(content, Not(HasSubstr("svg:page ")));
    EXPECT_THAT(content, HasSubstr("<svg:svg viewbox=\"0 0 800 600\">\n    <svg:rect id=\"id1\" x=\"1\""));
    std::string built = dumpDocument();

    startSession(mSecondFolder);
    ASSERT_EQ(IWB_DocumentLoad(string(saved)), 0);
    EXPECT_EQ(dumpDocument(), built);
}

// A second page is enough to bring in the pageset, even though both are empty. With no resources
// the file is still plain XML and can be read directly.
TEST_F(DocumentFileTest, TwoPagesStandInAPagesetEachWithItsIdentifier)
{
    startSession(mFirstFolder);
    ASSERT_EQ(IWB_ViewSetClientBounds(0, 0, 800, 600), 0);
    IWB_PageCreate();
    IWB_PageCreate();
    std::string saved = (mOutput / "two.iwb").string();
    ASSERT_EQ(IWB_DocumentSave(string(saved)), 0);
    EXPECT_THAT(readFile(saved), HasSubstr("<svg:pageset>\n      <svg:page id=\"id1\"/>\n      <svg:page id=\"id2\"/>\n"
                                           "    </svg:pageset>"));
}

// A single resource is enough to turn the file into a zip. The image keeps its name, and the
// content again comes last.
TEST_F(DocumentFileTest, OneImageMakesTheFileAZipEndingWithTheContent)
{
    startSession(mFirstFolder);
    IWBHandle page = IWB_PageCreate();
    added(page, IWB_ImageCreate(resourceFile(mResources, "a.png")));
    std::string saved = (mOutput / "image.iwb").string();
    ASSERT_EQ(IWB_DocumentSave(string(saved)), 0);
    EXPECT_THAT(testsupport::zipEntryNames(saved), ElementsAre("images/a.png", "content.xml"));
}

}  // namespace
