/*
 * Checks what a page puts into images, PDFs and screen drawings, and what it leaves out. A table
 * of sizes tests how a background image is placed. Layers that count their draws then test
 * skipping, rendering quality and the current view without a look at pixels. The last tests put a
 * box, a line and a hidden box on a 400 by 300 page and probe the same few points in its images,
 * its PDF and its thumbnail recording. Where a test calls a draw method itself, no painter is
 * passed, so a GraphicsContext wrapped around the painter has to be alive during the call.
 */
#include "CanvasFakes.h"
#include "canvas/QLPageThumbnail.h"
#include "drawables/QLDrawableShape.h"
#include "geometry/QLKnob.h"
#include "platform/gui/GraphicsContext.h"
#include "support/TempDir.h"

#include <QImage>
#include <QPainter>
#include <QPdfDocument>

#include <thread>

#include <gtest/gtest.h>

namespace {

using platform::Color;
using platform::DrawingDevice;

// One row of the placement table. The expected rectangles show position as a cell of a three by
// three grid counted row by row from the top left: 0 is the top left, 4 the centre, 5 the right
// edge's middle and 8 the bottom right.
struct DisplayCase {
    QSizeF image;
    int option;
    int position;
    QRectF expected;
};

class DisplayRectTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayRectTest, OnAThousandByFiveHundredPage)
{
    const DisplayCase& c = GetParam();
    EXPECT_EQ(QLCanvasDrawing::displayRectWithPageSize(QSizeF(1000, 500), c.image, c.option, c.position), c.expected);
}

// Option 0 keeps the image's own size, 1 stretches it to the page, 2 fits it inside and 3 covers
// the page. For a 100 by 100 image, option 2 scales by the smaller of 10 and 5, giving 500 by 500
// and a centred x of (1000 - 500) / 2 = 250. Option 3 takes the larger, giving 1000 by 1000 and a
// centred y of (500 - 1000) / 2 = -250. The last row has an image of no width, which must give an
// empty rectangle.
INSTANTIATE_TEST_SUITE_P(
    OptionsAndPositions, DisplayRectTest,
    testing::Values(DisplayCase{{200, 100}, 2, 4, {0, 0, 1000, 500}}, DisplayCase{{100, 100}, 2, 4, {250, 0, 500, 500}},
                    DisplayCase{{100, 100}, 2, 2, {500, 0, 500, 500}}, DisplayCase{{100, 100}, 3, 4, {0, -250, 1000, 1000}},
                    DisplayCase{{100, 100}, 3, 0, {0, 0, 1000, 1000}}, DisplayCase{{100, 200}, 3, 8, {0, -1500, 1000, 2000}},
                    DisplayCase{{4000, 1000}, 3, 5, {-1000, 0, 2000, 500}}, DisplayCase{{100, 100}, 0, 8, {900, 400, 100, 100}},
                    DisplayCase{{100, 100}, 0, 4, {450, 200, 100, 100}}, DisplayCase{{100, 100}, 1, 8, {0, 0, 1000, 500}},
                    // Unknown options draw nothing; unknown positions are not placed.
                    DisplayCase{{100, 100}, 4, 4, {}}, DisplayCase{{100, 100}, -1, 4, {}},
                    DisplayCase{{100, 100}, 0, 9, {0, 0, 100, 100}}, DisplayCase{{100, 100}, 0, -3, {0, 0, 100, 100}},
                    DisplayCase{{0, 100}, 2, 4, {}}));

// A layer that records what the page asks it to draw.
class RecordingLayer : public QLDrawingLayer {
public:
    int draws = 0;
    bool opaque = false;
    bool printable = true;
    QLDrawingView* seenView = nullptr;
    QRectF selected;

    void drawRect(const QRectF&) override
    {
        ++draws;
        // The view has to be read during the draw, because the page has dropped it again by the
        // time drawRectInView returns.
        seenView = drawing()->currentlyRenderingView();
    }
    bool isOpaque() const override { return opaque; }
    bool shouldDrawToPrinter() const override { return printable; }
    QRectF selectionBounds() const override { return selected; }
};

class PageRendering : public testing::Test {
protected:
    // Draws the page once into a throwaway image. The image is not filled first and its pixels are
    // not looked at, so tests that use this judge by the layers' records and the page's state. The
    // context is declared after the painter and is therefore destroyed before it.
    void draw(const QRectF& rect, DrawingDevice device = DrawingDevice::Screen, QLDrawingView* view = nullptr)
    {
        QImage image(1024, 768, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        platform::GraphicsContext context(painter, device);
        page->drawRectInView(rect, view);
    }

    std::shared_ptr<QLCanvasDrawing> page = QLCanvasDrawing::create(QSizeF(1024, 768));
};

TEST_F(PageRendering, LayersBelowTheTopmostOpaqueOneAreSkipped)
{
    auto bottom = page->addNewLayer<RecordingLayer>();
    auto middle = page->addNewLayer<RecordingLayer>();
    auto top = page->addNewLayer<RecordingLayer>();
    // With no opaque layer the answer is 0, the bottom layer, so drawing starts there and nothing
    // is skipped. It is the same answer as for an opaque bottom layer.
    EXPECT_EQ(page->indexOfHighestOpaqueLayer(), 0);
    middle->opaque = true;
    EXPECT_EQ(page->indexOfHighestOpaqueLayer(), 1);
    FakeView view;
    draw(QRectF(0, 0, 100, 100), DrawingDevice::Screen, &view);
    EXPECT_EQ(bottom->draws, 0);
    EXPECT_EQ(middle->draws, 1);
    EXPECT_EQ(top->draws, 1);
    EXPECT_EQ(top->seenView, &view);
    EXPECT_EQ(page->currentlyRenderingView(), nullptr);
}

TEST_F(PageRendering, HiddenLayersAndLayersThatDoNotPrint)
{
    auto hidden = page->addNewLayer<RecordingLayer>();
    auto screenOnly = page->addNewLayer<RecordingLayer>();
    hidden->setVisible(false);
    screenOnly->printable = false;
    draw(QRectF(0, 0, 10, 10), DrawingDevice::Screen);
    EXPECT_EQ(hidden->draws, 0);
    EXPECT_EQ(screenOnly->draws, 1);
    // Print and Pdf both count as printing here. The counter stays at the 1 left by the screen
    // draw, which shows that neither device reached the layer.
    draw(QRectF(0, 0, 10, 10), DrawingDevice::Print);
    draw(QRectF(0, 0, 10, 10), DrawingDevice::Pdf);
    EXPECT_EQ(screenOnly->draws, 1);
}

TEST_F(PageRendering, KnobsFollowTheViewsZoom)
{
    page->addNewLayer<RecordingLayer>();
    FakeView view;
    view.zoom = 2.0;
    draw(QRectF(0, 0, 10, 10), DrawingDevice::Screen, &view);
    // At zoom 2 the knob is 24 / 1.33, about 18.05, and not 24 / 2 = 12, so it shrinks by less
    // than the zoom grows.
    EXPECT_NEAR(page->knobs()->controlKnobSize().width(), 24 / 1.33, 0.001);
    page->setKnobsShouldAdjustToViewScale(false);
    // The draw above left the scaled size behind. Setting 24 by hand gives the next draw a value
    // it must leave alone now that adjusting is off.
    page->knobs()->setControlKnobSize(QSizeF(24, 24));
    draw(QRectF(0, 0, 10, 10), DrawingDevice::Screen, &view);
    EXPECT_EQ(page->knobs()->controlKnobSize(), QSizeF(24, 24));
}

TEST_F(PageRendering, ScreenUpdatesLowerTheQualityUntilOneFinalRedraw)
{
    page->addNewLayer<RecordingLayer>();
    FakeView view;
    page->attachView(&view);
    draw(QRectF(0, 0, 10, 10));
    draw(QRectF(100, 100, 10, 10));
    EXPECT_TRUE(page->lowRenderingQuality());
    // Forgets what was marked dirty so far, so that the single entry expected below must come from
    // the timer callback. The callback is called directly, which spares the test a wait for a real
    // timer.
    view.dirty.clear();
    page->qualityTimerCallback();
    EXPECT_FALSE(page->lowRenderingQuality());
    ASSERT_EQ(view.dirty.size(), 1);
    // The union of the two rectangles drawn at low quality: (0, 0) to (10, 10) and (100, 100) to
    // (110, 110) give (0, 0) to (110, 110).
    EXPECT_EQ(view.dirty.first(), QRectF(0, 0, 110, 110));
    // The final redraw neither lowers the quality nor extends the rectangle.
    draw(QRectF(0, 0, 110, 110));
    EXPECT_FALSE(page->lowRenderingQuality());
    draw(QRectF(500, 500, 10, 10));
    EXPECT_TRUE(page->lowRenderingQuality());
    // Drawing to a PDF switches back to full quality even though the screen draw just before had
    // lowered it.
    draw(QRectF(0, 0, 10, 10), DrawingDevice::Pdf);
    EXPECT_FALSE(page->lowRenderingQuality());
    // The view is a local of this test while the page belongs to the fixture and outlives it, so
    // the page must let go of its pointer here.
    page->detachView(&view);
}

// Allows 2 steps in each colour channel for rounding and blending. Alpha is not compared, so a
// test that cares about transparency has to check it separately.
bool near(const QColor& actual, const QColor& expected)
{
    return std::abs(actual.red() - expected.red()) <= 2 && std::abs(actual.green() - expected.green()) <= 2
        && std::abs(actual.blue() - expected.blue()) <= 2;
}

TEST_F(PageRendering, ThumbnailsAreTwoHundredOnTheLongerSide)
{
    page->addNewLayer<QLElementOwnerLayer>();
    page->createThumbNailImage();
    // The longer side becomes 200 and the other follows: 768 * 200 / 1024 = 150.
    EXPECT_EQ(page->thumbNailImage().size(), QSize(200, 150));
    EXPECT_TRUE(near(page->thumbNailImage().pixelColor(100, 75), Qt::white));
    // A clear paper shows as a dark grey board in every image.
    page->setPaperColour(Color::clearColor());
    page->createThumbNailImage();
    const QColor board = Color::greyColor(0.1f).toQColor();
    EXPECT_TRUE(near(page->thumbNailImage().pixelColor(100, 75), board));
    EXPECT_TRUE(near(page->createImage().pixelColor(500, 300), board));
}

TEST_F(PageRendering, PrintImagesLeaveARoomOf120Points)
{
    page->addNewLayer<QLElementOwnerLayer>();
    // The 1144 is the page's longer side plus the room, 1024 + 120, and it is set against the
    // paper's longer side. The scale is about 0.736, so the image below is 754 by 565. The
    // portrait page at the end gives the same scale, since there the heights are the longer sides.
    EXPECT_FLOAT_EQ(page->calculateNewScaleForPaperSize(QSizeF(842, 595)), 842.0f / 1144.0f);
    const QImage print = page->createImageWithSize(QSizeF(842, 595));
    EXPECT_EQ(print.size(), QSize(qRound(1024 * 842.0 / 1144), qRound(768 * 842.0 / 1144)));
    auto portrait = QLCanvasDrawing::create(QSizeF(768, 1024));
    EXPECT_FLOAT_EQ(portrait->calculateNewScaleForPaperSize(QSizeF(595, 842)), 842.0f / 1144.0f);
}

TEST_F(PageRendering, ALayerThumbnailIsASixteenthWithABlackFrame)
{
    auto layer = page->addNewLayer<RecordingLayer>();
    const QImage thumbnail = layer->thumbnail();
    // A sixteenth of each side: 1024 / 16 = 64 and 768 / 16 = 48.
    EXPECT_EQ(thumbnail.size(), QSize(64, 48));
    EXPECT_EQ(layer->draws, 1);
    EXPECT_GT(qAlpha(thumbnail.pixel(0, 24)), 0);
    // The recording layer paints nothing, so the middle stays transparent while the pixel on the
    // left edge shows the frame.
    EXPECT_EQ(qAlpha(thumbnail.pixel(32, 24)), 0);
    // A layer that belongs to no page has no size to scale from and gives a null image.
    EXPECT_TRUE(QLDrawingLayer().thumbnail().isNull());
}

TEST_F(PageRendering, TheBackgroundImageIsPlacedByPositionAndStretch)
{
    testsupport::TempDir folder;
    QImage red(10, 10, QImage::Format_ARGB32);
    red.fill(Qt::red);
    const QString file = QString::fromStdString((folder / "background.png").string());
    ASSERT_TRUE(red.save(file));
    auto small = QLCanvasDrawing::create(QSizeF(100, 50));
    small->addNewLayer<QLElementOwnerLayer>();
    small->setBackgroundImagePath(file);
    small->setImageStretchOptions(0);
    small->setBackgroundImagePosition(8);
    const QImage image = small->createImage();
    // Unscaled at the bottom right, the 10 by 10 image covers x 90 to 100 and y 40 to 50. The
    // probe at 95 is inside it and the one at 85 lies on bare paper.
    EXPECT_TRUE(near(image.pixelColor(95, 45), Qt::red));
    EXPECT_TRUE(near(image.pixelColor(85, 45), Qt::white));
    small->setImageStretchOptions(1);
    EXPECT_TRUE(near(small->createImage().pixelColor(5, 5), Qt::red));
}

TEST_F(PageRendering, TheSelectionsImageHasTheSelectionsSize)
{
    auto layer = page->addNewLayer<RecordingLayer>();
    EXPECT_TRUE(page->createThumbNailImageForSelectedObjects().isNull());
    layer->selected = QRectF(10, 10, 40, 30);
    const QImage image = page->createThumbNailImageForSelectedObjects();
    EXPECT_EQ(image.size(), QSize(40, 30));
    EXPECT_TRUE(near(image.pixelColor(20, 15), Qt::white));
}

// A page with one stroked rectangle and one line, drawn by the object layer.
class PageWithObjects : public testing::Test {
protected:
    void SetUp() override
    {
        fixture.page->setDrawingSize(QSizeF(400, 300));
        auto box = std::make_shared<QLDrawableShape>();
        box->initWithRect(QRectF(50, 50, 120, 80));
        box->setStrokeColor(Color(1, 0, 0));
        // The stroke is centred on the outline, so a width of 4 covers x 48 to 52 on the left
        // side. That is why expectObjects finds red at x 51 and the blue fill further in.
        box->setStrokeWidth(4);
        box->setCanFillPath(true);
        box->setFillColor(Color(0, 0, 1));
        fixture.layer->addObject(box);
        auto line = QLDrawableShape::drawableShapeWithPath(platform::BezierPath::line(QPointF(50, 220), QPointF(350, 220)),
                                                           Color(0, 0.6f, 0), 6);
        line->setElementType(kQLElementTypeLine);
        fixture.layer->addObject(line);
        auto hidden = std::make_shared<QLDrawableShape>();
        hidden->initWithRect(QRectF(250, 50, 100, 80));
        hidden->setCanFillPath(true);
        // Black, so that the white probe at (300, 90) would fail if the hidden box were drawn.
        hidden->setFillColor(Color(0, 0, 0));
        hidden->setVisible(false);
        fixture.layer->addObject(hidden);
    }

    // The scale is the number of image pixels per page unit, so the same probes serve a page image
    // at 1 and a PDF rendered at 2, where (51, 90) becomes (102, 180).
    void expectObjects(const QImage& image, double scale)
    {
        const auto at = [&](double x, double y) { return image.pixelColor(QPointF(x * scale, y * scale).toPoint()); };
        EXPECT_TRUE(near(at(110, 90), QColor(0, 0, 255)));
        EXPECT_TRUE(near(at(51, 90), QColor(255, 0, 0)));
        EXPECT_TRUE(near(at(200, 220), QColor(0, 153, 0)));
        EXPECT_TRUE(near(at(300, 90), Qt::white));
        EXPECT_TRUE(near(at(200, 170), Qt::white));
    }

    PageFixture fixture;
};

TEST_F(PageWithObjects, PageImagesShowTheVisibleObjects)
{
    expectObjects(fixture.page->createImage(), 1.0);
    fixture.page->createThumbNailImage();
    EXPECT_EQ(fixture.page->thumbNailImage().size(), QSize(200, 150));
    // Nothing fills this image beforehand, so the white probes depend on the page painting its own
    // paper.
    QImage screen(400, 300, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&screen);
        platform::GraphicsContext context(painter, DrawingDevice::Screen);
        fixture.page->drawRectInView(QRectF(0, 0, 400, 300), nullptr);
    }
    expectObjects(screen, 1.0);
}

TEST_F(PageWithObjects, ItsThumbnailRecordingPaintsTheThumbnailOnAnotherThreadAfterThePageChanged)
{
    const QLPaintRecording recording = recordPageThumbnail(*fixture.page);
    // The reference thumbnail has to be made before the objects are removed and the paper turns
    // yellow. The recording is replayed after both changes and must still match it.
    fixture.page->createThumbNailImage();
    const QImage bare = fixture.page->thumbNailImage();
    fixture.layer->removeAllObjects();
    fixture.page->setPaperColour(Color(1, 1, 0));
    QImage replayed;
    std::thread worker([&] { replayed = paintPageThumbnail(recording); });
    worker.join();
    ASSERT_EQ(replayed.size(), bare.size());
    // The thumbnail is half the page's size, so (55, 45) is the middle of the box at (110, 90),
    // and (100, 110) is the line at (200, 220).
    EXPECT_TRUE(near(replayed.pixelColor(55, 45), QColor(0, 0, 255)));
    EXPECT_TRUE(near(replayed.pixelColor(100, 110), QColor(0, 153, 0)));
    int differing = 0;
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x)
            differing += near(replayed.pixelColor(x, y), bare.pixelColor(x, y)) ? 0 : 1;
    EXPECT_EQ(differing, 0);
    // A page without area still yields a recording, and painting it gives a null image.
    EXPECT_TRUE(paintPageThumbnail(recordPageThumbnail(*QLCanvasDrawing::create(QSizeF(0, 0)))).isNull());
}

TEST_F(PageWithObjects, APdfOfThePageHasItsShapesAndLines)
{
    const QByteArray pdf = fixture.page->pdf();
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    testsupport::TempDir folder;
    const std::filesystem::path file = folder / "page.pdf";
    testsupport::writeFile(file, pdf.toStdString());
    QPdfDocument document;
    ASSERT_EQ(document.load(QString::fromStdString(file.string())), QPdfDocument::Error::None);
    ASSERT_EQ(document.pageCount(), 1);
    EXPECT_NEAR(document.pagePointSize(0).width(), 400, 1);
    EXPECT_NEAR(document.pagePointSize(0).height(), 300, 1);
    const QImage rendered = document.render(0, QSize(800, 600));
    ASSERT_FALSE(rendered.isNull());
    expectObjects(rendered.convertToFormat(QImage::Format_ARGB32), 2.0);
}

TEST_F(PageWithObjects, TheObjectLayerSkipsObjectsOutsideTheRectangle)
{
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    // The layer is drawn here without its page, so the white ground has to come from the test.
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        platform::GraphicsContext context(painter, DrawingDevice::Screen);
        // The strip runs from y 200 to 300. The line at y 220 crosses it, while the box ends near
        // y 132. The test sets no clip on the painter.
        fixture.layer->drawRect(QRectF(0, 200, 400, 100));
    }
    EXPECT_TRUE(near(image.pixelColor(200, 220), QColor(0, 153, 0)));
    EXPECT_TRUE(near(image.pixelColor(110, 90), Qt::white));
}

}  // namespace
