/*
 * Checks what else moves when one point of a path is dragged. A part code names the point: 4 is
 * the start of the path and 8 the first point of element 1. The three flags of
 * moveControlPointPartcode keep the opposite handle in line, give it the same length, and snap the
 * angle.
 */
#include "geometry/BezierPathEditing.h"
#include "geometry/PathPointMoving.h"

#include "PathTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::BezierPath;

// Two curves meeting smoothly at (50, 0).
BezierPath smoothVertex()
{
    BezierPath path;
    path.moveTo(QPointF(0, 0));
    // The handles at (40, 10) and (60, -10) mirror each other through (50, 0), each sqrt(200) =
    // 14.14 long.
    path.curveTo(QPointF(50, 0), QPointF(10, 10), QPointF(40, 10));
    path.curveTo(QPointF(100, 0), QPointF(60, -10), QPointF(90, -10));
    return path;
}

TEST(PathPointMoving, AngleConstraintSnapsKeepingTheLength)
{
    BezierPath path = polyline({QPointF(0, 0), QPointF(5, 5)});
    // The drag to (10, 1) is at 5.7 degrees and snaps to 0, while the length sqrt(101) = 10.05
    // stays.
    moveControlPointPartcode(path, 8, QPointF(10, 1), false, false, true);
    expectPoint(path.elementAt(1).points[0], QPointF(std::sqrt(101.0), 0), 1e-5);
    EXPECT_NEAR(path.elementAt(1).points[0].x(), 10.05, 0.001);

    // Negative angles snap towards zero; the first point has nothing to snap about.
    moveControlPointPartcode(path, 8, QPointF(10, -1), false, false, true);
    EXPECT_NEAR(path.elementAt(1).points[0].y(), 0, 1e-6);
    moveControlPointPartcode(path, 4, QPointF(3, 1), false, false, true);
    EXPECT_EQ(path.elementAt(0).points[0], QPointF(3, 1));
}

TEST(PathPointMoving, ColinearHandlesStayInLine)
{
    BezierPath path = smoothVertex();
    moveControlPointPartcode(path, partcodeForElement(2, 0), QPointF(60, -20), true, true, false);
    expectPoint(path.elementAt(1).points[1], QPointF(40, 20), 1e-4);

    path = smoothVertex();
    // With the second flag off, the partner turns but keeps its own length 14.14, ending near
    // (43.68, 12.65) instead of at the mirrored (40, 20).
    moveControlPointPartcode(path, partcodeForElement(2, 0), QPointF(60, -20), true, false, false);
    const QPointF partner = path.elementAt(1).points[1];
    EXPECT_NEAR(std::hypot(partner.x() - 50, partner.y()), std::hypot(10.0, 10.0), 1e-5);
    EXPECT_NEAR((partner.y() - 0) / (partner.x() - 50), -2, 1e-5);

    path = smoothVertex();
    moveControlPointPartcode(path, partcodeForElement(1, 1), QPointF(40, 20), true, true, false);
    expectPoint(path.elementAt(2).points[0], QPointF(60, -20), 1e-4);
}

TEST(PathPointMoving, OnPathPointsTakeTheirHandlesAlong)
{
    BezierPath path = smoothVertex();
    // The vertex moves by (0, 5), and the handles before and after it move by the same amount,
    // which keeps the join smooth.
    moveControlPointPartcode(path, partcodeForElement(1, 2), QPointF(50, 5), false, false, false);
    EXPECT_EQ(path.elementAt(1).points[1], QPointF(40, 15));
    EXPECT_EQ(path.elementAt(2).points[0], QPointF(60, -5));
    EXPECT_EQ(path.elementAt(1).points[2], QPointF(50, 5));

    moveControlPointPartcode(path, 4, QPointF(0, 5), false, false, false);
    EXPECT_EQ(path.elementAt(1).points[0], QPointF(10, 15));
}

TEST(PathPointMoving, DraggingTheStartOfAClosedSubpathDragsItsEnd)
{
    // This path is closed by its last point lying on its first, so both move. The triangle is
    // closed by Close, which returns to the start by itself, so its last corner stays.
    BezierPath path = polyline({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10), QPointF(0, 0)});
    moveControlPointPartcode(path, 4, QPointF(1, 1), false, false, false);
    EXPECT_EQ(path.elementAt(0).points[0], QPointF(1, 1));
    EXPECT_EQ(path.elementAt(3).points[0], QPointF(1, 1));

    BezierPath triangle = polyline({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)});
    triangle.close();
    moveControlPointPartcode(triangle, 4, QPointF(1, 1), false, false, false);
    EXPECT_EQ(triangle.elementAt(2).points[0], QPointF(10, 10));
}

TEST(PathPointMoving, ColinearPoints)
{
    expectPoint(colinearPointForPoint(QPointF(0, 0), QPointF(10, 0), 5), QPointF(15, 0), 1e-5);
    // Without a distance the result lies as far past the second point as the first lies before it,
    // here 5.
    expectPoint(colinearPointForPoint(QPointF(0, 3), QPointF(4, 0)), QPointF(8, -3), 1e-5);
    EXPECT_FLOAT_EQ(constraintAngle(), static_cast<float>(M_PI / 12));
}

}  // namespace
