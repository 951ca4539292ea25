/*
 * Sends synthetic Qt mouse and key events to a canvas view and checks the outcome in the layer's
 * objects, the undo steps, notifications, pixels, the cursor stack and the calls that reach a
 * recording document. The fixture shows one page with one tool layer in a holder of the same size,
 * and its helpers turn page points into widget pixels before they send an event. Events are
 * delivered synchronously, so most results can be read on the next line. Tools that track a drag
 * in their own event loop need the moves and the release queued before the press. The document
 * fake works both ways: its plain values steer the view, and its lists record what the view asked
 * for.
 */
#include "CanvasFakes.h"
#include "LiveViewFakes.h"
#include "canvas/QLCanvasDrawingTick.h"
#include "canvas/QLCanvasHolderView.h"
#include "canvas/QLCanvasNotifications.h"
#include "canvas/QLCanvasTool.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLContainerView.h"
#include "canvas/QLElementCreationTool.h"
#include "canvas/QLCursorManager.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "canvas/QLLayerRendering.h"
#include "drawables/QLDrawablePath.h"
#include "drawables/QLDrawableShape.h"
#include "drawables/QLInteractiveShape.h"
#include "platform/Delayed.h"
#include "platform/KeyCodes.h"
#include "platform/gui/Beep.h"
#include "platform/gui/CursorStack.h"
#include "platform/gui/EventTracker.h"
#include "support/WaitFor.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using platform::Color;

// What the view asks of the document beyond the page's needs.
class ViewDocument : public FakeDocument {
public:
    // The lists keep the calls in order, so a test can check both how often the view called and
    // with which values. The plain values are answers that a test sets before it sends an event.
    QList<QLDrawingView*> switches;
    QList<int> handledKeys;
    QList<quint32> toolsSet;
    bool eyeDropper = false;
    int eyeDropperControl = 0;
    QList<QPair<Color, int>> colours;
    bool splitScreen = false;

    void switchToActiveCanvasPage(QLDrawingView* view) override { switches.append(view); }
    void setActiveTool(quint32 id) override
    {
        // The id is stored as well as recorded. It lands in the same member that the hand drag
        // test sets directly, so a tool chosen by the view stays in force for what follows.
        toolsSet.append(id);
        tool = id;
    }
    bool isSplitScreen() const override { return splitScreen; }
    void handleKeyEvent(const QKeyEvent& event) override { handledKeys.append(event.key()); }
    bool isEyeDropperSelected() const override { return eyeDropper; }
    int selectedEyeDropperForControl() const override { return eyeDropperControl; }
    void readColorForControl(const Color& colour, int control) override { colours.append({colour, control}); }
};

// Counts the presses that reach it.
class CountingTool : public QLCanvasTool {
public:
    int downs = 0;
    QList<QPointF> points;
    int mouseDownAtPoint(QPointF point, QLDrawableElement*, QLDrawingLayer*, const platform::MouseEvent&) override
    {
        ++downs;
        // The point arrives in page coordinates, so a test can compare it with the page point it
        // clicked.
        points.append(point);
        return 0;
    }
};

// One page of 1000 x 750 with its tool layer, shown in a canvas view in a holder that
// fits it at 100 %.
class CanvasView : public testing::Test {
protected:
    // The delays of the view's click retries still to come.
    std::vector<double> clickRetries() const
    {
        // Pending calls are looked up by their target, the view, and filtered by key, so other
        // delayed work of the view, such as a thumbnail, isn't counted as a click retry.
        std::vector<double> delays;
        for (const platform::PendingCall& call : platform::pendingCalls(view))
            if (call.key == u"mouseEvent:")
                delays.push_back(call.seconds);
        return delays;
    }
    void SetUp() override
    {
        // The hook captures the fixture, so TearDown has to clear it before the fixture is gone.
        platform::setBeepHook([this] { ++beeps; });
        page->setUndoManager(undo);
        page->setDocument(&document);
        layer = page->addNewLayer<QLElementDrawingToolLayer>();
        holder.resize(1000, 750);
        // The view becomes a child of the holder, which deletes it; the raw pointer doesn't own
        // it.
        view = new QLCanvasView(page.get(), &holder);
        holder.show();
        // With reverting off, the tool a test sets stays set through its clicks and drags.
        layer->setAutomaticallyRevertsToSelectionTool(false);
    }
    void TearDown() override
    {
        layer->setDrawingTool(nullptr);
        platform::setBeepHook(nullptr);
        // The cursor stack is shared by the whole process. A cursor left by one test would shift
        // the depth the next one sees, so the stack is emptied here even after a failed check.
        while (platform::cursorStackDepth() > 0)
            platform::popCursor();
    }

    std::shared_ptr<QLDrawableShape> addRect(const QRectF& frame, const Color& fill)
    {
        auto shape = std::make_shared<QLDrawableShape>();
        shape->setElementType(15);
        shape->initWithRect(frame);
        shape->setCanFillPath(true);
        shape->setFillColor(fill);
        layer->addObject(shape);
        // Closes the undo group so that adding the shape is a step of its own. What the test does
        // next is then undone separately.
        undo->closeEventGroup();
        return shape;
    }
    // Widget pixels of a page point.
    QPointF at(QPointF pagePoint) const { return view->mapFromBounds(QRectF(pagePoint, QSizeF())).topLeft(); }
    void mouse(QEvent::Type type, QPointF pagePoint, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPointF local = at(pagePoint);
        // Qt separates the button that caused an event from the buttons held during it. A move has
        // no causing button but still holds the left one, which makes it a drag; a release is
        // caused by the left button, which is then no longer held.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent event(type, local, view->mapToGlobal(local), button, held, modifiers);
        // sendEvent returns after the view has handled the event, so the event can live on the
        // stack.
        QCoreApplication::sendEvent(view, &event);
    }
    void hover(QPointF pagePoint)
    {
        const QPointF local = at(pagePoint);
        // No button is held here, which makes this a plain move and not the drag that mouse()
        // sends for the same event type.
        QMouseEvent event(QEvent::MouseMove, local, view->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(view, &event);
    }
    void click(QPointF pagePoint)
    {
        mouse(QEvent::MouseButtonPress, pagePoint);
        mouse(QEvent::MouseButtonRelease, pagePoint);
    }
    void key(Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString())
    {
        QKeyEvent event(QEvent::KeyPress, code, modifiers, text);
        QCoreApplication::sendEvent(view, &event);
    }
    void useTool(const std::shared_ptr<QLCanvasTool>& tool) { layer->setDrawingTool(tool); }
    // A creation tool of a path object in the mode, as the standard tools register it.
    void usePathTool(int mode, int elementType, const QString& pen = QStringLiteral("Normal"))
    {
        auto prototype = std::make_shared<QLDrawablePath>();
        prototype->setPathEditingMode(mode);
        prototype->setElementType(elementType);
        prototype->setPenType(pen);
        auto tool = std::make_shared<QLElementCreationTool>(prototype);
        // The registered name shows up in the undo action, as in "New Line". It depends on the
        // mode alone, so an eraser is registered as "Freehand" too.
        QLCanvasTool::registerTool(tool, mode == QLDrawablePath::kCreateLine ? QStringLiteral("Line")
                                                                              : QStringLiteral("Freehand"));
        useTool(tool);
    }
    // A press whose moves and release arrive while the loop the press starts runs; before
    // the first move runs.
    void pressAndDrag(QPointF start, const QList<QPointF>& moves, const std::function<void()>& before = {})
    {
        // Everything that follows the press is queued first, because the press at the end doesn't
        // return until its tracking loop has seen the release. The sequence relies on the queued
        // calls running in the order they were posted.
        for (qsizetype i = 0; i < moves.size(); ++i) {
            QTimer::singleShot(0, view, [this, i, before, point = moves[i]] {
                // Runs once, when the press has been handled and the first move is about to be
                // sent. With no moves it isn't called.
                if (i == 0 && before)
                    before();
                mouse(QEvent::MouseMove, point);
            });
        }
        // Without moves the release falls on the start point, which makes the gesture a click.
        const QPointF end = moves.isEmpty() ? start : moves.last();
        QTimer::singleShot(0, view, [this, end] { mouse(QEvent::MouseButtonRelease, end); });
        mouse(QEvent::MouseButtonPress, start);
    }

    // Members are destroyed in reverse order, so the holder and its child view go before the
    // layer, document, undo manager and page they work with. Keep the holder below those.
    std::shared_ptr<QLCanvasDrawing> page = QLCanvasDrawing::create(QSizeF(1000, 750));
    std::shared_ptr<platform::UndoManager> undo = pageUndoManager();
    ViewDocument document;
    std::shared_ptr<QLElementDrawingToolLayer> layer;
    QLCanvasHolderView holder;
    QLCanvasView* view = nullptr;
    int beeps = 0;
};

TEST_F(CanvasView, ThePageIsFittedAndDrawnAndConvertsPointsToThePage)
{
    addRect(QRectF(100, 100, 200, 100), Color(1, 0, 0));
    // The holder is exactly as large as the page, so fitting gives a scale of 1.
    EXPECT_NEAR(view->scale(), 1.0, 1e-6);
    EXPECT_EQ(view->frame().size(), QSizeF(1000, 750));
    EXPECT_EQ(view->convertToDrawing(at(QPointF(150, 120))), QPointF(150, 120));
    const QImage picture = view->grab().toImage();
    // (200, 150) is the centre of the rectangle, well away from its antialiased edges.
    EXPECT_EQ(picture.pixelColor(at(QPointF(200, 150)).toPoint()), QColor(Qt::red));
}

TEST_F(CanvasView, AnInactivePageIsVeiledAndAClickActivatesItAtMouseUpWithoutATool)
{
    auto tool = std::make_shared<CountingTool>();
    useTool(tool);
    view->setIsPageActive(false);
    const QColor veiled = view->grab().toImage().pixelColor(at(QPointF(500, 400)).toPoint());
    // The page is white at this point, so the veil alone brings the pixel down to about 0.75.
    // Equal red and blue show that it adds no tint between them.
    EXPECT_NEAR(veiled.redF(), 0.75, 0.01);
    EXPECT_EQ(veiled.redF(), veiled.blueF());

    // The press alone must leave the page inactive; activation comes with the release.
    mouse(QEvent::MouseButtonPress, QPointF(500, 400));
    EXPECT_FALSE(view->isPageActive());
    mouse(QEvent::MouseButtonRelease, QPointF(500, 400));
    EXPECT_TRUE(view->isPageActive());
    EXPECT_EQ(document.switches, QList<QLDrawingView*>{view});
    // The click is used up by the activation, so the tool must not see it.
    EXPECT_EQ(tool->downs, 0);
    EXPECT_EQ(view->grab().toImage().pixelColor(at(QPointF(500, 400)).toPoint()), QColor(Qt::white));
}

TEST_F(CanvasView, AClickDuringAFadeReachesTheToolOnceALittleLater)
{
    auto tool = std::make_shared<CountingTool>();
    useTool(tool);
    auto shape = addRect(QRectF(0, 0, 50, 50), Color(0, 0, 1));
    layer->rendering().hideReveal(shape);
    // Without a running fade timer the press would go straight to the tool and the test would show
    // nothing.
    ASSERT_TRUE(layer->rendering().timerActive());
    mouse(QEvent::MouseButtonPress, QPointF(500, 400));
    EXPECT_EQ(tool->downs, 0);
    // One retry is pending, 0.3 seconds ahead. The press has been put off, not dropped.
    EXPECT_EQ(clickRetries(), std::vector<double>{0.3});
    // The fade ends with its object at its next step, which comes before the retry however
    // slow the machine.
    layer->removeObject(shape);
    // Undo actions can keep the removed shape alive. They and the local pointer must let go of it
    // as well before it can be destroyed and the fade can end.
    undo->removeAllActions();
    shape.reset();
    ASSERT_TRUE(waitFor([&] { return tool->downs > 0; }, 3000));
    EXPECT_TRUE(clickRetries().empty());
    // Delivers whatever is still queued before the count is checked, so a second delivery of the
    // same click would be caught.
    deliverQueued();
    EXPECT_EQ(tool->downs, 1);
    EXPECT_EQ(tool->points.value(0), QPointF(500, 400));
}

TEST_F(CanvasView, ARectangleDragOnTheViewMakesOneRectangle)
{
    auto prototype = std::make_shared<QLDrawableShape>();
    // The prototype has just a unit rectangle at the origin; the size of the new object comes from
    // the drag.
    prototype->setPath(platform::BezierPath::rect(QLDrawableShape::unitRectAtOrigin()));
    prototype->setElementType(15);
    prototype->setCanFillPath(true);
    auto tool = std::make_shared<QLElementCreationTool>(prototype);
    QLCanvasTool::registerTool(tool, QStringLiteral("Rect"));
    useTool(tool);
    document.fill = Color(0, 0, 1);
    // This tool works from separate events, so press, move and release can be sent one after
    // another without queueing.
    mouse(QEvent::MouseButtonPress, QPointF(100, 100));
    mouse(QEvent::MouseMove, QPointF(200, 150));
    mouse(QEvent::MouseButtonRelease, QPointF(200, 150));
    ASSERT_EQ(layer->countObjects(), 1);
    EXPECT_EQ(layer->objects().first()->fillColor(), Color(0, 0, 1));
    // The action name is built from the name the tool was registered under.
    EXPECT_EQ(undo->undoActionName(), QStringLiteral("New Rect"));
}

TEST_F(CanvasView, AHandDragScrollsByTheDistanceAndBackToTheStartDoesNot)
{
    // At scale 2 the page measures 2000 x 1500 in a holder of 1000 x 750, which leaves room to
    // scroll. Starting at (200, 200) keeps the drag away from the edges.
    view->setScale(2.0);
    view->scrollPoint(QPointF(200, 200));
    // The hand is chosen through the document's tool number, not by setting a tool on the layer.
    document.tool = 54;
    const QRectF before = view->visibleRect();
    NotificationCount drags(kQLDrawingMouseDraggedLocation, view);
    mouse(QEvent::MouseButtonPress, QPointF(300, 300));
    // A move to the point of the press is a distance of zero and must not scroll.
    mouse(QEvent::MouseMove, QPointF(300, 300));
    EXPECT_EQ(view->visibleRect(), before);
    // The pointer goes 20 to the left and 10 up. The page follows it, so the visible rectangle
    // moves by +20 and +10 in page units. The tolerance of 1 allows for rounding to pixels.
    mouse(QEvent::MouseMove, QPointF(280, 290));
    EXPECT_NEAR(view->visibleRect().left(), before.left() + 20, 1.0);
    EXPECT_NEAR(view->visibleRect().top(), before.top() + 10, 1.0);
    // A hand drag is handled by the view itself, so no dragged location is announced.
    EXPECT_EQ(drags.count, 0);
}

TEST_F(CanvasView, TheEyeDropperReadsTheViewsOwnPixelsAndSelectsNothing)
{
    const auto shape = addRect(QRectF(100, 100, 200, 100), Color(1, 0, 0));
    document.eyeDropper = true;
    // Control 0 is passed on as 0 and control 1 as 1, while 7 arrives as 1: any of these values
    // other than 0 is reported as 1.
    for (int control : {0, 1, 7}) {
        document.eyeDropperControl = control;
        click(QPointF(150, 150));
    }
    ASSERT_EQ(document.colours.size(), 3);
    for (const auto& [colour, control] : document.colours)
        EXPECT_EQ(colour, Color(1, 0, 0));
    EXPECT_EQ(document.colours[0].second, 0);
    EXPECT_EQ(document.colours[1].second, 1);
    EXPECT_EQ(document.colours[2].second, 1);
    // The clicks hit the shape, yet they read its colour and leave the selection empty.
    EXPECT_EQ(layer->singleSelection(), nullptr);
}

// What a mouse-down told the web engine's tick.
struct RecordingDrawingTick : QLCanvasDrawingTick {
    QStringList calls;
    void drawingMouseDownBegan() override { calls << "began"; }
    void drawingMouseDownHandled() override { calls << "handled"; }
};

TEST_F(CanvasView, MouseDownsInDrawingStateTellTheWebEnginesTickOnEveryWayOut)
{
    RecordingDrawingTick tick;
    QLCanvasDrawingTick::setShared(&tick);
    click(QPointF(150, 150));
    // Outside the drawing state the tick hears nothing, even though the click is handled as usual.
    EXPECT_TRUE(tick.calls.isEmpty());
    document.drawingState = true;
    click(QPointF(150, 150));
    EXPECT_EQ(tick.calls, QStringList({"began", "handled"}));
    // The eye dropper takes a different way through the mouse-down. It must still report the end,
    // so that each "began" is paired with a "handled".
    document.eyeDropper = true;
    click(QPointF(150, 150));
    EXPECT_EQ(tick.calls, QStringList({"began", "handled", "began", "handled"}));
    // The shared pointer refers to a local object, so it has to be cleared before that goes out of
    // scope.
    QLCanvasDrawingTick::setShared(nullptr);
}

TEST_F(CanvasView, KeysOfATextBoxSelection)
{
    auto text = addRect(QRectF(100, 100, 200, 100), Color(1, 1, 1));
    text->setElementType(kQLElementTypeTextShape);
    layer->replaceSelection(text);
    QList<int> codes;
    platform::ObserverToken watch = platform::NotificationCenter::defaultCenter().addObserver(
        kKeyDownCmdBoldItalicUnderline, text.get(),
        [&](const platform::Notification& note) { codes.append(note.userInfo.value(QStringLiteral("keyCode")).toInt()); });
    key(Qt::Key_B, Qt::ControlModifier);
    // The notification carries the platform's key code, not Qt's key value, so the expected number
    // goes through the same conversion.
    EXPECT_EQ(codes, QList<int>{platform::keyCodeFor(Qt::Key_B)});
    // The count runs on through the test. The style key adds a beep although it is also posted,
    // the arrow key adds none because it moves the shape, and the plain letter brings the total to
    // two.
    EXPECT_EQ(beeps, 1);
    const QPointF before = text->location();
    key(Qt::Key_Left);
    EXPECT_EQ(beeps, 1);
    EXPECT_LT(text->location().x(), before.x());
    key(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    EXPECT_EQ(beeps, 2);
}

TEST_F(CanvasView, AStyleKeyOverSeveralTextBoxesIsPostedOnce)
{
    auto first = addRect(QRectF(100, 100, 200, 100), Color(1, 1, 1));
    auto second = addRect(QRectF(400, 100, 200, 100), Color(1, 1, 1));
    first->setElementType(kQLElementTypeTextShape);
    second->setElementType(kQLElementTypeTextShape);
    // The two text boxes become one temporary group. It is the top object, so selecting it gives a
    // single selection that holds both.
    layer->createAndAddTempGroupWithObjects({first, second});
    layer->replaceSelection(layer->topObject());
    int posts = 0;
    // The observer isn't tied to one object, so a separate post for each text box would make the
    // count 2.
    platform::ObserverToken watch = platform::NotificationCenter::defaultCenter().addObserver(
        kKeyDownCmdBoldItalicUnderline, nullptr, [&](const platform::Notification&) { ++posts; });
    key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(posts, 1);
}

TEST_F(CanvasView, WithoutASelectionKeysGoToTheDocumentExceptInSplitScreen)
{
    key(Qt::Key_Down);
    EXPECT_EQ(document.handledKeys, QList<int>{Qt::Key_Down});
    EXPECT_EQ(beeps, 0);
    // In split screen the same key is no longer handed to the document, so the list stays at one
    // entry and the view beeps instead.
    document.splitScreen = true;
    key(Qt::Key_Down);
    EXPECT_EQ(document.handledKeys.size(), 1);
    EXPECT_EQ(beeps, 1);
}

TEST_F(CanvasView, KeysAreIgnoredWhileTextIsEdited)
{
    // A child widget on the stack takes itself out of its parent when it is destroyed, so the view
    // won't delete it a second time.
    QWidget editor(view);
    view->setTextEditingView(&editor);
    key(Qt::Key_Down);
    EXPECT_TRUE(document.handledKeys.isEmpty());
    // The key is swallowed altogether: it isn't passed to the document and doesn't beep either.
    EXPECT_EQ(beeps, 0);
}

TEST_F(CanvasView, APlayModeMoveSetsThePlayToolAndShowsNoKnobCursors)
{
    const auto shape = addRect(QRectF(100, 100, 200, 100), Color(0, 1, 0));
    layer->replaceSelection(shape);
    document.mode = 1;
    hover(QPointF(200, 150));
    // value(0) yields 0 for an empty list, so a missing call fails the check instead of reading
    // out of range.
    EXPECT_EQ(document.toolsSet.value(0), 51u);
    // The pointer is over the selected shape, where authoring could show a cursor for moving it.
    // In play mode none may appear.
    EXPECT_FALSE(view->isCursorSet());
    view->setCursorForPartCode(105);
    EXPECT_TRUE(view->isCursorSet());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    view->setCursorForPartCode(-1);
    EXPECT_FALSE(view->isCursorSet());
}

TEST_F(CanvasView, PartCursorsAreShownInAuthoring)
{
    view->setCursorForPartCode(3);
    ASSERT_TRUE(view->isCursorSet());
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(16, 16));
    const int depth = platform::cursorStackDepth();
    // The same part again must not push a second cursor. Code 0 pops one entry, so a double push
    // would leave a cursor behind.
    view->setCursorForPartCode(3);
    EXPECT_EQ(platform::cursorStackDepth(), depth);
    view->setCursorForPartCode(0);
    EXPECT_FALSE(view->isCursorSet());
    EXPECT_EQ(platform::cursorStackDepth(), depth - 1);
}

TEST_F(CanvasView, CommandsGoToTheActiveLayerAndUnknownOnesAreIgnored)
{
    const auto shape = addRect(QRectF(100, 100, 200, 100), Color(0, 1, 0));
    layer->replaceSelection(shape);
    const QPointF before = shape->location();
    // The view answers for commands that its active layer carries out; the selected shape moves
    // although the layer isn't addressed directly.
    EXPECT_TRUE(view->respondsTo(QStringLiteral("moveLeft:")));
    EXPECT_TRUE(view->perform(QStringLiteral("moveLeft:")));
    EXPECT_LT(shape->location().x(), before.x());
    platform::MenuItem item;
    EXPECT_FALSE(view->respondsTo(QStringLiteral("noSuchCommand:")));
    EXPECT_FALSE(view->perform(QStringLiteral("noSuchCommand:")));
    EXPECT_FALSE(view->validate(QStringLiteral("noSuchCommand:"), item));
    // zoomIn: needs no selected object, and it shows that validation doesn't simply refuse
    // everything.
    EXPECT_TRUE(view->validate(QStringLiteral("zoomIn:"), item));
}

TEST_F(CanvasView, TheContainerLiesBehindTheViewWithItsFrameAndHiddenState)
{
    QLContainerView* container = view->containerViewWidget();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->parentWidget(), &holder);
    // Sibling widgets are stacked in the order of their parent's child list, so index 0 is the one
    // furthest back.
    EXPECT_EQ(holder.children().indexOf(container), 0);
    EXPECT_EQ(QRectF(container->geometry()), view->frame());
    view->setScale(0.5);
    // Half of 1000 x 750: the container must follow a change of scale without being told
    // separately.
    EXPECT_EQ(container->geometry().size(), QSize(500, 375));
    view->hide();
    EXPECT_TRUE(container->isHidden());
}

TEST_F(CanvasView, ALiveObjectsViewIsMadeAndLeavesWithIt)
{
    // The fake has to exist before the object is added, since the live view is made at that
    // moment.
    FakeLiveViews liveViews;
    auto movie = std::make_shared<QLInteractiveShape>();
    movie->setElementType(50);
    layer->addObject(movie);
    EXPECT_EQ(liveViews.alive, 1);
    EXPECT_EQ(view->containerViewWidget()->countElements(), 1);
    layer->removeObject(movie);
    EXPECT_EQ(liveViews.alive, 0);
}

TEST_F(CanvasView, APenDragOnTheViewIsOneStrokeInOneUndoStep)
{
    usePathTool(QLDrawablePath::kCreateFreehand, kQLElementTypeFreehand);
    document.stroke = Color(1, 0, 0);
    pressAndDrag(QPointF(100, 100), {QPointF(120, 110), QPointF(150, 130), QPointF(200, 120)});
    ASSERT_EQ(layer->countObjects(), 1);
    const QLDrawableRef stroke = layer->objects().first();
    EXPECT_NE(dynamic_cast<QLDrawableShape*>(stroke.get()), nullptr);
    EXPECT_EQ(stroke->elementType(), kQLElementTypeFreehand);
    EXPECT_EQ(stroke->strokeColor(), Color(1, 0, 0));
    // The last move has the largest x of the drag, 200, so the stroke must reach that far.
    EXPECT_NEAR(stroke->renderingPath().bounds().right(), 200, 0.5);
    // The drawing state is switched on once and off once for the whole stroke, not for each move.
    EXPECT_EQ(document.freehandChanges, (QList<bool>{true, false}));
    EXPECT_EQ(undo->groupingLevel(), 0);
    EXPECT_EQ(undo->undoActionName(), QStringLiteral("New Freehand"));
    // One undo takes the whole stroke away and leaves nothing more to undo, so the moves didn't
    // add steps of their own.
    undo->undo();
    EXPECT_EQ(layer->countObjects(), 0);
    EXPECT_FALSE(undo->canUndo());
}

TEST_F(CanvasView, ALineClickOnTheViewIsALineToOneBeyondItsStart)
{
    usePathTool(QLDrawablePath::kCreateLine, kQLElementTypeLine);
    pressAndDrag(QPointF(300, 200), {});
    ASSERT_EQ(layer->countObjects(), 1);
    const platform::BezierPath line = layer->objects().first()->renderingPath();
    // The click is at x 300 and the line is 1 wide, so it ends at 301. A click therefore leaves a
    // line with some length.
    EXPECT_NEAR(line.bounds().width(), 1, 1e-6);
    EXPECT_NEAR(line.bounds().left(), 300, 1e-6);
    EXPECT_EQ(undo->undoActionName(), QStringLiteral("New Line"));
}

TEST_F(CanvasView, AGrowingStrokeRepaintsOnlyItsNewSegmentGrownByThePenWidth)
{
    usePathTool(QLDrawablePath::kCreateFreehand, kQLElementTypeFreehand);
    document.width = 3;
    FakeView watcher;
    page->attachView(&watcher);
    // The hook clears the rectangles caused by the press, so the list begins with the stroke's
    // growth. The first is the step from (100, 100) to (110, 104), 10 x 4, grown by the pen width
    // of 3 on each side.
    pressAndDrag(QPointF(100, 100), {QPointF(110, 104), QPointF(130, 110), QPointF(160, 100), QPointF(400, 300)},
                 [&watcher] { watcher.dirty.clear(); });
    // The watcher is a local, while the page outlives the test body, so it must be detached here.
    page->detachView(&watcher);
    ASSERT_GE(watcher.dirty.size(), 2);
    // Every second event draws what the events since the last drawing added.
    EXPECT_EQ(watcher.dirty[0], QRectF(100, 100, 10, 4).adjusted(-3, -3, 3, 3));
    // The second drawing covers (110, 104), (130, 110) and (160, 100): x from 110 to 160 and y
    // from 100 to 110, again grown by 3.
    EXPECT_EQ(watcher.dirty[1], QRectF(110, 100, 50, 10).adjusted(-3, -3, 3, 3));
}

TEST_F(CanvasView, ClosingTheWindowDuringAStrokeEndsItCleanly)
{
    usePathTool(QLDrawablePath::kCreateFreehand, kQLElementTypeFreehand);
    QTimer::singleShot(0, view, [this] { mouse(QEvent::MouseMove, QPointF(140, 120)); });
    // No release is queued, so closing the window is what has to end the tracking loop. If it
    // didn't, the press below would not return.
    QTimer::singleShot(0, view, [this] { holder.close(); });
    mouse(QEvent::MouseButtonPress, QPointF(100, 100));
    EXPECT_FALSE(platform::EventTracker::isTracking());
    // What was drawn up to the close is kept as one object, with its undo group closed and the
    // drawing state off again.
    EXPECT_EQ(layer->countObjects(), 1);
    EXPECT_EQ(undo->groupingLevel(), 0);
    EXPECT_FALSE(document.freehandDrawing);
}

TEST_F(CanvasView, AnEraserDragOnTheViewCutsAStrokeAndLeavesNothingOfItself)
{
    platform::BezierPath path = platform::BezierPath::line(QPointF(100, 300), QPointF(500, 300));
    auto stroke = QLDrawableShape::drawableShapeWithPath(path, Color(0, 0, 0), 4);
    stroke->setElementType(kQLElementTypeFreehand);
    stroke->setPenType(QStringLiteral("Normal"));
    layer->addObject(stroke);
    undo->closeEventGroup();
    // The eraser is the same freehand path tool; its pen type makes the difference.
    usePathTool(QLDrawablePath::kCreateFreehand, 0, QStringLiteral("Eraser"));
    document.width = 10;
    // The drag runs down x = 300 and crosses the stroke at y = 300, halfway between its ends at
    // 100 and 500, so it leaves two pieces.
    pressAndDrag(QPointF(300, 250), {QPointF(300, 280), QPointF(300, 320), QPointF(300, 350)});
    ASSERT_EQ(layer->countObjects(), 2);
    EXPECT_FALSE(layer->containsObject(stroke.get()));
    for (const QLDrawableRef& piece : layer->objects())
        EXPECT_EQ(piece->elementType(), kQLElementTypeFreehand);
    undo->undo();
    ASSERT_EQ(layer->countObjects(), 1);
    // The comparison is by pointer: undo puts the original object back, not a copy of it.
    EXPECT_EQ(layer->objects().first(), stroke);
}

}  // namespace
