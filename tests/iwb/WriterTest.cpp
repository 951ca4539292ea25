/*
 * Checks the XML that IWB_DocumentSave and IWB_LogRef write. The fixture sets view bounds of 800
 * by 600 and creates one page; a test adds elements to it, saves, and looks for fragments of the
 * output, mostly with the whitespace between tags taken out. Elements without an identifier get a
 * numbered one when written, so the expected id1, id2 and id3 depend on the order in which a test
 * adds its elements. Tests that expect a refused save compare the error code, and the background
 * test also requires that no output file appears.
 */
#include "IWBContentFixture.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBColour.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBElementRecords.h"
#include "iwb/IWBMedia.h"
#include "iwb/IWBPage.h"
#include "iwb/IWBShape.h"
#include "iwb/IWBText.h"
#include "iwb/IWBTextProperties.h"
#include "iwb/IWBTextStyle.h"

#include <gmock/gmock.h>

#include <regex>

using testing::HasSubstr;
using testing::Not;
using testsupport::readFile;
using testsupport::TempDir;

namespace {

IWBHandle iwbString(const std::string& text)
{
    return IWB_StringFromUTF8(text.c_str());
}

// Content XML without the indentation between tags.
std::string compact(const std::string& xml)
{
    // Whitespace next to other characters stays, so blanks within a run of text survive.
    return std::regex_replace(xml, std::regex(">\\s+<"), "><");
}

class WriterTest : public IWBSessionTest {
protected:
    void SetUp() override
    {
        IWBSessionTest::SetUp();
        // A failing ASSERT ends SetUp, and gtest then skips the test body, so no test runs without
        // a page.
        ASSERT_EQ(IWB_ViewSetClientBounds(0, 0, 800, 600), 0);
        mPage = IWB_PageCreate();
    }

    // Container 0 stands for the page. The element is returned so that creating and adding fit
    // into one expression, which is also why this uses EXPECT: ASSERT needs a function returning
    // void.
    IWBHandle add(IWBHandle element, IWBHandle container = 0)
    {
        EXPECT_EQ(IWB_ContainerAddChild(container ? container : mPage, element), 0);
        return element;
    }

    int save() { return IWB_DocumentSave(iwbString(outputPath())); }
    std::string outputPath() const { return (mOutput / "out.iwb").string(); }
    // Needs the output file to be the XML itself. The background test whose page uses an image
    // file reads content.xml from the working folder instead.
    std::string content() const { return compact(readFile(outputPath())); }

    IWBHandle image(const std::string& name)
    {
        // The file holds the text png and no real picture, so a test can't rely on the picture's
        // dimensions.
        testsupport::writeFile(mOutput / name, "png");
        return IWB_ImageCreate(IWB_FileCreate(iwbString((mOutput / name).string())));
    }

    IWBHandle mPage = 0;
    TempDir mOutput;
};

TEST_F(WriterTest, GeneratedIdentifiersSkipTextsInUseAndStay)
{
    IWBHandle first = add(IWB_RectangleCreate(0, 0, 1, 1));
    IWBHandle second = add(IWB_RectangleCreate(0, 0, 1, 1));
    IWBHandle third = add(IWB_RectangleCreate(0, 0, 1, 1));
    // The second rectangle claims id2 by hand, so the generated numbers go from id1 to id3.
    ASSERT_EQ(IWB_ElementSetIdentifier(second, iwbString("id2")), 0);
    ASSERT_EQ(save(), 0);
    EXPECT_EQ(textOf(IWB_ElementGetIdentifier(first)), "id1");
    EXPECT_EQ(textOf(IWB_ElementGetIdentifier(third)), "id3");
    std::string firstContent = readFile(outputPath());
    // Identifiers given by the first save are kept, so saving again writes the same text.
    ASSERT_EQ(save(), 0);
    EXPECT_EQ(readFile(outputPath()), firstContent);
}

TEST_F(WriterTest, TextRangesNestAroundTheirRuns)
{
    IWBHandle text = add(IWB_TextAreaCreate(iwbString("abcdef")));
    // Covers b, c and d, as the end 4 is exclusive. The break at 2 falls after b, inside the span,
    // and splits its text into b and cd.
    ASSERT_EQ(IWB_TextSetStyle(text, 1, 4, 0, 0, 0, 0, 0, 0, 0), 0);
    ASSERT_EQ(IWB_TextAreaAddLineBreak(text, 2), 0);
    ASSERT_EQ(save(), 0);
    EXPECT_THAT(content(), HasSubstr("height=\"0\"><![CDATA[a]]><svg:tspan id=\"styleid2\"><![CDATA[b]]><svg:tbreak/>"
                                     "<![CDATA[cd]]></svg:tspan><![CDATA[ef]]></svg:textarea>"));
}

TEST_F(WriterTest, OverlappingRangesWriteEveryCharacterOnce)
{
    IWBHandle text = add(IWB_TextAreaCreate(iwbString("abcdef")));
    ASSERT_EQ(IWB_TextSetStyle(text, 0, 3, 0, 0, 0, 0, 0, 0, 0), 0);
    // XML elements can't cross, so the link from 2 to 5 goes inside the span from 0 to 3, which
    // then closes after e instead of after c. The shared c is written once, in the link.
    ASSERT_EQ(IWB_TextSetLink(text, 2, 5, iwbString("http://x/"), 2), 0);
    ASSERT_EQ(save(), 0);
    EXPECT_THAT(content(), HasSubstr("<svg:tspan id=\"styleid2\"><![CDATA[ab]]><svg:a id=\"styleid3\" "
                                     "xlink:href=\"http://x/\"><![CDATA[cde]]></svg:a></svg:tspan><![CDATA[f]]>"));
}

TEST_F(WriterTest, BackgroundImagesAreCheckedAndNothingIsWrittenOnAFault)
{
    IWBHandle twice = IWB_SwitchCreate();
    IWBHandle picture = add(image("a.png"), twice);
    // Goes straight to the child array, past IWB_ContainerAddChild, to list the same picture
    // twice.
    IWBP_ArrayAppend(IWB_ContainerGetChildren(twice), picture);
    ASSERT_EQ(IWB_PageSetBackgroundImage(mPage, twice, 1), 0);
    EXPECT_EQ(save(), IWBErrorDuplicateIdentifier);
    EXPECT_FALSE(std::filesystem::exists(outputPath()));

    // Takes out one of the two entries, which settles the first page; the error that follows comes
    // from the second page.
    IWBP_ArrayRemove(IWB_ContainerGetChildren(twice), picture);
    IWBHandle other = IWB_PageCreate();
    IWBHandle holdsRectangle = IWB_SwitchCreate();
    add(IWB_RectangleCreate(0, 0, 1, 1), holdsRectangle);
    ASSERT_EQ(IWB_PageSetBackgroundImage(other, holdsRectangle, 1), 0);
    EXPECT_EQ(save(), IWBErrorInvalidBackgroundElement);
    EXPECT_FALSE(std::filesystem::exists(outputPath()));
}

TEST_F(WriterTest, ARepeatedBackgroundImageMustLieAtTheOrigin)
{
    IWBHandle backgrounds = IWB_SwitchCreate();
    IWBHandle picture = add(image("a.png"), backgrounds);
    IWB_ElementSetLocation(picture, 10, 10);
    ASSERT_EQ(IWB_PageSetBackgroundImage(mPage, backgrounds, 3), 0);
    EXPECT_EQ(save(), IWBErrorBackgroundImageAttributes);
    // Sets the posture directly in the record. The picture still lies at 10, 10, which is refused
    // with posture 3 and accepted with posture 1.
    static_cast<IWBPageRecord*>(IWBP_GetAddress(mPage))->backgroundPosture = 1;
    EXPECT_EQ(save(), 0);
    EXPECT_THAT(readFile(mWorkingFolder / "content.xml"),
                HasSubstr("<iwb:element ref=\"id1\" background=\"true\" background-posture=\"scaled-to-fit\"/>"));
}

TEST_F(WriterTest, AGroupOfThreeCarriesARecordForEachElement)
{
    IWBHandle locked = add(IWB_RectangleCreate(0, 0, 1, 1));
    IWB_ElementSetLock(locked, 1);
    IWBHandle group = IWB_GroupCreate(mPage);
    IWB_GroupAddElement(group, locked);
    IWB_GroupAddElement(group, add(IWB_OvalCreate(0, 0, 20, 20)));
    IWB_GroupAddElement(group, add(IWB_OvalCreate(0, 0, 20, 10)));
    // A group with a single element leaves no group in the output: the last fragment expects the
    // document to end right after the group of three.
    IWBHandle lone = IWB_GroupCreate(mPage);
    IWB_GroupAddElement(lone, add(IWB_LineCreate(0, 0, 1, 1)));
    ASSERT_EQ(save(), 0);
    std::string written = content();
    // An oval with equal radii is written as a circle, one of 20 by 10 as an ellipse.
    EXPECT_THAT(written, HasSubstr("<svg:circle id=\"id2\" r=\"20\" cx=\"0\" cy=\"0\"/>"));
    EXPECT_THAT(written, HasSubstr("<svg:ellipse id=\"id3\" rx=\"20\" ry=\"10\" cx=\"0\" cy=\"0\"/>"));
    EXPECT_THAT(written, HasSubstr("</svg:svg><iwb:group><iwb:element ref=\"id1\" locked=\"true\"/>"
                                   "<iwb:element ref=\"id2\"/><iwb:element ref=\"id3\"/></iwb:group></iwb>"));
}

TEST_F(WriterTest, LinksToIdentifiersGetAHashUnlessExternal)
{
    IWBHandle target = add(IWB_RectangleCreate(0, 0, 1, 1));
    IWB_ElementSetIdentifier(target, iwbString("box"));
    IWBHandle internal = add(IWB_LinkCreate(iwbString("box")));
    IWB_LinkSetType(internal, 1);
    IWBHandle external = add(IWB_LinkCreate(iwbString("box")));
    IWB_LinkSetType(external, 2);
    add(IWB_LinkCreate(iwbString("elsewhere")));
    ASSERT_EQ(save(), 0);
    std::string written = content();
    // Type 1 gets the hash because box names an element on the page. Type 2 keeps the text as
    // given, and elsewhere matches no identifier, so it stays unchanged too.
    EXPECT_THAT(written, HasSubstr("<svg:a id=\"id1\" xlink:href=\"#box\"/>"));
    EXPECT_THAT(written, HasSubstr("<svg:a id=\"id2\" xlink:href=\"box\"/>"));
    EXPECT_THAT(written, HasSubstr("<svg:a id=\"id3\" xlink:href=\"elsewhere\"/>"));
    EXPECT_THAT(written, HasSubstr("<iwb:link ref=\"id1\" file=\"internal\"/><iwb:link ref=\"id2\" file=\"external\"/>"));
}

TEST_F(WriterTest, ColoursAreWrittenByNameOrChannels)
{
    IWBHandle none = add(IWB_RectangleCreate(0, 0, 1, 1));
    IWB_ElementSetColour(none, IWB_ColourCreate(300, 300, 300, 0.5f));
    IWBHandle alphaOnly = add(IWB_RectangleCreate(0, 0, 1, 1));
    IWB_ElementSetColour(alphaOnly, IWB_ColourCreate(-100, -100, -100, 0.5f));
    IWBHandle polyline = add(IWB_PolylineCreate());
    ASSERT_EQ(save(), 0);
    std::string written = content();
    // With 300 in all channels the tag ends right after the name none, so the alpha of 0.5 isn't
    // written. With -100 in the channels the alpha is written without a fill.
    EXPECT_THAT(written, HasSubstr("height=\"1\" fill=\"none\"/>"));
    EXPECT_THAT(written, HasSubstr("height=\"1\" fill-opacity=\"0.5\"/>"));
    EXPECT_THAT(written, HasSubstr("<svg:polyline id=\"id3\" points=\"0,0\"/>"));
    EXPECT_EQ(IWB_ArrayGetCount(IWB_PolylinePointsGet(polyline)), 1);
}

TEST_F(WriterTest, PolylinesWriteTheirPointsWhetherOrNotTheirHandlesWereHandedOut)
{
    const float first[] = {1, 2, 3.5f, 4};
    const float last[] = {-5, 6};
    IWBHandle kept = add(IWB_PolylineCreate());
    IWBHandle handedOut = add(IWB_PolylineCreate());
    for (IWBHandle polyline : {kept, handedOut})
        ASSERT_EQ(IWBP_PolylineAddPoints(polyline, first, 2), 0);
    // Asks for one polyline's point handles between the two additions, so points added afterwards
    // must reach the output in that state as well. The counts passed are points, not floats: four
    // floats make 2.
    IWB_PolylinePointsGet(handedOut);
    for (IWBHandle polyline : {kept, handedOut})
        ASSERT_EQ(IWBP_PolylineAddPoints(polyline, last, 1), 0);
    ASSERT_EQ(save(), 0);
    EXPECT_THAT(content(), HasSubstr("<svg:polyline id=\"id1\" points=\"1,2 3.5,4 -5,6\"/>"
                                     "<svg:polyline id=\"id2\" points=\"1,2 3.5,4 -5,6\"/>"));
}

TEST_F(WriterTest, SavingRefusesAPathThatIsNotAString)
{
    EXPECT_EQ(IWB_DocumentSave(IWB_ArrayCreate()), IWBErrorInvalidArguments);
    // Saving doesn't create a missing folder.
    EXPECT_EQ(IWB_DocumentSave(iwbString((mOutput / "missing" / "out.iwb").string())), IWBErrorFileOpen);
}

TEST_F(WriterTest, TheLogDescribesOneObject)
{
    IWBHandle rectangle = add(IWB_RectangleCreate(1, 2, 3, 4));
    IWB_ElementSetLock(rectangle, 1);
    std::string path = (mOutput / "log.xml").string();
    // No save comes before this: logging alone gives the rectangle its id1. The log holds the
    // element and, beside it, the record with its lock.
    ASSERT_EQ(IWB_LogRef(rectangle, iwbString("a rectangle"), iwbString(path)), 0);
    EXPECT_THAT(compact(readFile(path)), HasSubstr("<log message=\"a rectangle\"><svg:rect id=\"id1\" x=\"1\" y=\"2\" "
                                                   "width=\"3\" height=\"4\"/><iwb:element ref=\"id1\" "
                                                   "locked=\"true\"/></log>"));
    // A message of 0 leaves the message attribute out.
    ASSERT_EQ(IWB_LogRef(IWB_ColourCreate(1, 2, 3, 0.5f), 0, iwbString(path)), 0);
    EXPECT_THAT(readFile(path), HasSubstr("<log fill=\"rgb(1,2,3)\" fill-opacity=\"0.5\"/>"));
    IWBHandle points = IWB_ArrayCreate();
    IWB_ArrayAppend(points, 7);
    IWB_ArrayAppend(points, 8);
    ASSERT_EQ(IWB_LogRef(points, 0, iwbString(path)), 0);
    EXPECT_THAT(readFile(path), HasSubstr("<log arrayitems=\"7, 8\"/>"));
    ASSERT_EQ(IWB_LogRef(mPage, 0, iwbString(path)), 0);
    EXPECT_THAT(readFile(path), HasSubstr("<svg:rect id=\"id1\""));

    // A null object, a message that isn't a string and a path that isn't a string share one error;
    // a path in a missing folder gives IWBErrorFileOpen.
    EXPECT_EQ(IWB_LogRef(0, 0, iwbString(path)), IWBErrorInvalidArguments);
    EXPECT_EQ(IWB_LogRef(rectangle, rectangle, iwbString(path)), IWBErrorInvalidArguments);
    EXPECT_EQ(IWB_LogRef(rectangle, 0, rectangle), IWBErrorInvalidArguments);
    EXPECT_EQ(IWB_LogRef(rectangle, 0, iwbString((mOutput / "missing" / "log.xml").string())), IWBErrorFileOpen);
}

}  // namespace
