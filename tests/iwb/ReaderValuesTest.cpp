/*
 * Loads small, valid documents and checks the values that reach the object model through its
 * public getters, and for some also the text a save writes back. The cases go from single
 * attributes, such as colours, lengths and transforms, to texts with ranges, and then to how pages
 * and their backgrounds are built. The short helpers at the top walk from the page list to a child
 * by index, so the order of elements in the document matters in nearly every test. Backgrounds
 * with images need real containers and get their own fixture.
 */
#include "IWBContentFixture.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBColour.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBFloatArray.h"
#include "iwb/IWBGeometry.h"
#include "iwb/IWBHashTable.h"
#include "iwb/IWBPage.h"
#include "iwb/IWBShape.h"
#include "iwb/IWBStroke.h"
#include "iwb/IWBSession.h"
#include "iwb/IWBText.h"
#include "iwb/IWBTextProperties.h"
#include "iwb/IWBTextStyle.h"
#include "iwb/IWBTransformation.h"
#include "support/ZipBuilder.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

IWBHandle firstPage()
{
    return IWB_ArrayGetAtIndex(IWB_GetPages(), 0);
}

// Children are numbered from 0 in document order, leaving out elements the reader skipped or moved
// to the background.
IWBHandle child(IWBHandle container, int index)
{
    return IWB_ArrayGetAtIndex(IWB_ContainerGetChildren(container), index);
}

int childCount(IWBHandle container)
{
    IWBHandle children = IWB_ContainerGetChildren(container);
    // A container without children may have no child array at all; its handle is then 0 and counts
    // as none.
    return children ? IWB_ArrayGetCount(children) : 0;
}

// The fill goes into the attribute unescaped, so it must hold no quotes or markup.
std::string rectangleFilled(const std::string& fill)
{
    return "<svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"" + fill + "\"/>";
}

// One way to write a colour, the channels it must be read as, and the text expected from a save.
struct ColourForm {
    const char* name;
    const char* text;
    int red, green, blue;
    const char* written;  // how the colour is written back
};

class ColourForms : public IWBContentTest, public testing::WithParamInterface<ColourForm> {};

TEST_P(ColourForms, ReadAsTheirChannelsAndWriteBack)
{
    const ColourForm& form = GetParam();
    ASSERT_EQ(load(contentXml(rectangleFilled(form.text))), 0);
    IWBHandle colour = IWB_ElementGetColour(child(firstPage(), 0));
    EXPECT_EQ(IWB_ColourGetRed(colour), form.red);
    EXPECT_EQ(IWB_ColourGetGreen(colour), form.green);
    EXPECT_EQ(IWB_ColourGetBlue(colour), form.blue);
    // The closing quote is part of the search, so a longer value that merely begins with the
    // expected text does not match.
    EXPECT_THAT(saved(), HasSubstr(std::string("fill=\"") + form.written + "\""));
}

INSTANTIATE_TEST_SUITE_P(Values, ColourForms,
                         testing::Values(ColourForm{"Keyword", "Light Blue", 173, 216, 230, "lightblue"},
                                         ColourForm{"ThreeHexDigits", "#0F8", 0, 255, 136, "rgb(0,255,136)"},
                                         ColourForm{"SixHexDigits", "#00ff80", 0, 255, 128, "rgb(0,255,128)"},
                                         ColourForm{"Percentages", "rgb(100%,0%,50%)", 255, 0, 127, "rgb(255,0,127)"},
                                         ColourForm{"SpacedIntegers", "rgb( 1, 2, 3 )", 1, 2, 3, "rgb(1,2,3)"},
                                         ColourForm{"None", "NONE", 300, 300, 300, "none"}),
                         [](const testing::TestParamInfo<ColourForm>& info) { return std::string(info.param.name); });

TEST_F(IWBContentTest, AnOpacityWithoutColourIsAnAlphaAlone)
{
    ASSERT_EQ(load(contentXml("<svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill-opacity=\"0.25\"/>")), 0);
    IWBHandle colour = IWB_ElementGetColour(child(firstPage(), 0));
    // The channels hold -100 when only an opacity was given, which tells this colour apart from
    // black and from none.
    EXPECT_EQ(IWB_ColourGetRed(colour), -100);
    EXPECT_EQ(IWB_ColourGetAlpha(colour), 0.25f);
    std::string content = saved();
    // The match runs from the height to the end of the tag, so a fill attribute written between
    // them would fail it.
    EXPECT_THAT(content, HasSubstr("height=\"1\" fill-opacity=\"0.25\"/>"));
}

TEST_F(IWBContentTest, LengthsTakeTheirUnitInAnyCase)
{
    // Covers blanks around a number, the px unit in both cases and an exponent: 3e1 is 30.
    ASSERT_EQ(load(contentXml("<svg:rect x=\" 1.5 \" y=\"2px\" width=\"12PX\" height=\"3e1\"/>")), 0);
    IWBHandle rectangle = child(firstPage(), 0);
    EXPECT_EQ(IWB_ElementGetLocationX(rectangle), 1.5f);
    EXPECT_EQ(IWB_ElementGetLocationY(rectangle), 2.0f);
    EXPECT_EQ(IWB_ElementGetWidth(rectangle), 12.0f);
    EXPECT_EQ(IWB_ElementGetHeight(rectangle), 30.0f);
}

TEST_F(IWBContentTest, ACircleGetsTheBoxOfItsRadius)
{
    // The box starts at centre less radius, 10 - 5 = 5, and is twice the radius wide and high.
    ASSERT_EQ(load(contentXml("<svg:circle cx=\"10\" cy=\"10\" r=\"5\"/>")), 0);
    IWBHandle oval = child(firstPage(), 0);
    EXPECT_EQ(IWB_ElementGetLocationX(oval), 5.0f);
    EXPECT_EQ(IWB_ElementGetLocationY(oval), 5.0f);
    EXPECT_EQ(IWB_ElementGetWidth(oval), 10.0f);
    EXPECT_EQ(IWB_ElementGetHeight(oval), 10.0f);
}

TEST_F(IWBContentTest, TransformsAreTranslationsAndRotations)
{
    ASSERT_EQ(load(contentXml("<svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\""
                              " transform=\"Translate(1, 2) rotate(30) rotate(-5,6,7)\"/>")),
              0);
    // The three transforms stay separate entries in written order; merging them would lose which
    // rotation has which centre.
    IWBHandle list = IWB_ElementGetTransformations(child(firstPage(), 0));
    ASSERT_EQ(IWB_ArrayGetCount(list), 3);
    EXPECT_EQ(IWB_TransformationGetDeltaX(IWB_ArrayGetAtIndex(list, 0)), 1.0f);
    EXPECT_EQ(IWB_TransformationGetDeltaY(IWB_ArrayGetAtIndex(list, 0)), 2.0f);
    EXPECT_EQ(IWB_TransformationGetRotation(IWB_ArrayGetAtIndex(list, 1)), 30.0f);
    // A rotation with a single number turns about the origin; with three, the last two are the
    // centre, as in the entry below.
    EXPECT_EQ(IWB_TransformationGetRotationPointX(IWB_ArrayGetAtIndex(list, 1)), 0.0f);
    EXPECT_EQ(IWB_TransformationGetRotationPointY(IWB_ArrayGetAtIndex(list, 2)), 7.0f);
}

TEST_F(IWBContentTest, PointsAndDashesAreReadInOrder)
{
    ASSERT_EQ(load(contentXml("<svg:polyline points=\"1,2 3.5,4  5,-6\" stroke-dasharray=\"5, 3\"/>")), 0);
    IWBHandle polyline = child(firstPage(), 0);
    // An open outline answers 2 here, not 0, so the result must not be used as a plain truth
    // value.
    EXPECT_EQ(IWB_PolylineIsClosed(polyline), 2);
    IWBHandle points = IWB_PolylinePointsGet(polyline);
    ASSERT_EQ(IWB_ArrayGetCount(points), 3);
    // Points are parted by commas, single blanks or several blanks alike; the second pair is 3.5,4
    // and the third 5,-6.
    EXPECT_EQ(IWB_PointGetX(IWB_ArrayGetAtIndex(points, 1)), 3.5f);
    EXPECT_EQ(IWB_PointGetY(IWB_ArrayGetAtIndex(points, 2)), -6.0f);
    IWBHandle dashes = IWB_StrokeGetDashes(IWB_ShapeGetStroke(polyline));
    ASSERT_EQ(IWB_FloatArrayGetCount(dashes), 2);
    EXPECT_EQ(IWB_FloatArrayGetAtIndex(dashes, 0), 5.0f);
    EXPECT_EQ(IWB_FloatArrayGetAtIndex(dashes, 1), 3.0f);
}

TEST_F(IWBContentTest, AStrokeColourThatDoesNotParseLeavesNoStroke)
{
    ASSERT_EQ(load(contentXml("<svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" stroke=\"bluish\"/>"
                              "<svg:line x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\" stroke=\"red\" stroke-linejoin=\"x\"/>")),
              0);
    // An unknown stroke colour costs the shape its stroke but not the load, whereas an unknown
    // fill keyword makes the whole load fail.
    EXPECT_EQ(IWB_ShapeGetStroke(child(firstPage(), 0)), 0);
    // A line takes no join: the unknown one is not read.
    IWBHandle lineStroke = IWB_ShapeGetStroke(child(firstPage(), 1));
    EXPECT_EQ(IWB_StrokeGetLineJoin(lineStroke), 0);
    EXPECT_EQ(IWB_ColourGetRed(IWB_StrokeGetColour(lineStroke)), 255);
}

TEST_F(IWBContentTest, ATextWithARangeReadsAsOneTextWithTheRangeRegistered)
{
    ASSERT_EQ(load(contentXml("<svg:textarea x=\"0\" y=\"0\" width=\"9\" height=\"9\" editable=\"false\">"
                              "ab<svg:tspan id=\"s\">c<![CDATA[d]]></svg:tspan>ef</svg:textarea>",
                              "<iwb:tspan ref=\"s\" highlight-fill=\"yellow\"/>")),
              0);
    IWBHandle text = child(firstPage(), 0);
    // The text joins plain characters, the range's characters and the CDATA inside it, without any
    // trace of their borders.
    EXPECT_EQ(textOf(IWB_TextGetString(text)), "abcdef");
    // The attribute says editable, the getter read-only, so "false" turns into 1.
    EXPECT_EQ(IWB_TextGetReadOnly(text), 1);
    IWBHandle properties = IWB_TextGetProperties(text);
    ASSERT_EQ(IWB_ArrayGetCount(properties), 1);
    IWBHandle range = IWB_ArrayGetAtIndex(properties, 0);
    EXPECT_EQ(IWB_TextPropertyGetStart(range), 2);
    // Despite its name the getter gives the end of the range, one past its last character: "cd"
    // starts at 2 and ends at 4, though it is 2 long.
    EXPECT_EQ(IWB_TextPropertyGetLength(range), 4);
    // The highlight comes from the extension record, which finds the range by its identifier.
    // Yellow is 255, 255, 0.
    IWBHandle highlight = IWB_TextStyleGetHighlightColour(IWB_TextGetPropertyReference(range));
    EXPECT_EQ(IWB_ColourGetBlue(highlight), 0);
    EXPECT_EQ(IWB_ColourGetGreen(highlight), 255);
}

TEST_F(IWBContentTest, NestedRangesAndLineBreaksFollowTheCharacters)
{
    ASSERT_EQ(load(contentXml("<svg:textarea x=\"0\" y=\"0\" width=\"9\" height=\"9\">"
                              "\xC3\xA9<svg:a id=\"l\" xlink:href=\"#x\">a<svg:tspan>b<svg:tbreak/>c</svg:tspan></svg:a>"
                              "<svg:unknown>d</svg:unknown></svg:textarea>",
                              "<iwb:link ref=\"l\" file=\"internal\"/>")),
              0);
    IWBHandle text = child(firstPage(), 0);
    // The literal is split because a hex escape takes in all hex digits that follow, and a to d
    // are such digits.
    EXPECT_EQ(textOf(IWB_TextGetString(text)), "\xC3\xA9"
                                                "abcd");
    IWBHandle properties = IWB_TextGetProperties(text);
    // The unknown element adds its text to the string but registers no range, so just the link,
    // the span and the line break are listed.
    ASSERT_EQ(IWB_ArrayGetCount(properties), 3);
    struct Expected {
        int type, start, end;
    };
    // Positions count characters, not bytes: the accented letter takes two bytes but one place, so
    // a is 1, b is 2 and c is 3. The link covers "abc", 1 to 4, and the span "bc", 2 to 4. The
    // line break adds no character; it is an empty range at 3, between b and c.
    const Expected expected[] = {{2, 1, 4}, {1, 2, 4}, {3, 3, 3}};
    for (int index = 0; index < 3; ++index) {
        IWBHandle property = IWB_ArrayGetAtIndex(properties, index);
        EXPECT_EQ(IWB_TextGetPropertyType(property), expected[index].type) << index;
        EXPECT_EQ(IWB_TextPropertyGetStart(property), expected[index].start) << index;
        EXPECT_EQ(IWB_TextPropertyGetLength(property), expected[index].end) << index;
    }
    // Type 1 comes from the keyword "internal" in the link's record.
    EXPECT_EQ(IWB_TextLinkGetType(IWB_TextGetPropertyReference(IWB_ArrayGetAtIndex(properties, 0))), 1);
}

TEST_F(IWBContentTest, AnEmptyTextIsFollowedByTheNextElement)
{
    // A self-closed element gives no end tag to the XML reader. Waiting for one would swallow the
    // rectangle that follows.
    ASSERT_EQ(load(contentXml("<svg:text x=\"1\" y=\"2\"/><svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>")), 0);
    ASSERT_EQ(childCount(firstPage()), 2);
    EXPECT_EQ(textOf(IWB_TextGetString(child(firstPage(), 0))), "");
    EXPECT_EQ(IWB_ElementGetType(child(firstPage(), 1)), IWBTypeRectangle);
}

TEST_F(IWBContentTest, ElementsOfUnknownKindCostOnlyThemselves)
{
    ASSERT_EQ(load(contentXml("<svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\"><svg:title>t</svg:title></svg:rect>"
                              "<svg:defs><svg:circle cx=\"0\" cy=\"0\"/></svg:defs>"
                              "<svg:circle cx=\"0\" cy=\"0\" r=\"1\"/>")),
              0);
    // The title inside the rectangle and the whole defs element are skipped with what they
    // contain. Reading the circle in defs would add a third child, and it has no radius either.
    ASSERT_EQ(childCount(firstPage()), 2);
    EXPECT_EQ(IWB_ElementGetType(child(firstPage(), 1)), IWBTypeOval);
}

TEST_F(IWBContentTest, DrawingElementsDirectlyInTheDrawingMakeOnePage)
{
    ASSERT_EQ(load(contentXml("<svg:rect x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>"
                              "<svg:rect x=\"1\" y=\"0\" width=\"1\" height=\"1\"/>",
                              "<iwb:meta name=\"title\" content=\"Maths\"/>", "0 0 1024 768")),
              0);
    // Without a pageset the two rectangles share one page made for them, rather than getting a
    // page each.
    EXPECT_EQ(IWB_ArrayGetCount(IWB_GetPages()), 1);
    EXPECT_EQ(childCount(firstPage()), 2);
    // The client size is taken from the viewbox, whose third number is the width.
    EXPECT_EQ(IWB_SizeGetWidth(IWB_ViewGetClientSize()), 1024.0f);
    // The key is a newly made string, so the lookup shows that metadata can be found by the text
    // of its name.
    IWBHandle key = IWB_StringFromUTF8("title");
    EXPECT_EQ(textOf(IWB_HashTableGetValue(IWB_DocumentGetMetadata(), key)), "Maths");
}

TEST_F(IWBContentTest, TheFormatVersionIsTheFilesOwn)
{
    std::string content = contentXml("");
    // Searching with the closing bracket finds the version of the iwb tag and passes over the XML
    // declaration, which ends in a question mark. The 14 is the length of the replaced text,
    // quotes and bracket included.
    content.replace(content.find("version=\"1.0\">"), 14, "version=\"2.5\">");
    ASSERT_EQ(load(content), 0);
    EXPECT_EQ(textOf(IWB_DocumentGetFormatVersion()), "2.5");
}

TEST_F(IWBContentTest, ABackgroundRectangleLeavesThePageChildren)
{
    ASSERT_EQ(load(contentXml("<svg:rect id=\"bg\" x=\"0\" y=\"0\" width=\"800\" height=\"600\" fill=\"white\"/>"
                              "<svg:circle cx=\"0\" cy=\"0\" r=\"1\"/>",
                              "<iwb:element ref=\"bg\" background=\"true\"/>")),
              0);
    // The fill of the rectangle has become the page's background colour, and the rectangle itself
    // no longer counts as a child, so the circle moves up to index 0.
    EXPECT_EQ(IWB_ColourGetRed(IWB_PageGetBackgroundColour(firstPage())), 255);
    ASSERT_EQ(childCount(firstPage()), 1);
    EXPECT_EQ(IWB_ElementGetType(child(firstPage(), 0)), IWBTypeOval);
}

// Containers whose images are listed in "images/".
class BackgroundImageTest : public IWBSessionTest {
protected:
    // Packs all three images whether the drawing uses them or not, because a reference to an image
    // missing from the container fails the load with another code.
    int loadContainer(const std::string& drawing, const std::string& records)
    {
        std::string path = (mInput / "backgrounds.iwb").string();
        testsupport::ZipBuilder builder;
        for (const char* name : {"images/a.png", "images/b.png", "images/c.png"})
            builder.add(name, "png");
        EXPECT_TRUE(builder.add("content.xml", contentXml(drawing, records)).write(path));
        return IWB_DocumentLoad(IWB_StringFromUTF8(path.c_str()));
    }

    // The name serves as both identifier and file name, so a record can refer to the image by the
    // same letter.
    static std::string image(const char* name, int x = 0)
    {
        return std::string("<svg:image id=\"") + name + "\" x=\"" + std::to_string(x)
               + "\" y=\"0\" width=\"8\" height=\"6\" xlink:href=\"images/" + name + ".png\"/>";
    }
    // Without a posture the attribute is left out altogether rather than written empty.
    static std::string background(const char* name, const char* posture = nullptr)
    {
        return std::string("<iwb:element ref=\"") + name + "\" background=\"true\""
               + (posture ? std::string(" background-posture=\"") + posture + "\"" : "") + "/>";
    }

    // Keeps the container apart from the working folder, which a load clears.
    testsupport::TempDir mInput;
};

TEST_F(BackgroundImageTest, TwoImagesOfTheFirstSwitchBecomeTheBackgroundWithThePostureOfTheFirst)
{
    ASSERT_EQ(loadContainer("<svg:switch>" + image("a") + image("b") + "</svg:switch>" + image("c"),
                            background("a", "scaled-to-fit") + background("b", "repeated")),
              0);
    IWBHandle page = firstPage();
    // Value 1 answers to "scaled-to-fit" of the first image; the "repeated" of the second has no
    // effect.
    EXPECT_EQ(IWB_PageGetBackgroundImagePosture(page), 1);
    IWBHandle backgrounds = IWB_PageGetBackgroundImage(page);
    // The background holds both images in document order, and the page keeps just the image
    // outside the switch.
    ASSERT_EQ(childCount(backgrounds), 2);
    EXPECT_EQ(textOf(IWB_ElementGetIdentifier(child(backgrounds, 1))), "b");
    ASSERT_EQ(childCount(page), 1);
    EXPECT_EQ(textOf(IWB_ElementGetIdentifier(child(page, 0))), "c");
}

TEST_F(BackgroundImageTest, AThirdImageElsewhereOnThePageIsRefused)
{
    // The first two images alone would be accepted, as the test above shows; the third lies
    // directly on the page, outside their switch.
    EXPECT_EQ(loadContainer("<svg:switch>" + image("a") + image("b") + "</svg:switch>" + image("c"),
                            background("a") + background("b") + background("c")),
              IWBErrorBackgroundImageParent);
}

TEST_F(BackgroundImageTest, ARepeatedImageAwayFromTheOriginIsRefused)
{
    // The image starts at x = 5, and a repeated background has to start at the origin.
    EXPECT_EQ(loadContainer(image("a", 5), background("a", "repeated")), IWBErrorBackgroundImageAttributes);
}

TEST_F(BackgroundImageTest, AnImageDirectlyOnThePageMustBeFirstAndAlone)
{
    EXPECT_EQ(loadContainer(image("a"), background("a")), 0);
    EXPECT_EQ(childCount(firstPage()), 0);
    // Begins a new session, so the second document is judged without anything of the first.
    ASSERT_EQ(IWB_LibraryInitialize(IWB_StringFromUTF8(mWorkingFolder.str().c_str())), 0);
    // Here the other image comes first, which puts the background image second on the page.
    EXPECT_EQ(loadContainer(image("b") + image("a"), background("a")), IWBErrorBackgroundElementPosition);
}

}  // namespace
