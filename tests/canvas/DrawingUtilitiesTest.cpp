/*
 * Compares the drawing utilities with results worked out by hand or by a slower method. Fitted
 * rectangles are checked against fixed numbers. Font sizes are checked against sizeBySize, which
 * measures the text at each size in turn until it overflows.
 */
#include "canvas/QLDrawingUtilities.h"

#include <QFont>
#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

// Size by size from 1 until the text no longer fits.
double sizeBySize(QSizeF area, const QString& string, const QString& fontName, bool heightOnly)
{
    if (area.width() == 0 && area.height() == 0)
        return 0;
    for (int size = 1; size <= QLDrawingUtilities::kLargestFontSize; ++size) {
        QFont font(fontName);
        // Pixel sizes keep the measurement in the same unit as the area, whatever the screen's
        // resolution.
        font.setPixelSize(size);
        // With no flags set, Qt breaks the text at newlines, so "two\nlines" is measured as two
        // lines high.
        const QSizeF used = QFontMetricsF(font).size(0, string);
        // The last size that fitted is the answer; if even size 1 is too large, that gives 0.
        if ((!heightOnly && used.width() > area.width()) || used.height() > area.height())
            return size - 1;
    }
    return QLDrawingUtilities::kLargestFontSize;
}

}  // namespace

TEST(DrawingUtilities, AspectFitCentresTheLargestRectangleOfTheRatio)
{
    // The scale is the smaller of 100 / 200 and 100 / 100, so 0.5 gives 100 by 50, and (100 - 50)
    // / 2 puts the top at 25.
    EXPECT_EQ(QLDrawingUtilities::aspectFitRect({200, 100}, {0, 0, 100, 100}), QRectF(0, 25, 100, 50));
    // Here the height limits: 50 by 100, with the left edge at 10 + (100 - 50) / 2 = 35.
    EXPECT_EQ(QLDrawingUtilities::aspectFitRect({100, 200}, {10, 0, 100, 100}), QRectF(35, 0, 50, 100));
    EXPECT_EQ(QLDrawingUtilities::aspectFitRect({30, 30}, {5, 5, 60, 60}), QRectF(5, 5, 60, 60));
    // A size without a ratio fits as nothing at the centre.
    EXPECT_EQ(QLDrawingUtilities::aspectFitRect({0, 30}, {0, 0, 60, 60}), QRectF(30, 30, 0, 0));
    EXPECT_EQ(QLDrawingUtilities::aspectFitRect({30, 30}, {0, 0, 60, 0}), QRectF(30, 0, 0, 0));
}

TEST(DrawingUtilities, FontSizeIsTheLargestThatFitsSizeBySize)
{
    const struct {
        QSizeF area;
        QString string;
    } cases[] = {{{120, 60}, "Card"}, {{300, 40}, "Place value"}, {{50, 200}, "7"}, {{90, 90}, "two\nlines"},
                 {{1, 1}, "wide text"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.string.toStdString());
        EXPECT_EQ(QLDrawingUtilities::fontSizeForAreaSize(c.area, c.string, "Arial"),
                  sizeBySize(c.area, c.string, "Arial", false));
        EXPECT_EQ(QLDrawingUtilities::fontSizeForHeight(c.area, c.string, "Arial"),
                  sizeBySize(c.area, c.string, "Arial", true));
    }
    // Rules out that both methods agree merely by answering tiny sizes.
    EXPECT_GT(QLDrawingUtilities::fontSizeForAreaSize({120, 60}, "Card", "Arial"), 10);
    EXPECT_EQ(QLDrawingUtilities::fontSizeForAreaSize({1e6, 1e6}, "x", "Arial"), QLDrawingUtilities::kLargestFontSize);
}

TEST(DrawingUtilities, NothingFitsAZeroAreaOrATooSmallOne)
{
    EXPECT_EQ(QLDrawingUtilities::fontSizeForAreaSize({0, 0}, "x", "Arial"), 0);
    EXPECT_EQ(QLDrawingUtilities::fontSizeForHeight({0, 0}, "x", "Arial"), 0);
    EXPECT_EQ(QLDrawingUtilities::fontSizeForAreaSize({1, 1}, "wide text", "Arial"), 0);
}
