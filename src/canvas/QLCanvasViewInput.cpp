/*
 * Turns Qt's mouse, key, context menu and cursor events on the canvas view into work for the
 * drawing. handleMouse translates each mouse event, lets a running tracking loop take it first,
 * and otherwise calls one of the mouse handlers, which may pass it to the live view of the element
 * under the point before a layer gets its turn. Keys go to an open text editor, else to the live
 * view last hit and on to the selection or the document. Cursors live on a shared stack:
 * mToolCursorPushed and mCursorHasSet record what this view has put there, its own cursor lying
 * above the tool cursor.
 */
#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasDrawingTick.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLContainerView.h"
#include "canvas/QLCursorManager.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLLayerRendering.h"
#include "drawables/QLShapeGroup.h"
#include "platform/Delayed.h"
#include "platform/KeyCodes.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "platform/gui/Beep.h"
#include "platform/gui/CursorStack.h"
#include "platform/gui/EventTracker.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

constexpr quint32 kSelectTool = 50;
constexpr quint32 kPlayTool = 51;
constexpr quint32 kHandTool = 54;
constexpr int kPlayMode = 1;
constexpr int kSelectHandlePart = 105;
constexpr double kClickRetryAfterFade = 0.3;
const QString kClickRetryKey = QStringLiteral("mouseEvent:");

// Keys a single selection takes as editing commands: delete, forward delete and arrows.
bool isEditingKey(int keyCode)
{
    return keyCode == 51 || keyCode == 117 || (keyCode >= 123 && keyCode <= 126);
}

// The editing command of such a key, as the text system names it.
QString editingCommand(int keyCode)
{
    // The up arrow, 126, is left to the default. A code that isEditingKey rejects would come back
    // as moveUp: too, so callers have to test the key first.
    switch (keyCode) {
    case 51:
        return QStringLiteral("deleteBackward:");
    case 117:
        return QStringLiteral("deleteForward:");
    case 123:
        return QStringLiteral("moveLeft:");
    case 124:
        return QStringLiteral("moveRight:");
    case 125:
        return QStringLiteral("moveDown:");
    default:
        return QStringLiteral("moveUp:");
    }
}

// A live view takes a key through a copy of its event.
void forwardKey(const QKeyEvent& event, QWidget* target)
{
    QKeyEvent forwarded(event.type(), event.key(), event.modifiers(), event.text(), event.isAutoRepeat(),
                        ushort(event.count()));
    // sendEvent delivers before it returns and takes no ownership, so the copy can live on the
    // stack.
    QCoreApplication::sendEvent(target, &forwarded);
}

bool isTextBoxElement(const QLDrawableElement& object)
{
    return object.elementType() == kQLElementTypeTextShape;
}

}  // namespace

// Callers use activeLayer() without a null test once this has returned true, so the null check
// here is also theirs.
bool QLCanvasView::layerTakesInput() const
{
    const QLDrawingLayer* layer = activeLayer();
    return layer != nullptr && !layer->locked() && layer->visible();
}

QLDrawingLayer* QLCanvasView::findLayer(QPointF point) const
{
    if (mDrawing == nullptr)
        return nullptr;
    // Walks from the last layer to the first, so where two layers are hit the later one wins. A
    // locked layer can be returned, as only visibility is tested.
    const auto& layers = mDrawing->layers();
    for (auto it = layers.crbegin(); it != layers.crend(); ++it)
        if ((*it)->hitLayer(point) && (*it)->visible())
            return it->get();
    return nullptr;
}

void QLCanvasView::postMouseLocationInfo(const QString& name, const platform::MouseEvent& event)
{
    platform::NotificationCenter::defaultCenter().post(
        name, this,
        {{kQLDrawingMouseLocationInView, mapToBounds(event.location)}, {kQLDrawingMouseLocationInDrawingUnits, QPointF()}});
}

void QLCanvasView::handleMouse(QMouseEvent* event, void (QLCanvasView::*handler)(const platform::MouseEvent&))
{
    const platform::MouseEvent translated = platform::mouseEventFromQt(*event);
    // A tracking loop takes the events of the press it took over, and answers that press's
    // release itself.
    if (platform::EventTracker::feed(translated))
        return;
    if (translated.kind == platform::MouseEvent::Kind::Up && platform::EventTracker::takeDroppedRelease())
        return;
    platform::setCurrentEvent(translated);
    // A QPointer turns null when its widget is destroyed, so mDrawing is read below only while the
    // view still exists.
    const QPointer<QLCanvasView> alive(this);
    {
        // Only a press opens a feeding scope. The braces close it before the view's survival is
        // tested.
        std::optional<platform::EventTracker::FeedingScope> feeding;
        if (translated.kind == platform::MouseEvent::Kind::Down)
            feeding.emplace(this);
        (this->*handler)(translated);
    }
    // Closing the window during a loop may have taken the view.
    if (alive == nullptr)
        return;
    // What one event registers is one undo step.
    if (mDrawing != nullptr && mDrawing->undoManager() != nullptr)
        mDrawing->undoManager()->closeEventGroup();
}

void QLCanvasView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        handleMouse(event, &QLCanvasView::mouseDown);
}

// Any held button makes a move a drag, while presses are handled for the left button alone.
// mouseDragged can therefore run without a mouseDown before it, as when the right button is held.
void QLCanvasView::mouseMoveEvent(QMouseEvent* event)
{
    handleMouse(event, event->buttons() != Qt::NoButton ? &QLCanvasView::mouseDragged : &QLCanvasView::mouseMoved);
}

void QLCanvasView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        handleMouse(event, &QLCanvasView::mouseUp);
}

// The order of the tests decides who gets the press. An inactive page ignores it, since its click
// takes effect on release in mouseUp; after that come the eyedropper, the live view under the
// point and last the active layer.
void QLCanvasView::mouseDown(const platform::MouseEvent& event)
{
    if (!mIsPageActive)
        return;
    QLCanvasDocument* document = mDrawing != nullptr ? mDrawing->document() : nullptr;
    const bool drawingState = document != nullptr && document->isDrawingState();
    // Stays null outside the drawing state. unique_ptr does not call its deleter for a null
    // pointer, so the tick is then neither begun nor handed back.
    QLCanvasDrawingTick* tick = drawingState ? QLCanvasDrawingTick::shared() : nullptr;
    if (tick != nullptr)
        tick->drawingMouseDownBegan();
    // Every way out hands the tick back, so the slow rate never stays behind.
    const std::unique_ptr<QLCanvasDrawingTick, void (*)(QLCanvasDrawingTick*)> handled(
        tick, [](QLCanvasDrawingTick* ended) { ended->drawingMouseDownHandled(); });
    if (document != nullptr && document->isEyeDropperSelected()) {
        pickColour(event.location);
        return;
    }
    // In the drawing state live views are passed over, so a press, drag or release on top of one
    // still goes on to the layer.
    if (!drawingState && sendToInteractiveView(event, QEvent::MouseButtonPress))
        return;
    // Kept in bounds coordinates, as the hand tool measures its drags from here. A press that the
    // eyedropper or a live view used up leaves the old value.
    mMouseDownPosition = mapToBounds(event.location);
    // Has to come before the layerTakesInput test, which must judge the layer that is active after
    // the switch. The layer itself has a say through shouldAutoActivateWithEvent.
    if (mAutoLayerSelect && mDrawing != nullptr) {
        QLDrawingLayer* layer = findLayer(mMouseDownPosition);
        if (layer != nullptr && layer->shouldAutoActivateWithEvent(event))
            mDrawing->setActiveLayer(layer);
    }
    postMouseLocationInfo(kQLDrawingMouseDownLocation, event);
    if (!layerTakesInput())
        return;
    // While the element layer's rendering timer runs, the press is put off and repeated by
    // mouseEventAfterFade. The lambda holds its own copy of the event, because the reference ends
    // with this call.
    const QLElementDrawingLayer* fading = elementLayer();
    if (fading != nullptr && fading->rendering().timerActive()) {
        platform::performAfter(this, kClickRetryKey, kClickRetryAfterFade, [this, event] { mouseEventAfterFade(event); });
        return;
    }
    activeLayer()->mouseDown(event, this);
}

// Tries the delayed press a single time: if the timer is still running, the press is dropped and
// not queued again. The active layer is looked up afresh, as it may have changed during the wait.
void QLCanvasView::mouseEventAfterFade(const platform::MouseEvent& event)
{
    QLDrawingLayer* layer = activeLayer();
    const QLElementDrawingLayer* fading = elementLayer();
    if (layer == nullptr || (fading != nullptr && fading->rendering().timerActive()))
        return;
    layer->mouseDown(event, this);
}

void QLCanvasView::pickColour(QPointF viewPoint)
{
    // The view's own rendering, never the screen: nothing over the view can be picked.
    const QImage picture = grab().toImage();
    // The grabbed image is measured in device pixels. At a ratio of 2 the view point (10, 20)
    // reads pixel (20, 40); a point outside the image counts as white.
    const QPoint pixel = (viewPoint * picture.devicePixelRatio()).toPoint();
    const QColor colour = picture.valid(pixel) ? picture.pixelColor(pixel) : QColor(Qt::white);
    mCursorHasSet = false;
    platform::popCursor();
    // No null test is needed for mDrawing: mouseDown gets here only with a document, and it took
    // that document from mDrawing.
    QLCanvasDocument* document = mDrawing->document();
    document->readColorForControl(platform::Color(float(colour.redF()), float(colour.greenF()), float(colour.blueF())),
                                  document->selectedEyeDropperForControl() == 0 ? 0 : 1);
}

void QLCanvasView::mouseDragged(const platform::MouseEvent& event)
{
    // A drag counts as moving an object when the view's own cursor is up. mouseUp reads the flag
    // and then leaves the cursor alone.
    mIsObjectDragged = mCursorHasSet;
    if (!mIsPageActive)
        return;
    QLCanvasDocument* document = mDrawing != nullptr ? mDrawing->document() : nullptr;
    const bool drawingState = document != nullptr && document->isDrawingState();
    if (!drawingState && sendToInteractiveView(event, QEvent::MouseMove))
        return;
    // The hand tool scrolls and nothing else: no location is posted and the layer sees no drag.
    // Pressed at x = 100 and dragged to x = 110, the visible rectangle moves 10 to the left, so
    // the content follows the pointer. The press position itself is not updated.
    if (document != nullptr && document->activeTool() == kHandTool) {
        const QPointF point = mapToBounds(event.location);
        if (point == mMouseDownPosition)
            return;
        const QPointF moved = point - mMouseDownPosition;
        scrollRectToVisible(visibleRect().translated(-moved));
        return;
    }
    postMouseLocationInfo(kQLDrawingMouseDraggedLocation, event);
    if (layerTakesInput())
        activeLayer()->mouseDragged(event, this);
}

void QLCanvasView::mouseUp(const platform::MouseEvent& event)
{
    QLCanvasDocument* document = mDrawing != nullptr ? mDrawing->document() : nullptr;
    // The release that activates a page is used up by doing so; neither a live view nor the layer
    // sees it. The cursor is renewed after the page turned active, so cursorUpdate picks the
    // tool's cursor in place of the pointing hand.
    if (!mIsPageActive) {
        setIsPageActive(true);
        if (document != nullptr)
            document->switchToActiveCanvasPage(this);
        popOwnCursor();
        cursorUpdate();
        return;
    }
    const bool drawingState = document != nullptr && document->isDrawingState();
    if (!drawingState && sendToInteractiveView(event, QEvent::MouseButtonRelease))
        return;
    postMouseLocationInfo(kQLDrawingMouseUpLocation, event);
    if (layerTakesInput())
        activeLayer()->mouseUp(event, this);

    // The move cursor after a click on the body of the single selection.
    const QLElementDrawingLayer* layer = elementLayer();
    // Looked up after the layer has handled the release, so a selection made by this click already
    // counts.
    const QLDrawableRef single = layer != nullptr ? layer->singleSelection() : nullptr;
    if (!mIsPageActive || single == nullptr)
        return;
    // Part -1 is the body of the element. The cursor is left as it is when it already stands for
    // the body, when a handle was hit, or after an object was dragged.
    const int part = single->hitPart(mapToBounds(event.location));
    if (part == mPreviousPartcode || part != -1 || mIsObjectDragged)
        return;
    mPreviousPartcode = -1;
    popOwnCursor();
    // Play mode ends here with the own cursor taken off, so the tool cursor shows and no move
    // cursor is offered.
    if (document != nullptr && document->currentDocumentMode() == kPlayMode)
        return;
    pushCursor(*QLCursorManager::sharedManager().cursorForPartCode(-1));
}

void QLCanvasView::mouseMoved(const platform::MouseEvent& event)
{
    const QPointF point = mapToBounds(event.location);
    if (!mIsPageActive || !bounds().contains(point))
        return;
    // The result is ignored on purpose of the flow below: a live view gets its hover moves, and
    // the cursor is still brought up to date.
    sendToInteractiveView(event, QEvent::MouseMove);
    QLCanvasDocument* document = mDrawing != nullptr ? mDrawing->document() : nullptr;
    if (document != nullptr && document->isEyeDropperSelected()) {
        // Moves arrive in quick succession, so the pipette is pushed only while no own cursor is
        // up. pickColour takes it off the stack again.
        if (!mCursorHasSet)
            pushCursor(QLCursorManager::cursorNamed(QStringLiteral("pippette.cur"), QPoint(10, 20)));
        return;
    }
    QLElementDrawingLayer* layer = elementLayer();
    const QLDrawableRef single = layer != nullptr ? layer->singleSelection() : nullptr;
    if (single != nullptr && (document == nullptr || !document->isDrawingState()))
        setCursorForPartCode(single->hitPart(point));
    // If the part now recorded is kSelectHandlePart, part 0 replaces it at once, so the cursor of
    // that part does not outlast this move.
    if (mCursorHasSet && mPreviousPartcode == kSelectHandlePart)
        setCursorForPartCode(0);
    // Play mode holds the document to the play tool: each move sets it again, after the element
    // layer has seen the event.
    if (document != nullptr && document->currentDocumentMode() == kPlayMode && layer != nullptr) {
        layer->mouseMoved(event, this);
        document->setActiveTool(kPlayTool);
    }
}

// Returns true when the live view used up the event and the caller must stop. False does not mean
// that nothing was sent: if the live view reports a hit on its background and the element does not
// require the selection tool, the event has been delivered and still goes on to the layer.
bool QLCanvasView::sendToInteractiveView(const platform::MouseEvent& event, QEvent::Type type)
{
    const QLElementDrawingLayer* layer = elementLayer();
    if (layer == nullptr || mContainerView == nullptr || mContainerView->countElements() == 0)
        return false;
    // Whatever the hit test touches must not become an undo step. No return may be put between the
    // disabling and the enabling, or registration would stay off.
    platform::UndoManager* undo = layer->undoManager();
    if (undo != nullptr)
        undo->disableUndoRegistration();
    const QLDrawableRef hit = layer->hitTest(mapToBounds(event.location));
    if (undo != nullptr)
        undo->enableUndoRegistration();
    if (hit == nullptr || !hit->requireRenderingView())
        return false;
    QWidget* target = mContainerView->postEventViewForElement(hit.get());
    if (target == nullptr)
        return false;
    // QWidget::mapFrom needs a parent of the widget it is called on, so the container has to sit
    // below this view's own parent. The point goes up to that parent first and then down into the
    // container.
    const QPointF inContainer = mContainerView->mapFrom(parentWidget(), mapToParent(event.location));
    const QPointF mapped = mContainerView->transformedPoint(inContainer, hit.get(), zoomScale());
    // A drag is sent as a MouseMove as well, so only the kind of the event tells it from a hover,
    // which carries no button.
    const Qt::MouseButton button = type == QEvent::MouseMove && event.kind == platform::MouseEvent::Kind::Moved
                                       ? Qt::NoButton
                                       : Qt::LeftButton;
    // Like a window system: the control under the point gets the event (what it ignores goes
    // up to the live view's background), and drags and the release follow the press.
    QWidget* pressed = mForwardedPressTarget;
    // A press on a slider keeps the slider as target while the pointer slides off it to a
    // neighbour within the same live view. Once the pointer is over the live view of another
    // element, the pressed widget is not inside that target and the control under the point is
    // used.
    if (type != QEvent::MouseButtonPress && button != Qt::NoButton && pressed != nullptr &&
        (pressed == target || target->isAncestorOf(pressed)))
        target = pressed;
    else if (QWidget* under = target->childAt(target->mapFrom(mContainerView, mapped).toPoint()))
        target = under;
    if (type == QEvent::MouseButtonPress)
        mForwardedPressTarget = target;
    else if (type == QEvent::MouseButtonRelease)
        mForwardedPressTarget = nullptr;
    // Mapped again from the container, because the target may by now be a child with an origin of
    // its own.
    const QPointF local = target->mapFrom(mContainerView, mapped);
    // From now on keyPressEvent and keyReleaseEvent send keys to this element. Hover moves come
    // through here too, so pointing at a live view is enough.
    mContainerView->setKeyEventElement(hit.get());
    // For a release Qt's buttons() no longer holds the button that went up, hence NoButton there.
    QMouseEvent forwarded(type, local, target->mapToGlobal(local), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
    QCoreApplication::sendEvent(target, &forwarded);
    if (hit->requireSelectionTool() || !mContainerView->mouseHitForElement(hit.get()))
        return true;
    // The background hit counts for this one event; left set, it would let the next event through
    // to the layer as well.
    mContainerView->resetMouseHitForElement(hit.get());
    return false;
}

// Offers the key to the text editor, then to the live view last hit, then to the single selection
// or the document. Only the editor ends the chain at once: after a live view has had the key, the
// steps below still run with it.
void QLCanvasView::keyPressEvent(QKeyEvent* event)
{
    if (mTextEditView != nullptr) {
        // The editor passes Escape on: the typing ends (an empty new box goes).
        if (QLElementDrawingLayer* layer = elementLayer(); layer != nullptr && event->key() == Qt::Key_Escape)
            layer->endEditingActiveText();
        return;
    }
    bool beeps = true;
    if (QLDrawableElement* key = mContainerView != nullptr ? mContainerView->keyEventElement() : nullptr) {
        if (QWidget* target = mContainerView->postEventViewForElement(key)) {
            forwardKey(*event, target);
        }
        // An element that takes keys silences the beep even when it has no widget to send them to.
        beeps = false;
    }
    const QLElementDrawingLayer* layer = elementLayer();
    const QLDrawableRef single = layer != nullptr ? layer->singleSelection() : nullptr;
    const int keyCode = platform::keyCodeFor(Qt::Key(event->key()));
    if (single != nullptr) {
        if (isEditingKey(keyCode)) {
            perform(editingCommand(keyCode), this);
            beeps = false;
        }
        if (event->modifiers().testFlag(Qt::ControlModifier)) {
            auto& centre = platform::NotificationCenter::defaultCenter();
            const QVariantMap info{{QStringLiteral("keyCode"), keyCode}};
            // Once per press: its observers act on every selected text box, so a post per
            // box would toggle a style as many times.
            const QLDrawableElement* box = isTextBoxElement(*single) ? single.get() : nullptr;
            // A group stands for the first text box among its members. With no text box in it,
            // nothing is posted.
            if (const auto* group = dynamic_cast<const QLShapeGroup*>(single.get()); box == nullptr && group != nullptr) {
                const QList<QLDrawableRef> members = group->groupObjectswithoutAnySubgroup();
                const auto first = std::find_if(members.cbegin(), members.cend(),
                                                [](const QLDrawableRef& member) { return isTextBoxElement(*member); });
                box = first != members.cend() ? first->get() : nullptr;
            }
            if (box != nullptr)
                centre.post(kKeyDownCmdBoldItalicUnderline, box, info);
        }
    } else {
        QLCanvasDocument* document = mDrawing != nullptr ? mDrawing->document() : nullptr;
        // Without a single selection the document handles the key and the beep below is skipped.
        // In split screen, or with no document, the key only beeps, unless a live view was there
        // to take it.
        if (document != nullptr && !document->isSplitScreen()) {
            document->handleKeyEvent(*event);
            return;
        }
    }
    if (beeps)
        platform::beep();
}

// Releases matter to the live view alone: selection commands and document keys act on the press.
void QLCanvasView::keyReleaseEvent(QKeyEvent* event)
{
    if (mTextEditView != nullptr || mContainerView == nullptr)
        return;
    if (QLDrawableElement* key = mContainerView->keyEventElement()) {
        if (QWidget* target = mContainerView->postEventViewForElement(key)) {
            forwardKey(*event, target);
        }
    }
}

void QLCanvasView::contextMenuEvent(QContextMenuEvent* event)
{
    // Accepted even if no menu opens, since Qt would otherwise offer the event to the parent
    // widget.
    event->accept();
    if (mIsPageActive && layerTakesInput())
        activeLayer()->menuForEvent(this);
}

void QLCanvasView::enterEvent(QEnterEvent* event)
{
    cursorUpdate();
    QLZoomView::enterEvent(event);
}

void QLCanvasView::leaveEvent(QEvent* event)
{
    if (!mIsPageActive)
        return;
    // popCursor takes whatever is on top, so the own cursor has to go before the tool cursor
    // beneath it.
    popOwnCursor();
    if (mToolCursorPushed) {
        platform::popCursor();
        mToolCursorPushed = false;
    }
    QLZoomView::leaveEvent(event);
}

void QLCanvasView::showCrosshairCursor()
{
    if (mCrosshairShown)
        return;
    pushCursor(QCursor(Qt::CrossCursor));
    // Set after pushCursor, which clears the flag by way of popOwnCursor.
    mCrosshairShown = true;
}

void QLCanvasView::cursorUpdate()
{
    if (mCrosshairShown)
        popOwnCursor();
    if (mToolCursorPushed) {
        platform::popCursor();
        mToolCursorPushed = false;
    }
    // An inactive page shows the pointing hand, as a click there activates it.
    QCursor cursor(Qt::PointingHandCursor);
    if (mIsPageActive) {
        QLCanvasDocument* document = mDrawing != nullptr ? mDrawing->document() : nullptr;
        if (mDrawing != nullptr && document != nullptr) {
            // Only the select and play tools follow the document into the page's own copy.
            const quint32 page = mDrawing->activeTool();
            const quint32 current = document->activeTool();
            // With the page at 50 and the document at 51 the page moves to 51. A page at 54 keeps
            // its tool whatever the document has.
            if ((page == kSelectTool && current == kPlayTool) || (page == kPlayTool && current == kSelectTool))
                mDrawing->setActiveTool(current);
        }
        cursor = QLCursorManager::sharedManager().cursorForTool(mDrawing != nullptr ? int(mDrawing->activeTool()) : 0);
    }
    platform::pushCursor(cursor);
    mToolCursorPushed = true;
}

// Replaces the own cursor instead of stacking a second one, so a single pop in popOwnCursor is
// enough to remove it.
void QLCanvasView::pushCursor(const QCursor& cursor)
{
    popOwnCursor();
    platform::pushCursor(cursor);
    mCursorHasSet = true;
}

// Can be called with no own cursor up; the stack is then left alone. The crosshair is an own
// cursor too, so its flag goes with it.
void QLCanvasView::popOwnCursor()
{
    if (mCursorHasSet)
        platform::popCursor();
    mCursorHasSet = false;
    mCrosshairShown = false;
}

void QLCanvasView::setCursorForPartCode(int partcode)
{
    if (partcode == mPreviousPartcode)
        return;
    // Remembered even when no cursor follows, so further moves over the same part return early.
    // The cursor of the part just left goes in either case.
    mPreviousPartcode = partcode;
    popOwnCursor();
    const std::optional<QCursor> cursor = QLCursorManager::sharedManager().cursorForPartCode(partcode);
    if (!cursor.has_value())
        return;
    const QLCanvasDocument* document = mDrawing != nullptr ? mDrawing->document() : nullptr;
    const bool playMode = document != nullptr && document->currentDocumentMode() == kPlayMode;
    // In play mode only parts with a pointing hand change the cursor, so handles that resize or
    // turn show none.
    if (playMode && !QLCursorManager::isPointingHandPart(partcode))
        return;
    pushCursor(*cursor);
}
