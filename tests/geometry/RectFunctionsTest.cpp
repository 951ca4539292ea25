/*
 * Checks how rectangles are built, normalized, centred and scaled to fit. The scaling cases run
 * through one parameterized test, where each case holds a size, the rectangle to fit it in and the
 * result.
 */
#include "geometry/RectFunctions.h"

#include <gtest/gtest.h>

namespace {

TEST(RectFunctions, RectFromTwoPointsIgnoresCornerOrder)
{
    const QRectF expected(10, 20, 30, 40);
    EXPECT_EQ(NSRectFromTwoPoints({10, 20}, {40, 60}), expected);
    EXPECT_EQ(NSRectFromTwoPoints({40, 60}, {10, 20}), expected);
    EXPECT_EQ(NSRectFromTwoPoints({10, 60}, {40, 20}), expected);
    // Equal points give a rectangle of no size at that point.
    EXPECT_EQ(NSRectFromTwoPoints({5, 7}, {5, 7}), QRectF(5, 7, 0, 0));
}

TEST(RectFunctions, NormalizedRectFlipsNegativeExtents)
{
    // The left edge becomes 50 - 10 = 40 and the width 10, so the same area is covered.
    EXPECT_EQ(NormalizedRect(QRectF(50, 0, -10, 5)), QRectF(40, 0, 10, 5));
    EXPECT_EQ(NormalizedRect(QRectF(0, 50, 5, -20)), QRectF(0, 30, 5, 20));
    EXPECT_EQ(NormalizedRect(QRectF(1, 2, 3, 4)), QRectF(1, 2, 3, 4));
    EXPECT_EQ(NormalizedRect(QRectF(1, 2, 0, 0)), QRectF(1, 2, 0, 0));
}

TEST(RectFunctions, Centring)
{
    EXPECT_EQ(CentreRectOnPoint(QRectF(0, 0, 10, 20), {50, 50}), QRectF(45, 40, 10, 20));
    // The outer centre is (125, 120); taking off half of 10 by 20 gives (120, 110).
    EXPECT_EQ(CentreRectInRect(QRectF(0, 0, 10, 20), QRectF(100, 100, 50, 40)), QRectF(120, 110, 10, 20));
}

struct ScaledCase {
    QSizeF size;
    QRectF fit;
    QRectF expected;
};

class ScaledRectForSizeTest : public testing::TestWithParam<ScaledCase> {};

TEST_P(ScaledRectForSizeTest, FitsAndCentres)
{
    EXPECT_EQ(ScaledRectForSize(GetParam().size, GetParam().fit), GetParam().expected);
}

// In the first case the width ratio 100 / 200 = 0.5 is the smaller, so the size becomes 100 by 50;
// the 50 left over in height is split evenly, giving y = 25.
INSTANTIATE_TEST_SUITE_P(Cases, ScaledRectForSizeTest,
                         testing::Values(ScaledCase{{200, 100}, {0, 0, 100, 100}, {0, 25, 100, 50}},
                                         ScaledCase{{100, 200}, {0, 0, 100, 100}, {25, 0, 50, 100}},
                                         // Equal ratios take the width branch.
                                         ScaledCase{{50, 50}, {10, 10, 100, 100}, {10, 10, 100, 100}},
                                         // Scaled up as well as down.
                                         ScaledCase{{10, 5}, {0, 0, 100, 100}, {0, 25, 100, 50}},
                                         ScaledCase{{1024, 768}, {0, 0, 64, 48}, {0, 0, 64, 48}}));

}  // namespace
