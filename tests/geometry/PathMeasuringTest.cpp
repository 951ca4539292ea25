/*
 * Checks measuring along a path, cutting it at a length, arrow heads, whole-path changes such as
 * rotation, scaling and stroking, and hit tests on a line's width. Most cases use a level line
 * from the origin, where a length equals an x coordinate and the expected points can be read off
 * directly. Curves with control points at the thirds of a straight line serve the same end: x
 * grows evenly with t, so their lengths are known exactly.
 */
#include "geometry/BezierPathMeasuring.h"
#include "geometry/PathGeometry.h"
#include "geometry/PathStrokeHit.h"

#include "PathTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using platform::BezierPath;
using Type = BezierPath::ElementType;

BezierPath horizontal(double length)
{
    return BezierPath::line(QPointF(0, 0), QPointF(length, 0));
}

TEST(PathMeasuring, LengthsOfCurvesAndClosedPaths)
{
    BezierPath straight;
    straight.moveTo(QPointF(0, 0));
    straight.curveTo(QPointF(30, 0), QPointF(10, 0), QPointF(20, 0));
    EXPECT_NEAR(pathLength(straight), 30, 1e-9);
    // The side drawn by Close counts: without it the unit square would measure 3.
    EXPECT_NEAR(pathLength(BezierPath::rect(QRectF(0, 0, 1, 1))), 4, 1e-9);
    // A quarter circle of radius 100, within the error.
    BezierPath arc;
    arc.appendArc(QPointF(0, 0), 100, 0, 90);
    EXPECT_NEAR(pathLength(arc), std::numbers::pi * 50, 0.1);
}

TEST(PathMeasuring, TrimmingALine)
{
    const BezierPath head = bezierPathByTrimmingToLength(horizontal(100), 25);
    ASSERT_EQ(head.elementCount(), 2);
    EXPECT_EQ(head.elementAt(0).type, Type::MoveTo);
    EXPECT_EQ(head.elementAt(1).points[0], QPointF(25, 0));
    const BezierPath tail = bezierPathByTrimmingFromLength(horizontal(100), 25);
    ASSERT_EQ(tail.elementCount(), 2);
    EXPECT_EQ(tail.elementAt(0).type, Type::MoveTo);
    EXPECT_EQ(tail.elementAt(0).points[0], QPointF(25, 0));
    EXPECT_EQ(tail.elementAt(1).points[0], QPointF(100, 0));
    EXPECT_EQ(bezierPathByTrimmingToLength(horizontal(100), 150), horizontal(100));
    // The middle piece comes back running the other way, from 90 to 10, so a caller must not rely
    // on the original direction.
    const BezierPath middle = bezierPathByTrimmingFromBothEnds(horizontal(100), 10);
    ASSERT_EQ(middle.elementCount(), 2);
    EXPECT_EQ(middle.elementAt(0).points[0], QPointF(90, 0));
    EXPECT_EQ(middle.elementAt(1).points[0], QPointF(10, 0));
}

TEST(PathMeasuring, TrimmingACurveSplitsItAtTheLength)
{
    BezierPath straight;
    straight.moveTo(QPointF(0, 0));
    straight.curveTo(QPointF(30, 0), QPointF(10, 0), QPointF(20, 0));
    const BezierPath head = bezierPathByTrimmingToLength(straight, 12);
    ASSERT_EQ(head.elementCount(), 2);
    EXPECT_EQ(head.elementAt(1).type, Type::CurveTo);
    EXPECT_NEAR(head.elementAt(1).points[2].x(), 12, 0.1);
    // The square's outline is 40 long, so 35 falls 5 along the closing side from (0, 10) to (0,
    // 0). The tail therefore starts at (0, 5), and what is left of that side has an end point of
    // its own.
    const BezierPath closedTail = bezierPathByTrimmingFromLength(BezierPath::rect(QRectF(0, 0, 10, 10)), 35);
    EXPECT_EQ(closedTail.elementAt(0).points[0], QPointF(0, 5));
    EXPECT_EQ(closedTail.elementAt(1).points[0], QPointF(0, 0));
}

TEST(PathMeasuring, PointsAndSlopesAlongALine)
{
    // Starting at 7 shows whether slope was written. A path with just a move gives (0, 0), not its
    // own point, and leaves slope untouched.
    double slope = 7;
    EXPECT_EQ(pointOnPathAtLength(horizontal(100), 0, &slope), QPointF(0, 0));
    EXPECT_EQ(slope, 0);
    EXPECT_EQ(pointOnPathAtLength(horizontal(100), 50, &slope), QPointF(50, 0));
    EXPECT_EQ(slope, 0);
    BezierPath single;
    single.moveTo(QPointF(3, 3));
    slope = 7;
    EXPECT_EQ(pointOnPathAtLength(single, 10, &slope), QPointF(0, 0));
    EXPECT_EQ(slope, 7);
    EXPECT_NEAR(slopeStartingPath(BezierPath::line(QPointF(0, 0), QPointF(0, 10))), std::numbers::pi / 2, 1e-12);
}

TEST(PathMeasuring, StartArrowHeadBarbsMeetAtTheFirstPoint)
{
    // Barbs of length 10 at 30 degrees reach c = 8.66 along the line and s = 5 to the side.
    const double c = 10 * std::cos(std::numbers::pi / 6);
    const double s = 10 * std::sin(std::numbers::pi / 6);
    const BezierPath head = bezierPathWithArrowHeadForStartOfLength(horizontal(100), 10, 30, false);
    ASSERT_EQ(head.elementCount(), 3);
    expectPoint(head.elementAt(0).points[0], QPointF(c, -s));
    expectPoint(head.elementAt(1).points[0], QPointF(0, 0));
    expectPoint(head.elementAt(2).points[0], QPointF(c, s));
    const BezierPath closed = bezierPathWithArrowHeadForStartOfLength(horizontal(100), 10, 30, true);
    EXPECT_EQ(closed.elementAt(closed.elementCount() - 1).type, Type::Close);
    // At the end of the line the arrow points the other way, so its first barb lies at +s where
    // the start's first barb lies at -s.
    const BezierPath end = bezierPathWithArrowHeadForEndOfLength(horizontal(100), 10, 30, false);
    expectPoint(end.elementAt(1).points[0], QPointF(100, 0));
    expectPoint(end.elementAt(0).points[0], QPointF(100 - c, s));
}

TEST(PathMeasuring, FirstAndLastPoints)
{
    BezierPath curve;
    curve.moveTo(QPointF(1, 2));
    curve.curveTo(QPointF(9, 9), QPointF(3, 3), QPointF(5, 5));
    EXPECT_EQ(firstPoint(curve), QPointF(1, 2));
    EXPECT_EQ(lastPoint(curve), QPointF(9, 9));
    EXPECT_EQ(firstPoint(BezierPath()), QPointF(0, 0));
    EXPECT_EQ(lastPoint(BezierPath()), QPointF(0, 0));
}

TEST(PathGeometry, SubPathsLeaveOutALoneMove)
{
    BezierPath path = horizontal(10);
    path.moveTo(QPointF(50, 50));
    EXPECT_EQ(countSubPaths(path), 1);
    EXPECT_EQ(subPaths(path).size(), 1);
    // The lone move starts to count once something is drawn from it; the second part is then that
    // move and two lines.
    path.lineTo(QPointF(60, 60));
    path.lineTo(QPointF(70, 60));
    const QList<BezierPath> parts = subPaths(path);
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[1].elementCount(), 3);
    EXPECT_EQ(countSubPaths(path), 2);
}

TEST(PathGeometry, RotationTurnsAboutTheBoundsCentre)
{
    // The centre is (50, 0). A quarter turn takes the start's offset from it, (-50, 0), to (0,
    // -50), which gives (50, -50).
    const BezierPath turned = rotatedPath(horizontal(100), std::numbers::pi / 2);
    expectPoint(turned.elementAt(0).points[0], QPointF(50, -50));
    expectPoint(turned.elementAt(1).points[0], QPointF(50, 50));
    EXPECT_EQ(rotatedPath(horizontal(100), 0.0), horizontal(100));
}

TEST(PathGeometry, RandomNoiseStaysWithinHalfTheAmountAndKeepsMoves)
{
    BezierPath path;
    path.moveTo(QPointF(0, 0));
    path.lineTo(QPointF(240, 48));
    path.curveTo(QPointF(100, 20), QPointF(200, 40), QPointF(150, 10));
    // The amount passed is 0, yet shifts of up to 1 in x and y are accepted, so 0 must not be read
    // as a promise of an exact copy. The runs are repeated because the noise is random.
    for (int run = 0; run < 20; ++run) {
        const BezierPath noisy = bezierPathByRandomisingPoints(path, 0);
        ASSERT_EQ(noisy.elementCount(), 3);
        EXPECT_EQ(noisy.elementAt(0).points[0], QPointF(0, 0));
        for (int e = 1; e < 3; ++e)
            for (int i = 0; i < path.elementAt(e).pointCount(); ++i) {
                const QPointF moved = noisy.elementAt(e).points[i] - path.elementAt(e).points[i];
                EXPECT_LE(std::abs(moved.x()), 1.0);
                EXPECT_LE(std::abs(moved.y()), 1.0);
            }
    }
}

TEST(PathGeometry, StrokingKeepsTheWidthOnThePath)
{
    BezierPath path = horizontal(100);
    // The call also sets the width on the path it is given. The outline reaches 5 to each side of
    // the line and ends flush with it at x = 0 and x = 100.
    const BezierPath outline = strokedPathWithStrokeWidth(path, 10);
    EXPECT_EQ(path.lineWidth(), 10);
    EXPECT_EQ(outline.bounds(), QRectF(0, -5, 100, 10));
    EXPECT_TRUE(outline.contains(QPointF(50, 4)));
    EXPECT_FALSE(outline.contains(QPointF(50, 6)));
}

TEST(PathGeometry, ScalingAndInsetAboutTheCentre)
{
    const BezierPath box = BezierPath::rect(QRectF(0, 0, 100, 50));
    EXPECT_EQ(scaledPath(box, 2).bounds(), QRectF(-50, -25, 200, 100));
    EXPECT_EQ(insetPathBy(box, 10).bounds(), QRectF(10, 10, 80, 30));
    // A box with no height keeps height 0 instead of going to -20; just the width shrinks.
    EXPECT_EQ(insetPathBy(horizontal(100), 10).bounds(), QRectF(10, 0, 80, 0));
    EXPECT_EQ(scaledPath(box, 1), box);
}

TEST(PathStrokeHit, WithinTheWholeLineWidth)
{
    BezierPath path = horizontal(100);
    path.setLineWidth(2);
    // The reach is the whole line width of 2 with the edge included, not the half that a stroke
    // covers on each side.
    EXPECT_TRUE(intersectsPoint(path, QPointF(50, 2)));
    EXPECT_FALSE(intersectsPoint(path, QPointF(50, 2.5)));
    // Both ends coincide, so there is no direction to project on; the point is 1 away, which
    // equals the last argument and still hits.
    EXPECT_TRUE(lineFromToIntersectsPoint(QPointF(5, 5), QPointF(5, 5), QPointF(6, 5), 1));
    BezierPath curve;
    curve.moveTo(QPointF(0, 0));
    curve.curveTo(QPointF(100, 0), QPointF(33, 0), QPointF(66, 0));
    curve.setLineWidth(2);
    EXPECT_TRUE(intersectsPoint(curve, QPointF(40, -1.5)));
    EXPECT_FALSE(intersectsPoint(curve, QPointF(40, -3)));
}

}  // namespace
