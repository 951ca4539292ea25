/*
 * Checks the plane geometry functions on points whose results can be worked out by hand. Angles
 * are in radians, and a line given by two points is taken as unbounded, so results may lie outside
 * the given points.
 */
#include "geometry/PointFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TEST(PointFunctions, SlopeAndAngles)
{
    EXPECT_DOUBLE_EQ(Slope({0, 0}, {0, 1}), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(Slope({0, 0}, {-1, 0}), std::numbers::pi);
    EXPECT_DOUBLE_EQ(AngleBetween({0, 0}, {1, 1}, {3, 3}), 0.0);
    // The first leg has slope 0 and the second pi / 2; the result is first minus second, hence
    // negative.
    EXPECT_DOUBLE_EQ(AngleBetween({0, 0}, {1, 0}, {1, 1}), -std::numbers::pi / 2);
    const QPointF end = EndPoint({1, 1}, std::numbers::pi / 2, 2);
    EXPECT_NEAR(end.x(), 1, 1e-12);
    EXPECT_DOUBLE_EQ(end.y(), 3);
}

TEST(PointFunctions, LineMeasures)
{
    EXPECT_EQ(BisectLine({0, 0}, {4, 6}), QPointF(2, 3));
    EXPECT_EQ(Interpolate({0, 0}, {4, 6}, 0.25), QPointF(1, 1.5));
    EXPECT_DOUBLE_EQ(LineLength({0, 0}, {3, 4}), 5);
    EXPECT_DOUBLE_EQ(DiffPointSquaredLength({1, 1}, {4, 5}), 25);
    EXPECT_DOUBLE_EQ(DotProduct({1, 2}, {3, 4}), 11);
}

TEST(PointFunctions, NearestPointOnLineIsNotClampedToTheSegment)
{
    EXPECT_EQ(NearestPointOnLine({5, 3}, {0, 0}, {10, 0}), QPointF(5, 0));
    // The foot of the perpendicular keeps x = -5, before the start at 0.
    EXPECT_EQ(NearestPointOnLine({-5, 3}, {0, 0}, {10, 0}), QPointF(-5, 0));
    EXPECT_EQ(NearestPointOnLine({15, -3}, {0, 0}, {10, 0}), QPointF(15, 0));
    EXPECT_DOUBLE_EQ(PointFromLine({15, -3}, {0, 0}, {10, 0}), 3);
    // 2.5 from the start over a length of 10.
    EXPECT_DOUBLE_EQ(RelPoint({2.5, 0}, {0, 0}, {10, 0}), 0.25);
    // Beyond the start the ratio is still a positive distance ratio.
    EXPECT_DOUBLE_EQ(RelPoint({-5, 0}, {0, 0}, {10, 0}), 0.5);
}

TEST(PointFunctions, IntersectionOfTwoLines)
{
    EXPECT_EQ(Intersection({0, 0}, {10, 10}, {0, 10}, {10, 0}), QPointF(5, 5));
    // Lines, not segments.
    EXPECT_EQ(Intersection({0, 0}, {1, 0}, {5, 1}, {5, 2}), QPointF(5, 0));
}

}  // namespace
