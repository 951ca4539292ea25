/*
 * Checks that colours compare exactly and that components are clamped on the way to QColor.
 */
#include "platform/gui/Color.h"

#include <QColor>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::Color;

TEST(PlatformColor, EqualityIsExact)
{
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 1.0f), Color(0.2f, 0.4f, 0.6f));
    // nextafter gives the very next float, so even the smallest possible difference counts.
    EXPECT_NE(Color(0.2f, 0.4f, 0.6f), Color(std::nextafter(0.2f, 1.0f), 0.4f, 0.6f));
    EXPECT_NE(Color::whiteColor(), Color(1, 1, 1, 0));
    EXPECT_EQ(Color::greyColor(1.0f), Color::whiteColor());
}

TEST(PlatformColor, ConvertsToQColorAtThePainter)
{
    EXPECT_EQ(Color(1, 0, 0, 0.5f).toQColor(), QColor::fromRgbF(1, 0, 0, 0.5f));
    // Out of range components are clamped: 2 becomes 1 and -1 becomes 0.
    EXPECT_EQ(Color(2, -1, 0, 1).toQColor(), QColor::fromRgbF(1, 0, 0, 1));
    EXPECT_EQ(Color::fromQColor(QColor(Qt::blue)), Color::blueColor());
}

}  // namespace
