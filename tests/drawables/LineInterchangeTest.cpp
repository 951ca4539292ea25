/*
 * Checks the geometry that turns a line's points, rectangle and stroke width into a frame, with
 * the points rewritten relative to it. The table drives the versions that take points as a string;
 * the next tests call the array versions, which also give the correction as dx and dy. The last
 * group applies the same corrections to real shapes held by a fake layer, where a change of width
 * must move the shape by the difference between the old and new correction.
 */
#include "FakeLayer.h"
#include "drawables/LineInterchange.h"
#include "drawables/QLDrawableShape.h"

#include <gtest/gtest.h>

namespace {

using platform::BezierPath;

enum class LineKind { RightAngle, Elbow, LineSegment };

struct InterchangeCase {
    const char* name;
    LineKind kind;
    int width;
    // Comma-separated x,y pairs. The function under test rewrites its string in place, so the test
    // passes a copy and compares that with pointsOut.
    QString pointsIn;
    QRectF rect;
    QRectF frame;
    QString pointsOut;
};

class InterchangeTableTest : public testing::TestWithParam<InterchangeCase> {};

TEST_P(InterchangeTableTest, FrameAndRebasedPointString)
{
    const InterchangeCase& c = GetParam();
    QString points = c.pointsIn;
    QRectF frame;
    switch (c.kind) {
    case LineKind::RightAngle:
        frame = boundsForRightAngleWithStrokeWidth(c.width, points, c.rect);
        break;
    case LineKind::Elbow:
        frame = boundsForElbowWithStrokeWidth(c.width, points, c.rect);
        break;
    case LineKind::LineSegment:
        frame = boundsForLineSegmentWithStrokeWidth(c.width, points, c.rect, nullptr);
        break;
    }
    EXPECT_EQ(frame, c.frame) << c.name;
    EXPECT_EQ(points, c.pointsOut) << c.name;
}

// For the horizontal segment of width 2, half the width is 1: the frame rises from y 8 to 7 and
// the points drop from y 0 to 1, so the line stays put. The right angle and elbow of width 4 keep
// their frame's origin, and their points move down by 2. Tests are named by index because
// GoogleTest does not allow spaces in parameter names.
INSTANTIATE_TEST_SUITE_P(
    Kinds, InterchangeTableTest,
    testing::Values(
        InterchangeCase{"right angle", LineKind::RightAngle, 4, "0,0,0,40,60,40", {5, 5, 60, 40}, {5, 5, 62, 42},
                        "0.000,2.000,0.000,42.000,60.000,42.000"},
        InterchangeCase{"elbow", LineKind::Elbow, 4, "0,0,50,0,50,30,100,30", {10, 10, 100, 30}, {10, 10, 100, 34},
                        "0.000,2.000,50.000,2.000,50.000,32.000,100.000,32.000"},
        InterchangeCase{"horizontal segment", LineKind::LineSegment, 2, "0,0,100,0", {7, 8, 100, 2}, {7, 7, 100, 2},
                        "0.000,1.000,100.000,1.000"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(LineInterchange, ClassOperationsGiveTheCorrections)
{
    std::array<QPointF, 4> elbow = {QPointF(0, 0), QPointF(50, 0), QPointF(50, 30), QPointF(100, 30)};
    const InterchangeFrame e = boundingRectForElbowWithStrokeWidth(4, elbow, QRectF(10, 10, 100, 30));
    EXPECT_EQ(e.dx, 0);
    EXPECT_EQ(e.dy, -2);
    // The array is rewritten as well: subtracting dy of -2 takes the end point from y 30 to 32.
    EXPECT_EQ(elbow[3], QPointF(100, 32));
    std::array<QPointF, 3> corner = {QPointF(0, 0), QPointF(0, 40), QPointF(60, 40)};
    const InterchangeFrame r = boundingRectForRightAngleWithStrokeWidth(4, corner, QRectF(5, 5, 60, 40));
    EXPECT_EQ(r.dx, 0);
    EXPECT_EQ(r.dy, -2);
    // A right angle turning back to the left corrects x instead.
    std::array<QPointF, 3> back = {QPointF(60, 0), QPointF(60, 40), QPointF(0, 40)};
    // An empty rectangle will do, as just the correction is read: half of width 4, now on the x
    // axis.
    EXPECT_EQ(boundingRectForRightAngleWithStrokeWidth(4, back, QRectF()).dx, -2);
}

// With all coordinates negative the maximum stays at (0, 0), so the size is measured to the
// origin: 30 by 20, where the points themselves span 20 by 15. The minimum has no such floor, as
// the first case gives (10, 5).
TEST(LineInterchange, PolygonSizeStartsItsMaximumAtZero)
{
    const QPointF positive[] = {QPointF(10, 20), QPointF(30, 5)};
    const PolygonExtent a = CalculatePolygonSize(positive, 2);
    EXPECT_EQ(a.size, QSizeF(20, 15));
    EXPECT_EQ(a.min, QPointF(10, 5));
    EXPECT_EQ(a.max, QPointF(30, 20));
    const QPointF negative[] = {QPointF(-10, -20), QPointF(-30, -5)};
    const PolygonExtent b = CalculatePolygonSize(negative, 2);
    EXPECT_EQ(b.size, QSizeF(30, 20));
    EXPECT_EQ(b.max, QPointF(0, 0));
}

TEST(LineInterchange, ArrowHeadsWidenTheSegmentsFrame)
{
    std::array<QPointF, 2> plain = {QPointF(0, 0), QPointF(100, 0)};
    // Copied before the first call, since the functions may rewrite the points they are given.
    std::array<QPointF, 2> headed = plain;
    // Reaches from y -6 to 6, which gives the height of 12 and dy of -6, and back to x -10.4,
    // which becomes dx. Those results are compared as floats to allow for rounding.
    const std::array<QPointF, 3> head = {QPointF(0, 6), QPointF(-10.4, 0), QPointF(0, -6)};
    const InterchangeFrame without = boundingRectForLineSegmentWithStrokeWidth(2, plain, QRectF(), nullptr);
    const InterchangeFrame with = boundingRectForLineSegmentWithStrokeWidth(2, headed, QRectF(), &head);
    EXPECT_GT(with.frame.width(), without.frame.width());
    EXPECT_FLOAT_EQ(float(with.frame.height()), 12.0f);
    EXPECT_FLOAT_EQ(float(with.dx), -10.4f);
    EXPECT_FLOAT_EQ(float(with.dy), -6.0f);
}

// In "3, 4.5,x" the third number is unreadable and the fourth is absent, and both read as 0.
// Surplus numbers are dropped, and writing rounds to three decimals, so 1e-4 becomes 0.000.
TEST(LineInterchange, ShortOrUnreadablePointStringsReadAsZero)
{
    EXPECT_EQ(pointsFromString<2>(QStringLiteral("3, 4.5,x")), (std::array<QPointF, 2>{QPointF(3, 4.5), QPointF(0, 0)}));
    EXPECT_EQ(pointsFromString<2>(QString()), (std::array<QPointF, 2>{}));
    EXPECT_EQ(pointsFromString<2>(QStringLiteral("1,2,3,4,5,6")), (std::array<QPointF, 2>{QPointF(1, 2), QPointF(3, 4)}));
    const QPointF points[] = {QPointF(120.5, 40), QPointF(-1.25, 1e-4)};
    EXPECT_EQ(stringFromPoints(points, 2), QStringLiteral("120.500,40.000,-1.250,0.000"));
}

class LineShape : public testing::Test {
protected:
    void SetUp() override
    {
        layer->page = &page;
        // With no snapping shift, the locations below depend on the width correction alone.
        layer->snapShift = QPointF(0, 0);
    }

    std::shared_ptr<QLDrawableShape> lineOfType(int type, const BezierPath& path, int width)
    {
        // The factory does not receive the kind of line, so the type is set afterwards, and before
        // the layer takes the shape.
        auto shape = QLDrawableShape::drawableShapeWithPath(path, platform::Color::blackColor(), width);
        shape->setElementType(type);
        layer->hold(shape);
        return shape;
    }

    FakePage page;
    std::shared_ptr<FakeLayer> layer = std::make_shared<FakeLayer>();
};

// The correction is half the width, negated. Width 2 gives -1 and moves the line down by 1; going
// to 6 gives -3 and moves it by the difference, 2, not by the full 3. Repeating a width therefore
// moves nothing.
TEST_F(LineShape, ChangingTheWidthMovesTheLineByTheChangeOfItsCorrection)
{
    auto shape = lineOfType(kQLElementTypeLine, BezierPath::line(QPointF(0, 50), QPointF(100, 50)), 2);
    const QPointF start = shape->location();
    shape->setStrokeWidth(2);
    shape->updateLineSegmentBoundsWithStrokeWidth(2);
    EXPECT_FLOAT_EQ(shape->deltaY(), -1.0f);
    const QPointF once = shape->location();
    EXPECT_EQ(once, start + QPointF(0, 1));
    EXPECT_EQ(shape->boundsAfterApplyingStrokeWidth(), QRectF(0, 50, 100, 2));
    // The same width again leaves the shape where it is.
    shape->updateLineSegmentBoundsWithStrokeWidth(2);
    EXPECT_EQ(shape->location(), once);
    shape->setStrokeWidth(6);
    EXPECT_FLOAT_EQ(shape->deltaY(), -3.0f);
    EXPECT_EQ(shape->location(), once + QPointF(0, 2));
    EXPECT_EQ(shape->strokeWidth(), 6);
}

// From width 2 to 6 the half-width grows by 2, and the stroke moves by that on both axes.
TEST_F(LineShape, AFreehandStrokeMovesByHalfTheChangeOfWidth)
{
    auto stroke = lineOfType(kQLElementTypeFreehand, BezierPath::line(QPointF(0, 0), QPointF(40, 30)), 2);
    const QPointF start = stroke->location();
    stroke->setStrokeWidth(6);
    EXPECT_EQ(stroke->location(), start + QPointF(2, 2));
}

// The margins differ by kind. The segment gets 8 at each end and 6 above and below; the right
// angle gets 6 at the left and top but 8 at the right and bottom; the freehand stroke of width 3
// gets 7 and 8 likewise.
TEST_F(LineShape, SelectionFramesOfLineKinds)
{
    auto segment = lineOfType(kQLElementTypeLine, BezierPath::line(QPointF(0, 50), QPointF(100, 50)), 4);
    EXPECT_EQ(segment->boundsWithRespectToInitialPosition(), QRectF(-8, 44, 116, 12));
    BezierPath corner;
    corner.moveTo(QPointF(0, 0));
    corner.lineTo(QPointF(0, 40));
    corner.lineTo(QPointF(60, 40));
    auto rightAngle = lineOfType(kQLElementTypeRightAngle, corner, 4);
    EXPECT_EQ(rightAngle->boundsWithRespectToInitialPosition(), QRectF(-6, -6, 74, 54));
    auto stroke = lineOfType(kQLElementTypeFreehand, BezierPath::line(QPointF(0, 0), QPointF(40, 30)), 3);
    EXPECT_EQ(stroke->boundsWithRespectToInitialPosition(), QRectF(-7, -7, 55, 45));
}

}  // namespace
