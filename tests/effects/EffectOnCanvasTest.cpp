/*
 * Shows effects and click actions on a real canvas view and judges them by grabbed pixels, by the
 * paint events the view gets and by the presses that reach a tool. The fixture adds one red
 * rectangle to the page that ShownPage sets up, and the tests give it an effect or an action.
 * Repaints and actions go through the event loop, so a test has to process events or wait before
 * it looks. Playing an effect is different: the call returns only when the run is over, so
 * whatever should happen during it must be scheduled beforehand.
 */
#include "canvas/QLCanvasTool.h"
#include "canvas/ShownPage.h"
#include "drawables/QLDrawableShape.h"
#include "effects/QLColourEffects.h"
#include "effects/QLDistortionEffects.h"
#include "effects/QLTargetedActions.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using platform::Color;

// Counts the presses that reach it.
class CountingTool : public QLCanvasTool {
public:
    int downs = 0;
    // Does not call the base class, so a press is counted and has no other effect.
    int mouseDownAtPoint(QPointF, QLDrawableElement*, QLDrawingLayer*, const platform::MouseEvent&) override
    {
        ++downs;
        return 0;
    }
};

// Counts the view's paints and gathers what they painted.
class PaintCounter : public QObject {
public:
    int paints = 0;
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            // Adds up the areas of several paints, since one change may be painted in pieces.
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        // Lets the event go on to the view, which must still paint as usual.
        return false;
    }
};

// A 1000 x 750 page in an offscreen canvas view at 100 %, with a two-colour rectangle.
class EffectOnCanvas : public testing::Test, protected ShownPage {
protected:
    void SetUp() override
    {
        shape = std::make_shared<QLDrawableShape>();
        shape->setElementType(15);
        shape->initWithRect(QRectF(200, 200, 300, 200));
        shape->setCanFillPath(true);
        shape->setFillColor(Color(1, 0, 0));
        layer->addObject(shape);
        // Closes the group that the adding of the shape falls in, so that an undo in a test takes
        // back the effect and not the shape.
        undo->closeEventGroup();
    }
    void TearDown() override { layer->setDrawingTool(nullptr); }

    QColor shown(QPointF pagePoint)
    {
        // Turns page coordinates into view coordinates and uses them directly as pixels of the
        // grab, which fits a device pixel ratio of 1.
        const QPoint local = view->mapFromBounds(QRectF(pagePoint, QSizeF())).topLeft().toPoint();
        // The grab paints the view there and then, so no events need processing first.
        return view->grab().toImage().pixelColor(local);
    }

    std::shared_ptr<QLDrawableShape> shape;
};

TEST_F(EffectOnCanvas, AnInvertedPictureShowsInvertedWithinItsBounds)
{
    EXPECT_EQ(shown(QPointF(350, 300)), QColor(Qt::red));
    shape->setEffect(QLEffect::effectWithType(12));
    shape->refresh();
    EXPECT_EQ(shown(QPointF(350, 300)), QColor(Qt::cyan));
    // A point outside the rectangle, which spans 200 to 500 across and 200 to 400 down. An effect
    // that spilled over the page would turn this white black.
    EXPECT_EQ(shown(QPointF(100, 100)), QColor(Qt::white));
}

TEST_F(EffectOnCanvas, AnEffectUndoneRedoneOrGivenBackSilentlyRepaintsItsObject)
{
    shape->setEffect(QLEffect::effectWithType(12));
    undo->closeEventGroup();
    // Gets rid of the paints still waiting from the setup, which would otherwise be credited to
    // the undo.
    QCoreApplication::processEvents();
    PaintCounter counter;
    view->installEventFilter(&counter);
    const QPoint inside = view->mapFromBounds(QRectF(QPointF(350, 300), QSizeF())).topLeft().toPoint();
    const auto repaintedInside = [&] {
        // Emptied before each look, so that only the latest change can have painted the point.
        counter.painted = QRegion();
        QCoreApplication::processEvents();
        return counter.painted.contains(inside);
    };
    undo->undo();
    EXPECT_TRUE(repaintedInside()) << "undone";
    undo->redo();
    EXPECT_TRUE(repaintedInside()) << "redone";
    // Given back without an undo step, as the effect dialogs' Cancel does.
    undo->disableUndoRegistration();
    shape->setEffect(nullptr);
    // Must follow the silent change, or later changes would leave no undo step either.
    undo->enableUndoRegistration();
    EXPECT_TRUE(repaintedInside()) << "taken away";
    view->removeEventFilter(&counter);
    EXPECT_EQ(shown(QPointF(350, 300)), QColor(Qt::red));
}

TEST_F(EffectOnCanvas, APlayingSwirlRepaintsEachFrameAndDropsClicksMidRun)
{
    auto swirl = QLEffect::effectWithType(1);
    shape->setEffect(swirl);
    auto tool = std::make_shared<CountingTool>();
    layer->setDrawingTool(tool);
    PaintCounter counter;
    view->installEventFilter(&counter);
    // Set before play, which does not return until the run ends. The timer fires inside the run,
    // at 50 ms.
    QTimer::singleShot(50, view, [this] { mouse(QEvent::MouseButtonPress, QPointF(600, 600)); });
    swirl->play();
    view->removeEventFilter(&counter);
    EXPECT_FALSE(swirl->isEnabled());
    // Twelve frames hide the swirl from its defaults: each one painted.
    EXPECT_GE(counter.paints, 12);
    // The press did arrive during the run, but it must be dropped and not kept for afterwards.
    EXPECT_EQ(tool->downs, 0);
}

TEST_F(EffectOnCanvas, AClickRunsTheObjectsActionOnlyInPlayMode)
{
    auto action = std::make_shared<QLShowHideAction>();
    action->setTargetElementId(QLTargetedAction::kSelfTargetId);
    shape->setBehavior(action);
    click(QPointF(350, 300));
    // Gives a wrongly queued action the chance to run, so that the check below can catch it.
    QCoreApplication::processEvents();
    EXPECT_EQ(shape->opacity(), 1.0) << "authoring mode runs nothing";
    document.mode = QLCanvasDocument::kPlayMode;
    click(QPointF(350, 300));
    // The object does not vanish within the click itself, so the test waits for its opacity to
    // reach 0.
    EXPECT_TRUE(waitFor([this] { return shape->opacity() == 0.0; }));

    // Hidden, the self-hiding object shows the crosshair under the pointer.
    mouse(QEvent::MouseMove, QPointF(350, 300), Qt::NoButton);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
}

TEST_F(EffectOnCanvas, ADragInPlayModeRunsNoAction)
{
    auto action = std::make_shared<QLShowHideAction>();
    action->setTargetElementId(QLTargetedAction::kSelfTargetId);
    shape->setBehavior(action);
    document.mode = QLCanvasDocument::kPlayMode;
    mouse(QEvent::MouseButtonPress, QPointF(350, 300));
    // The three points lie inside the rectangle, and the release is 70 across and 40 down from the
    // press. Only the movement tells this from a click on the object.
    mouse(QEvent::MouseMove, QPointF(380, 320));
    mouse(QEvent::MouseMove, QPointF(420, 340));
    mouse(QEvent::MouseButtonRelease, QPointF(420, 340));
    QCoreApplication::processEvents();
    EXPECT_EQ(shape->opacity(), 1.0);
}

}  // namespace
