/*
 * Tests the page dots: the layout for a given count and size, the dot an index picks, and the
 * painted colours.
 */
#include "toolbars/QLDotView.h"

#include <gtest/gtest.h>

namespace {

TEST(DotView, FiveDotsInAHundredPointsStartAt36AndAHalfEvery10AndAHalf)
{
    const QList<QPointF> centres = QLDotView::dotCentres(5, QSizeF(100, 20));
    ASSERT_EQ(centres.size(), 5);
    for (int dot = 0; dot < 5; ++dot)
        EXPECT_DOUBLE_EQ(centres[dot].x(), 36.5 + 10.5 * dot);
    EXPECT_DOUBLE_EQ(centres[0].y(), 10);
}

TEST(DotView, AnIndexPicksTheDotOfItsPageOfSeven)
{
    QLDotView dots;
    // Index 0 has dot 0 to itself; after it, seven indexes share a dot, so 7 still gives 1 and 8
    // gives 2.
    const std::pair<int, int> rows[] = {{0, 0}, {1, 1}, {7, 1}, {8, 2}, {14, 2}, {15, 3}};
    for (const auto& [index, dot] : rows) {
        dots.setIndex(index);
        EXPECT_EQ(dots.activeIndex(), dot) << index;
    }
}

TEST(DotView, TheActiveDotIsWhiteTheOthersBlack)
{
    QLDotView dots;
    dots.resize(100, 20);
    dots.setCount(5);
    dots.setIndex(8);
    const QImage image = dots.grab().toImage();
    // Index 8 picks dot 2, centred at x = 57.5.
    EXPECT_EQ(image.pixelColor(qRound(36.5 + 2 * 10.5), 10), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(qRound(36.5), 10), QColor(Qt::black));
}

}  // namespace
