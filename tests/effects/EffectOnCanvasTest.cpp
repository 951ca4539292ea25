#include "canvas/CanvasFakes.h"
#include "canvas/QLCanvasHolderView.h"
#include "canvas/QLCanvasTool.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "drawables/QLDrawableShape.h"
#include "effects/QLColourEffects.h"
#include "effects/QLDistortionEffects.h"
#include "effects/QLTargetedActions.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using platform::Color;

// Counts the presses that reach it.
class CountingTool : public QLCanvasTool {
public:
    int downs = 0;
    int mouseDownAtPoint(QPointF, QLDrawableElement*, QLDrawingLayer*, const platform::MouseEvent&) override
    {
        ++downs;
        return 0;
    }
};

// Counts the view's paints.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// A 1000 x 750 page in an offscreen canvas view at 100 %, with a two-colour rectangle.
class EffectOnCanvas : public testing::Test {
protected:
    void SetUp() override
    {
        page->setUndoManager(undo);
        page->setDocument(&document);
        layer = page->addNewLayer<QLElementDrawingToolLayer>();
        holder.resize(1000, 750);
        view = new QLCanvasView(page.get(), &holder);
        holder.show();
        shape = std::make_shared<QLDrawableShape>();
        shape->setElementType(15);
        shape->initWithRect(QRectF(200, 200, 300, 200));
        shape->setCanFillPath(true);
        shape->setFillColor(Color(1, 0, 0));
        layer->addObject(shape);
        undo->closeEventGroup();
    }
    void TearDown() override { layer->setDrawingTool(nullptr); }

    QColor shown(QPointF pagePoint)
    {
        const QPoint local = view->mapFromBounds(QRectF(pagePoint, QSizeF())).topLeft().toPoint();
        return view->grab().toImage().pixelColor(local);
    }

    std::shared_ptr<QLCanvasDrawing> page = QLCanvasDrawing::create(QSizeF(1000, 750));
    std::shared_ptr<platform::UndoManager> undo = pageUndoManager();
    FakeDocument document;
    std::shared_ptr<QLElementDrawingToolLayer> layer;
    QLCanvasHolderView holder;
    QLCanvasView* view = nullptr;
    std::shared_ptr<QLDrawableShape> shape;
};

TEST_F(EffectOnCanvas, AnInvertedPictureShowsInvertedWithinItsBounds)
{
    EXPECT_EQ(shown(QPointF(350, 300)), QColor(Qt::red));
    shape->setEffect(QLEffect::effectWithType(12));
    shape->refresh();
    EXPECT_EQ(shown(QPointF(350, 300)), QColor(Qt::cyan));
    EXPECT_EQ(shown(QPointF(100, 100)), QColor(Qt::white));
}

TEST_F(EffectOnCanvas, APlayingSwirlRepaintsEachFrameAndDropsClicksMidRun)
{
    auto swirl = QLEffect::effectWithType(1);
    shape->setEffect(swirl);
    auto tool = std::make_shared<CountingTool>();
    layer->setDrawingTool(tool);
    PaintCounter counter;
    view->installEventFilter(&counter);
    QTimer::singleShot(50, view, [this] {
        const QPointF local = view->mapFromBounds(QRectF(QPointF(600, 600), QSizeF())).topLeft();
        QMouseEvent press(QEvent::MouseButtonPress, local, view->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &press);
    });
    swirl->play();
    view->removeEventFilter(&counter);
    EXPECT_FALSE(swirl->isEnabled());
    // Twelve frames hide the swirl from its defaults: each one painted.
    EXPECT_GE(counter.paints, 12);
    EXPECT_EQ(tool->downs, 0);
}

}  // namespace

namespace {

// Presses and releases the left button at the page point, without a drag.
void clickAt(QLCanvasView* view, QPointF pagePoint)
{
    const QPointF local = view->mapFromBounds(QRectF(pagePoint, QSizeF())).topLeft();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, local, view->mapToGlobal(local), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &event);
    }
}

TEST_F(EffectOnCanvas, AClickRunsTheObjectsActionOnlyInPlayMode)
{
    auto action = std::make_shared<QLShowHideAction>();
    action->setTargetElementId(QLTargetedAction::kSelfTargetId);
    shape->setBehavior(action);
    clickAt(view, QPointF(350, 300));
    QCoreApplication::processEvents();
    EXPECT_EQ(shape->opacity(), 1.0) << "authoring mode runs nothing";
    document.mode = QLCanvasDocument::kPlayMode;
    clickAt(view, QPointF(350, 300));
    EXPECT_TRUE(waitFor([this] { return shape->opacity() == 0.0; }));
}

}  // namespace
