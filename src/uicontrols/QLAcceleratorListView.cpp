/*
 * Draws the rows of an accelerator list and turns mouse and keyboard input into calls on its
 * delegate, which supplies the row count, cell contents and tooltips. Mouse moves and keys both
 * set mCurrentActiveRow, and followCurrentRow compares it with mLastActiveRow to redraw the two
 * rows and ask for the submenu. In both fields -1 means no row. While mIsShouldDisplaySubMenu is
 * false, moves and keys other than Escape change nothing; notifications and mouse presses switch
 * it.
 */
#include "uicontrols/QLAcceleratorListView.h"

#include "platform/KeyCodes.h"
#include "platform/PreferredLanguage.h"
#include "uicontrols/QLAcceleratorListViewController.h"
#include "uicontrols/QLAcceleratorTextCell.h"
#include "uicontrols/QLControlsNotifications.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <QToolTip>

#include <algorithm>
#include <optional>

namespace {

constexpr qreal kCornerRadius = 4;
// These are compared with the result of platform::keyCodeFor, not with Qt::Key values.
constexpr int kTabKeyCode = 48;
constexpr int kSpaceKeyCode = 49;
constexpr int kRightKeyCode = 124;
constexpr int kDownKeyCode = 125;
constexpr int kUpKeyCode = 126;

}  // namespace

QLAcceleratorListView::QLAcceleratorListView(QWidget* parent) : QWidget(parent)
{
    // Tracking makes moves arrive with no button held, which the row highlight depends on.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    auto& centre = platform::NotificationCenter::defaultCenter();
    mSubWindowObserver = centre.addObserver(kQLSubWindowVisible, nullptr, [this](const platform::Notification& note) {
        // The flag is the opposite of the posted visibility: a visible sub-window stops this list
        // from following rows.
        mIsShouldDisplaySubMenu = !note.userInfo.value(kWindowVisibleKey).toBool();
    });
    mLastItemObserver = centre.addObserver(kLastItemIsSelected, nullptr, [this](const platform::Notification& note) {
        activateMainMenu(note.userInfo.value(kNotificationObjectKey).toBool());
    });
}

int QLAcceleratorListView::numberOfRows() const
{
    return mDelegate ? mDelegate->numberOfRows() : 0;
}

int QLAcceleratorListView::rowAtPoint(const QPointF& point) const
{
    // Negative y is refused here because the integer conversion rounds towards zero: -0.5 would
    // otherwise count as row 0.
    if (point.x() < 0 || point.x() >= width() || point.y() < 0)
        return -1;
    const int row = int(point.y()) / kRowHeight;
    return row < numberOfRows() ? row : -1;
}

QRect QLAcceleratorListView::rectOfRow(int row) const
{
    if (row < 0 || row >= numberOfRows())
        return {};
    return QRect(0, row * kRowHeight, width(), kRowHeight);
}

// Tab and Shift-Tab are the list's own keys, not the focus chain's.
bool QLAcceleratorListView::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    } else if (event->type() == QEvent::ToolTip && mDelegate) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int row = rowAtPoint(help->pos());
        // Given the row's rectangle, Qt hides the tip once the pointer leaves that row.
        if (row >= 0)
            QToolTip::showText(help->globalPos(), mDelegate->toolTipForRow(row), this, rectOfRow(row));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void QLAcceleratorListView::enterEvent(QEnterEvent* event)
{
    mIsMouseOverView = true;
    QWidget::enterEvent(event);
}

void QLAcceleratorListView::leaveEvent(QEvent* event)
{
    // Cleared before the removal is requested below, so the pointer no longer counts as inside
    // this list by then.
    mIsMouseOverView = false;
    redrawRow(mCurrentActiveRow);
    mCurrentActiveRow = -1;
    mLastActiveRow = -1;
    QWidget::leaveEvent(event);
    if (mDelegate)
        mDelegate->removeSecondaryMenu();
}

// Stops early when the row is unchanged, so small moves within one row do not ask for the submenu
// again. Going from row 2 to row 3 redraws 2, records 3, redraws 3 and then asks. Callers must
// have checked mDelegate.
void QLAcceleratorListView::followCurrentRow()
{
    if (mCurrentActiveRow == mLastActiveRow)
        return;
    redrawRow(mLastActiveRow);
    mLastActiveRow = mCurrentActiveRow;
    redrawRow(mCurrentActiveRow);
    mDelegate->showContextualSubMenu(this);
}

void QLAcceleratorListView::mouseMoveEvent(QMouseEvent* event)
{
    // A move inside the list shows the pointer is over it, even when no enter event came.
    if (rect().contains(event->position().toPoint()))
        mIsMouseOverView = true;
    if (mDelegate && mIsShouldDisplaySubMenu && mIsMouseOverView) {
        mCurrentActiveRow = rowAtPoint(event->position());
        followCurrentRow();
    }
    QWidget::mouseMoveEvent(event);
}

// The notifications go out before the selection is reported. A press below the last row still
// reaches the delegate, with row -1.
void QLAcceleratorListView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    auto& centre = platform::NotificationCenter::defaultCenter();
    centre.post(kQLOrderOutWindow, this);
    centre.post(kQLSubWindowVisible, this, {{kWindowVisibleKey, false}});
    mIsShouldDisplaySubMenu = true;
    if (mDelegate)
        mDelegate->didSelectItemInList(rowAtPoint(event->position()));
}

void QLAcceleratorListView::handOverKeyboard()
{
    if (!mNextResponder)
        return;
    mNextResponder->window()->activateWindow();
    mNextResponder->setFocus(Qt::TabFocusReason);
    // When the keyboard goes to another accelerator list the submenu stays open; for a different
    // kind of widget it is removed.
    if (!qobject_cast<QLAcceleratorListView*>(mNextResponder.data()) && mDelegate)
        mDelegate->removeSecondaryMenu();
}

// Works out the new row from the key, then lets followCurrentRow apply it. Tab moves like Down and
// Shift-Tab like Up, except at the ends of the list.
void QLAcceleratorListView::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    const int key = event->key();
    const int code = platform::keyCodeFor(Qt::Key(key));
    // Handled before the flag is tested, so Escape closes the submenu and returns to the main menu
    // even while row following is off.
    if (key == Qt::Key_Escape) {
        if (mDelegate) {
            mDelegate->removeSecondaryMenu();
            mDelegate->setMainmenuAsFirstResponder();
        }
        mCurrentActiveRow = -1;
    }
    if (!mDelegate || !mIsShouldDisplaySubMenu)
        return;

    const int rows = numberOfRows();
    // Shift-Tab may arrive as Backtab or as Tab with the Shift modifier; both count as moving
    // back.
    const bool backTab = key == Qt::Key_Backtab || (code == kTabKeyCode && (event->modifiers() & Qt::ShiftModifier));
    const bool tab = code == kTabKeyCode && !backTab;
    std::optional<int> newRow;
    // Past either end: no row, then Tab hands the keyboard on and the arrows wrap.
    const auto leaveEnd = [this](bool handOver) {
        // The result is true only when an arrow should wrap. With five rows, Down on row 4 clears
        // the highlight and goes to row 0, while Tab there hands the keyboard over. If no row was
        // highlighted, the result is false and the key does nothing more.
        mCurrentActiveRow = -1;
        if (mLastActiveRow == -1)
            return false;
        redrawRow(mLastActiveRow);
        mLastActiveRow = -1;
        if (handOver)
            handOverKeyboard();
        return !handOver;
    };
    if (code == kUpKeyCode || backTab) {
        if (mCurrentActiveRow > 0)
            newRow = mCurrentActiveRow - 1;
        else if (leaveEnd(backTab))
            newRow = rows - 1;
        else
            return;
    } else if (code == kDownKeyCode || tab) {
        if (mCurrentActiveRow + 1 <= rows - 1)
            newRow = mCurrentActiveRow + 1;
        else if (leaveEnd(tab))
            newRow = 0;
        else
            return;
    } else if (code == kRightKeyCode || code == kSpaceKeyCode) {
        // Focus is requested first, then the submenu for the current row; newRow stays empty, so
        // the row itself does not move.
        mDelegate->setSubmenuAsFirstResponder();
        mDelegate->showContextualSubMenu(this);
    }
    if (newRow)
        mCurrentActiveRow = *newRow;
    followCurrentRow();
}

void QLAcceleratorListView::activateMainMenu(bool lastItemIsSelected)
{
    // One past the last row makes the next Up land on the last one: with five rows the current row
    // becomes 5, and Up gives 4.
    if (!lastItemIsSelected)
        mCurrentActiveRow = numberOfRows();
    if (mDelegate)
        mDelegate->setMainmenuAsFirstResponder();
}

void QLAcceleratorListView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(rect(), kCornerRadius, kCornerRadius);
    // Clipping to the rounded shape leaves the corners transparent, as the widget has a
    // translucent background.
    painter.setClipPath(clip);
    if (!mDelegate)
        return;
    const bool rightToLeft = platform::isArabicPreferredLanguage();
    const int rows = numberOfRows();
    // Only rows touching the area to repaint are drawn, from the row holding its top edge to the
    // one holding its bottom. The delegate fills a fresh cell for each, so no state carries over
    // between rows.
    const int first = std::max(0, event->rect().top() / kRowHeight);
    for (int row = first; row < rows && row * kRowHeight <= event->rect().bottom(); ++row) {
        QLAcceleratorTextCell cell;
        mDelegate->willDisplayCell(cell, row);
        cell.drawWithFrame(painter, rectOfRow(row), rightToLeft);
    }
}
