// Pen, highlighter and line strokes as another whiteboard program writes them: each stroke
// one style group of filled polygons that outline it.

#include "CFFLessonFixture.h"

#include "model/QLColor.h"
#include "model/QLDrawing.h"
#include "model/QLGroup.h"
#include "model/QLPage.h"
#include "model/QLShapes.h"
#include "model/QLStringConversion.h"
#include "model/QLStroke.h"

#include <string>
#include <vector>

namespace {

// Two quadrilaterals and a seven-point bend of one pen stroke, in blue.
const std::string kPenStroke = R"x(<svg:g id="pen" fill="#0000ff" fill-opacity="1">)x"
                               R"x(<svg:polygon points="10,10 40,10 40,14 10,14"/>)x"
                               R"x(<svg:polygon points="40,10 52,8 60,12 58,18 50,20 44,18 40,14"/>)x"
                               R"x(<svg:polygon points="58,18 70,30 66,33 54,21"/></svg:g>)x";
// A yellow highlighter at half opacity, one outline of nine points.
const std::string kHighlighter = R"x(<svg:g id="marker" fill="#ffff00" fill-opacity="0.5">)x"
                                 R"x(<svg:polygon points="100,100 200,100 210,105 210,115 200,120 100,120 90,115 90,105 95,101"/>)x"
                                 R"x(</svg:g>)x";
// A red line with an arrow head: the shaft and the head's triangle.
const std::string kArrowLine = R"x(<svg:g id="arrow" fill="#ff0000" transform="translate(5,0)">)x"
                               R"x(<svg:polygon points="300,300 400,300 400,304 300,304"/>)x"
                               R"x(<svg:polygon points="400,292 420,302 400,312"/></svg:g>)x";

// Gives a group's direct members in order, and an empty list for null or for an element that is
// not a group. Tests therefore check the size before they index into it.
std::vector<QLElement*> members(QLElement* element)
{
    std::vector<QLElement*> found;
    if (auto* group = dynamic_cast<QLGroup*>(element))
        for (QLElement* member : *group->groupedElements())
            found.push_back(member);
    return found;
}

// A group member's Left and Top on the page (members keep theirs relative to the group).
double pageLeft(QLElement* member, QLElement* group)
{
    return fromString<double>(group->leftElement()->left()) + fromString<double>(member->leftElement()->left());
}

// Adds one level of group offset, which is enough because the tests pass a direct member together
// with the group that holds it.
double pageTop(QLElement* member, QLElement* group)
{
    return fromString<double>(group->topElement()->top()) + fromString<double>(member->topElement()->top());
}

// Null for an element of another type, so callers assert the result first. The fill itself is not
// looked at here.
QLPolygonShape* filledShape(QLElement* element)
{
    return dynamic_cast<QLPolygonShape*>(element);
}

}  // namespace

class ForeignStrokesTest : public CFFLessonTest {
protected:
    // The page belongs to mDocument, which keeps it alive for the rest of the test. A second call
    // replaces the document, and pointers taken from the first must not be used after that.
    QLPage* openPage(const std::string& drawing)
    {
        mDocument = openContent(drawing);
        return mDocument ? pageAt(*mDocument, 0) : nullptr;
    }
    std::unique_ptr<QLDocument> mDocument;
};

// The colour is given once, on the group; each of the three polygons must come back carrying it.
TEST_F(ForeignStrokesTest, APenStrokeBecomesOneGroupOfFilledShapesInItsColour)
{
    QLPage* page = openPage(kPenStroke);
    ASSERT_TRUE(page);
    ASSERT_EQ(elementCount(page), 1);
    std::vector<QLElement*> parts = members(elementAt(page, 0));
    ASSERT_EQ(parts.size(), 3u);
    // The points stay in page coordinates as they were written, while Left and Top are kept
    // relative to the group.
    const char* points[] = {"10,10,40,10,40,14,10,14", "40,10,52,8,60,12,58,18,50,20,44,18,40,14",
                            "58,18,70,30,66,33,54,21"};
    for (std::size_t index = 0; index < parts.size(); ++index) {
        QLPolygonShape* shape = filledShape(parts[index]);
        ASSERT_TRUE(shape) << index;
        EXPECT_EQ(shape->points()->pointsInString(), points[index]);
        EXPECT_EQ(shape->fill()->color(), "#FF0000FF");
        // No stroke is given on the group or its polygons, so the outline is fully transparent.
        EXPECT_EQ(shape->stroke()->colorElement()->color(), "#00000000") << "no outline of its own";
    }
    // The bend's x values run from 40 to 60: its left edge on the page is 40 and its width 20.
    EXPECT_EQ(pageLeft(parts[1], elementAt(page, 0)), 40);
    EXPECT_EQ(parts[1]->widthElement()->width(), "20");
}

TEST_F(ForeignStrokesTest, AHighlighterIsTranslucentByItsGroupsFillOpacity)
{
    QLPage* page = openPage(kHighlighter);
    ASSERT_TRUE(page);
    ASSERT_EQ(elementCount(page), 1);
    // The group has a single member, so the page holds the shape itself and no group around it.
    QLPolygonShape* shape = filledShape(elementAt(page, 0));
    ASSERT_TRUE(shape);
    // The colour stays opaque and the 0.5 goes into the element's opacity. This is the division
    // that a highlighter drawing has after an export as well.
    EXPECT_EQ(shape->fill()->color(), "#FFFFFF00");
    EXPECT_EQ(shape->opacityElement()->opacity(), "0.5");
    EXPECT_EQ(shape->idElement()->value().empty(), false);
}

TEST_F(ForeignStrokesTest, ALineWithAnArrowHeadKeepsShaftAndHeadWhereTheGroupMovesThem)
{
    QLPage* page = openPage(kArrowLine);
    ASSERT_TRUE(page);
    std::vector<QLElement*> parts = members(elementAt(page, 0));
    ASSERT_EQ(parts.size(), 2u);
    // The kind follows from the number of points: the shaft has four and the head three.
    EXPECT_EQ(parts[0]->name(), "Parallelogram");
    EXPECT_EQ(parts[1]->name(), "CyclicPolygon");
    // The shaft starts at x 300 and the group moves it by 5, which gives 305; the head goes from
    // 400 to 405 in the same way.
    EXPECT_EQ(pageLeft(parts[0], elementAt(page, 0)), 305);
    EXPECT_EQ(pageLeft(parts[1], elementAt(page, 0)), 405);
    // The head's highest point is at y 292, and translate(5,0) leaves it there.
    EXPECT_EQ(pageTop(parts[1], elementAt(page, 0)), 292);
    EXPECT_EQ(filledShape(parts[1])->fill()->color(), "#FFFF0000");
}

TEST_F(ForeignStrokesTest, AChildsOwnStyleWinsOverItsGroupsAtAnyDepth)
{
    // Colours and stroke width stand on the outer group and the offset on the inner one, so the
    // rectangles must gather what they inherit from both levels.
    QLPage* page = openPage(R"x(<svg:g fill="#ff0000" stroke="#00ff00" stroke-width="3"><svg:g transform="translate(10,20)">)x"
                            R"x(<svg:rect x="0" y="0" width="10" height="10"/>)x"
                            R"x(<svg:rect x="50" y="0" width="10" height="10" fill="#0000ff" stroke-width="1"/>)x"
                            R"x(</svg:g></svg:g>)x");
    ASSERT_TRUE(page);
    // The outer group holds nothing but the inner one, and the rectangles come back as direct
    // members of a single group.
    std::vector<QLElement*> parts = members(elementAt(page, 0));
    ASSERT_EQ(parts.size(), 2u);
    auto* first = dynamic_cast<QLShape*>(parts[0]);
    auto* second = dynamic_cast<QLShape*>(parts[1]);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->fill()->color(), "#FFFF0000");
    EXPECT_EQ(first->stroke()->colorElement()->color(), "#FF00FF00");
    EXPECT_EQ(first->stroke()->widthElement()->width(), "3");
    // The rectangle's own position is 0,0, so 10 and 20 are purely the inner group's offset.
    EXPECT_EQ(pageLeft(first, elementAt(page, 0)), 10);
    EXPECT_EQ(pageTop(first, elementAt(page, 0)), 20);
    EXPECT_EQ(second->fill()->color(), "#FF0000FF");
    // Styles are inherited one by one: this rectangle names its own fill and width but no stroke
    // colour, so the outer group's green still applies.
    EXPECT_EQ(second->stroke()->colorElement()->color(), "#FF00FF00");
    EXPECT_EQ(second->stroke()->widthElement()->width(), "1");
    // Its own x of 50 plus the offset of 10.
    EXPECT_EQ(pageLeft(second, elementAt(page, 0)), 60);
}

TEST_F(ForeignStrokesTest, AStandaloneOutlineOfAnUnknownCountIsStillLeftOut)
{
    // Seven points, as many as the bend in kPenStroke, but with no style group around them. The
    // polygon is left out, and the rectangle after it is the one element that remains.
    QLPage* page = openPage(R"x(<svg:polygon points="0,0 1,0 2,1 2,2 1,3 0,2 0,1"/><svg:rect x="0" y="0" width="1" height="1"/>)x");
    ASSERT_TRUE(page);
    EXPECT_EQ(elementCount(page), 1);
}

TEST_F(ForeignStrokesTest, TheFuzzersSeedOfStrokeGroupsOpensWithAllItCanHold)
{
    // Notes on what an import leaves out go to the error stream, so it is captured to be searched
    // below.
    testing::internal::CaptureStderr();
    // The seed is bare content XML instead of a container; open() takes it as it takes the file
    // that openContent() writes.
    mDocument = open(std::filesystem::path(QL_SOURCE_DIR) / "fuzz" / "seeds" / "iwb_content" / "stroke-groups.xml");
    // Fetched before the first assertion: a failing one would leave the test with the capture
    // still running, and Google Test allows one capture at a time.
    std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(mDocument) << log;
    QLPage* page = pageAt(*mDocument, 0);
    // Three stroke groups, the rectangle, the moved polygon and the text; the widget and the
    // outline of decimal commas are left out with a note each.
    EXPECT_EQ(elementCount(page), 6);
    EXPECT_NE(log.find("commas"), std::string::npos) << log;
    EXPECT_NE(log.find("widget"), std::string::npos) << log;
}

TEST_F(ForeignStrokesTest, StrokedPathsAndLongPolylinesBecomeDrawingsAndShortOnesLines)
{
    testing::internal::CaptureStderr();
    // Four elements for three outcomes: the curve and the five-point polyline become drawings, the
    // path between two points becomes a line, and the last one has a letter that is no path
    // command.
    QLPage* page = openPage(R"x(<svg:path id="curve" d="M10,10 C20,0 30,20 40,10" fill="none" stroke="#ff0000" stroke-width="3"/>)x"
                            R"x(<svg:path id="straight" d="M0,0 L50,0" fill="none" stroke="black"/>)x"
                            R"x(<svg:polyline id="zigzag" points="0,0 1,1 2,0 3,1 4,0" stroke="blue"/>)x"
                            R"x(<svg:path id="broken" d="M0,0 X5"/>)x");
    std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(page);
    // Three of the four are left, and their order on the page is the order in the file.
    ASSERT_EQ(elementCount(page), 3);
    auto* curve = dynamic_cast<QLDrawing*>(elementAt(page, 0));
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->stroke()->colorElement()->color(), "#FFFF0000");
    EXPECT_EQ(curve->stroke()->widthElement()->width(), "3");
    EXPECT_EQ(elementAt(page, 1)->name(), "Line");
    EXPECT_EQ(elementAt(page, 2)->name(), "Drawing");
    // The note names the element by its id, so a reader of the log can find it in the content.
    EXPECT_NE(log.find("broken"), std::string::npos) << log;
}

TEST_F(ForeignStrokesTest, APenStrokeKeepsItsShapesThroughALessonAndBack)
{
    QLPage* page = openPage(kPenStroke);
    ASSERT_TRUE(page);
    // This page came from openContent() and not from addPage(), so it has no thumbnail yet;
    // without one under the first page's Id the save would fail.
    testsupport::writeFile(mLesson / "thumbnails" / (page->idElement()->value() + ".jpg"), "thumbnail picture");
    // Goes into a second document and leaves mDocument alone.
    std::unique_ptr<QLDocument> back = roundTrip(*mDocument);
    ASSERT_TRUE(back);
    ASSERT_EQ(elementCount(pageAt(*back, 0)), 1);
    std::vector<QLElement*> parts = members(elementAt(pageAt(*back, 0), 0));
    // The stroke is a group of three again after being written by our own export, not three loose
    // shapes on the page.
    ASSERT_EQ(parts.size(), 3u);
    ASSERT_TRUE(filledShape(parts[1]));
    // The seven-point bend is the one to check, since a polygon with that many points depends on
    // its group to be kept at all.
    EXPECT_EQ(filledShape(parts[1])->points()->pointsInString(), "40,10,52,8,60,12,58,18,50,20,44,18,40,14");
    EXPECT_EQ(filledShape(parts[1])->fill()->color(), "#FF0000FF");
}
