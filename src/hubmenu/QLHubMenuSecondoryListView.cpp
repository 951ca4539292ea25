/*
 * Adapts the key handling of the base list to rows that can be invalid. A key press first picks a
 * target row, then skipInvalidRows moves on to one the delegate accepts, and the base class
 * repaints the old and new key rows.
 */
#include "hubmenu/QLHubMenuSecondoryListView.h"

#include "hubmenu/QLHubMenuListDelegate.h"

#include <QKeyEvent>

// Leaves the key row alone and, unlike the base, does not call the delegate.
void QLHubMenuSecondoryListView::resetRowsOnShow()
{
    setCurrentActiveRow(-1);
    setLastActiveRow(-1);
}

bool QLHubMenuSecondoryListView::isValid(int row) const
{
    return row >= 0 && row < numberOfRows() && (!delegate() || delegate()->validateMenuItemWithIndex(row));
}

// Starts at the current key row, which is kept if valid. With 9 rows, step 1 and wrap, an invalid
// row 8 leads to (9 + 9) % 9 = 0. The try limit ends the search when no row is valid, and the key
// row becomes -1.
void QLHubMenuSecondoryListView::skipInvalidRows(int step, bool wrap)
{
    const int rows = numberOfRows();
    int row = keyEventRow();
    for (int tries = 0; tries <= rows && !isValid(row); ++tries) {
        row += step;
        if (wrap)
            row = (row + rows) % rows;
        else if (row < 0 || row >= rows)
            break;
    }
    setKeyEventRow(isValid(row) ? row : -1);
}

void QLHubMenuSecondoryListView::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    const Key key = keyOf(event);
    if (key == Key::Escape)
        postOrderOut();
    setLastKeyEventRow(keyEventRow());
    const int last = numberOfRows() - 1;
    const int row = keyEventRow();
    if (last < 0) {
        return;
    } else if (key == Key::Down || key == Key::ShiftTab) {
        // Down from 2 or 4 passes over rows 3 and 5 without asking the delegate; Up from 6 or 4
        // does the same in reverse.
        if (row == 2 || row == 4) {
            setKeyEventRow(row + 2);
            skipInvalidRows(1, true);
        } else if (row == last) {
            setKeyEventRow(0);
            skipInvalidRows(1, false);
        } else {
            setKeyEventRow(row + 1);
            skipInvalidRows(1, true);
        }
    } else if (key == Key::Up || key == Key::Tab) {
        if (row == 6 || row == 4) {
            setKeyEventRow(row - 2);
            skipInvalidRows(-1, true);
        } else if (row == 0 || row == -1) {
            // Without a key row the search starts from the last row too.
            setKeyEventRow(last);
            skipInvalidRows(-1, false);
        } else {
            setKeyEventRow(row - 1);
            skipInvalidRows(-1, true);
        }
    } else if (isBackArrow(key)) {
        if (delegate())
            delegate()->switchToHubMenuFrom(this);
    } else if ((key == Key::Return || key == Key::Space) && delegate()) {
        delegate()->performOperationFor(keyEventRow());
    }
    redrawKeyRowsIfMoved();
}
