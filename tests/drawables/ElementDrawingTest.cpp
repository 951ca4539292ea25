/*
 * Draws elements into small images and checks single pixels, so the expectations depend on exact
 * coordinates and on antialiasing being off. A `GraphicsContext` built around a painter is what
 * elements draw into, and they take no painter as an argument; its device decides whether
 * selection outlines appear. The helpers make red shapes on a white ground, and `isRed` and
 * `redRuns` turn the result into facts that can be compared. Some tests look instead at arrow
 * geometry, effects, swatches or image representations.
 */
#include "FakeLayer.h"
#include "drawables/QLDrawableShape.h"
#include "drawables/support/FakeElementParts.h"
#include "platform/gui/GraphicsContext.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::Color;
using platform::DrawingDevice;
using Shape = QLDrawableShape;

constexpr QRgb kWhite = 0xFFFFFFFF;

// Draws an object's content into a white image, antialiasing off.
QImage drawn(const QLDrawableElement& element, QSize size = QSize(160, 100), DrawingDevice device = DrawingDevice::Image)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    platform::GraphicsContext context(painter, device);
    element.drawContentWithSelectedState(false);
    return image;
}

// The limits allow slight colour differences, but an even mix of red and white fails, because its
// green and blue are near 128.
bool isRed(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

// The fill is white like the ground, so a filled rectangle differs from an unfilled one only in
// its red band.
std::shared_ptr<Shape> rectangle(int strokeWidth, bool filled)
{
    auto shape = std::make_shared<Shape>();
    shape->initWithRect(QRectF(20, 20, 100, 60));
    shape->setStrokeColor(Color(1, 0, 0));
    shape->setStrokeWidth(strokeWidth);
    shape->setCanFillPath(filled);
    if (filled)
        shape->setFillColor(Color::whiteColor());
    return shape;
}

std::shared_ptr<Shape> line(int elementType, QPointF from, QPointF to, int strokeWidth)
{
    auto shape = Shape::drawableShapeWithPath(platform::BezierPath::line(from, to), Color(1, 0, 0), strokeWidth);
    shape->setElementType(elementType);
    return shape;
}

// The run lengths of red pixels along a row.
QList<int> redRuns(const QImage& image, int y)
{
    QList<int> runs;
    int run = 0;
    for (int x = 0; x < image.width(); ++x) {
        if (isRed(image, x, y)) {
            ++run;
        } else if (run > 0) {
            runs.append(run);
            run = 0;
        }
    }
    // A run that reaches the right edge has no following pixel to end it, so it is added here.
    if (run > 0)
        runs.append(run);
    return runs;
}

// The band lies wholly inside the rectangle from (20, 20) to (120, 80). It covers columns 20 to 23
// on the left and ends with row 79 at the bottom.
TEST(ElementDrawing, AnOutlinedRectangleShowsAFourPointBandInsideItsOutline)
{
    const QImage image = drawn(*rectangle(4, false));
    for (int x : {20, 23})
        EXPECT_TRUE(isRed(image, x, 50)) << x;
    for (int x : {19, 24, 70})
        EXPECT_FALSE(isRed(image, x, 50)) << x;
    EXPECT_TRUE(isRed(image, 70, 79));
    EXPECT_FALSE(isRed(image, 70, 80));
    EXPECT_FALSE(isRed(image, 70, 75));
}

// A band of 2.8 from x = 20 ends at 22.8. With antialiasing off, column 22 is painted because its
// centre, 22.5, lies inside, and column 23 is not.
TEST(ElementDrawing, AFilledRectangleShowsABandOf2Point8)
{
    const QImage image = drawn(*rectangle(4, true));
    for (int x : {20, 21, 22})
        EXPECT_TRUE(isRed(image, x, 50)) << x;
    for (int x : {19, 23, 70})
        EXPECT_FALSE(isRed(image, x, 50)) << x;
    EXPECT_EQ(image.pixel(70, 50), kWhite);
}

TEST(ElementDrawing, ShapesDrawIntoPdfAndPrintAsOnScreen)
{
    const auto shape = rectangle(4, false);
    const QImage screen = drawn(*shape, QSize(160, 100), DrawingDevice::Screen);
    EXPECT_EQ(drawn(*shape, QSize(160, 100), DrawingDevice::Pdf), screen);
    EXPECT_EQ(drawn(*shape, QSize(160, 100), DrawingDevice::Print), screen);
    const auto arrow = line(kQLElementTypeLineWithEndArrow, QPointF(10, 50), QPointF(140, 50), 2);
    EXPECT_EQ(drawn(*arrow, QSize(160, 100), DrawingDevice::Pdf), drawn(*arrow));
    EXPECT_TRUE(isRed(drawn(*arrow, QSize(160, 100), DrawingDevice::Print), 80, 50));
}

// The same call runs on two devices. The pixel on the left edge of the outline may change on the
// screen device and must stay white on the PDF one.
TEST(ElementDrawing, SelectionOutlinesDrawOnTheScreenOnly)
{
    platform::BezierPath outline = platform::BezierPath::rect(QRectF(10, 10, 50, 50));
    outline.setLineWidth(3);
    const auto shape = rectangle(1, false);
    for (DrawingDevice device : {DrawingDevice::Screen, DrawingDevice::Pdf}) {
        QImage image(80, 80, QImage::Format_ARGB32);
        image.fill(kWhite);
        QPainter painter(&image);
        platform::GraphicsContext context(painter, device);
        shape->drawSelectionPath(outline);
        EXPECT_EQ(image.pixel(10, 30) != kWhite, device == DrawingDevice::Screen);
    }
}

struct DashCase {
    int width;
    bool filled;
    QList<int> runs;
};

class DottedLineTest : public testing::TestWithParam<DashCase> {};

// The line runs from x = 0 to 24 at y = 10.5, through the middle of row 10. Width 1 gives dashes
// and gaps of 2, so six runs. Width 3 gives dashes and gaps of 6, so two runs. When filling is
// allowed the line is solid, one run of 24.
TEST_P(DottedLineTest, DashesAreTwiceTheWidthAndAtLeastTwo)
{
    const auto dotted = line(kQLElementTypeDottedLine, QPointF(0, 10.5), QPointF(24, 10.5), GetParam().width);
    dotted->setCanFillPath(GetParam().filled);
    EXPECT_EQ(redRuns(drawn(*dotted, QSize(40, 20)), 10), GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(Widths, DottedLineTest,
                         testing::Values(DashCase{1, false, {2, 2, 2, 2, 2, 2}}, DashCase{3, false, {6, 6}},
                                         DashCase{3, true, {24}}));

TEST(ElementDrawing, HighlighterStrokesAreHalfTransparentAndTakeTheGroupsOpacity)
{
    const auto stroke = line(kQLElementTypeFreehand, QPointF(0, 10.5), QPointF(30, 10.5), 4);
    stroke->setPenType(QStringLiteral("Highlighter"));
    // Each call draws onto a new transparent image, so the alpha read back is the stroke's own and
    // does not build up between calls.
    const auto alphaAt = [&stroke] {
        QImage image(40, 20, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        platform::GraphicsContext context(painter, DrawingDevice::Image);
        stroke->drawContent();
        return qAlpha(image.pixel(15, 10));
    };
    EXPECT_NEAR(alphaAt(), 128, 1);
    const auto group = std::make_shared<FakeGroup>();
    group->setOpacityValue(0.5);
    // The parent is passed as a plain pointer, and `group` keeps it alive for the drawing below.
    // The group's 0.5 multiplies the highlighter's own half, so 128 becomes 64.
    stroke->setParent(group.get());
    EXPECT_NEAR(alphaAt(), 64, 1);
}

TEST(ElementDrawing, StartArrowHasASideOfTwelveCentredOnTheStart)
{
    const auto arrow = line(kQLElementTypeLineWithStartArrow, QPointF(0, 0), QPointF(100, 0), 2);
    const auto head = arrow->getStartArrowPointsWithRespectToInitialPosition(false);
    EXPECT_NEAR(head[0].x(), 0, 1e-9);
    EXPECT_NEAR(head[2].x(), 0, 1e-9);
    EXPECT_NEAR(std::abs(head[0].y() - head[2].y()), 12, 1e-9);
    EXPECT_NEAR((head[0].y() + head[2].y()) / 2, 0, 1e-9);
    // The apex lies outside the line, about 0.866 of the side away.
    EXPECT_NEAR(head[1].x(), -12 * std::sin(1.0466666666666666), 1e-9);
    // The angle used for the apex is slightly less than a third of pi, so this side comes to about
    // 11.997 and not exactly 12. That is why the tolerance is wider here.
    EXPECT_NEAR(std::hypot(head[1].x() - head[0].x(), head[1].y() - head[0].y()), 12, 0.01);
    const auto end = arrow->getEndArrowPointsWithRespectToInitialPosition(false);
    EXPECT_GT(end[1].x(), 100);
}

TEST(ElementDrawing, AClearStrokeDrawsNoOutlineAndNoArrow)
{
    const auto arrow = line(kQLElementTypeLineWithStartArrow, QPointF(20, 50), QPointF(140, 50), 2);
    arrow->setStrokeColor(Color::clearColor());
    QImage blank(160, 100, QImage::Format_ARGB32);
    blank.fill(kWhite);
    // The arrow head takes the stroke colour, so a clear stroke must leave the image untouched,
    // head included.
    EXPECT_EQ(drawn(*arrow), blank);
    const auto shape = rectangle(4, false);
    shape->setStrokeColor(Color::clearColor());
    EXPECT_EQ(drawn(*shape), blank);
}

// Overrides only the flag, so the drawing code under test is still that of `QLDrawableShape`.
class AutoResizingText : public QLDrawableShape {
public:
    bool isAutoResizableText() const override { return true; }
};

TEST(ElementDrawing, AnAutoResizingTextBoxWithoutFillDrawsNoOutline)
{
    auto text = std::make_shared<AutoResizingText>();
    text->initWithRect(QRectF(20, 20, 100, 60));
    text->setStrokeColor(Color(1, 0, 0));
    QImage blank(160, 100, QImage::Format_ARGB32);
    blank.fill(kWhite);
    EXPECT_EQ(drawn(*text), blank);
}

TEST(ElementDrawing, AnEffectDrawsInPlaceOfTheContent)
{
    const auto shape = rectangle(4, false);
    auto effect = std::make_shared<testsupport::FakeEffect>();
    shape->setEffect(effect);
    QImage image(160, 100, QImage::Format_ARGB32);
    image.fill(kWhite);
    {
        QPainter painter(&image);
        platform::GraphicsContext context(painter, DrawingDevice::Image);
        shape->drawContentWithEffectAndSelectedState(false);
    }
    // The effect is asked for one frame, placed at the top left of the bounds, which include a
    // margin around the rectangle. The pixel at (20, 50) would be red if the shape had also drawn
    // its own outline.
    ASSERT_EQ(effect->framesAt.size(), 1);
    EXPECT_EQ(effect->framesAt.first(), shape->bounds().topLeft());
    EXPECT_FALSE(isRed(image, 20, 50));
}

TEST(ElementDrawing, SwatchesAndImageRepresentations)
{
    const auto shape = rectangle(4, false);
    // A swatch without an area gives a null image, even when only one side is zero.
    EXPECT_TRUE(shape->swatchImageWithSize(QSizeF(0, 10)).isNull());
    const QImage swatch = shape->swatchImageWithSize(QSizeF(64, 48));
    ASSERT_EQ(swatch.size(), QSize(64, 48));
    // The copy is scaled into the swatch: its outline shows, inside the image.
    int visible = 0;
    for (int y = 0; y < swatch.height(); ++y)
        for (int x = 0; x < swatch.width(); ++x)
            visible += qAlpha(swatch.pixel(x, y)) > 0 ? 1 : 0;
    EXPECT_GT(visible, 50);
    // The rectangle has no fill, so the middle of the swatch stays transparent while the outline
    // gives the visible pixels counted above.
    EXPECT_EQ(qAlpha(swatch.pixel(32, 24)), 0);

    const QImage picture = shape->imageRepresentation();
    const QRectF b = shape->bounds();
    EXPECT_EQ(picture.size(), QSize(int(std::ceil(b.width())), int(std::ceil(b.height()))));
    // Subtracting the origin of the bounds turns page coordinates into picture coordinates. The
    // extra 1 moves the point inside the band, away from its edge.
    EXPECT_TRUE(isRed(picture, int(20 - b.x()) + 1, int(50 - b.y())));
}

// No `GraphicsContext` exists here, so the calls have nothing to draw into and must simply return.
// Reaching the end is the whole check.
TEST(ElementDrawing, NothingIsDrawnWithoutAContext)
{
    const auto shape = rectangle(4, true);
    shape->drawContent();
    shape->drawContentWithSelectedState(true);
    SUCCEED();
}

}  // namespace
