/*
 * Lays out, paints and tracks the rows of an open list. Reloading turns the controller's row
 * heights into running tops, and hit testing, row rectangles, scrolling and painting all work from
 * these. Mouse and keyboard both move one active row, which painting highlights; a press, Return
 * or Enter hands it to the controller. The tops are a snapshot, so a change of entries needs
 * another reloadData() before the rows are right.
 */
#include "uicontrols/QLPopUpTableView.h"

#include "platform/Delayed.h"
#include "platform/KeyCodes.h"
#include "platform/NotificationCenter.h"
#include "platform/PreferredLanguage.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLPopUpTableViewController.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>

namespace {

constexpr int kReturnKeyCode = 36;
constexpr int kEnterKeyCode = 76;
constexpr int kEscapeKeyCode = 53;
constexpr int kTableDownKeyCode = 125;
constexpr int kTableUpKeyCode = 126;

}  // namespace

// The tops start as a single 0, so that back() is valid and no row is found before the first
// reload.
QLPopUpTableView::QLPopUpTableView(QLPopUpTableViewController* controller, QScrollArea* scrollView)
    : mController(controller), mScrollView(scrollView), mRowTops{0}
{
    // Without tracking, Qt sends move events just while a button is held, and the highlight would
    // not follow the pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt skips clearing the background here, so paintEvent() has to fill the whole exposed area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void QLPopUpTableView::reloadData(int width)
{
    const int rows = mController->numberOfRows();
    mRowTops.assign(1, 0);
    mRowTops.reserve(size_t(rows) + 1);
    // Each top is the sum of the heights before it: heights 17, 17 and 30 give 0, 17, 34, 64.
    for (int row = 0; row < rows; ++row)
        mRowTops.push_back(mRowTops.back() + mController->heightOfRow(row));
    setMinimumHeight(mRowTops.back());
    resize(width, std::max(mRowTops.back(), height()));
    update();
}

int QLPopUpTableView::rowAtPoint(const QPointF& point) const
{
    if (point.x() < 0 || point.x() >= width() || point.y() < 0 || point.y() >= mRowTops.back())
        return -1;
    // Finds the first top beyond y; the row is the one before it. With tops 0, 17, 34, a y of 17
    // stops at 34 (index 2) and gives row 1.
    const auto after = std::upper_bound(mRowTops.begin(), mRowTops.end(), int(point.y()));
    return int(after - mRowTops.begin()) - 1;
}

QRect QLPopUpTableView::rectOfRow(int row) const
{
    if (row < 0 || row + 1 >= int(mRowTops.size()))
        return {};
    return QRect(0, mRowTops[row], width(), mRowTops[row + 1] - mRowTops[row]);
}

void QLPopUpTableView::scrollRowToVisible(int row)
{
    const QRect rect = rectOfRow(row);
    // Centre plus half a row as margin brings the full row into view: row 17 to 33 has centre 25
    // and margin 8.
    if (!rect.isEmpty())
        mScrollView->ensureVisible(0, rect.center().y(), 0, rect.height() / 2);
}

void QLPopUpTableView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    painter.fillRect(exposed, Qt::white);
    const bool rightToLeft = platform::isArabicPreferredLanguage();
    const QLPopUpTableViewCell::Kind kind = mController->rowKind();
    mRowsPainted = 0;
    const int first = std::max(0, rowAtPoint(QPointF(0, exposed.top())));
    // Stops at the first row that starts below the exposed area; the last entry of the tops is the
    // total height and not a row.
    for (int row = first; row + 1 < int(mRowTops.size()) && mRowTops[row] <= exposed.bottom(); ++row) {
        QLPopUpTableViewCell cell;
        cell.setIsInTrackingMode(row == mCurrentActiveRow);
        cell.drawWithFrame(painter, rectOfRow(row), mController->objectValue(row), kind, rightToLeft);
        ++mRowsPainted;
    }
}

// Moves the highlight to the row at the point and repaints just the old and new rows. A point
// outside the rows keeps the last highlighted row, so a press there picks that one.
void QLPopUpTableView::highlightRowAt(const QPointF& point)
{
    if (mCurrentActiveRow != -1)
        mPreviousActiveRow = mCurrentActiveRow;
    mCurrentActiveRow = rowAtPoint(point);
    if (mCurrentActiveRow == -1)
        mCurrentActiveRow = mPreviousActiveRow;
    else if (mCurrentActiveRow != mPreviousActiveRow)
        update(rectOfRow(mPreviousActiveRow));
    update(rectOfRow(mCurrentActiveRow));
}

void QLPopUpTableView::mouseMoveEvent(QMouseEvent* event)
{
    highlightRowAt(event->position());
}

void QLPopUpTableView::mousePressEvent(QMouseEvent* event)
{
    highlightRowAt(event->position());
    event->accept();
    mController->rowPicked(mCurrentActiveRow);
}

void QLPopUpTableView::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    mSearchString += event->text();
    const int count = mController->dataSourceCount();
    const int code = platform::keyCodeFor(Qt::Key(event->key()));
    if (code == kReturnKeyCode || code == kEnterKeyCode) {
        mController->rowPicked(mCurrentActiveRow);
    } else if (code == kEscapeKeyCode) {
        platform::NotificationCenter::defaultCenter().post(kQLOrderOutWindow, this);
    } else if (code == kTableDownKeyCode || code == kTableUpKeyCode) {
        mPreviousActiveRow = mCurrentActiveRow;
        const bool down = code == kTableDownKeyCode;
        // The active row stops at both ends and does not wrap around.
        if (down ? mCurrentActiveRow < count - 1 : mCurrentActiveRow >= 1) {
            mCurrentActiveRow += down ? 1 : -1;
            scrollRowToVisible(mCurrentActiveRow);
        }
    } else {
        const int found = mController->findIndexInArrayForString(mSearchString);
        // A search without a match returns the number of rows, which fails this test when it
        // equals count, and the highlight stays.
        if (found < count) {
            mCurrentActiveRow = found;
            scrollRowToVisible(found);
        }
        // Earlier resets stay: a run of typing is forgotten 2 s after its first key.
        platform::performAfter(this, QStringLiteral("clearSearchString"), kSearchResetSeconds,
                               [this] { clearSearchString(); });
    }
    update();
}
