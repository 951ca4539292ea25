/*
 * Builds model lines and freehand drawings, reads each into a shape, writes the shape back to a
 * model element and checks what survived. Points are relative to the element's box unless a test
 * asks for onPage placement, and then reading and writing must both be told so. The model holds
 * numbers as text, so most checks compare strings such as "2" or "-50". Some tests read the
 * written element again to show that a further save changes nothing.
 */
#include "PageFactoryFixture.h"

#include "drawables/QLShapeGroup.h"
#include "model/QLDrawing.h"
#include "model/QLStringConversion.h"

#include <gtest/gtest.h>

namespace {

// The type is passed on unchecked, which lets a test use an unknown name. The stroke is always
// opaque blue and 2 wide, the values the line type test expects back.
std::unique_ptr<QLLine> modelLine(const std::string& type, const std::string& points, double left, double top,
                                  double width, double height)
{
    auto line = std::make_unique<QLLine>();
    line->setLineType(type);
    line->setPointsInString(points);
    placeElement(*line, left, top, width, height);
    setStroke(*line, "#FF0000FF", "2");
    return line;
}

// Starts as a highlighter 1 wide; tests that need another pen or width change it before reading.
std::unique_ptr<QLDrawing> modelDrawing(const std::string& points, double left, double top, double width,
                                        double height)
{
    auto drawing = std::make_unique<QLDrawing>();
    drawing->setPoints(points);
    drawing->setPenType("Highlighter");
    placeElement(*drawing, left, top, width, height);
    setStroke(*drawing, "#FF00FF00", "1");
    return drawing;
}

}  // namespace

TEST(LineConversion, EveryLineTypeReadsIntoItsCodeAndBack)
{
    struct Case {
        const char* type;
        int code;
        const char* points;
    };
    // All points fill the 100 x 50 box. A right angle has one corner and so three points, an elbow
    // two corners and so four points.
    const Case cases[] = {
        {"Unbroken", 1, "0,0,100,50"},         {"UnbrokenStartArrow", 2, "0,0,100,50"},
        {"UnbrokenEndArrow", 3, "0,0,100,50"}, {"Dotted", 4, "0,0,100,50"},
        {"DottedStartArrow", 5, "0,0,100,50"}, {"DottedEndArrow", 6, "0,0,100,50"},
        {"RightAngle", 7, "0,0,100,0,100,50"}, {"Elbow", 8, "0,0,50,0,50,50,100,50"},
        {"Callout", 9, "0,0,70,50,100,50"},
    };
    for (const Case& c : cases) {
        // Names the line type in a failure message. A failed ASSERT leaves the whole test, so
        // later types are then not tried.
        SCOPED_TRACE(c.type);
        const auto line = modelLine(c.type, c.points, 100, 100, 100, 50);
        const auto shape = readShape(*line);
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->elementType(), c.code);
        EXPECT_FALSE(shape->canFillPath());
        EXPECT_EQ(shape->strokeWidth(), 2);
        ModelOutput out;
        const auto* written = dynamic_cast<const QLLine*>(out.write(*shape));
        ASSERT_NE(written, nullptr);
        EXPECT_EQ(written->lineType()->type(), c.type);
        EXPECT_EQ(written->stroke()->widthElement()->width(), "2");
        EXPECT_EQ(written->stroke()->colorElement()->color(), "#FF0000FF");
        // A second open and save repeats the first.
        ModelOutput again;
        const auto* second = dynamic_cast<const QLLine*>(again.write(*readShape(*written)));
        ASSERT_NE(second, nullptr);
        // The box and points are compared with the first save and not with the input, because a
        // line is written from its stroked outline and its box may differ from the one given.
        EXPECT_EQ(second->leftElement()->left(), written->leftElement()->left());
        EXPECT_EQ(second->topElement()->top(), written->topElement()->top());
        EXPECT_EQ(second->widthElement()->width(), written->widthElement()->width());
        EXPECT_EQ(second->heightElement()->height(), written->heightElement()->height());
        EXPECT_EQ(second->pointsInString()->pointsAsString(), written->pointsInString()->pointsAsString());
    }
}

TEST(LineConversion, UnknownLineTypeIsSavedAsAStraightLine)
{
    const auto line = modelLine("Zigzag", "0,0,100,50", 10, 10, 100, 50);
    const auto shape = readShape(*line);
    ASSERT_TRUE(shape);
    // The unknown name is already lost on reading: the shape gets code 1, the same as Unbroken.
    EXPECT_EQ(shape->elementType(), 1);
    ModelOutput out;
    const auto* written = dynamic_cast<const QLLine*>(out.write(*shape));
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->lineType()->type(), "Unbroken");
}

TEST(LineConversion, LineAboveThePageIsWrittenAtTopZero)
{
    const auto line = modelLine("Unbroken", "0,0,100,50", 20, 0, 100, 50);
    const auto shape = readShape(*line);
    // The box runs from 0 to 50 down the page, so moving it up by 80 puts it at about -80 to -30,
    // wholly above the edge. Only the top is held at 0; the left side stays near 20.
    shape->moveByX(0, -80);
    ModelOutput out;
    const auto* written = out.write(*shape);
    EXPECT_EQ(written->topElement()->top(), "0");
    EXPECT_NE(written->leftElement()->left(), "0");
}

TEST(LineConversion, StrokeWidthIsTruncated)
{
    const auto line = modelLine("Unbroken", "0,0,100,50", 20, 20, 100, 50);
    line->stroke()->widthElement()->setWidth("3.6");
    const auto shape = readShape(*line);
    // The fraction is dropped on reading already, so 3.6 gives 3 and not the rounded 4.
    EXPECT_EQ(shape->strokeWidth(), 3);
    ModelOutput out;
    const auto* written = static_cast<const QLLine*>(out.write(*shape));
    EXPECT_EQ(written->stroke()->widthElement()->width(), "3");
}

TEST(LineConversion, FreehandStrokeKeepsItsPenAndPoints)
{
    // The points span 30 x 20, and half a point of a 1-wide stroke on each side makes the box 31 x
    // 21.
    const auto drawing = modelDrawing("0.500,0.500,10.500,20.500,30.500,5.500", 100, 200, 31, 21);
    drawing->stroke()->widthElement()->setWidth("3.6");
    const auto shape = readShape(*drawing);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->elementType(), 10);
    EXPECT_EQ(shape->penType(), "Highlighter");
    // The path keeps the fraction, in single precision, so the expected value is 3.6f widened to
    // double; a plain 3.6 would not be equal. Only the written width is cut to 3.
    EXPECT_EQ(shape->canonicalPath().lineWidth(), double(3.6f));
    ModelOutput out;
    const auto* written = dynamic_cast<const QLDrawing*>(out.write(*shape));
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->penType()->type(), "Highlighter");
    EXPECT_EQ(written->stroke()->widthElement()->width(), "3");
}

TEST(LineConversion, FreehandStrokeIsRelativeToItsInnermostGroup)
{
    QLGroup outer;
    placeElement(outer, 100, 100, 200, 200);
    auto* inner = new QLGroup();
    placeElement(*inner, 50, 50, 100, 100);
    // release() gives up the unique_ptr's hold, so the stroke is not deleted at the end of this
    // statement while the group still refers to it.
    inner->groupedElements()->AddElement(modelDrawing("0.500,0.500,100.500,100.500", 0, 0, 101, 101).release());
    outer.groupedElements()->AddElement(inner);
    outer.groupedElements()->AddElement(modelRectangle(0, 0, 200, 200).release());

    const auto group = std::dynamic_pointer_cast<QLShapeGroup>(readShape(outer));
    ASSERT_TRUE(group);
    ModelOutput out;
    const auto* writtenOuter = dynamic_cast<const QLGroup*>(out.write(*group));
    ASSERT_NE(writtenOuter, nullptr);
    EXPECT_EQ(writtenOuter->leftElement()->left(), "100");
    const auto* writtenInner = dynamic_cast<const QLGroup*>(writtenOuter->groupedElements()->ElementAtIndex(0));
    ASSERT_NE(writtenInner, nullptr);
    const QLElement* stroke = writtenInner->groupedElements()->ElementAtIndex(0);
    ASSERT_NE(stroke, nullptr);
    EXPECT_EQ(stroke->name(), "Drawing");
    // The stroke's box stays where it was on the page: 100 + 50 + 0 across and down.
    const auto pageLeft = [](const QLElement* element) { return fromString<double>(element->leftElement()->left()); };
    const auto pageTop = [](const QLElement* element) { return fromString<double>(element->topElement()->top()); };
    // Each box is relative to the group around it, so the three offsets are added to get the place
    // on the page. Checking the sum leaves open how the inner group and the stroke share the 50.
    EXPECT_NEAR(pageLeft(writtenOuter) + pageLeft(writtenInner) + pageLeft(stroke), 150, 0.01);
    EXPECT_NEAR(pageTop(writtenOuter) + pageTop(writtenInner) + pageTop(stroke), 150, 0.01);
    // The points span 100 and the 1-wide stroke adds half a point at each end.
    EXPECT_EQ(stroke->widthElement()->width(), "101");
    // The inner group, stroke and rectangle are nested, and writing them does not raise the count.
    EXPECT_EQ(out.count(), 1);
}

TEST(LineConversion, InterchangeLinesHaveTheirPointsOnThePage)
{
    // The box is that of the points, 100 to 200 by 100 to 150, grown by 1 on every side for half
    // the stroke width of 2.
    const auto line = modelLine("Unbroken", "100,100,200,150", 99, 99, 102, 52);
    const auto shape = readShape(*line, QRectF(), QLPointPlacement::onPage);
    ASSERT_TRUE(shape);
    const platform::BezierPath saved = shape->transformedPathForSaving();
    // The points come back as they were given, without the box's 99,99 added to them.
    EXPECT_EQ(saved.elementAt(0).points[0], QPointF(100, 100));
    EXPECT_EQ(saved.elementAt(1).points[0], QPointF(200, 150));
    ModelOutput out;
    const auto* written = static_cast<const QLLine*>(out.write(*shape, QLPointPlacement::onPage));
    const auto again = readShape(*written, QRectF(), QLPointPlacement::onPage);
    EXPECT_EQ(again->transformedPathForSaving().elementAt(1).points[0], QPointF(200, 150));
}

TEST(LineConversion, FreehandStrokeAtNegativeCoordinatesKeepsItsTrueBox)
{
    const auto drawing = modelDrawing("0.500,0.500,20.500,10.500", -50, -40, 21, 11);
    drawing->setPenType("Eraser");
    const auto shape = readShape(*drawing);
    ASSERT_TRUE(shape);
    ModelOutput out;
    const auto* written = static_cast<const QLDrawing*>(out.write(*shape));
    // Unlike the straight line above the page, a freehand stroke is not held at zero.
    EXPECT_EQ(written->leftElement()->left(), "-50");
    EXPECT_EQ(written->topElement()->top(), "-40");
    EXPECT_EQ(written->widthElement()->width(), "21");
    EXPECT_EQ(written->penType()->type(), "Eraser");
}

TEST(LineConversion, MalformedPointListsReadWithoutHarm)
{
    // An empty list, a single number, text that is no number, and an odd count that leaves an x
    // without its y.
    for (const char* points : {"", "0.0", "abc,def", "1,2,3"}) {
        SCOPED_TRACE(points);
        // The model line is a temporary that is gone after this statement, so the write below
        // works from the shape alone. Only the existence of the shape and of its element is
        // checked, not their points.
        const auto line = readShape(*modelLine("Elbow", points, 10, 10, 20, 20));
        ASSERT_TRUE(line);
        ModelOutput out;
        EXPECT_NE(out.write(*line), nullptr);
        const auto stroke = readShape(*modelDrawing(points, 10, 10, 20, 20));
        ASSERT_TRUE(stroke);
        EXPECT_NE(out.write(*stroke), nullptr);
    }
}
