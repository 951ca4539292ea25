/*
 * Lays out and paints the page grid: a fixed set of thumbnail cells between two edge strips, with
 * the previous and next buttons below. The cell widgets stay in place; the controller holds the
 * items they show, and reload() or reloadCell() hands these over. Button clicks, strip scrolling
 * and the delete keys go to the controller, which is kept by reference and must outlive the view.
 * The view also follows the size of its parent.
 */
#include "shell/QLStoryBoardView.h"

#include "platform/gui/Beep.h"
#include "shell/QLDragResponderView.h"
#include "shell/QLStoryBoardViewController.h"
#include "shell/QLThumbnailItemView.h"
#include "toolbars/QLUIToolsResourceManager.h"

#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace {

constexpr int kButtonSide = 44;
constexpr int kMargin = 12;

QAbstractButton* groupButton(QWidget* parent, const char* picture)
{
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIconSize(QSize(kButtonSide - 8, kButtonSide - 8));
    button->setIcon(QIcon(QPixmap::fromImage(
        QLUIToolsResourceManager::sharedManager().loadImageNamed(QString::fromLatin1(picture), QStringLiteral("png")))));
    button->setStyleSheet(QStringLiteral("QToolButton { background: rgba(251,252,254,220); border: 1px solid #c3cdd8;"
                                         " border-radius: 6px; } QToolButton:hover { background: #dce8f8; }"
                                         " QToolButton:disabled { background: rgba(251,252,254,90); }"));
    return button;
}

}  // namespace

QLStoryBoardView::QLStoryBoardView(QLStoryBoardViewController& controller) : mController(controller)
{
    setFocusPolicy(Qt::StrongFocus);
    // It covers the canvas: a thumbnail drawn again does not draw the page beneath again.
    setAttribute(Qt::WA_OpaquePaintEvent);
    mLeftStrip = new QLDragResponderView(0, QLStoryBoardViewController::kAutoScrollIntervalMs, true, this);
    mRightStrip = new QLDragResponderView(1, QLStoryBoardViewController::kAutoScrollIntervalMs, true, this);
    for (QLDragResponderView* strip : {mLeftStrip, mRightStrip})
        strip->setAutoScroll([this](int tag) { mController.autoScrollWithTag(tag); });
    for (int cell = 0; cell < QLStoryBoardViewController::kCellCount; ++cell)
        mItemViews << new QLThumbnailItemView(controller, QLThumbnailItemView::Buttons::kAll, this);
    mPrevious = groupButton(this, "MainPreviousPage");
    mNext = groupButton(this, "MainNextPage");
    QObject::connect(mPrevious, &QAbstractButton::clicked, this, [this] { mController.showPreviousButtonClicked(); });
    QObject::connect(mNext, &QAbstractButton::clicked, this, [this] { mController.showNextButtonClicked(); });
    // Comes last because it uses the item views and both buttons.
    reload();
}

// Loaded on the first call and shared from then on. It is null if the picture could not be loaded,
// which paintEvent allows for.
const QImage& QLStoryBoardView::defaultBackgroundImage()
{
    static const QImage image = QLUIToolsResourceManager::sharedManager().loadImageNamed(
        QString::fromLatin1(kBackgroundImage), QStringLiteral("png"));
    return image;
}

void QLStoryBoardView::reloadCell(int cell)
{
    // A number outside the grid is ignored. The page buttons are not refreshed here, so a change
    // to what can be scrolled needs reload().
    if (cell >= 0 && cell < mItemViews.size())
        mItemViews[cell]->setItem(mController.cells()[size_t(cell)]);
}

void QLStoryBoardView::reload()
{
    const QLStoryBoardViewController::Cells& cells = mController.cells();
    for (qsizetype cell = 0; cell < mItemViews.size(); ++cell)
        mItemViews[cell]->setItem(cells[size_t(cell)]);
    mPrevious->setEnabled(mController.canScrollToLeft());
    mNext->setEnabled(mController.canScrollToRight());
}

bool QLStoryBoardView::event(QEvent* event)
{
    // Sent while the old parent is still set: the filter has to come off now, because
    // parentWidget() no longer leads to that parent afterwards.
    if (event->type() == QEvent::ParentAboutToChange && parentWidget() != nullptr)
        parentWidget()->removeEventFilter(this);
    if (event->type() == QEvent::ParentChange && parentWidget() != nullptr) {
        parentWidget()->installEventFilter(this);
        setGeometry(parentWidget()->rect());
    }
    return QWidget::event(event);
}

bool QLStoryBoardView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The event is only observed; the parent still has to handle its own resize.
    return false;
}

void QLStoryBoardView::paintEvent(QPaintEvent*)
{
    // The scaled copy is kept until the size changes, so repainting does not scale the picture
    // each time.
    if (const QImage& background = defaultBackgroundImage(); mBackground.size() != size() && !background.isNull())
        mBackground = background.scaled(size()).convertToFormat(QImage::Format_RGB32);
    QPainter painter(this);
    // One branch must fill the whole area, because WA_OpaquePaintEvent stops Qt from clearing it
    // first. Without a picture the sizes differ and the window colour is used.
    if (mBackground.size() == size())
        painter.drawImage(0, 0, mBackground);
    else
        painter.fillRect(rect(), palette().window());
}

void QLStoryBoardView::resizeEvent(QResizeEvent*)
{
    mLeftStrip->setGeometry(0, 0, kStripWidth, height());
    mRightStrip->setGeometry(width() - kStripWidth, 0, kStripWidth, height());
    // The bottom edge leaves 44 + 2 * 12 = 68 pixels for the buttons: at a height of 600 the grid
    // ends at 532 and the buttons start at 544.
    const QRect grid = rect().adjusted(kStripWidth + kMargin, kMargin, -kStripWidth - kMargin,
                                       -kButtonSide - 2 * kMargin);
    const int columns = QLStoryBoardViewController::kColumns;
    const int rows = QLStoryBoardViewController::kRows;
    const int cellWidth = std::max(grid.width() / columns, 1);
    const int cellHeight = std::max(grid.height() / rows, 1);
    for (int cell = 0; cell < mItemViews.size(); ++cell) {
        // Cells fill row by row, so the cell numbered `columns` starts the second row. The inset
        // of 4 pixels on each side leaves 8 between neighbours.
        const int row = cell / columns;
        const int column = cell % columns;
        mItemViews[cell]->setGeometry(grid.x() + column * cellWidth + 4, grid.y() + row * cellHeight + 4,
                                      cellWidth - 8, cellHeight - 8);
    }
    const int y = height() - kButtonSide - kMargin;
    // The buttons keep 12 pixels from the centre line: at a width of 800 the previous one spans
    // 344 to 388 and the next one starts at 412.
    mPrevious->setGeometry(width() / 2 - kButtonSide - kMargin, y, kButtonSide, kButtonSide);
    mNext->setGeometry(width() / 2 + kMargin, y, kButtonSide, kButtonSide);
}

// Empty handlers leave mouse events accepted; QWidget's own would ignore them, and they would go
// on to the parent beneath the grid.
void QLStoryBoardView::mousePressEvent(QMouseEvent*) {}
void QLStoryBoardView::mouseReleaseEvent(QMouseEvent*) {}
void QLStoryBoardView::mouseMoveEvent(QMouseEvent*) {}

void QLStoryBoardView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Delete && event->key() != Qt::Key_Backspace) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Removal is bound to the same condition as cutting; a beep signals that the key was refused.
    if (mController.shouldEnableCut())
        mController.removeButtonClicked();
    else
        platform::beep();
}
