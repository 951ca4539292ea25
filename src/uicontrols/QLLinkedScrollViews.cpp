/*
 * Keeps two scroll areas at the same vertical position. A move of the content goes from
 * QLRenderingView::boundsChanged to the partner's updateBoundsOriginTo; a move of the scroller
 * goes from QLScrollView::boundsChanged to the content's vertical bar. Content height travels one
 * way, through an event filter that resizes the partner's empty document. Both partners must be
 * set before awakeFromNib.
 */
#include "uicontrols/QLLinkedScrollViews.h"

#include "platform/Precondition.h"
#include "uicontrols/QLScroller.h"

#include <QEvent>
#include <QScrollBar>
#include <QStyle>

namespace {

constexpr const char* kMissingPartner = "Outlet to scroll view is not set";

QPoint originOf(const QScrollArea& area)
{
    return {area.horizontalScrollBar()->value(), area.verticalScrollBar()->value()};
}

}  // namespace

QLRenderingView::QLRenderingView(QWidget* parent) : QScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &QLRenderingView::boundsChanged);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &QLRenderingView::boundsChanged);
}

void QLRenderingView::awakeFromNib()
{
    if (!mScrollView)
        platform::raiseAssertionFailure(kMissingPartner);
}

void QLRenderingView::setDocumentView(QWidget* view)
{
    // QScrollArea::setWidget deletes the widget it replaces, so the filter comes off while the old
    // one still exists.
    if (QWidget* old = widget())
        old->removeEventFilter(this);
    setWidget(view);
    if (view)
        view->installEventFilter(this);
    frameUpdated();
}

void QLRenderingView::frameUpdated()
{
    if (!mScrollView || !mScrollView->widget() || !widget())
        return;
    QWidget* mirror = mScrollView->widget();
    // Only the height is copied: content of 900 x 3000 gives a mirror 3000 high with its width
    // unchanged.
    mirror->resize(mirror->width(), widget()->height());
}

bool QLRenderingView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && event->type() == QEvent::Resize)
        frameUpdated();
    return QScrollArea::eventFilter(watched, event);
}

void QLRenderingView::boundsChanged()
{
    if (mScrollView)
        mScrollView->updateBoundsOriginTo(originOf(*this));
}

QLScrollView::QLScrollView(QWidget* parent) : QScrollArea(parent), mScroller(new QLScroller(QSize(15, 200)))
{
    setVerticalScrollBar(mScroller);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFrameShape(QFrame::NoFrame);
    setWidget(new QWidget);
    connect(mScroller, &QScrollBar::valueChanged, this, &QLScrollView::boundsChanged);
}

void QLScrollView::awakeFromNib()
{
    if (!mTargetScrollView)
        platform::raiseAssertionFailure(kMissingPartner);
    const int scrollerWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, mScroller);
    resize(scrollerWidth, height());
    setFixedWidth(scrollerWidth);
    widget()->resize(0, widget()->height());
    boundsChanged();
}

void QLScrollView::updateBoundsOriginTo(const QPoint& origin)
{
    // setValue emits valueChanged before it returns, so the lowered flag makes this view's
    // boundsChanged skip the move instead of sending it back.
    mIsObservingBounds = false;
    mScroller->setValue(origin.y());
    mIsObservingBounds = true;
}

void QLScrollView::boundsChanged()
{
    if (!mIsObservingBounds || !mTargetScrollView)
        return;
    // Scrolling to 120, within both ranges, sets the content's bar to 120, which calls
    // updateBoundsOriginTo with 120; the scroller already holds that value, so nothing more is
    // emitted.
    mTargetScrollView->verticalScrollBar()->setValue(mScroller->value());
}
