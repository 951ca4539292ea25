/*
 * Checks finding, moving, inserting and deleting the points of a path, the hit tests behind those
 * edits, and questions about its subpaths. Points are named by partcodes, numbers that combine an
 * element with one of its points, and 0 stands for no point. Several hit tests share the same
 * geometry but report misses and positions in different ways, so a change to one of them should be
 * checked against the expectations here before its result is used in place of another's.
 */
#include "geometry/BezierPathEditing.h"
#include "geometry/PathElementHit.h"
#include "geometry/PathStrokeHit.h"
#include "geometry/PointFunctions.h"
#include "geometry/SubpathQueries.h"

#include "PathTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

using platform::BezierPath;
using Type = BezierPath::ElementType;

// Move (0, 0), line (50, 0), curve to (100, 50) through (70, 0) and (100, 30).
BezierPath lineThenCurve()
{
    BezierPath path = polyline({QPointF(0, 0), QPointF(50, 0)});
    path.curveTo(QPointF(100, 50), QPointF(70, 0), QPointF(100, 30));
    return path;
}

TEST(PathPartcodes, PointsAndTypesOfPartcodes)
{
    BezierPath path = lineThenCurve();
    // A partcode is 4 * (element + 1) + point: the end of the curve, element 2 and point 2, gives
    // 12 + 2 = 14. The move is 4, and no point of an element gives 0.
    EXPECT_EQ(controlPointForPartcode(path, 14), QPointF(100, 50));
    EXPECT_EQ(elementTypeForPartcode(path, 4), Type::MoveTo);
    EXPECT_FALSE(elementTypeForPartcode(path, 0));
    setControlPoint(path, QPointF(75, 5), 12);
    EXPECT_EQ(path.elementAt(2).points[0], QPointF(75, 5));
    const BezierPath before = path;
    // Partcode 40 would be element 9, which the path does not have, so nothing may change.
    setControlPoint(path, QPointF(1, 1), 40);
    EXPECT_EQ(path, before);
}

TEST(PathPartcodes, HitsByPoint)
{
    const BezierPath path = lineThenCurve();
    EXPECT_EQ(partcodeHitByPoint(path, QPointF(71, 0), 4), partcodeForElement(2, 0));
    EXPECT_EQ(partcodeHitByPoint(path, QPointF(100, 49), 4), 14);
    EXPECT_EQ(partcodeHitByPoint(path, QPointF(300, 300), 4), 0);
    // The move point is only one unit away, but the last two arguments keep it out of the search.
    EXPECT_EQ(partcodeHitByPoint(path, QPointF(0, 1), 4, -1, 1), 0);
    const QPointF points[] = {QPointF(0, 0), QPointF(10, 10)};
    EXPECT_EQ(pointInPointArray(QPointF(11, 9), points, 2, 4), 1);
    // Index 0 is a valid answer, so a miss is reported as the largest int.
    EXPECT_EQ(pointInPointArray(QPointF(20, 9), points, 2, 4), std::numeric_limits<int>::max());
}

TEST(PathElementHit, ElementUnderAPointAndTheNearestPointOnIt)
{
    const BezierPath path = polyline({QPointF(0, 0), QPointF(100, 0)});
    double t = 0;
    QPointF nearest;
    EXPECT_EQ(elementHitByPoint(path, QPointF(25, 1), 2, &t, &nearest), 1);
    // On a line this parameter counts back from the end: a quarter of the way along gives 1 - 0.25
    // = 0.75. On the curve below it runs forward and is 1 at the end.
    EXPECT_FLOAT_EQ(t, 0.75);
    expectPoint(nearest, QPointF(25, 0));
    // A miss is -1 because 0 is an element index; the nearest point then falls back to the point
    // passed in.
    EXPECT_EQ(elementHitByPoint(path, QPointF(25, 5), 2), -1);
    expectPoint(nearestPointToPoint(path, QPointF(25, 5), 2), QPointF(25, 5));
    EXPECT_EQ(elementBoundsContainsPoint(path, QPointF(25, 1), 2), 1);

    const BezierPath curve = lineThenCurve();
    EXPECT_EQ(elementHitByPoint(curve, QPointF(100, 50), 2, &t, &nearest), 2);
    EXPECT_NEAR(t, 1, 1e-6);
    // A line of no length would divide by zero when projecting the point; it is a hit with t = 0.
    const BezierPath nowhere = polyline({QPointF(5, 5), QPointF(5, 5)});
    EXPECT_EQ(elementHitByPoint(nowhere, QPointF(5, 5), 2, &t, &nearest), 1);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(nearest, QPointF(5, 5));
}

TEST(PathEditing, InsertingPoints)
{
    const BezierPath path = polyline({QPointF(0, 0), QPointF(100, 0)});
    const std::optional<BezierPath> plain = insertControlPointAtPoint(path, QPointF(25, 1), 2, 0);
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, polyline({QPointF(0, 0), QPointF(25, 0), QPointF(100, 0)}));

    // A last argument of 2 turns both halves into curves with handles a quarter and three quarters
    // along. From 25 to 100 these are 25 + 18.75 = 43.75 and 25 + 56.25 = 81.25.
    const std::optional<BezierPath> curved = insertControlPointAtPoint(path, QPointF(25, 1), 2, 2);
    ASSERT_TRUE(curved);
    ASSERT_EQ(curved->elementCount(), 3);
    const BezierPath::Element& first = curved->elementAt(1);
    const BezierPath::Element& second = curved->elementAt(2);
    EXPECT_EQ(first.type, Type::CurveTo);
    expectPoint(first.points[0], QPointF(6.25, 0));
    expectPoint(first.points[1], QPointF(18.75, 0));
    expectPoint(first.points[2], QPointF(25, 0));
    expectPoint(second.points[0], QPointF(43.75, 0));
    expectPoint(second.points[1], QPointF(81.25, 0));
    expectPoint(second.points[2], QPointF(100, 0));

    EXPECT_FALSE(insertControlPointAtPoint(path, QPointF(25, 30), 2, 0));

    BezierPath arc;
    arc.moveTo(QPointF(0, 0));
    arc.curveTo(QPointF(100, 0), QPointF(0, 50), QPointF(100, 50));
    // With 1 only the second half stays a curve. The middle of the arc is at y = 0.75 * 50 = 37.5.
    const std::optional<BezierPath> split = insertControlPointAtPoint(arc, QPointF(50, 37.5), 2, 1);
    ASSERT_TRUE(split);
    ASSERT_EQ(split->elementCount(), 3);
    EXPECT_EQ(split->elementAt(1).type, Type::LineTo);
    expectPoint(split->elementAt(1).points[0], QPointF(50, 37.5), 1e-3);
    EXPECT_EQ(split->elementAt(2).type, Type::CurveTo);
}

TEST(PathEditing, DeletingPoints)
{
    const BezierPath path = polyline({QPointF(0, 0), QPointF(50, 0), QPointF(100, 0)});
    // Removing the move makes the next point the new start, so the path still opens with a move.
    EXPECT_EQ(deleteControlPointForPartcode(path, 4), polyline({QPointF(50, 0), QPointF(100, 0)}));
    EXPECT_EQ(deleteControlPointForPartcode(path, 8), polyline({QPointF(0, 0), QPointF(100, 0)}));
    const BezierPath curve = lineThenCurve();
    // Partcodes 12 and 13 are the two handles of the curve, which cannot be deleted on their own.
    EXPECT_FALSE(deleteControlPointForPartcode(curve, 12));
    EXPECT_FALSE(deleteControlPointForPartcode(curve, 13));
    EXPECT_FALSE(deleteControlPointForPartcode(curve, 0));

    // Two curves merge, keeping their outer handles.
    BezierPath two;
    two.moveTo(QPointF(0, 0));
    two.curveTo(QPointF(50, 0), QPointF(10, 10), QPointF(40, 10));
    two.curveTo(QPointF(100, 0), QPointF(60, -10), QPointF(90, -10));
    // Partcode 10 is 4 * 2 + 2, the point where the two curves join.
    const std::optional<BezierPath> merged = deleteControlPointForPartcode(two, 10);
    ASSERT_TRUE(merged);
    ASSERT_EQ(merged->elementCount(), 2);
    EXPECT_EQ(merged->elementAt(1).points[0], QPointF(10, 10));
    EXPECT_EQ(merged->elementAt(1).points[1], QPointF(90, -10));
    EXPECT_EQ(merged->elementAt(1).points[2], QPointF(100, 0));
}

TEST(PathEditing, StrippingAndTrimming)
{
    BezierPath path = polyline({QPointF(0, 0), QPointF(0, 0), QPointF(5, 5)});
    // A move with nothing after it is redundant, as is the line that goes nowhere.
    path.moveTo(QPointF(9, 9));
    EXPECT_EQ(bezierPathByStrippingRedundantElements(path), polyline({QPointF(0, 0), QPointF(5, 5)}));
    EXPECT_EQ(bezierPathByRemovingTrailingElements(path, 2), polyline({QPointF(0, 0), QPointF(0, 0)}));
    // Asking for more elements than there are empties the path instead of failing.
    EXPECT_TRUE(bezierPathByRemovingTrailingElements(path, 9).isEmpty());
    EXPECT_TRUE(bezierPathByRemovingTrailingElements(BezierPath(), 1).isEmpty());
}

TEST(PathStrokeHit, WithinTheWholeLineWidthOfAPolyline)
{
    BezierPath path = polyline({QPointF(0, 0), QPointF(100, 0)});
    path.setLineWidth(2);
    // A width of 2 reaches 2 to either side here, where the segment hit test counts only half of
    // it.
    EXPECT_TRUE(intersectsPoint(path, QPointF(50, 2)));
    EXPECT_FALSE(intersectsPoint(path, QPointF(50, 2.5)));
}

TEST(SubpathQueries, StartsEndsAndClosing)
{
    BezierPath path = polyline({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10), QPointF(0, 0)});
    path.moveTo(QPointF(50, 50));
    path.lineTo(QPointF(60, 50));
    EXPECT_EQ(subpathStartingElementForElement(path, 2), 0);
    EXPECT_EQ(subpathStartingElementForElement(path, 5), 4);
    EXPECT_EQ(subpathEndingElementForElement(path, 1), 3);
    EXPECT_EQ(subpathEndingElementForElement(path, 4), 5);
    EXPECT_EQ(subpathEndingElementForElement(path, 0), 3);
    // The first subpath has no close element; it counts as closed because its last point equals
    // its first. The second ends elsewhere and stays open until it is closed explicitly.
    EXPECT_TRUE(subpathContainingElementIsClosed(path, 1));
    EXPECT_FALSE(subpathContainingElementIsClosed(path, 5));
    EXPECT_TRUE(isPathClosed(path));
    BezierPath noMove;
    noMove.lineTo(QPointF(1, 1));
    EXPECT_FALSE(subpathContainingElementIsClosed(noMove, 0));
    path.close();
    EXPECT_TRUE(subpathContainingElementIsClosed(path, 5));

    // Both tangents point out of the subpath. The first segment runs to the right, so its start
    // faces left, at pi, while the end follows the drawing direction.
    EXPECT_NEAR(tangentAtStartOfSubpath(path, 1), std::numbers::pi, 1e-12);
    EXPECT_NEAR(tangentAtEndOfSubpath(path, 1), Slope(QPointF(10, 10), QPointF(0, 0)), 1e-12);
    const BezierPath curve = lineThenCurve();
    EXPECT_NEAR(tangentAtEndOfSubpath(curve, 0), std::numbers::pi / 2, 1e-12);
}

}  // namespace

namespace {

TEST(PathSegmentHit, WithinHalfTheWidthAndThePadding)
{
    BezierPath path = polyline({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)}, 4);
    path.close();
    // The reach is half the width plus the default padding, 2 + 5 = 7, so 6.9 hits and 7.1 misses.
    // A miss is 0, which cannot be a segment since element 0 is the move.
    EXPECT_EQ(segmentHitByPoint(path, QPointF(50, 6.9)), 1);
    EXPECT_EQ(segmentHitByPoint(path, QPointF(50, 7.1)), 0);
    EXPECT_EQ(segmentHitByPoint(path, QPointF(103, 50)), 2);
    // The close is a segment too, running from (100, 100) back to (0, 0); the point is about 2.1
    // from it.
    EXPECT_EQ(segmentHitByPoint(path, QPointF(50, 47)), 3);
    // Inside the closed path but far from its outline, and beyond a segment's end.
    EXPECT_FALSE(isStrokeHitByPoint(path, QPointF(70, 40)));
    // The point is within the padding but past the end, and the reach extends only sideways from a
    // line.
    EXPECT_FALSE(isStrokeHitByPoint(polyline({QPointF(0, 0), QPointF(100, 0)}), QPointF(103, 0), 5));
    EXPECT_TRUE(isStrokeHitByPoint(path, QPointF(50, 7.5), 6));
    double position = 0;
    EXPECT_EQ(segmentHitByPoint(path, QPointF(25, 1), 5, &position), 1);
    // This position counts from the start of the segment, unlike the parameter elementHitByPoint
    // gives for a line.
    EXPECT_DOUBLE_EQ(position, 0.25);
    EXPECT_FALSE(straightLineHit(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5), 3));
    BezierPath noMove;
    noMove.lineTo(QPointF(10, 10));
    EXPECT_EQ(segmentHitByPoint(noMove, QPointF(5, 5)), 0);
}

TEST(PathSegmentHit, CurvesByNewtonSteps)
{
    BezierPath arc;
    arc.moveTo(QPointF(0, 0));
    arc.curveTo(QPointF(100, 0), QPointF(0, 40), QPointF(100, 40));
    arc.setLineWidth(2);
    // The top of the arc is at y = 30 and the reach is 1 + 5 = 6, so a point 2 above it hits and
    // one 15 above it misses.
    EXPECT_EQ(segmentHitByPoint(arc, QPointF(50, 32)), 1);
    EXPECT_EQ(segmentHitByPoint(arc, QPointF(50, 45)), 0);
    const QPointF bezier[4] = {QPointF(0, 0), QPointF(0, 40), QPointF(100, 40), QPointF(100, 0)};
    double position = 0;
    EXPECT_TRUE(curvedLineHit(QPointF(50, 30), bezier, 1, &position));
    EXPECT_NEAR(position, 0.5, 0.02);
}

}  // namespace

namespace {

TEST(PathSegmentHit, ClosesRunBackToTheirOwnSubpath)
{
    BezierPath path = polyline({QPointF(0, 0), QPointF(10, 0)});
    path.moveTo(QPointF(50, 50));
    path.lineTo(QPointF(60, 50));
    path.lineTo(QPointF(60, 60));
    path.close();
    EXPECT_EQ(segmentHitByPoint(path, QPointF(55, 55), 1), 5);
    // If the close ran back to the first subpath at (0, 0), its line from (60, 60) would pass
    // through this point.
    EXPECT_EQ(segmentHitByPoint(path, QPointF(30, 30), 1), 0);
}

TEST(PathSegmentHit, FlatCurvesAreHitWithinTheTolerance)
{
    BezierPath flat;
    flat.moveTo(QPointF(0, 0));
    flat.curveTo(QPointF(100, 0), QPointF(30, 0), QPointF(70, 0));
    // The handles lie on the line, so the curve's box has no height and must be widened by the
    // reach before a point 3 away can count as inside.
    EXPECT_EQ(segmentHitByPoint(flat, QPointF(50, 3)), 1);
}

}  // namespace
