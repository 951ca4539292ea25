/*
 * Builds small IWB files through the library's handle functions, imports them and checks the
 * lesson model that results. In most tests a lambda given to openBuilt creates the pages; one test
 * passes raw XML to openContent and another opens a stored file. The creation calls name no
 * document, so they belong inside that lambda, where the session they act on is current. After the
 * import a test asserts that the document exists, then reads elements through pageAt and elementAt
 * by their order in the page. Several tests finish by comparing the whole lesson with a golden XML
 * file, which catches changes in values they do not read one by one.
 */
#include "CFFLessonFixture.h"

#include "cff/QLCFFUtility.h"
#include "iwb/IWBColour.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBFont.h"
#include "iwb/IWBMedia.h"
#include "iwb/IWBPage.h"
#include "iwb/IWBShape.h"
#include "iwb/IWBStroke.h"
#include "iwb/IWBString.h"
#include "iwb/IWBText.h"
#include "iwb/IWBTextStyle.h"
#include "model/QLBackgroundImage.h"
#include "model/QLColor.h"
#include "model/QLContent.h"
#include "model/QLFlowDocument.h"
#include "model/QLGroup.h"
#include "model/QLLine.h"
#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"
#include "model/QLParagraph.h"
#include "model/QLRun.h"
#include "model/QLShapes.h"
#include "model/QLSize.h"
#include "model/QLStroke.h"
#include "model/QLText.h"

using testsupport::readFile;
using testsupport::writeFile;

namespace {

// The text travels as a NUL-terminated C string, so a NUL inside it would cut it short.
IWBHandle string(const std::string& text)
{
    return IWB_StringFromUTF8(text.c_str());
}

// A new page of the session's document whose elements are `elements`, in order.
IWBHandle pageHolding(std::initializer_list<IWBHandle> elements)
{
    // The loop below uses EXPECT, since an ASSERT returns void on failure and would not compile in
    // a function that returns a handle. A refused child therefore marks the test as failed, but
    // the page is still returned.
    IWBHandle page = IWB_PageCreate();
    for (IWBHandle element : elements)
        EXPECT_EQ(IWB_ContainerAddChild(page, element), 0);
    return page;
}

// Returns the handle it was given, so that creating and naming an element fit in one expression. A
// result other than 0 from the setter fails the test without stopping it.
IWBHandle identified(IWBHandle element, const std::string& identifier)
{
    EXPECT_EQ(IWB_ElementSetIdentifier(element, string(identifier)), 0);
    return element;
}

}  // namespace

class ImportTest : public CFFLessonTest {};

// The view box starts at (100,50) instead of the origin, so a position that was not shifted would
// show up at once. Left and top have that origin subtracted; the text of a polygon's points does
// not.
TEST_F(ImportTest, PositionsAreRelativeToTheViewBoxWhilePointsKeepTheirValues)
{
    std::unique_ptr<QLDocument> opened = openBuilt([] {
        IWB_ViewSetClientBounds(100, 50, 800, 600);
        IWBHandle polyline = IWB_PolylineCreate();
        // Adds the points (120,80), (160,120) and (140,100).
        for (float x : {120.0f, 160.0f, 140.0f})
            IWB_PolylineAddPoint(polyline, x, x - 40);
        IWB_PolylineSetClosed(polyline, 1);
        pageHolding({IWB_OvalCreate(175, 92.5f, 25, 12.5f), polyline});
        IWB_PageCreate();
    });
    ASSERT_TRUE(opened);
    QLPage* page = pageAt(*opened, 0);
    // The oval's centre 175 less its radius 25 is 150, and less the view box origin 100 leaves 50.
    // Vertically, 92.5 - 12.5 - 50 = 30.
    EXPECT_EQ(elementAt(page, 0)->leftElement()->left(), "50");
    EXPECT_EQ(elementAt(page, 0)->topElement()->top(), "30");
    auto* triangle = dynamic_cast<QLCyclicPolygon*>(elementAt(page, 1));
    ASSERT_TRUE(triangle);
    // The points are still in the file's coordinates, while left is their smallest x less the
    // origin: 120 - 100 = 20. Code that draws from both values has to allow for this difference.
    EXPECT_EQ(triangle->points()->pointsInString(), "120,80,160,120,140,100");
    EXPECT_EQ(triangle->leftElement()->left(), "20");
    // The page is as wide as the view box, 800, not as far as its right edge at 900.
    EXPECT_EQ(page->pageSize()->width()->characters(), "800");
    expectGolden(*opened, "view-box-origin.xml");
}

TEST_F(ImportTest, AnOpenedFileLeavesItsWorkingCopyInTheLibraryFolder)
{
    std::unique_ptr<QLDocument> opened = openBuilt([] {
        pageHolding({IWB_OvalCreate(175, 92.5f, 25, 12.5f)});
        IWB_PageCreate();
    });
    ASSERT_TRUE(opened);
    // The two files are compared as whole contents, so a copy that was merely equivalent, with the
    // same drawing written differently, would not pass.
    EXPECT_EQ(readFile(mOpened / "IWB" / "temp.iwb"), readFile(output()));
}

// The model names a background's place in words while the file gives coordinates. The name depends
// on which third of the free room, page width less picture width, the left edge falls in.
TEST_F(ImportTest, ABackgroundPlacedByPositionIsNamedByThirds)
{
    std::string picture = mediaFile("backdrop.png", "backdrop");
    std::unique_ptr<QLDocument> opened = openBuilt([&picture] {
        IWB_ViewSetClientBounds(0, 0, 1024, 768);
        IWBHandle file = IWB_FileCreate(string(picture));
        // The free room is 1024 - 400 = 624, with thirds ending at 208 and 416. So 0 is Left, 400
        // is Center, and 416, exactly on the second boundary, already counts as Right. The three
        // images share one file handle and go to a page of their own.
        for (float x : {0.0f, 400.0f, 416.0f}) {
            IWBHandle image = IWB_ImageCreate(file);
            IWB_ElementSetLocation(image, x, 0);
            IWB_ElementSetSize(image, 400, 100);
            // The image is not handed to the page directly but as the child of a switch, the same
            // nesting that the round trip tests find in a saved file.
            IWBHandle choice = IWB_SwitchCreate();
            IWB_ContainerAddChild(choice, image);
            // The round trip tests read this same 4 back as the posture of a background that is
            // placed by its position.
            EXPECT_EQ(IWB_PageSetBackgroundImage(IWB_PageCreate(), choice, 4), 0);
        }
    });
    ASSERT_TRUE(opened);
    const char* expected[] = {"Left", "Center", "Right"};
    for (int index = 0; index < 3; ++index) {
        QLBackgroundImage* background = pageAt(*opened, index)->backgroundImage();
        ASSERT_TRUE(background);
        EXPECT_EQ(background->horizontalPositionElement()->horizontalPosition(), expected[index]);
        EXPECT_EQ(background->verticalPositionElement()->verticalPosition(), "Top");
    }
    expectGolden(*opened, "background-thirds.xml");
}

// Members need not be neighbours. A, B, C, D with B and D grouped import as A, the group, C: the
// group stands where B stood, and D leaves its place behind C to join it.
TEST_F(ImportTest, AGroupTakesThePlaceOfItsFirstMember)
{
    std::unique_ptr<QLDocument> opened = openBuilt([] {
        IWBHandle a = identified(IWB_RectangleCreate(0, 0, 10, 10), "A");
        IWBHandle b = identified(IWB_RectangleCreate(20, 0, 10, 10), "B");
        IWBHandle c = identified(IWB_RectangleCreate(40, 0, 10, 10), "C");
        IWBHandle d = identified(IWB_RectangleCreate(60, 0, 10, 10), "D");
        IWBHandle page = pageHolding({a, b, c, d});
        IWBHandle group = IWB_GroupCreate(page);
        IWB_GroupAddElement(group, b);
        IWB_GroupAddElement(group, d);
        IWB_PageCreate();
    });
    ASSERT_TRUE(opened);
    QLPage* page = pageAt(*opened, 0);
    ASSERT_EQ(elementCount(page), 3);
    EXPECT_EQ(elementAt(page, 0)->idElement()->value(), "A");
    auto* group = dynamic_cast<QLGroup*>(elementAt(page, 1));
    ASSERT_TRUE(group);
    // Inside the group the members keep their order, B before D.
    ASSERT_EQ(group->groupedElements()->Count(), 2);
    EXPECT_EQ(group->groupedElements()->ElementAtIndex(0)->idElement()->value(), "B");
    EXPECT_EQ(group->groupedElements()->ElementAtIndex(1)->idElement()->value(), "D");
    EXPECT_EQ(elementAt(page, 2)->idElement()->value(), "C");
    expectGolden(*opened, "group-in-place.xml");
}

// The model stores an upright box plus an angle, and turns the box about its own centre. A
// rotation about another point must therefore also move left and top.
TEST_F(ImportTest, RotationsAndTranslationsMoveTheElementAsTheFileDrawsIt)
{
    std::unique_ptr<QLDocument> opened = openBuilt([] {
        // The centre (50,25) turned by 90 degrees about the origin lands on (-25,50), with y
        // pointing down. Taking off half the size, 50 and 25, gives left -75 and top 25.
        IWBHandle aboutOrigin = IWB_RectangleCreate(0, 0, 100, 50);
        IWB_ElementRotate(aboutOrigin, 90, 0, 0);
        // Here the rotation point is the rectangle's own centre, so left and top stay 0 and just
        // the angle changes.
        IWBHandle aboutCentre = IWB_RectangleCreate(0, 0, 100, 50);
        IWB_ElementRotate(aboutCentre, 90, 50, 25);
        IWBHandle moved = IWB_RectangleCreate(0, 0, 100, 50);
        IWB_ElementTranslate(moved, 10, 5);
        pageHolding({aboutOrigin, aboutCentre, moved});
        IWB_PageCreate();
    });
    ASSERT_TRUE(opened);
    QLPage* page = pageAt(*opened, 0);
    // A row holds left, top and angle, in the order in which the elements were put on the page.
    const char* expected[][3] = {{"-75", "25", "90"}, {"0", "0", "90"}, {"10", "5", "0"}};
    for (int index = 0; index < 3; ++index) {
        QLElement* element = elementAt(page, index);
        EXPECT_EQ(element->leftElement()->left(), expected[index][0]) << index;
        EXPECT_EQ(element->topElement()->top(), expected[index][1]) << index;
        EXPECT_EQ(element->rotateAngleElement()->rotateAngle(), expected[index][2]) << index;
    }
    expectGolden(*opened, "transformations.xml");
}

// One range covers the whole text and two more split it. What the whole text shares ends up on the
// paragraph, and what differs ends up on the runs.
TEST_F(ImportTest, NestedRangesBecomeOneParagraphWithRunsAndWeightsTheirNames)
{
    std::unique_ptr<QLDocument> opened = openBuilt([] {
        IWBHandle area = IWB_TextAreaCreate(string("Hello world"));
        IWB_ElementSetSize(area, 200, 50);
        // Range ends are exclusive: 0 to 11 is the whole text, 0 to 5 is "Hello" and 5 to 11 is "
        // world" with its leading space. The later calls lay their styles over this one.
        IWB_TextSetStyle(area, 0, 11, IWB_FontCreate(string("Arial"), 12, 1, 11, 1), 0, 0, 0, 3, 0, 0);
        IWB_TextSetStyle(area, 0, 5, 0, IWB_ColourCreate(255, 0, 0, -100), 0, 0, 0, 2, 0);
        IWB_TextSetStyle(area, 5, 11, IWB_FontCreate(0, -100, 2, 0, 0), 0, 0, 0, 0, 1, 0);
        pageHolding({area});
        IWB_PageCreate();
    });
    ASSERT_TRUE(opened);
    auto* text = dynamic_cast<QLText*>(elementAt(pageAt(*opened, 0), 0));
    ASSERT_TRUE(text);
    QLList<QLElement*>& blocks = *text->content()->flowDocument()->elementContainer();
    // Three overlapping ranges must still give a single block, because the text has no paragraph
    // break.
    ASSERT_EQ(blocks.Count(), 1);
    auto* paragraph = static_cast<QLParagraph*>(blocks.ElementAtIndex(0));
    ASSERT_TRUE(paragraph->fontWeight());
    EXPECT_EQ(paragraph->fontWeight()->fontWeight(), "DemiBold");
    ASSERT_TRUE(paragraph->textAlignment());
    EXPECT_EQ(paragraph->textAlignment()->textAlignment(), "Center");
    ASSERT_EQ(paragraph->elementContainer()->Count(), 2);
    EXPECT_EQ(paragraph->elementContainer()->ElementAtIndex(0)->characters(), "Hello");
    // The decoration belongs to the first part alone, so it has to be on that run and absent from
    // the next one.
    EXPECT_TRUE(paragraph->elementContainer()->ElementAtIndex(0)->runtextdecoration());
    EXPECT_EQ(paragraph->elementContainer()->ElementAtIndex(1)->characters(), " world");
    EXPECT_FALSE(paragraph->elementContainer()->ElementAtIndex(1)->runtextdecoration());
    expectGolden(*opened, "text-ranges.xml");
}

// A shape without paint is not dropped. It comes in with colours whose alpha is 00, so it stays on
// the page at its place.
TEST_F(ImportTest, NoPaintAndAMissingStrokeComeInClear)
{
    std::unique_ptr<QLDocument> opened = openBuilt([] {
        IWBHandle unpainted = IWB_RectangleCreate(0, 0, 100, 50);
        // A channel of 300 lies outside 0 to 255. The same colour is used below for a stroke, to
        // check both places where a paint can be missing.
        IWB_ElementSetColour(unpainted, IWB_ColourCreate(300, 300, 300, -100));
        IWBHandle outlined = IWB_RectangleCreate(0, 0, 100, 50);
        IWB_ElementSetStroke(outlined, IWB_StrokeCreate(IWB_ColourCreate(300, 300, 300, -100), 3, 0, 0, 0));
        pageHolding({unpainted, outlined});
        IWB_PageCreate();
    });
    ASSERT_TRUE(opened);
    QLPage* page = pageAt(*opened, 0);
    ASSERT_EQ(elementCount(page), 2);
    auto* unpainted = static_cast<QLShape*>(elementAt(page, 0));
    // A missing fill becomes clear white while a missing stroke becomes clear black. Both are
    // invisible, but the texts differ, which matters to code that compares them.
    EXPECT_EQ(unpainted->fill()->color(), "#00FFFFFF");
    EXPECT_EQ(unpainted->stroke()->colorElement()->color(), "#00000000");
    auto* outlined = static_cast<QLShape*>(elementAt(page, 1));
    EXPECT_EQ(outlined->stroke()->colorElement()->color(), "#00000000");
    // The stroke keeps its width of 3 even though its colour is clear.
    EXPECT_EQ(outlined->stroke()->widthElement()->width(), "3");
}

// The empty polyline comes first on purpose: once it is skipped, the rectangle behind it must move
// up to index 0.
TEST_F(ImportTest, APolylineWithoutPointsIsLeftOut)
{
    std::unique_ptr<QLDocument> opened = openContent(
        "<svg:pageset><svg:page><svg:polyline points=\"\"/><svg:rect x=\"1\" y=\"2\" width=\"3\" "
        "height=\"4\"/></svg:page><svg:page/></svg:pageset>");
    ASSERT_TRUE(opened);
    QLPage* page = pageAt(*opened, 0);
    ASSERT_EQ(elementCount(page), 1);
    // A rectangle is imported as a cyclic polygon, so this name shows that the element left is the
    // rectangle.
    EXPECT_EQ(elementAt(page, 0)->name(), "CyclicPolygon");
}

TEST_F(ImportTest, TheLibrarysThreePageFileOpensAsTheGoldenLesson)
{
    std::unique_ptr<QLDocument> opened =
        open(std::filesystem::path(QL_SOURCE_DIR) / "fuzz" / "seeds" / "iwb_content" / "three-pages.iwb");
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->getQuillora()->pageset()->getPageList()->Count(), 3);
    // The picture must have been unpacked into the opened lesson's resources under its own name,
    // with its contents unchanged.
    EXPECT_EQ(testsupport::readFile(openedResources() / "photo.png"), "bytes of photo.png");
    expectGolden(*opened, "three-pages.xml");
}

// With no ranges set there is still a paragraph, and it gives the characters itself, without the
// test going through its runs.
TEST_F(ImportTest, ATextWithoutStyleRangesKeepsItsCharacters)
{
    std::unique_ptr<QLDocument> opened = openBuilt([] {
        pageHolding({IWB_TextAreaCreate(string("plain words"))});
        IWB_PageCreate();
    });
    ASSERT_TRUE(opened);
    auto* text = dynamic_cast<QLText*>(elementAt(pageAt(*opened, 0), 0));
    ASSERT_TRUE(text);
    auto* only = dynamic_cast<QLParagraph*>(text->content()->flowDocument()->elementContainer()->ElementAtIndex(0));
    ASSERT_TRUE(only);
    EXPECT_EQ(only->characters(), "plain words");
}
