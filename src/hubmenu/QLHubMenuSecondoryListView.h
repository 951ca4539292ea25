#pragma once

#include "hubmenu/QLHubMenuPrimaryListView.h"

// The view-mode list: its key row skips the separators and the modes the document does
// not allow now (validateMenuItemWithIndex). Left (right, right to left) goes back to the
// primary list. Entering a window keeps the key row.
class QLHubMenuSecondoryListView : public QLHubMenuPrimaryListView {
    Q_OBJECT
public:
    using QLHubMenuPrimaryListView::QLHubMenuPrimaryListView;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resetRowsOnShow() override;

private:
    bool isValid(int row) const;
    // Moves one row at a time while the key row is not valid, wrapping or not.
    void skipInvalidRows(int step, bool wrap);
};
