/*
 * Ties a widget to one page: it paints the page, keeps a container of live views in step with its
 * own frame and offers the active layer as the next responder for commands. The link is made and
 * undone through the page's attachView and detachView, while setDrawing holds the view's side of
 * it. Repaint requests arrive in page coordinates and are mapped to widget pixels, and painting
 * maps the dirty area back again. The container is a sibling, not a child, so moves, visibility
 * and deletion have to be passed on to it by hand.
 */
#include "canvas/QLCanvasView.h"

#include "platform/gui/EventTracker.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLContainerView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "platform/Delayed.h"
#include "platform/gui/CursorStack.h"
#include "platform/gui/GraphicsContext.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

// The veil over an inactive page: half-transparent mid-grey.
const QColor kInactiveVeil = QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.5f);

}  // namespace

QLCanvasView::QLCanvasView(QWidget* parent)
    : QLZoomView(parent)
{
    // Qt leaves the old pixels in place, so paintEvent has to cover the dirty area itself, even
    // when there is no page.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt would send moves only while a button is held.
    setMouseTracking(true);
    setAcceptDrops(true);
    addViewCommands();
    // Listens to every sender; createThumNail sorts out the objects of other pages.
    mDrawableChanges = platform::NotificationCenter::defaultCenter().addObserver(
        kQLDrawableDidChangeNotification, nullptr,
        [this](const platform::Notification& notification) { createThumNail(notification.sender); });
    // A view built without a parent gets its container later, from the ParentChange event.
    if (parent != nullptr)
        makeContainerView();
}

QLCanvasView::QLCanvasView(QLCanvasDrawing* drawing, QWidget* parent)
    : QLCanvasView(parent)
{
    // The delegated constructor has finished here, so commands and, given a parent, the container
    // exist before the page is handed the view.
    if (drawing != nullptr)
        drawing->attachView(this);
}

QLCanvasView::~QLCanvasView()
{
    // The page lets go first, while everything it can reach through the view is still alive.
    detachDrawing();
    popOwnCursor();
    if (mToolCursorPushed)
        platform::popCursor();
    // Already null if the parent freed the container earlier, and deleting null does nothing.
    delete mContainerView;
}

QLDrawingLayer* QLCanvasView::activeLayer() const
{
    return mDrawing != nullptr ? mDrawing->activeLayer() : nullptr;
}

QLElementDrawingLayer* QLCanvasView::elementLayer() const
{
    return dynamic_cast<QLElementDrawingLayer*>(activeLayer());
}

void QLCanvasView::setIsPageActive(bool active)
{
    mIsPageActive = active;
    if (!active) {
        if (QLElementDrawingLayer* layer = elementLayer())
            layer->deselectAll();
    }
    takeRulers();
    update();
}

void QLCanvasView::detachDrawing()
{
    if (mDrawing != nullptr)
        mDrawing->detachView(this);
}

void QLCanvasView::setDrawing(QLCanvasDrawing* drawing)
{
    if (drawing == nullptr && mContainerView != nullptr)
        mContainerView->deleteAllElements();
    // A stroke being drawn on the old page ends with it.
    if (drawing != mDrawing)
        platform::EventTracker::cancelFor(this);
    // Changed only after the cancel above, so whatever ending the stroke sets off still finds the
    // old page.
    mDrawing = drawing;
    takeRulers();
    update();
}

void QLCanvasView::setNeedsDisplay(bool needsDisplay)
{
    // False is ignored: an update already requested is not withdrawn.
    if (needsDisplay)
        update();
}

void QLCanvasView::setNeedsDisplayInRect(const QRectF& rect)
{
    // Rounds outwards, so partly covered edge pixels are repainted: a span from 10.3 to 20.2
    // becomes 10 to 21.
    update(mapFromBounds(rect).toAlignedRect());
}

void QLCanvasView::fitPage(QSizeF pageSize)
{
    setScale(1.0);
    setFrameSize(pageSize);
    zoomFitInWindow(true);
}

double QLCanvasView::superviewZoomScale() const
{
    const auto* holder = dynamic_cast<const QLZoomView*>(parentWidget());
    return holder != nullptr ? holder->zoomScale() : 1.0;
}

void QLCanvasView::autoscroll(const platform::MouseEvent& event)
{
    const QPointF point = mapToBounds(event.location);
    if (!visibleRect().contains(point))
        scrollRectToVisible(QRectF(point, QSizeF(1, 1)));
}

QLElementViewContainer* QLCanvasView::containerView() const
{
    return mContainerView;
}

void QLCanvasView::setFrame(const QRectF& frame)
{
    QLZoomView::setFrame(frame);
    placeContainerView();
    placeTextEditor();
}

void QLCanvasView::makeContainerView()
{
    // The live views lie behind everything else of the window's content, so they never show.
    mContainerView = new QLContainerView(parentWidget());
    mContainerView->lower();
    mContainerView->setVisible(isVisibleTo(parentWidget()));
    placeContainerView();
}

void QLCanvasView::placeContainerView()
{
    if (mContainerView == nullptr)
        return;
    // Only the size is multiplied, not the position: a frame of 800 by 600 at (10, 20) under a
    // holder zoom of 1.5 gives 1200 by 900 at (10, 20).
    const double zoom = superviewZoomScale();
    const QRectF shown = frame();
    mContainerView->setGeometry(QRectF(shown.topLeft(), shown.size() * zoom).toAlignedRect());
    mContainerView->updateAllElements();
}

bool QLCanvasView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        // Applies to a view built without a parent, and again when a former parent has freed the
        // container.
        if (mContainerView == nullptr && parentWidget() != nullptr)
            makeContainerView();
        break;
    case QEvent::Move:
        placeContainerView();
        placeTextEditor();
        break;
    case QEvent::Resize:
        placeTextEditor();
        break;
    case QEvent::Show:
    case QEvent::Hide:
        if (mContainerView != nullptr)
            mContainerView->setVisible(event->type() == QEvent::Show);
        break;
    default:
        break;
    }
    return QLZoomView::event(event);
}

void QLCanvasView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (mDrawing == nullptr) {
        // In the default mode a transparent fill would change nothing; Source replaces the old
        // pixels.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(event->rect(), Qt::transparent);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(boundsTransform());
    // The dirty area goes back from widget pixels to page coordinates: at a plain scale of 2, a 50
    // by 50 area at (100, 100) becomes 25 by 25 at (50, 50).
    const QRectF dirty = boundsTransform().inverted().mapRect(QRectF(event->rect()));
    {
        // Lives only in this block, so it is gone before the veil is painted with the same
        // painter.
        platform::GraphicsContext context(painter, platform::DrawingDevice::Screen);
        mDrawing->drawRectInView(dirty, this);
    }
    if (!mIsPageActive) {
        // The veil is measured in widget pixels, so the page transform has to go first.
        painter.resetTransform();
        painter.fillRect(rect(), kInactiveVeil);
    }
}

void QLCanvasView::stopPolling()
{
    if (mContainerView != nullptr)
        mContainerView->deleteAllElements();
    platform::cancelDelayed(this);
}

platform::Responder* QLCanvasView::forwardingTarget() const
{
    return activeLayer();
}
