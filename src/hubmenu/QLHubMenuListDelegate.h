#pragma once

#include <QString>

class QLHubMenuCell;
class QLHubMenuPrimaryListView;

// What the panel's lists ask of their delegate: rows, heights and the cells' states, the
// click action and the keyboard's requests. A list without a delegate shows no rows.
class QLHubMenuListDelegate {
public:
    virtual ~QLHubMenuListDelegate() = default;

    virtual int numberOfRowsInList(const QLHubMenuPrimaryListView* list) const = 0;
    virtual int heightOfRow(QLHubMenuPrimaryListView* list, int row) = 0;
    // Sets the cell's value and every state flag for the row about to be drawn.
    virtual void willDisplayCell(QLHubMenuPrimaryListView* list, QLHubMenuCell* cell, const QString& column, int row) = 0;
    // A click on a row (the list's selected row).
    virtual void performClickAction(QLHubMenuPrimaryListView* list) = 0;
    virtual QString toolTipForRow(QLHubMenuPrimaryListView*, int) { return {}; }

    // Keys of the primary list.
    virtual void performHubMenuOperationFor(int) {}
    virtual void switchToViewModes(bool) {}
    // The primary list entered a window.
    virtual void switchToRecentDocuments() {}
    // Keys of the view-mode list.
    virtual bool validateMenuItemWithIndex(int) { return true; }
    virtual void performOperationFor(int) {}
    virtual void switchToHubMenuFrom(QLHubMenuPrimaryListView*) {}
};
