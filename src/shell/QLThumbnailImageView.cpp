/*
 * Paints one page's picture and turns mouse input into a selection, an opening or a page drag.
 * Page, selection and lesson identity are read from the item view and its browser at each event,
 * so a reused view needs only a repaint. A press stays pending in mPressed until a release makes
 * it a click or enough movement makes it a drag. The drag carries the lesson's identifier and the
 * page index, which the receiving thumbnail checks before it asks the browser for the move.
 */
#include "shell/QLThumbnailImageView.h"

#include "platform/gui/CursorStack.h"
#include "shell/QLPageBrowserController.h"
#include "shell/QLPageDragData.h"
#include "shell/QLThumbnailItemView.h"
#include "toolbars/QLUIToolsResourceManager.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

const QColor kBorder(0x55, 0x5b, 0x63);
const QColor kDropIndicator(0x2b, 0x6c, 0xc4);

}  // namespace

QLThumbnailImageView::QLThumbnailImageView(QLThumbnailItemView& itemView, bool selectsWhileHovering)
    : QWidget(&itemView), mItemView(itemView), mSelectsWhileHovering(selectsWhileHovering)
{
    setAcceptDrops(true);
    if (selectsWhileHovering)
        setCursor(Qt::PointingHandCursor);
}

QRectF QLThumbnailImageView::aspectRatioForImage(QSizeF image, const QRectF& rect)
{
    // Guards the divisions below against a zero height.
    if (image.isEmpty() || rect.isEmpty())
        return rect;
    const double ratio = image.width() / image.height();
    const double rectRatio = rect.width() / rect.height();
    QSizeF size = rect.size();
    // A 400 x 300 image in a 200 x 200 rectangle has ratio 1.33 against 1, so the height becomes
    // 200 / 1.33 = 150 and the result is centred with 25 above and below.
    if (rectRatio > ratio)
        size.setWidth(rect.height() * ratio);
    else if (rectRatio < ratio)
        size.setHeight(rect.width() / ratio);
    return QRectF(rect.center().x() - size.width() / 2, rect.center().y() - size.height() / 2, size.width(),
                  size.height());
}

bool QLThumbnailImageView::isSelected() const
{
    return mItemView.hasPage() && mItemView.browser().selectedItemIndex() == mItemView.item().mediaIndex;
}

void QLThumbnailImageView::paintEvent(QPaintEvent*)
{
    const QImage& image = mItemView.item().icon;
    if (image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The margin of 8 leaves room for the frame, whose pen of width 4 reaches 2 beyond the fitted
    // rectangle.
    const QRectF fitted = aspectRatioForImage(image.size(), QRectF(rect()).adjusted(8, 8, -8, -8));
    // The selected picture gets a full pass first, so the half-transparent pass over it leaves an
    // opaque picture unfaded.
    if (isSelected())
        painter.drawImage(fitted, image);
    painter.setOpacity(0.5);
    painter.drawImage(fitted, image);
    // Restored so that the frame is drawn solid on faded thumbnails too.
    painter.setOpacity(1.0);
    painter.setPen(QPen(mDisplayDragIndicator ? kDropIndicator : kBorder, kBorderWidth));
    painter.drawRect(fitted);
}

void QLThumbnailImageView::mousePressEvent(QMouseEvent* event)
{
    mPressed = true;
    mPressPosition = event->position().toPoint();
    mItemView.setFocus(Qt::MouseFocusReason);
    const QImage picture =
        QLUIToolsResourceManager::sharedManager().loadImageNamed(QStringLiteral("ThumbnailClick"), QStringLiteral("png"));
    platform::pushCursor(QCursor(QPixmap::fromImage(picture), 16, 16));
}

void QLThumbnailImageView::mouseMoveEvent(QMouseEvent* event)
{
    // Movement below the platform's drag distance leaves the press pending, so a slightly shaky
    // click still counts as a click.
    if (!mPressed || !mItemView.hasPage()
        || (event->position().toPoint() - mPressPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    // Cleared before the drag, which runs its own event loop, so that a later release is not taken
    // for a click and the cursor is not popped again.
    mPressed = false;
    platform::popCursor();
    startDrag(event->position().toPoint());
}

void QLThumbnailImageView::mouseReleaseEvent(QMouseEvent*)
{
    if (!mPressed)
        return;
    mPressed = false;
    platform::popCursor();
    // Tested only after the cursor is restored, since a press on a thumbnail without a page pushes
    // it too.
    if (!mItemView.hasPage())
        return;
    const int index = mItemView.item().mediaIndex;
    if (index == mItemView.browser().selectedItemIndex())
        mItemView.browser().itemDoubleClickedAtIndex(index);
    else
        mItemView.browser().selectItemAtIndex(index);
}

void QLThumbnailImageView::startDrag(QPoint at)
{
    const QImage& image = mItemView.item().icon;
    const QRectF fitted = aspectRatioForImage(image.size(), QRectF(rect()).adjusted(8, 8, -8, -8));
    // At least 1 x 1, because a painter cannot draw on an empty image.
    QImage faded(fitted.size().toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    faded.fill(Qt::transparent);
    {
        // The block ends the painter before the image is turned into a pixmap.
        QPainter painter(&faded);
        painter.setOpacity(0.5);
        painter.drawImage(faded.rect(), image);
    }
    auto* data = new QMimeData;
    QLPageDragData{mItemView.browser().dragSourceIdentifier(), mItemView.item().mediaIndex}.writeTo(*data);
    // The drag takes over the mime data, and Qt disposes of the drag object itself.
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(QPixmap::fromImage(faded));
    drag->setHotSpot(QPoint(faded.width() / 2, faded.height() / 2));
    Q_UNUSED(at);
    // Blocks until the drop is over. The result is not needed, because the receiving thumbnail's
    // dropEvent moves the page.
    drag->exec(Qt::MoveAction);
}

void QLThumbnailImageView::setDragIndicator(bool shown)
{
    mDisplayDragIndicator = shown;
    update();
}

void QLThumbnailImageView::dragEnterEvent(QDragEnterEvent* event)
{
    const std::optional<QLPageDragData> dragged = QLPageDragData::readFrom(event->mimeData());
    // An event left unaccepted makes Qt refuse the drop here, which keeps out foreign data and
    // pages of other lessons.
    if (!dragged || dragged->source != mItemView.browser().dragSourceIdentifier() || !mItemView.hasPage())
        return;
    if (mSelectsWhileHovering)
        mItemView.browser().selectItemAtIndex(mItemView.item().mediaIndex);
    setDragIndicator(true);
    event->acceptProposedAction();
}

void QLThumbnailImageView::dragLeaveEvent(QDragLeaveEvent*)
{
    setDragIndicator(false);
}

void QLThumbnailImageView::dropEvent(QDropEvent* event)
{
    const std::optional<QLPageDragData> dragged = QLPageDragData::readFrom(event->mimeData());
    if (!dragged || dragged->source != mItemView.browser().dragSourceIdentifier() || !mItemView.hasPage())
        return;
    const int target = mItemView.item().mediaIndex;
    if (dragged->index == target)
        return;
    setDragIndicator(false);
    // The drop is accepted only when the browser reports that the page moved.
    if (mItemView.browser().moveItemAtIndex(dragged->index, target))
        event->acceptProposedAction();
}
