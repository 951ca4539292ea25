/*
 * Lays out rows and columns, turns mouse and keyboard input into row indices, and leaves row
 * content and actions to the delegate. reloadData turns the delegate's heights into the row edges
 * in mRowTops, which hit testing, row rectangles and painting all read, so it has to run again
 * whenever rows or heights change. Mouse and key handlers move separate row indices and request
 * repaints. While painting, the delegate loads each cell with its row's state just before the cell
 * draws.
 */
#include "hubmenu/QLHubMenuPrimaryListView.h"

#include "hubmenu/QLHubMenuCell.h"
#include "hubmenu/QLHubMenuListDelegate.h"
#include "platform/KeyCodes.h"
#include "platform/NotificationCenter.h"
#include "platform/PreferredLanguage.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLSkinDrawing.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

QLHubMenuPrimaryListView::QLHubMenuPrimaryListView(QWidget* parent)
    : QWidget(parent)
{
    // Without tracking, Qt sends move events only while a button is held, and the row under the
    // mouse would not be followed.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QLHubMenuPrimaryListView::~QLHubMenuPrimaryListView() = default;

void QLHubMenuPrimaryListView::setDelegate(QLHubMenuListDelegate* delegate)
{
    mDelegate = delegate;
    reloadData();
}

// Takes ownership of the cell. Columns are laid out from left to right in the order they are
// added.
void QLHubMenuPrimaryListView::addColumn(const QString& identifier, int width, std::unique_ptr<QLHubMenuCell> cell)
{
    mColumns.push_back({identifier, width, std::move(cell)});
    updateGeometry();
    update();
}

void QLHubMenuPrimaryListView::setColumnWidth(const QString& identifier, int width)
{
    for (Column& column : mColumns)
        if (column.identifier == identifier)
            column.width = width;
    update();
}

int QLHubMenuPrimaryListView::columnWidth(const QString& identifier) const
{
    const std::vector<int> widths = columnWidths();
    for (size_t i = 0; i < mColumns.size(); ++i)
        if (mColumns[i].identifier == identifier)
            return widths[i];
    return 0;
}

QLHubMenuCell* QLHubMenuPrimaryListView::cellOfColumn(const QString& identifier) const
{
    for (const Column& column : mColumns)
        if (column.identifier == identifier)
            return column.cell.get();
    return nullptr;
}

QStringList QLHubMenuPrimaryListView::columnIdentifiers() const
{
    QStringList identifiers;
    for (const Column& column : mColumns)
        identifiers << column.identifier;
    return identifiers;
}

// Resolves zero widths against the current widget width. With columns of 30, 0 and 20 in a list
// 200 wide, fixed is 50 and the middle column gets 150. The result never goes below 0 when the
// list is too narrow.
std::vector<int> QLHubMenuPrimaryListView::columnWidths() const
{
    int fixed = 0;
    for (const Column& column : mColumns)
        fixed += column.width;
    std::vector<int> widths;
    for (const Column& column : mColumns)
        widths.push_back(column.width > 0 ? column.width : std::max(0, width() - fixed));
    return widths;
}

void QLHubMenuPrimaryListView::reloadData()
{
    // Holds running row edges: heights 20 and 30 give 0, 20, 50. The leading 0 keeps back() valid
    // even without rows.
    mRowTops.assign(1, 0);
    const int rows = mDelegate ? mDelegate->numberOfRowsInList(this) : 0;
    for (int row = 0; row < rows; ++row)
        mRowTops.push_back(mRowTops.back() + mDelegate->heightOfRow(this, row));
    // A selection beyond the new row count is dropped; a smaller index stays, whatever the row now
    // shows.
    if (mSelectedRow >= rows)
        mSelectedRow = -1;
    setMinimumHeight(mRowTops.back());
    updateGeometry();
    update();
}

// Counts the edges built by reloadData and does not ask the delegate, so it changes only after a
// reload.
int QLHubMenuPrimaryListView::numberOfRows() const
{
    return int(mRowTops.size()) - 1;
}

// Finds the first row whose bottom edge lies below the point. A point on an edge belongs to the
// lower row: with edges 0, 20, 50, y = 20 gives row 1.
int QLHubMenuPrimaryListView::rowAtPoint(const QPointF& point) const
{
    if (point.x() < 0 || point.x() >= width() || point.y() < 0)
        return -1;
    for (int row = 0; row < numberOfRows(); ++row)
        if (point.y() < mRowTops[row + 1])
            return row;
    return -1;
}

QRect QLHubMenuPrimaryListView::rectOfRow(int row) const
{
    if (row < 0 || row >= numberOfRows())
        return {};
    return QRect(0, mRowTops[row], width(), mRowTops[row + 1] - mRowTops[row]);
}

QRect QLHubMenuPrimaryListView::frameOfCell(int column, int row) const
{
    const QRect rowRect = rectOfRow(row);
    const std::vector<int> widths = columnWidths();
    if (rowRect.isNull() || column < 0 || column >= int(widths.size()))
        return {};
    int x = 0;
    for (int i = 0; i < column; ++i)
        x += widths[i];
    return QRect(x, rowRect.y(), widths[column], rowRect.height());
}

// A column of width 0 adds nothing to the suggested width.
QSize QLHubMenuPrimaryListView::sizeHint() const
{
    int total = 0;
    for (const Column& column : mColumns)
        total += column.width;
    return QSize(total, mRowTops.empty() ? 0 : mRowTops.back());
}

void QLHubMenuPrimaryListView::drawBackground(QPainter& painter)
{
    painter.fillRect(rect(), mBackground);
}

bool QLHubMenuPrimaryListView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int row = rowAtPoint(help->pos());
        const QString tip = mDelegate && row >= 0 ? mDelegate->toolTipForRow(this, row) : QString();
        // Passing the row's rectangle makes Qt hide the tip once the mouse leaves that row, so the
        // next row can show its own.
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this, rectOfRow(row));
        return true;
    }
    return QWidget::event(event);
}

bool QLHubMenuPrimaryListView::focusNextPrevChild(bool)
{
    return false;  // Tab and Shift-Tab move the key row
}

// Called from showEvent as a virtual step, so a subclass can choose which rows to forget.
void QLHubMenuPrimaryListView::resetRowsOnShow()
{
    mCurrentActiveRow = mLastActiveRow = mKeyEventRow = mLastKeyEventRow = -1;
    if (mDelegate)
        mDelegate->switchToRecentDocuments();
}

void QLHubMenuPrimaryListView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    resetRowsOnShow();
    update();
}

void QLHubMenuPrimaryListView::leaveEvent(QEvent* event)
{
    // Clearing both indices makes a return to the same row count as a change, so its tracking
    // picture is drawn again.
    mCurrentActiveRow = mLastActiveRow = -1;
    QWidget::leaveEvent(event);
    update();
}

void QLHubMenuPrimaryListView::mouseMoveEvent(QMouseEvent* event)
{
    if (!mDelegate)
        return;
    mCurrentActiveRow = rowAtPoint(event->position());
    // Moves within one row end here without a repaint.
    if (mLastActiveRow == mCurrentActiveRow)
        return;
    update(rectOfRow(mLastActiveRow));
    mLastActiveRow = mCurrentActiveRow;
    update();
}

void QLHubMenuPrimaryListView::mousePressEvent(QMouseEvent* event)
{
    // Another button or a press outside the rows stores -1, which no later release can match.
    mPressedRow = event->button() == Qt::LeftButton ? rowAtPoint(event->position()) : -1;
}

void QLHubMenuPrimaryListView::mouseReleaseEvent(QMouseEvent* event)
{
    const int row = rowAtPoint(event->position());
    // A click counts only when the left button goes down and up on the same row; dragging to
    // another row cancels it.
    if (event->button() != Qt::LeftButton || row < 0 || row != mPressedRow)
        return;
    mPressedRow = -1;
    // Both indices are set before the delegate is called, because it reads the clicked row from
    // the list.
    mClickedRow = mSelectedRow = row;
    update();
    if (mDelegate)
        mDelegate->performClickAction(this);
}

QLHubMenuPrimaryListView::Key QLHubMenuPrimaryListView::keyOf(const QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return Key::Escape;
    // Shift with Tab is sorted out before the switch, which sees the key without its modifiers and
    // would report a plain Tab.
    if (event->key() == Qt::Key_Backtab || (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier)))
        return Key::ShiftTab;
    switch (platform::keyCodeFor(Qt::Key(event->key()))) {
    case 125: return Key::Down;
    case 126: return Key::Up;
    case 48: return Key::Tab;
    case 36: return Key::Return;
    case 49: return Key::Space;
    case 123: return Key::Left;
    case 124: return Key::Right;
    // The keypad's Enter acts as Return when its key code matches no case above.
    default: return event->key() == Qt::Key_Enter ? Key::Return : Key::None;
    }
}

bool QLHubMenuPrimaryListView::isForwardArrow(Key key)
{
    return key == (platform::isArabicPreferredLanguage() ? Key::Left : Key::Right);
}

bool QLHubMenuPrimaryListView::isBackArrow(Key key)
{
    return key == (platform::isArabicPreferredLanguage() ? Key::Right : Key::Left);
}

void QLHubMenuPrimaryListView::postOrderOut()
{
    platform::NotificationCenter::defaultCenter().post(kQLOrderOutWindow, this);
}

// Relies on the caller having saved the old key row in mLastKeyEventRow before moving. An index of
// -1 gives an empty rectangle, for which Qt repaints nothing.
void QLHubMenuPrimaryListView::redrawKeyRowsIfMoved()
{
    if (mLastKeyEventRow == mKeyEventRow)
        return;
    update(rectOfRow(mLastKeyEventRow));
    update(rectOfRow(mKeyEventRow));
}

void QLHubMenuPrimaryListView::keyPressEvent(QKeyEvent* event)
{
    // Accepts keys the list does not use as well, so they do not travel on to the parent widget.
    event->accept();
    const Key key = keyOf(event);
    if (key == Key::Escape)
        postOrderOut();
    // Saved before the row changes, so that redrawKeyRowsIfMoved can erase the old outline.
    mLastKeyEventRow = mKeyEventRow;
    const int last = numberOfRows() - 1;
    if (key == Key::Down || key == Key::ShiftTab) {
        // With 5 rows, Down goes from 4 to 0, and from no key row (-1) also to 0; Up mirrors this
        // and ends on 4.
        mKeyEventRow = (mKeyEventRow == last || mKeyEventRow == -1) ? 0 : mKeyEventRow + 1;
    } else if (key == Key::Up || key == Key::Tab) {
        mKeyEventRow = (mKeyEventRow == 0 || mKeyEventRow == -1) ? last : mKeyEventRow - 1;
    } else if (isForwardArrow(key)) {
        if (mKeyEventRow == kViewModesRow && mDelegate)
            mDelegate->switchToViewModes(true);
    } else if ((key == Key::Return || key == Key::Space) && mDelegate) {
        // The key row is passed on as it is, so the delegate gets -1 when no row has been chosen.
        mDelegate->performHubMenuOperationFor(mKeyEventRow);
    }
    redrawKeyRowsIfMoved();
}

void QLHubMenuPrimaryListView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    skin::paintReportingFailures("HubMenu list", [&] {
        drawBackground(painter);
        // Leaves only the lambda; the background is already painted.
        if (!mDelegate)
            return;
        for (int row = 0; row < numberOfRows(); ++row) {
            for (size_t column = 0; column < mColumns.size(); ++column) {
                const QRect frame = frameOfCell(int(column), row);
                QLHubMenuCell* cell = mColumns[column].cell.get();
                // Must come before the draw: the column's cell still holds the state of the
                // previous row.
                mDelegate->willDisplayCell(this, cell, mColumns[column].identifier, row);
                painter.save();
                // Keeps a cell's drawing inside its own frame; the save and restore around it end
                // the clip before the next cell.
                painter.setClipRect(frame);
                cell->drawInteriorWithFrame(painter, frame, mColumns[column].identifier);
                painter.restore();
            }
        }
    });
}
