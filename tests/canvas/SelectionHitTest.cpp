/*
 * Exercises how a layer finds objects by point, by rectangle, and by the widget they lie on. Tests
 * place shapes through the shared fixture, then compare the object and part code that come back.
 * Several of them change zoom, position, size, angle, visibility or stacking between two hit
 * tests, so an answer kept from before the change would make them fail.
 */
#include "SelectionFixture.h"
#include "canvas/QLLayerHitTest.h"
#include "canvas/QLSelectionLists.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// A widget that carries the objects drawn over it.
class Widget : public QLDrawableShape {
public:
    bool handlesSoftGrouping() const override { return true; }
};

// An object hit on its body everywhere, with no test of what it draws.
class BodyEverywhere : public QLDrawableElement {
public:
    int hitPart(QPointF) const override { return -1; }
};

// An object of a fixed outline.
class Outline : public QLDrawableElement {
public:
    platform::BezierPath outline;
    platform::BezierPath renderingPath() const override { return outline; }
};

class SelectionHits : public testing::Test {
protected:
    // The widget goes on top of what the layer already holds. Adding order therefore decides which
    // objects lie over it and may be gathered with it.
    std::shared_ptr<Widget> addWidget(const QRectF& frame)
    {
        auto widget = std::make_shared<Widget>();
        widget->initWithRect(frame);
        f.layer->addObject(widget);
        return widget;
    }
    // A shape hit all over its inside.
    std::shared_ptr<QLDrawableShape> addFilledShape(const QRectF& frame)
    {
        const auto shape = f.addShape(frame);
        shape->setCanFillPath(true);
        shape->setFillColor(platform::Color::whiteColor());
        return shape;
    }
    SelectionFixture f;
};

TEST_F(SelectionHits, AWidgetTakesTheLabelsInsideItAndNotThoseBelowOrOutside)
{
    // Lies within the widget's frame, which spans 100 to 500 by 100 to 200, but is added before
    // the widget and so stays beneath it.
    const auto below = f.addShape(QRectF(150, 120, 20, 20));
    const auto widget = addWidget(QRectF(100, 100, 400, 100));
    const auto inner1 = f.addShape(QRectF(120, 130, 30, 20));
    const auto inner2 = f.addShape(QRectF(300, 130, 30, 20));
    // Runs from x = 480 to 540, past the widget's right edge at 500, so it is not taken although
    // it lies above.
    const auto half = f.addShape(QRectF(480, 130, 60, 20));
    NotificationCount posts(kQLLayerSelectionDidChange, &f.document);
    f.layer->addToSelection(widget);
    // Gathering two labels and forming the group still posts a single change.
    EXPECT_EQ(posts.count, 1);
    ASSERT_NE(f.temporaryGroup(), nullptr);
    EXPECT_EQ(f.temporaryGroup()->groupObjects(), (Objects{widget, inner1, inner2}));
    // Objects taken into the group leave the layer's own list, so finding these two there shows
    // that they were left alone.
    EXPECT_TRUE(f.layer->containsObject(below.get()));
    EXPECT_TRUE(f.layer->containsObject(half.get()));
    EXPECT_EQ(f.layer->selectionLists().countOfFirstLevelSelectedObjects(), 3);
}

TEST_F(SelectionHits, ATurnedWidgetGivesAGroupAtItsAngle)
{
    const auto widget = addWidget(QRectF(100, 100, 400, 100));
    // Centred on (300, 150), the widget's own centre, so the label remains inside however the
    // widget is turned.
    f.addShape(QRectF(280, 140, 40, 20));
    widget->rotateByAngle(std::numbers::pi / 8);
    f.layer->addToSelection(widget);
    ASSERT_NE(f.temporaryGroup(), nullptr);
    EXPECT_NEAR(f.temporaryGroup()->angle(), std::numbers::pi / 8, 1e-6);
}

TEST_F(SelectionHits, LongOutlinesAreSampledAtEveryTenthElement)
{
    const auto widget = addWidget(QRectF(100, 100, 400, 100));
    // 25 elements: the odd ones lie outside and are never looked at (step 2).
    auto sampled = std::make_shared<Outline>();
    // This point and the 24 lines make 25 elements. Step 2 visits indices 0, 2 and so on to 24,
    // which run from (150, 150) to (174, 150), inside the widget.
    sampled->outline.moveTo(QPointF(150, 150));
    for (int i = 1; i < 25; ++i)
        sampled->outline.lineTo(i % 2 == 1 ? QPointF(900, 900) : QPointF(150 + i, 150));
    // 10 elements: every one is looked at.
    auto every = std::make_shared<Outline>();
    // With 10 elements the point at index 5, (900, 900), is looked at and keeps this outline out
    // of the result.
    every->outline.moveTo(QPointF(200, 150));
    for (int i = 1; i < 10; ++i)
        every->outline.lineTo(i == 5 ? QPointF(900, 900) : QPointF(200 + i, 150));
    f.layer->addObject(sampled);
    f.layer->addObject(every);
    EXPECT_EQ(f.layer->hitTesting().getSoftGroupableElementsForElement(widget), Objects{sampled});
}

TEST_F(SelectionHits, ABodyHitWithoutAPathTestYieldsToAHitBelow)
{
    const auto shape = f.addShape(QRectF(100, 100, 50, 50));
    const auto top = std::make_shared<BodyEverywhere>();
    f.layer->addObject(top);
    int part = 0;
    // Nothing else lies at (400, 400), so the body hit stands as the fallback.
    EXPECT_EQ(f.layer->hitTest(QPointF(400, 400), &part), top);
    EXPECT_EQ(part, -1);
    // This point is on the left edge of the shape. The shape wins although the other object is
    // above it and claims the point too.
    EXPECT_EQ(f.layer->hitTest(QPointF(100, 125), &part), shape);
    EXPECT_EQ(part, -1);
}

TEST_F(SelectionHits, APenToolHitsNothing)
{
    const auto shape = f.addShape(QRectF(100, 100, 50, 50));
    f.document.tool = 2002;
    // The same point hits the same shape in the test before, so the null result comes from the
    // tool alone.
    EXPECT_EQ(f.layer->hitTest(QPointF(100, 125)), nullptr);
}

TEST_F(SelectionHits, AKnobOfTheSelectionComesFirst)
{
    const auto lower = f.addShape(QRectF(100, 100, 50, 50));
    const auto upper = f.addShape(QRectF(150, 150, 50, 50));
    f.layer->replaceSelection(lower);
    int part = 0;
    // The point is asked of the shape itself, so the test does not depend on where knobs are
    // placed.
    const QPointF corner = lower->pointForPartcode(12);
    EXPECT_EQ(f.layer->hitTest(corner, &part), lower);
    EXPECT_EQ(part, 12);
}

TEST_F(SelectionHits, APermanentGroupCountsNoFirstLevelObjects)
{
    const auto a = f.addShape(QRectF(100, 100, 50, 50));
    const auto b = f.addShape(QRectF(200, 100, 50, 50));
    const auto group = f.layer->createAndAddTempGroupWithObjects({a, b});
    // Clearing the mark is what makes the group permanent. It then counts as one selected object,
    // while its two members are not counted as first level ones.
    group->setGroupedTemporarly(false);
    f.layer->replaceSelection(group);
    EXPECT_EQ(f.layer->selectionLists().countOfFirstLevelSelectedObjects(), 0);
    EXPECT_EQ(f.layer->selectionLists().countAllSelectedObjects(), 1);
}

TEST_F(SelectionHits, KnobsFollowAZoomMadeBetweenTwoHitTests)
{
    FakeView view;
    f.page->attachView(&view);
    const auto shape = f.addShape(QRectF(100, 100, 100, 100));
    f.layer->addToSelection(shape);
    // Within the corner knob at zoom 1, outside it at zoom 2, where knobs are half as wide.
    const QPointF nearCorner(80, 80);
    int part = 0;
    EXPECT_EQ(f.layer->hitTest(nearCorner), shape);
    // The qualified call runs the base layer's own hitTest, past any override in the tool layer.
    // Both must give the same answer.
    EXPECT_EQ(f.layer->QLElementOwnerLayer::hitTest(nearCorner, &part), shape);
    EXPECT_EQ(part, QLDrawableShape::kPartTopLeft);
    view.zoom = 2.0;
    EXPECT_EQ(f.layer->hitTest(nearCorner), nullptr);
    EXPECT_EQ(f.layer->QLElementOwnerLayer::hitTest(nearCorner, &part), nullptr);
    // The part still held the top left code from the earlier hit, so 0 shows that a miss writes it
    // too.
    EXPECT_EQ(part, 0);
    view.zoom = 1.0;
    EXPECT_EQ(f.layer->hitTest(nearCorner), shape);
    // The view is local to this test while the page belongs to the fixture and outlives it, so it
    // must be detached here.
    f.page->detachView(&view);
}

TEST_F(SelectionHits, AMovedShapeIsHitWhereItLiesAfterTheMoveAndAfterItsUndo)
{
    const auto shape = addFilledShape(QRectF(100, 100, 50, 50));
    // Ends the event that added the shape, so that the undo below takes back the move and not the
    // shape itself.
    f.endEvent();
    const QPointF before(125, 125);
    const QPointF after(425, 325);
    EXPECT_EQ(f.layer->hitTest(before), shape);
    EXPECT_EQ(f.layer->hitTest(after), nullptr);
    // Takes the frame from (100, 100) to (400, 300), and the point (125, 125) inside it to (425,
    // 325).
    shape->moveByX(300, 200);
    f.endEvent();
    EXPECT_EQ(f.layer->hitTest(before), nullptr);
    EXPECT_EQ(f.layer->hitTest(after), shape);
    EXPECT_EQ(f.layer->objectsInRect(QRectF(400, 300, 10, 10)), Objects{shape});
    f.undo->undo();
    EXPECT_EQ(f.layer->hitTest(before), shape);
    EXPECT_EQ(f.layer->hitTest(after), nullptr);
    EXPECT_TRUE(f.layer->objectsInRect(QRectF(400, 300, 10, 10)).isEmpty());
}

TEST_F(SelectionHits, AGrownOrTurnedShapeIsHitOverItsNewExtent)
{
    const auto shape = addFilledShape(QRectF(100, 100, 100, 20));
    const QPointF below(150, 150);
    EXPECT_EQ(f.layer->hitTest(below), nullptr);
    shape->setSize(QSizeF(100, 100));
    EXPECT_EQ(f.layer->hitTest(below), shape);
    shape->setSize(QSizeF(100, 20));
    EXPECT_EQ(f.layer->hitTest(below), nullptr);
    // The frame is 100 by 20 again. A quarter turn about its centre (150, 110) makes it cover 140
    // to 160 by 60 to 160, which takes in (150, 150).
    shape->rotateByAngle(std::numbers::pi / 2);
    EXPECT_EQ(f.layer->hitTest(below), shape);
}

TEST_F(SelectionHits, AHiddenOrLoweredShapeLetsTheOneBelowBeHit)
{
    const auto lower = addFilledShape(QRectF(100, 100, 50, 50));
    // Has the same frame as the lower shape, so only visibility and stacking can decide between
    // them.
    const auto upper = addFilledShape(QRectF(100, 100, 50, 50));
    const QPointF inside(125, 125);
    upper->setVisible(false);
    EXPECT_EQ(f.layer->hitTest(inside), lower);
    EXPECT_EQ(f.layer->objectsInRect(QRectF(120, 120, 5, 5)), Objects{lower});
    upper->setVisible(true);
    EXPECT_EQ(f.layer->hitTest(inside), upper);
    f.layer->moveObjectToIndex(upper, 0);
    EXPECT_EQ(f.layer->hitTest(inside), lower);
    f.layer->removeObject(lower);
    EXPECT_EQ(f.layer->hitTest(inside), upper);
}

}  // namespace
