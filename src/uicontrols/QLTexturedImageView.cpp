/*
 * Paints a thumbnail picture over a stretched background and turns mouse input into document
 * actions. A press notes its position and sets the tool, a move beyond the platform's drag
 * distance calls dragOut once per press, and the release that ends a double click adds the item's
 * media to the canvas. The item is looked up through the parent widget at each use and not stored.
 * dragOut blocks while the drag runs, so what it hides or fades is restored afterwards through
 * guarded pointers.
 */
#include "uicontrols/QLTexturedImageView.h"

#include "platform/gui/Pasteboard.h"
#include "uicontrols/QLControlsDocument.h"
#include "uicontrols/QLMultimediaBrowserItem.h"
#include "uicontrols/QLMultimediaItemView.h"
#include "uicontrols/QLMultimediaProtocols.h"
#include "uicontrols/QLSkinDrawing.h"
#include "uicontrols/QLUIControlsManager.h"

#include <QApplication>
#include <QCborValue>
#include <QDrag>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace {

constexpr int kSelectToolId = 50;
constexpr qreal kDragOpacity = 0.5;

QLTexturedImageView::DragRunner& dragRunner()
{
    // Held in one static and returned by reference, so setDragRunner replaces it for all the
    // views. The default blocks until the drop or the cancel, and dragOut relies on that to know
    // when to restore the view.
    static QLTexturedImageView::DragRunner runner = [](QDrag& drag) { drag.exec(Qt::CopyAction); };
    return runner;
}

// Whether the view or one of its children takes drops.
bool holdsDropTarget(const QWidget* view)
{
    if (view->acceptDrops())
        return true;
    // The search is recursive, so a drop target at any depth below the view counts.
    const QList<QWidget*> children = view->findChildren<QWidget*>();
    return std::any_of(children.cbegin(), children.cend(), [](const QWidget* child) { return child->acceptDrops(); });
}

}  // namespace

QLTexturedImageView::QLTexturedImageView(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::ArrowCursor);
}

const QImage& QLTexturedImageView::defaultBackgroundImage()
{
    static const QImage image = QLUIControlsManager::sharedManager().loadImageNamed(
        QStringLiteral("MultimediaImageViewBackground"), QStringLiteral("png"));
    return image;
}

QRectF QLTexturedImageView::aspectRatioForImage(const QSizeF& image, const QRectF& rect)
{
    // A zero width or height would make the ratio below meaningless or divide by zero, so the
    // result is an empty rectangle at the centre.
    if (image.isEmpty())
        return QRectF(rect.center(), QSizeF(0, 0));
    const qreal ratio = image.width() / image.height();
    QSizeF fit = rect.size();
    if (fit.width() / fit.height() > ratio)
        fit.setWidth(fit.height() * ratio);
    else if (fit.width() / fit.height() < ratio)
        fit.setHeight(fit.width() / ratio);
    // Half of the space left over goes on each side. A 200 x 100 image in a 100 x 100 rectangle
    // has ratio 2 against 1, so the height becomes 50 and the picture starts 25 below the top.
    return QRectF(rect.x() + (rect.width() - fit.width()) / 2, rect.y() + (rect.height() - fit.height()) / 2, fit.width(),
                  fit.height());
}

void QLTexturedImageView::setDragRunner(DragRunner runner)
{
    dragRunner() = std::move(runner);
}

void QLTexturedImageView::setBackgroundImage(const QImage& image)
{
    // A null image brings the default background back at the next paint.
    mBackgroundImage = image;
    update();
}

void QLTexturedImageView::setImage(const QImage& image)
{
    mImage = image;
    update();
}

QLMultimediaBrowserItem* QLTexturedImageView::associatedItem() const
{
    // The cast gives nullptr for a missing parent or one of another type. The pointer returned is
    // borrowed, so callers must not delete it.
    const auto* itemView = qobject_cast<const QLMultimediaItemView*>(parentWidget());
    return itemView ? itemView->representedObject().get() : nullptr;
}

void QLTexturedImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (mBackgroundImage.isNull())
        mBackgroundImage = defaultBackgroundImage();
    skin::drawStretched(painter, QRectF(rect()), mBackgroundImage);
    if (mImage.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Set after the background is drawn, so only the picture fades.
    if (mIsDragInProgress)
        painter.setOpacity(kDragOpacity);
    painter.drawImage(aspectRatioForImage(mImage.size(), QRectF(rect())), mImage);
}

void QLTexturedImageView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    mPressPosition = event->position().toPoint();
    mDragStartedByPress = false;
    if (QLControlsDocument* document = QLControlsDocument::currentDocument())
        document->setActiveTool(kSelectToolId);
}

void QLTexturedImageView::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    // The distance is the sum of both axes: with a start distance of 10, a move of 6 across and 5
    // down counts as 11 and starts the drag.
    if (!(event->buttons() & Qt::LeftButton) || mDragStartedByPress ||
        (event->position().toPoint() - mPressPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    // Set before the blocking call, and it stays set when dragOut declines, so further moves of
    // the same press do not try again.
    mDragStartedByPress = true;
    dragOut();
}

void QLTexturedImageView::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    // Qt sends this event in place of the second press, so the action waits for the release that
    // follows.
    mDoubleClicked = true;
}

void QLTexturedImageView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // Cleared on every release, even when there is no item, so a double click acts at most once.
    const bool doubleClicked = std::exchange(mDoubleClicked, false);
    QLMultimediaBrowserItem* item = associatedItem();
    if (doubleClicked && item && item->mediaIndex())
        item->addWidgetMediaToCanvas(*item->mediaIndex());
}

QWidget* QLTexturedImageView::hostView() const
{
    // The strip's top-level view, below any view that holds the page the item is dropped on.
    QWidget* host = const_cast<QLTexturedImageView*>(this);
    if (host->isWindow())
        return nullptr;
    // Climbing stops below the first parent that is a window or holds a drop target, because
    // hiding that parent would hide the place to drop on.
    while (!host->parentWidget()->isWindow() && !holdsDropTarget(host->parentWidget()))
        host = host->parentWidget();
    return host;
}

void QLTexturedImageView::dragOut()
{
    QLMultimediaBrowserItem* item = associatedItem();
    QLControlsDocument* document = QLControlsDocument::currentDocument();
    // Without a current document the drag still goes ahead; only an active widget toolbar or a
    // missing item stops it.
    if (!item || (document && document->isWidgetToolBarActive()))
        return;
    mIsDragInProgress = true;
    update();

    const QRectF fit = aspectRatioForImage(mImage.size(), QRectF(rect()));
    // At least 1 x 1, since a null image fits to an empty size and a painter cannot open on an
    // empty picture.
    QImage picture(fit.size().toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setOpacity(kDragOpacity);
        painter.drawImage(QRectF(QPointF(0, 0), fit.size()), mImage);
    }
    platform::Pasteboard pasteboard;
    pasteboard.declareTypes({kMediaDragType});
    pasteboard.setData(QCborValue(item->mediaIdentifier()).toCbor(), kMediaDragType);

    // The drag runs a nested event loop in which either widget may be deleted; these pointers then
    // become null instead of dangling.
    QPointer<QLTexturedImageView> self(this);
    QPointer<QWidget> host = hostView();
    if (host)
        host->hide();
    // The picture hangs from the pointer by its centre: an 80 x 60 picture is held at (40, 30). If
    // no drag is made, the restoring steps below still run.
    if (std::unique_ptr<QDrag> drag = pasteboard.drag(this, picture, QPoint(picture.width() / 2, picture.height() / 2)))
        dragRunner()(*drag);
    // The drag's own event loop may have taken the strip away.
    if (self) {
        mIsDragInProgress = false;
        update();
    }
    if (host)
        host->show();
    // Asked for again, because the current document may have changed while the drag ran.
    if (QLControlsDocument* current = QLControlsDocument::currentDocument())
        current->setIsDrawingState(false);
}
