/*
 * Changes page zooms while scale pins are alive and checks which shapes notice. A pin holds the
 * scale its layer's shapes had when it was made, two pins on different layers work side by side,
 * and a layer without one follows its page. When the pins go out of scope, the current zooms apply
 * again.
 */
#include "FakeLayer.h"
#include "drawables/QLDrawableShape.h"
#include "drawables/QLViewScalePin.h"

#include <gtest/gtest.h>

namespace {

struct PlacedShape {
    FakePage page;
    std::shared_ptr<FakeLayer> layer = std::make_shared<FakeLayer>();
    std::shared_ptr<QLDrawableShape> shape = std::make_shared<QLDrawableShape>();

    explicit PlacedShape(double zoom)
    {
        page.zoom = zoom;
        layer->page = &page;
        shape->initWithRect(QRectF(50, 75, 100, 50));
        layer->hold(shape);
    }
};

TEST(ViewScalePin, ShapesOfEachPinnedLayerKeepTheZoomOfThePinsMaking)
{
    PlacedShape inner(2.0);
    PlacedShape outer(3.0);
    PlacedShape free(0.0);
    {
        const QLViewScalePin outerPin(*outer.layer);
        const QLViewScalePin innerPin(*inner.layer);
        inner.page.zoom = 4.0;
        outer.page.zoom = 5.0;
        EXPECT_EQ(inner.shape->scale(), 2.0);
        EXPECT_EQ(outer.shape->scale(), 3.0);
        // A zoom of 0 counts as a scale of 1.
        EXPECT_EQ(free.shape->scale(), 1.0);
        free.page.zoom = 6.0;
        EXPECT_EQ(free.shape->scale(), 6.0);
    }
    EXPECT_EQ(inner.shape->scale(), 4.0);
    EXPECT_EQ(outer.shape->scale(), 5.0);
}

}  // namespace
