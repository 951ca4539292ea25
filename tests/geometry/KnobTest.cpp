/*
 * Checks the size, placement and drawing of control knobs. The drawing tests share a fixture with
 * a 40 x 40 white image: each opens a painter on an image, wraps it in a graphics context, draws,
 * lets both go out of scope and then probes single pixels. The probes sit just inside and just
 * outside the expected edges, so a knob that is shifted or wrongly scaled turns one of them over.
 */
#include "geometry/QLKnob.h"
#include "platform/gui/GraphicsContext.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

struct ScaleCase {
    double scale;
    double side;
};

class KnobSizeForScaleTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(KnobSizeForScaleTest, FollowsTheZoomByAThird)
{
    QLKnob knobs;
    knobs.setControlKnobSizeForViewScale(GetParam().scale);
    EXPECT_NEAR(knobs.controlKnobSize().width(), GetParam().side, 0.005);
    EXPECT_NEAR(knobs.controlKnobSize().height(), GetParam().side, 0.005);
}

// The expected sides fit 24 / (1 + 0.33 * (scale - 1)): at scale 2 that is 24 / 1.33 = 18.045, at
// 0.5 it is 24 / 0.835 = 28.743.
INSTANTIATE_TEST_SUITE_P(Zooms, KnobSizeForScaleTest,
                         testing::Values(ScaleCase{1.0, 24.0}, ScaleCase{2.0, 18.045}, ScaleCase{0.5, 28.743}));

// Draws into a white image through the current graphics context.
class KnobDrawing : public testing::Test {
protected:
    QImage image = [] {
        QImage white(40, 40, QImage::Format_ARGB32);
        white.fill(Qt::white);
        return white;
    }();
    bool isWhite(int x, int y) const { return image.pixelColor(x, y) == QColor(Qt::white); }
};

TEST_F(KnobDrawing, KnobRectsAreCentredOnThePoint)
{
    EXPECT_EQ(QLKnob().controlKnobRectAtPoint(QPointF(100, 100)), QRectF(88, 88, 24, 24));
    EXPECT_EQ(QLKnob::standardKnobRectAtPoint(QPointF(12, 12)), QRectF(0, 0, 24, 24));
}

TEST_F(KnobDrawing, HotspotFramesASixPointSquareInEveryState)
{
    {
        // The inner block ends the context first and then the painter, so painting is finished
        // before the pixels are read.
        QPainter painter(&image);
        platform::GraphicsContext context(painter, platform::DrawingDevice::Image);
        QLKnob().drawHotspotKnobAtPoint(QPointF(10, 10), 3);
    }
    // Six points centred on 10 span 7 to 13, so pixels 7 and 12 are the outermost ones covered,
    // while 6 and 13 lie outside.
    EXPECT_FALSE(isWhite(7, 7));
    EXPECT_FALSE(isWhite(12, 10));
    EXPECT_TRUE(isWhite(10, 10));
    EXPECT_TRUE(isWhite(13, 13));
    EXPECT_TRUE(isWhite(6, 6));
}

TEST_F(KnobDrawing, AHollowSquareKnobIsWhiteInsideWithAColouredFrame)
{
    {
        QPainter painter(&image);
        platform::GraphicsContext context(painter, platform::DrawingDevice::Image);
        QLKnob().drawControlKnobAtPoint(QPointF(20, 20), QLKnob::kHollow | QLKnob::kSquare, QImage());
    }
    EXPECT_TRUE(isWhite(20, 20));
    // The standard side of 24 puts the left edge at 20 - 12 = 8.
    const QColor edge = image.pixelColor(8, 20);
    EXPECT_LT(edge.red(), 200);
    EXPECT_GT(edge.blue(), edge.red());
    EXPECT_TRUE(isWhite(4, 20));
}

TEST_F(KnobDrawing, APlainKnobWithoutAnImageDrawsNothing)
{
    EXPECT_TRUE(QLKnob().controlKnobImageWithImage(QImage()).isNull());
    {
        QPainter painter(&image);
        platform::GraphicsContext context(painter, platform::DrawingDevice::Image);
        QLKnob().drawControlKnobAtPoint(QPointF(20, 20), 1, QImage(), 1.0);
    }
    QImage white(40, 40, QImage::Format_ARGB32);
    white.fill(Qt::white);
    EXPECT_EQ(image, white);
}

TEST_F(KnobDrawing, TheKnobImageIsABundleResourceAtTheStandardSize)
{
    const QImage knob = QLKnob::controlKnobImage();
    ASSERT_FALSE(knob.isNull());
    EXPECT_EQ(knob.size(), QSize(24, 24));
    QLKnob small;
    small.setControlKnobSize(QSizeF(12, 12));
    EXPECT_EQ(small.controlKnobImageWithImage(knob).size(), QSize(12, 12));
}

TEST_F(KnobDrawing, AtZoomTwoTheImageKeepsItsScreenSize)
{
    {
        QPainter painter(&image);
        painter.scale(2, 2);
        platform::GraphicsContext context(painter, platform::DrawingDevice::Screen);
        // The painter's scale takes (10, 10) to pixel (20, 20). Passing the zoom of 2.0 halves the
        // drawn size to 12 units, which is 24 pixels from 8 to 32; without it the image would
        // cover 48 pixels and colour both outer probes.
        QLKnob().drawControlKnobAtPoint(QPointF(10, 10), 1, QLKnob::controlKnobImage(), 2.0);
    }
    // 24 screen pixels centred on (20, 20).
    EXPECT_TRUE(isWhite(6, 20));
    EXPECT_TRUE(isWhite(34, 20));
    EXPECT_FALSE(isWhite(20, 20));
}

TEST_F(KnobDrawing, PartcodeLabelsWriteTheNumber)
{
    QImage one(60, 30, QImage::Format_ARGB32);
    QImage twelve(60, 30, QImage::Format_ARGB32);
    for (QImage* target : {&one, &twelve}) {
        target->fill(Qt::blue);
        QPainter painter(target);
        platform::GraphicsContext context(painter, platform::DrawingDevice::Image);
        QLKnob().drawPartcode(target == &one ? 1 : 12, QPointF(5, 5), 12);
    }
    // The white label is wider for two digits.
    const auto labelWidth = [](const QImage& label) {
        // Counts the columns of pixel row 8 that are no longer blue; that row crosses the label
        // drawn at y = 5.
        int width = 0;
        for (int x = 0; x < label.width(); ++x)
            width += label.pixelColor(x, 8) != QColor(Qt::blue) ? 1 : 0;
        return width;
    };
    EXPECT_GT(labelWidth(twelve), labelWidth(one));
}

}  // namespace
