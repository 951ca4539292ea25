/*
 * Turns a drag that starts on this small widget into the choice of an object on the canvas. The Qt
 * mouse handlers pass left-button events on to mouseDown, mouseDragged and mouseUp, which do
 * nothing until acceptMouseEvents(true). During the drag the canvas layer reports the object under
 * the pointer and the highlight follows it; on release the hit becomes the target and decides
 * whether the dialog's OK button is enabled. The parent view controller leads to the document and
 * its canvas, so without one nothing can be hit.
 */
#include "effects/QLObjectPickerView.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLCursorManager.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "effects/QLActionDocument.h"
#include "effects/QLActionsViewController.h"
#include "platform/gui/CursorStack.h"
#include "uicontrols/QLButton.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr QPoint kDragCursorHotSpot(16, 16);

}  // namespace

QLObjectPickerView::QLObjectPickerView(QWidget* parent) : QWidget(parent)
{
    // A Qt resource linked in from a static library must be registered explicitly before its ":/"
    // paths resolve.
    Q_INIT_RESOURCE(effects_pictures);
    setObjectName(QStringLiteral("QLObjectPickerView"));
}

QLObjectPickerView::~QLObjectPickerView()
{
    // If the widget goes away between press and release, its cursor would otherwise stay on the
    // stack.
    if (mCursorPushed)
        platform::popCursor();
}

void QLObjectPickerView::trackingAreaAdd(bool add)
{
    mTrackingArea = add;
    setAttribute(Qt::WA_Hover, add);
}

void QLObjectPickerView::setPickerImage(const QString& name)
{
    mPickerImageName = name;
    mPickerImage = QImage(QStringLiteral(":/Quillora/") + name);
}

void QLObjectPickerView::setPickingHighlight(const std::shared_ptr<QLDrawableElement>& object, bool highlight)
{
    // Callers pass locked weak references, which are null when nothing was hit yet or the object
    // has since been deleted.
    if (object == nullptr)
        return;
    object->setObjectPickingMode(highlight);
    object->setNeedsDisplayInRect(object->bounds());
}

QLElementDrawingToolLayer* QLObjectPickerView::canvasLayer(QLDrawingView** view) const
{
    // A missing step on the way gives a null layer. A layer that is not null implies a view that
    // is not null, so callers test just the layer before dereferencing the view.
    QLActionDocument* document = mParentViewController != nullptr ? mParentViewController->currentDocument() : nullptr;
    *view = document != nullptr ? document->activeCanvasView() : nullptr;
    auto* canvas = dynamic_cast<QLCanvasView*>(*view);
    QLCanvasDrawing* page = canvas != nullptr ? canvas->drawing() : nullptr;
    return page != nullptr ? page->activeLayerOfClass<QLElementDrawingToolLayer>() : nullptr;
}

void QLObjectPickerView::mouseDown()
{
    if (!mIsAcceptMouseEvents)
        return;
    // The flag pairs one push with one pop, even if a second press comes before the release.
    if (!mCursorPushed)
        platform::pushCursor(QLCursorManager::cursorNamed(kDragCursor, kDragCursorHotSpot));
    mCursorPushed = true;
    setPickerImage(kDownImage);
    update();
}

void QLObjectPickerView::mouseDragged(QPointF screenPoint)
{
    if (!mIsAcceptMouseEvents)
        return;
    setPickerImage(kHoverImage);
    QLDrawingView* view = nullptr;
    QLElementDrawingToolLayer* layer = canvasLayer(&view);
    const QLDrawableRef hit = layer != nullptr ? layer->mouseDraggedEventOnPickerView(screenPoint, *view) : nullptr;
    const QLDrawableRef previous = previousElement();
    // Over empty canvas the hit is null: the old highlight goes out, but mPreviousElement is kept,
    // so returning to the same object lights it again below.
    if (hit != previous)
        setPickingHighlight(previous, false);
    if (hit != nullptr) {
        mPreviousElement = hit;
        setPickingHighlight(hit, true);
    }
    update();
}

void QLObjectPickerView::mouseUp(QPointF screenPoint)
{
    if (!mIsAcceptMouseEvents)
        return;
    setPickerImage(kActiveImage);
    QLDrawingView* view = nullptr;
    QLElementDrawingToolLayer* layer = canvasLayer(&view);
    const QLDrawableRef picked = layer != nullptr ? layer->mouseUpEventOnPickerView(screenPoint, *view) : nullptr;
    // A release over nothing drops an earlier pick and disables OK. The highlight is not touched
    // here; the dialog turns it off when it applies or abandons the pick.
    mTargetElement = picked;
    if (mParentViewController != nullptr)
        mParentViewController->okButton()->setEnabled(picked != nullptr);
    if (mCursorPushed)
        platform::popCursor();
    mCursorPushed = false;
    update();
}

void QLObjectPickerView::mouseEntered()
{
    setPickerImage(kHoverImage);
    update();
}

void QLObjectPickerView::mouseExited()
{
    setPickerImage(kActiveImage);
    update();
}

void QLObjectPickerView::paintEvent(QPaintEvent*)
{
    // No picture is loaded before the first state change, so the first paint falls back to the
    // inactive one.
    if (mPickerImage.isNull())
        setPickerImage(kInactiveImage);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), mPickerImage);
}

void QLObjectPickerView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        mouseDown();
}

void QLObjectPickerView::mouseMoveEvent(QMouseEvent* event)
{
    // In a move event button() is NoButton, so the held buttons are tested instead.
    if (event->buttons() & Qt::LeftButton)
        mouseDragged(event->globalPosition());
}

void QLObjectPickerView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        mouseUp(event->globalPosition());
}

void QLObjectPickerView::enterEvent(QEnterEvent*)
{
    if (mTrackingArea)
        mouseEntered();
}

void QLObjectPickerView::leaveEvent(QEvent*)
{
    if (mTrackingArea)
        mouseExited();
}
