/*
 * Draws a whole layer into an image and compares pixels, to learn when the layer shows its cached
 * image and when selection knobs appear. drawn() is the common path: it paints the layer over
 * white for a given device. The cached image comes from a worker that runs once the page is the
 * active drawing layer, so a test that needs it must start the page and wait. KnobsOnTop compares
 * a drawing made before selecting with one made after.
 */
#include "SelectionFixture.h"
#include "canvas/QLLayerRenderCache.h"
#include "canvas/QLLayerRendering.h"
#include "platform/gui/GraphicsContext.h"
#include "support/WaitFor.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using platform::Color;
using platform::DrawingDevice;

// Opaque colours in ARGB order. The comparisons are exact, so the tested points lie well inside
// the filled shapes.
constexpr QRgb kRedPixel = 0xFFFF0000;
constexpr QRgb kBluePixel = 0xFF0000FF;

class LayerDrawing : public testing::Test, public SelectionFixture {
protected:
    // The knob tests below depend on the layer being the page's active one.
    LayerDrawing() { page->setActiveLayer(layer.get()); }

    std::shared_ptr<QLDrawableShape> addFilled(const QRectF& frame, const Color& colour)
    {
        auto shape = addShape(frame);
        shape->setCanFillPath(true);
        shape->setFillColor(colour);
        shape->setStrokeColor(colour);
        return shape;
    }

    QImage drawn(DrawingDevice device = DrawingDevice::Screen)
    {
        QImage image(page->drawingSize().toSize(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it has to be filled before painting.
        image.fill(Qt::white);
        QPainter painter(&image);
        // drawRect takes no painter; the context has to be alive around the call to lead the
        // drawing into this image.
        platform::GraphicsContext context(painter, device);
        layer->drawRect(QRectF(QPointF(0, 0), page->drawingSize()));
        return image;
    }
};

TEST_F(LayerDrawing, DuringAPenStrokeTheCachedImageAndTheTopObjectOnly)
{
    auto below = addFilled(QRectF(20, 20, 40, 40), Color(1, 0, 0));
    auto top = addFilled(QRectF(200, 200, 40, 40), Color(0, 0, 1));
    document.freehandDrawing = true;
    // No image yet: everything is drawn.
    EXPECT_EQ(drawn().pixel(40, 40), kRedPixel);

    page->becomeActiveDrawingLayer();
    ASSERT_TRUE(waitFor([&] { return !layer->rendering().renderToTexture().isNull(); }));
    // Moving both objects after the image is ready makes cached and live drawing differ. The
    // centre of the lower one goes from (40, 40) to (340, 40), that of the top one from (220, 220)
    // to (520, 220).
    below->moveByX(300, 0);
    top->moveByX(300, 0);
    const QImage image = drawn();
    // The image still shows the first object where it was; the top one is drawn live.
    EXPECT_EQ(image.pixel(40, 40), kRedPixel);
    EXPECT_NE(image.pixel(340, 40), kRedPixel);
    EXPECT_EQ(image.pixel(520, 220), kBluePixel);

    // Once the stroke is over the stale image must not be used, so the lower object appears at its
    // new place.
    document.freehandDrawing = false;
    const QImage live = drawn();
    EXPECT_EQ(live.pixel(340, 40), kRedPixel);
    EXPECT_NE(live.pixel(40, 40), kRedPixel);
}

TEST_F(LayerDrawing, ThePageStartsAndStopsTheCacheOnce)
{
    page->becomeActiveDrawingLayer();
    // The second call finds the cache running and must not start another worker.
    page->becomeActiveDrawingLayer();
    EXPECT_EQ(layer->rendering().renderingCache().workersStarted(), 1);
    EXPECT_FALSE(layer->stopCacheUpdate());
    // A single stop is enough after two starts; they are not counted against each other.
    page->resignActiveDrawingLayer();
    EXPECT_TRUE(layer->stopCacheUpdate());
}

TEST_F(LayerDrawing, AFadeRunsOnTheLayer)
{
    auto shape = addFilled(QRectF(20, 20, 40, 40), Color(1, 0, 0));
    layer->rendering().hideReveal(shape);
    EXPECT_TRUE(layer->rendering().timerActive());
    // The fade runs on a timer, so the opacity is read only after the timer has ended.
    ASSERT_TRUE(waitFor([&] { return !layer->rendering().timerActive(); }));
    EXPECT_EQ(shape->opacity(), 0.0);
}

// The knob at a selected object's top-left corner, which an object above covers.
class KnobsOnTop : public LayerDrawing {
protected:
    KnobsOnTop()
    {
        below = addFilled(QRectF(100, 100, 200, 150), Color(1, 0, 0));
        // Covers 60 to 180 both ways, and with it the corner at (100, 100) where the knob belongs.
        addFilled(QRectF(60, 60, 120, 120), Color(0, 0, 1));
        // Has to be drawn before the selection is made, as it is the picture without knobs.
        unselected = drawn();
        layer->addToSelection(below);
    }

    // Whether the drawing differs from the unselected one around the corner.
    bool showsKnob(const QImage& image) const
    {
        // Looks at the 13 x 13 pixels centred on the corner; one changed pixel is enough.
        for (int y = 94; y <= 106; ++y)
            for (int x = 94; x <= 106; ++x)
                if (image.pixel(x, y) != unselected.pixel(x, y))
                    return true;
        return false;
    }

    std::shared_ptr<QLDrawableShape> below;
    QImage unselected;
};

TEST_F(KnobsOnTop, ASelectedObjectsKnobLiesAboveTheObjectOverIt)
{
    // Confirms that the upper object hides the corner. Without that, a visible knob would not
    // prove that knobs are drawn last.
    ASSERT_EQ(unselected.pixel(100, 100), kBluePixel);
    EXPECT_TRUE(showsKnob(drawn()));
}

TEST_F(KnobsOnTop, NoneWhenTheLayerIsLocked)
{
    layer->setLocked(true);
    EXPECT_FALSE(showsKnob(drawn()));
}

TEST_F(KnobsOnTop, NoneWhenTheLayerIsNotActive)
{
    page->setActiveLayer(nullptr);
    EXPECT_FALSE(showsKnob(drawn()));
}

TEST_F(KnobsOnTop, NoneInAnImage)
{
    // Selection, lock and active layer are as in the first knob test, so the device alone makes
    // the difference.
    EXPECT_FALSE(showsKnob(drawn(DrawingDevice::Image)));
}

}  // namespace
