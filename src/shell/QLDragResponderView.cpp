/*
 * Ticks a browser's auto-scroll while a storyboard page is dragged over the strip. Entering starts
 * a repeating timer, and leaving or dropping stops it.
 */
#include "shell/QLDragResponderView.h"

#include "shell/QLPageDragData.h"
#include "toolbars/QLUIToolsResourceManager.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>

QLDragResponderView::QLDragResponderView(int tag, int intervalMs, bool drawn, QWidget* parent)
    : QWidget(parent), mTag(tag), mDrawn(drawn)
{
    setAcceptDrops(true);
    mTimer.setInterval(intervalMs);
    // The callback is looked up at each tick, so it may be set after construction, and a strip
    // without one ticks with no effect.
    QObject::connect(&mTimer, &QTimer::timeout, this, [this] {
        if (mAutoScroll)
            mAutoScroll(mTag);
    });
}

void QLDragResponderView::paintEvent(QPaintEvent* event)
{
    if (!mDrawn)
        return;
    QPainter painter(this);
    painter.setOpacity(0.2);
    painter.drawImage(rect(), QLUIToolsResourceManager::sharedManager().loadImageNamed(QString::fromLatin1(kPictureName),
                                                                                       QStringLiteral("tiff")));
    Q_UNUSED(event);
}

void QLDragResponderView::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData()->hasFormat(QLPageDragData::kStoryBoardDragType))
        return;
    // Accepted so that the leave arrives; the drop itself is refused.
    event->acceptProposedAction();
    mTimer.start();
}

void QLDragResponderView::dragMoveEvent(QDragMoveEvent* event)
{
    // The move is accepted to keep the drag events coming, while the ignore action tells the
    // source that no drop is taken here.
    event->accept();
    event->setDropAction(Qt::IgnoreAction);
}

void QLDragResponderView::dragLeaveEvent(QDragLeaveEvent*)
{
    mTimer.stop();
}

void QLDragResponderView::dropEvent(QDropEvent* event)
{
    // A drag ends with either a leave or a drop, so both have to stop the timer.
    mTimer.stop();
    event->ignore();
}
