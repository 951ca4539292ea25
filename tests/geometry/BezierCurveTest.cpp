/*
 * Tests evaluation, splitting, slope, root finding and the nearest-point search on Bezier curves.
 * Most cases share one symmetric arch whose values can be worked out by hand, and the search is
 * also compared with dense sampling over a grid of points. The parameter starts at -1, outside its
 * valid range, so a search that did not write it would be noticed.
 */
#include "geometry/BezierCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// An arch symmetric about x = 50 that leaves its start straight up and reaches its end straight
// down.
const QPointF kArc[4] = {{0, 0}, {0, 50}, {100, 50}, {100, 0}};

TEST(BezierCurve, EvaluatesAndSplitsByDeCasteljau)
{
    EXPECT_EQ(Bezier(kArc, 3, 0.0), kArc[0]);
    EXPECT_EQ(Bezier(kArc, 3, 1.0), kArc[3]);
    // The weights at 0.5 are 1/8, 3/8, 3/8 and 1/8, so x = 37.5 + 12.5 = 50 and y = 18.75 + 18.75
    // = 37.5.
    EXPECT_EQ(Bezier(kArc, 3, 0.5), QPointF(50, 37.5));
    QPointF left[4];
    QPointF right[4];
    Bezier(kArc, 3, 0.25, left, right);
    EXPECT_EQ(left[0], kArc[0]);
    EXPECT_EQ(left[3], right[0]);
    EXPECT_EQ(right[3], kArc[3]);
    // The halves trace the same curve.
    const QPointF onLeft = Bezier(left, 3, 0.5);
    // The left piece covers 0 to 0.25 of the whole, so its middle lies at 0.5 * 0.25 = 0.125.
    const QPointF onWhole = Bezier(kArc, 3, 0.125);
    EXPECT_NEAR(onLeft.x(), onWhole.x(), 1e-9);
    EXPECT_NEAR(onLeft.y(), onWhole.y(), 1e-9);
}

TEST(BezierCurve, SlopeClampsTheParameter)
{
    EXPECT_DOUBLE_EQ(BezierSlope(kArc, 0.0), std::numbers::pi / 2);
    // A parameter below 0 takes the slope of the start, and 7 below takes that of the end, where
    // the arch points down.
    EXPECT_DOUBLE_EQ(BezierSlope(kArc, -3.0), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(BezierSlope(kArc, 0.5), 0.0);
    EXPECT_DOUBLE_EQ(BezierSlope(kArc, 7.0), -std::numbers::pi / 2);
}

TEST(BezierCurve, NearestPointAtTheEnds)
{
    double t = -1;
    EXPECT_EQ(NearestPointOnCurve(kArc[0], kArc, &t), kArc[0]);
    EXPECT_EQ(t, 0.0);
    EXPECT_EQ(NearestPointOnCurve(kArc[3], kArc, &t), kArc[3]);
    EXPECT_EQ(t, 1.0);
}

TEST(BezierCurve, NearestPointOfADegenerateCurve)
{
    const QPointF dot[4] = {{7, 7}, {7, 7}, {7, 7}, {7, 7}};
    double t = -1;
    EXPECT_EQ(NearestPointOnCurve({20, 3}, dot, &t), QPointF(7, 7));
    // Every parameter gives the same point here, so this pins which one is answered.
    EXPECT_EQ(t, 0.0);
}

TEST(BezierCurve, NearestPointBeyondAStraightCurveIsItsEnd)
{
    const QPointF straight[4] = {{0, 0}, {10, 0}, {20, 0}, {30, 0}};
    double t = -1;
    EXPECT_EQ(NearestPointOnCurve({40, 5}, straight, &t), QPointF(30, 0));
    EXPECT_EQ(t, 1.0);
    QPointF w[6];
    // The distance polynomial of that case has no root in 0..1.
    for (int k = 0; k <= 5; ++k)
        w[k] = QPointF(k / 5.0, -1.0);
    double roots[kBezierMaxRoots];
    // All ordinates are -1, so the control polygon never crosses zero.
    EXPECT_EQ(FindRoots(w, 5, roots, 0), 0);
}

TEST(BezierCurve, NearestPointInsideTheCurve)
{
    double t = -1;
    const QPointF nearest = NearestPointOnCurve({50, 60}, kArc, &t);
    // The point lies on the arch's axis above its top, which is reached at 0.5.
    EXPECT_NEAR(t, 0.5, 1e-6);
    EXPECT_NEAR(nearest.x(), 50, 1e-4);
    EXPECT_NEAR(nearest.y(), 37.5, 1e-4);
}

TEST(BezierCurve, ParameterStaysInTheUnitRangeAndBeatsSampling)
{
    // The grid runs from -20 to 120 and from -30 to 80, so it passes the arch on all sides.
    for (int gx = -2; gx <= 12; ++gx) {
        for (int gy = -3; gy <= 8; ++gy) {
            const QPointF p(gx * 10.0, gy * 10.0);
            double t = -1;
            const QPointF nearest = NearestPointOnCurve(p, kArc, &t);
            ASSERT_GE(t, 0.0);
            ASSERT_LE(t, 1.0);
            const double found = std::hypot(nearest.x() - p.x(), nearest.y() - p.y());
            for (int s = 0; s <= 200; ++s) {
                const QPointF q = Bezier(kArc, 3, s / 200.0);
                EXPECT_LE(found, std::hypot(q.x() - p.x(), q.y() - p.y()) + 1e-3) << gx << "," << gy;
            }
        }
    }
}

TEST(BezierCurve, RootFinderEndsAtADoubleRoot)
{
    // (t - 1/3)^2 in Bezier form: two sign changes in every piece around the root.
    const QPointF w[3] = {{0, 1.0 / 9}, {0.5, -2.0 / 9}, {1, 4.0 / 9}};
    double roots[kBezierMaxRoots];
    const int count = FindRoots(w, 2, roots, 0);
    // A double root may be reported more than once, so only a lower bound holds for the count.
    ASSERT_GE(count, 1);
    EXPECT_NEAR(roots[0], 1.0 / 3, 1e-9);
}

TEST(BezierCurve, PointAtTheCentreOfCurvatureEnds)
{
    // Every point of this half circle-like arc is almost equally far: the search must
    // still end, with a parameter in range.
    const double k = 0.5522847498 * 100;
    const QPointF quarter[4] = {{100, 0}, {100, k}, {k, 100}, {0, 100}};
    double t = -1;
    NearestPointOnCurve({0, 0}, quarter, &t);
    EXPECT_GE(t, 0.0);
    EXPECT_LE(t, 1.0);
}

}  // namespace
