/*
 * Checks shadows by drawing a black square over a red shadow and reading pixels back from a small
 * image. A user-space shadow is first turned into device pixels by deviceShadow, then drawn
 * beneath the shape by drawWithShadow. Further tests take the steps apart: the rectangle a blurred
 * mask needs, the blur itself, the tinting, and the saving of the shadow with the graphics state.
 * Throughout, a blur of radius r may reach 2r pixels from an edge.
 */
#include "platform/gui/GraphicsContext.h"
#include "platform/gui/MaskBlur.h"
#include "platform/gui/Shadow.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <gtest/gtest.h>

namespace {

using platform::Color;
using platform::DeviceShadow;
using platform::Shadow;

const Color kShadowColour(1, 0, 0, 1);

// A clear 100 x 100 image with a black square of side `side` at (origin, origin) in the
// painter's space, over the shadow set up by `transform`.
QImage squareWithShadow(const Shadow& shadow, const QTransform& transform, double origin = 20, double side = 20)
{
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it must be cleared before pixels are compared.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setTransform(transform);
    const QRectF square(origin, origin, side, side);
    // The shadow is converted with the painter's own transform, while the square stays in user
    // space and is transformed when painted.
    platform::drawWithShadow(painter, platform::deviceShadow(shadow, painter.deviceTransform()), square,
                             [&](QPainter& p) { p.fillRect(square, Qt::black); });
    return image;
}

int alphaAt(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y));
}

// Along row y, leaving the shadow's right edge at x = edge: full `reach` pixels inside,
// never rising, clear `reach` pixels outside.
void expectSoftRightEdge(const QImage& image, int y, int edge, int reach)
{
    // With edge 50 and reach 8, x 41 is full and x 58 is clear. The pixels between may not rise,
    // and x 49, just inside the edge, must be partly covered.
    EXPECT_EQ(alphaAt(image, edge - reach - 1, y), 255);
    EXPECT_EQ(alphaAt(image, edge + reach, y), 0);
    for (int x = edge - reach; x < edge + reach; ++x)
        EXPECT_LE(alphaAt(image, x + 1, y), alphaAt(image, x, y)) << "at x " << x;
    EXPECT_GT(alphaAt(image, edge - 1, y), 0);
    EXPECT_LT(alphaAt(image, edge - 1, y), 255);
}

TEST(Shadow, WithoutBlurIsAHardCopyAtTheOffset)
{
    const QImage image = squareWithShadow({QPointF(10, 10), 0, kShadowColour}, QTransform());
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            const bool square = x >= 20 && x < 40 && y >= 20 && y < 40;
            const bool shadow = x >= 30 && x < 50 && y >= 30 && y < 50;
            // The square is tested first because it is painted over the shadow: where they
            // overlap, at 30..39, black wins.
            const QRgb expected = square ? qRgba(0, 0, 0, 255) : shadow ? qRgba(255, 0, 0, 255) : 0;
            // ASSERT stops at the first wrong pixel instead of reporting up to 10,000 of them.
            ASSERT_EQ(image.pixel(x, y), expected) << "at " << x << ", " << y;
        }
    }
}

TEST(Shadow, BlurSoftensTheEdgeWithinTwiceTheRadius)
{
    const QImage image = squareWithShadow({QPointF(10, 10), 4, kShadowColour}, QTransform());
    // The shadow covers 30..50 both ways. Row 40 lies just below the square and ten pixels from
    // the shadow's top and bottom, beyond the reach of 8, so only the side edges affect it.
    expectSoftRightEdge(image, 40, 50, 8);
    EXPECT_EQ(image.pixel(30, 30), qRgba(0, 0, 0, 255));
}

TEST(Shadow, ScaledPainterDoublesOffsetAndBlur)
{
    const QImage image = squareWithShadow({QPointF(10, 10), 2, kShadowColour}, QTransform::fromScale(2, 2), 10, 10);
    // The square covers device 20..40, its shadow 40..60 with a reach of 8 pixels.
    expectSoftRightEdge(image, 50, 60, 8);
    // The shadow's left edge at 40 less the reach of 8 is 32, so pixel 31 is the last one that
    // must stay clear.
    EXPECT_EQ(alphaAt(image, 31, 50), 0);
}

TEST(Shadow, RotatedPainterTurnsTheOffsetAndKeepsTheBlur)
{
    // This maps user (x, y) to device (100 - y, x); the shift by 100 keeps the turned square
    // inside the image.
    const QTransform turn = QTransform().translate(100, 0).rotate(90);
    const DeviceShadow shadow = platform::deviceShadow({QPointF(10, 0), 4, kShadowColour}, turn);
    // An offset is a direction, so (10, 0) turns into (0, 10) and the shift by 100 does not enter
    // into it.
    EXPECT_NEAR(shadow.offset.x(), 0, 1e-9);
    EXPECT_NEAR(shadow.offset.y(), 10, 1e-9);
    EXPECT_DOUBLE_EQ(shadow.blurRadius, 4);
    const QImage image = squareWithShadow({QPointF(10, 0), 0, kShadowColour}, turn);
    // User (20..40, 20..40) lands on device x 60..80, y 20..40; the shadow ten pixels lower.
    EXPECT_EQ(image.pixel(70, 45), qRgba(255, 0, 0, 255));
    // A shadow whose offset had not turned would cover device x 70..90 and colour this pixel.
    EXPECT_EQ(image.pixel(85, 30), 0u);
    // At 45 degrees each scale and shear element is about 0.707 in size, so a radius taken from
    // just one would come out near 2.1 instead of 3.
    const double turned45 = platform::deviceShadow({QPointF(), 3, kShadowColour}, QTransform().rotate(45)).blurRadius;
    EXPECT_NEAR(turned45, 3, 1e-9);
}

// One input for shadowMaskRect, with the offset (10, 10) and the 100 x 100 target fixed by the
// test.
struct MaskRectCase {
    QRectF bounds;
    double blur;
    QRect expected;
};

class ShadowMaskRect : public ::testing::TestWithParam<MaskRectCase> {};

TEST_P(ShadowMaskRect, StaysWithinTheTarget)
{
    const MaskRectCase& c = GetParam();
    EXPECT_EQ(platform::shadowMaskRect(c.bounds, {QPointF(10, 10), c.blur, kShadowColour}, QRect(0, 0, 100, 100)),
              c.expected);
}

// First case: 20 + 10 - 8 = 22, and 20 + 2 * 8 = 36 wide. The third starts at 82 and is cut to 18
// by the target's edge. The second lies wholly outside and gives a null rectangle. In the last,
// the unclipped width of about 4e9 does not fit in an int, yet the result must be the whole
// target.
INSTANTIATE_TEST_SUITE_P(Cases, ShadowMaskRect,
                         ::testing::Values(MaskRectCase{QRectF(20, 20, 20, 20), 4, QRect(22, 22, 36, 36)},
                                           MaskRectCase{QRectF(200, 200, 20, 20), 4, QRect()},
                                           MaskRectCase{QRectF(80, 80, 20, 20), 4, QRect(82, 82, 18, 18)},
                                           MaskRectCase{QRectF(20, 20, 20, 20), 1e9, QRect(0, 0, 100, 100)}));

TEST(Shadow, ShadowBesideTheClipLeavesTheImageClear)
{
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The shadow starts at 60 + 10 - 8 = 62, right of the clip's edge at 50, so neither it nor the
    // square may leave a trace.
    painter.setClipRect(QRect(0, 0, 50, 100));
    const QRectF square(60, 20, 20, 20);
    platform::drawWithShadow(painter, {QPointF(10, 10), 4, kShadowColour}, square,
                             [&](QPainter& p) { p.fillRect(square, Qt::black); });
    painter.end();
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(image.pixel(x, y), 0u);
}

TEST(MaskBlur, KeepsTheMaskForNoRadiusAndSpreadsACentrePoint)
{
    QImage mask(41, 41, QImage::Format_Alpha8);
    mask.fill(0);
    mask.scanLine(20)[20] = 255;
    // QImage copies share their pixels until one is written, so the blur of the mask below does
    // not alter this one.
    QImage unchanged = mask;
    platform::blurMask(unchanged, 0);
    EXPECT_EQ(unchanged, mask);
    platform::blurMask(mask, 6);
    EXPECT_GT(mask.constScanLine(20)[20], mask.constScanLine(20)[24]);
    // Radius 6 reaches less than 12 pixels along the row, while the next check shows that the blur
    // also spreads down the columns.
    EXPECT_EQ(mask.constScanLine(20)[20 + 12], 0);
    EXPECT_GT(mask.constScanLine(24)[20], 0);
}

TEST(MaskBlur, TintTakesTheColourTimesTheMask)
{
    // Both mask pixels are set by hand, one full and one empty, because the new image is
    // uninitialised.
    QImage mask(2, 1, QImage::Format_Alpha8);
    mask.scanLine(0)[0] = 255;
    mask.scanLine(0)[1] = 0;
    const QImage tinted = platform::tintedMask(mask, QColor(0, 0, 255, 128));
    EXPECT_EQ(qAlpha(tinted.pixel(0, 0)), 128);
    // Premultiplied: the blue is scaled by the alpha.
    EXPECT_EQ(qBlue(tinted.pixel(0, 0)), 128);
    EXPECT_EQ(qAlpha(tinted.pixel(1, 0)), 0);
}

TEST(GraphicsContextShadow, StateSaverRestoresTheShadow)
{
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    platform::GraphicsContext context(painter, platform::DrawingDevice::Image);
    EXPECT_FALSE(platform::GraphicsContext::currentShadow());
    {
        // The saver restores the state when this block ends, which is why the shadow is set inside
        // it.
        platform::GraphicsStateSaver saver;
        platform::GraphicsContext::setShadow(DeviceShadow{QPointF(1, 2), 3, kShadowColour});
        // ASSERT guards the dereference on the next line.
        ASSERT_TRUE(platform::GraphicsContext::currentShadow());
        EXPECT_EQ(platform::GraphicsContext::currentShadow()->offset, QPointF(1, 2));
    }
    EXPECT_FALSE(platform::GraphicsContext::currentShadow());
}

}  // namespace
