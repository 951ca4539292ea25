/*
 * Checks the worker that keeps an image of the page for a layer. CachedLayer gives its cache one
 * function that lists the objects from bottom to top and one that draws a single object, and the
 * page starts and stops the cache by becoming or resigning the active drawing layer. A change
 * marks the layer through canClearCache, and the mark is gone once a new image has been made.
 * Images arrive in the worker's own time, so tests poll with waitFor. Later cases change, remove
 * or abandon layers while the worker is busy.
 */
#include "CanvasFakes.h"
#include "canvas/QLLayerRenderCache.h"
#include "drawables/QLDrawableShape.h"
#include "drawables/QLTextShape.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using platform::Color;

// An object layer that keeps its image of the page while it is the shown page's layer.
class CachedLayer : public QLElementOwnerLayer {
public:
    // Both functions refer to this layer, so the cache is a member and cannot outlive it. Objects
    // are drawn as unselected, which keeps selection marks out of the image.
    QLLayerRenderCache cache{*this, [this] { return objectBottomToTopArrayWithTempararyGroup(); },
                             [](const QLDrawableElement& object) { object.drawContentWithSelectedState(false); }};

    // Only marks the image as stale. The old one stays available until the worker replaces it.
    void invalidateRenderingCache() override { setCanClearCache(true); }
    void becomeActiveDrawingLayer() override { cache.start(); }
    void resignActiveDrawingLayer() override { cache.stop(); }
};

std::shared_ptr<QLDrawableShape> square(QRectF frame, const Color& colour)
{
    auto shape = std::make_shared<QLDrawableShape>();
    shape->initWithRect(frame);
    shape->setStrokeColor(colour);
    shape->setFillColor(colour);
    // The tests look at the middle of a square, so it needs a filled inside and not just an
    // outline.
    shape->setCanFillPath(true);
    return shape;
}

bool isRedAt(const QImage& image, QPoint point)
{
    // The null test comes first because a null image has no pixels to read. A half transparent or
    // blended red does not count.
    return !image.isNull() && image.pixel(point) == 0xFFFF0000u;
}

class LayerRenderCache : public testing::Test {
protected:
    LayerRenderCache()
    {
        page->setUndoManager(pageUndoManager());
        layer = page->addNewLayer<CachedLayer>();
        page->setActiveLayer(layer.get());
    }

    QImage image() const { return layer->objectRederingCacheImage(); }

    std::shared_ptr<QLCanvasDrawing> page = QLCanvasDrawing::create(QSizeF(400, 300));
    std::shared_ptr<CachedLayer> layer;
};

TEST_F(LayerRenderCache, StoppedUntilThePageIsShown)
{
    // A cache that was never started reports itself stopped, the same as after a stop.
    EXPECT_TRUE(layer->stopCacheUpdate());
    EXPECT_FALSE(layer->cache.running());
    page->becomeActiveDrawingLayer();
    EXPECT_FALSE(layer->stopCacheUpdate());
    page->resignActiveDrawingLayer();
    EXPECT_TRUE(layer->stopCacheUpdate());
}

TEST_F(LayerRenderCache, AStaleLayerGetsANewImageOfThePage)
{
    auto shape = square(QRectF(20, 20, 40, 40), Color(1, 0, 0));
    layer->addObject(shape);
    page->becomeActiveDrawingLayer();
    ASSERT_TRUE(waitFor([&] { return isRedAt(image(), QPoint(40, 40)); }));
    EXPECT_EQ(image().size(), QSize(400, 300));
    EXPECT_FALSE(layer->canClearCache());

    shape->moveByX(200, 100);
    // The move sets the mark at once, while the image still shows the old place.
    EXPECT_TRUE(layer->canClearCache());
    // The middle of the square goes from (40, 40) to (240, 140).
    ASSERT_TRUE(waitFor([&] { return isRedAt(image(), QPoint(240, 140)); }));
    // Zero alpha at the old place shows that the new image starts out transparent and is not
    // painted over the old one.
    EXPECT_EQ(qAlpha(image().pixel(40, 40)), 0);
}

TEST_F(LayerRenderCache, MembersOfAMovedGroupAreDrawnAgain)
{
    auto left = square(QRectF(20, 20, 40, 40), Color(1, 0, 0));
    auto right = square(QRectF(100, 20, 40, 40), Color(1, 0, 0));
    layer->addObjects({left, right});
    const QLDrawableRef group = layer->createAndAddTempGroupWithObjects({left, right});
    ASSERT_NE(group, nullptr);
    page->becomeActiveDrawingLayer();
    ASSERT_TRUE(waitFor([&] { return isRedAt(image(), QPoint(120, 40)); }));

    group->moveByX(0, 150);
    // Both members are checked because only the group was told to move: 150 down takes their
    // centres from y = 40 to y = 190.
    ASSERT_TRUE(waitFor([&] { return isRedAt(image(), QPoint(40, 190)) && isRedAt(image(), QPoint(120, 190)); }));
    EXPECT_EQ(qAlpha(image().pixel(120, 40)), 0);
}

TEST_F(LayerRenderCache, TwoStartsKeepOneWorker)
{
    page->becomeActiveDrawingLayer();
    page->becomeActiveDrawingLayer();
    EXPECT_EQ(layer->cache.workersStarted(), 1);
}

TEST_F(LayerRenderCache, StartsAndStopsInQuickSuccessionLeaveAWorkingCache)
{
    layer->addObject(square(QRectF(20, 20, 40, 40), Color(1, 0, 0)));
    for (int i = 0; i < 50; ++i) {
        page->becomeActiveDrawingLayer();
        page->resignActiveDrawingLayer();
    }
    page->becomeActiveDrawingLayer();
    // 50 rounds and the last start make 51 starts, so there can be no more workers than that.
    // Fewer are accepted.
    EXPECT_LE(layer->cache.workersStarted(), 51);
    EXPECT_TRUE(waitFor([&] { return isRedAt(image(), QPoint(40, 40)); }));
}

TEST_F(LayerRenderCache, ObjectsMovedAndDeletedDuringPasses)
{
    for (int i = 0; i < 40; ++i)
        layer->addObject(square(QRectF(5 * i, 3 * i, 30, 30), Color(1, 0, 0)));
    page->becomeActiveDrawingLayer();
    // Holds the cache keys of the images seen. A new image has a new key, so the size of the set
    // tells how many different images turned up.
    std::set<qint64> images;
    int round = 0;
    // The changes are made inside the polled condition, so the layer keeps changing between polls
    // while the worker draws. The wait ends after four different images.
    ASSERT_TRUE(waitFor([&] {
        const QList<QLDrawableRef> objects = layer->objects();
        // Even rounds move right and odd ones left, so the objects do not drift sideways, but they
        // sink by 0.5 a round.
        for (const QLDrawableRef& object : objects)
            object->moveByX(round % 2 == 0 ? 1 : -1, 0.5);
        // One object goes every third round and one is added in each, so the layer does not run
        // empty.
        if (!objects.isEmpty() && round % 3 == 0)
            layer->removeObject(objects.first());
        layer->addObject(square(QRectF(round % 300, 100, 20, 20), Color(0, 0, 1)));
        ++round;
        if (!image().isNull())
            images.insert(image().cacheKey());
        return images.size() >= 4;
    }));
}

TEST_F(LayerRenderCache, TheLayerCanGoWhileAPassIsDrawn)
{
    // Many large overlapping squares make a pass slow, which raises the chance that the layer is
    // removed in the middle of one.
    for (int i = 0; i < 200; ++i)
        layer->addObject(square(QRectF(i, i, 150, 150), Color(0, 1, 0)));
    page->becomeActiveDrawingLayer();
    ASSERT_TRUE(waitFor([&] { return !layer->canClearCache(); }));
    // Takes the layer from the page and then drops the fixture's own reference. Nothing is
    // expected afterwards; the test passes if it ends without a crash or a hang.
    page->removeLayer(layer);
    layer.reset();
}

TEST_F(LayerRenderCache, AZeroSizePageIsNeverDrawnButTheCacheRuns)
{
    page->setDrawingSize(QSizeF(0, 0));
    layer->addObject(square(QRectF(20, 20, 40, 40), Color(1, 0, 0)));
    page->becomeActiveDrawingLayer();
    EXPECT_TRUE(layer->cache.running());
    // With no area to draw the worker makes no image, so the layer stays marked as stale.
    EXPECT_TRUE(layer->canClearCache());
    EXPECT_TRUE(image().isNull());
}

// Shown one after the other, only the last two pages left keep their images and their
// objects' drawing caches; a page shown again gets a new image.
TEST(LayerRenderCacheKeeping, OnlyThePagesLeftLastKeepTheirImages)
{
    struct Shown {
        std::shared_ptr<QLCanvasDrawing> page = QLCanvasDrawing::create(QSizeF(200, 150));
        std::shared_ptr<CachedLayer> layer;
        std::shared_ptr<QLTextShape> text;
        QImage image() const { return layer->objectRederingCacheImage(); }
    };
    std::vector<Shown> pages(4);
    for (Shown& shown : pages) {
        shown.page->setUndoManager(pageUndoManager());
        shown.layer = shown.page->addNewLayer<CachedLayer>();
        shown.page->setActiveLayer(shown.layer.get());
        shown.layer->addObject(square(QRectF(20, 20, 40, 40), Color(1, 0, 0)));
        shown.page->becomeActiveDrawingLayer();
        // Waits for the image before leaving the page, or there would be nothing to keep or drop.
        ASSERT_TRUE(waitFor([&] { return isRedAt(shown.image(), QPoint(40, 40)); }));
        shown.text = QLTextShape::textShapeWithString(QStringLiteral("kept"), QRectF(100, 20, 80, 30));
        shown.layer->addObject(shown.text);
        // Put in by hand, so that its absence later shows it was dropped along with the page's
        // image.
        shown.text->setRenderingCache(QImage(80, 30, QImage::Format_ARGB32_Premultiplied));
        // Pages are left in the order 0, 1, 2, 3, so 2 and 3 are the last two.
        shown.page->resignActiveDrawingLayer();
    }
    EXPECT_TRUE(pages[0].text->renderingCache().isNull());
    EXPECT_FALSE(pages[3].text->renderingCache().isNull());
    EXPECT_TRUE(pages[0].image().isNull());
    EXPECT_TRUE(pages[1].image().isNull());
    // A dropped image also leaves the layer marked as stale, so the worker will draw it when the
    // page is shown again.
    EXPECT_TRUE(pages[1].layer->canClearCache());
    EXPECT_TRUE(isRedAt(pages[2].image(), QPoint(40, 40)));
    EXPECT_TRUE(isRedAt(pages[3].image(), QPoint(40, 40)));

    pages[0].page->becomeActiveDrawingLayer();
    EXPECT_TRUE(waitFor([&] { return isRedAt(pages[0].image(), QPoint(40, 40)); }));
    // Showing page 0 again must not cost page 3 its image, as it was the last one left.
    EXPECT_TRUE(isRedAt(pages[3].image(), QPoint(40, 40)));
}

}  // namespace
