/*
 * Checks the flip between top-left and bottom-left coordinates, and that the main screen's visible
 * part lies within its frame.
 */
#include "platform/gui/Screen.h"

#include <gtest/gtest.h>

namespace {

const platform::Screen kScreen(QRectF(0, 0, 1440, 900), QRectF(0, 22, 1440, 878));

TEST(Screen, ConvertsToAndFromBottomLeftCoordinates)
{
    // On a screen 900 high, the bottom edge at 100 + 300 = 400 is 500 above the screen's bottom.
    // The height itself is unchanged.
    EXPECT_EQ(kScreen.toBottomLeft(QRectF(10, 100, 200, 300)), QRectF(10, 500, 200, 300));
    EXPECT_EQ(kScreen.fromBottomLeft(QRectF(10, 500, 200, 300)), QRectF(10, 100, 200, 300));
    // With no height, y is simply 900 - 800 = 100.
    EXPECT_EQ(kScreen.fromBottomLeft(QRectF(10, 800, 200, 0)), QRectF(10, 100, 200, 0));
}

TEST(Screen, TheConversionIsItsOwnInverse)
{
    // The frame starts at y 900, so the round trip must hold for a screen away from the origin
    // too.
    const platform::Screen offset(QRectF(0, 900, 800, 600), QRectF(0, 900, 800, 600));
    EXPECT_EQ(offset.fromBottomLeft(offset.toBottomLeft(QRectF(5, 950, 30, 40))), QRectF(5, 950, 30, 40));
}

TEST(Screen, TheMainScreenHasAnArea)
{
    const platform::Screen main = platform::Screen::main();
    EXPECT_FALSE(main.frame().isEmpty());
    EXPECT_TRUE(main.frame().contains(main.visibleFrame()));
}

}  // namespace
