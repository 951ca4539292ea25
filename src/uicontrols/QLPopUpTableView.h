#pragma once

#include "uicontrols/QLPopUpTableViewCell.h"

#include <QString>
#include <QWidget>

#include <vector>

class QLPopUpTableViewController;
class QScrollArea;

// The rows of a pop-up list. The row under the pointer is highlighted; a click or Return
// picks the highlighted row, arrows move it, typing jumps to the first entry that starts
// with what was typed in the last 2 seconds, Escape closes the list. Only the rows in the
// exposed area are drawn.
class QLPopUpTableView : public QWidget {
    Q_OBJECT
public:
    static constexpr double kSearchResetSeconds = 2.0;

    QLPopUpTableView(QLPopUpTableViewController* controller, QScrollArea* scrollView);

    int currentActiveRow() const { return mCurrentActiveRow; }
    void setCurrentActiveRow(int row) { mCurrentActiveRow = row; }
    int previousActiveRow() const { return mPreviousActiveRow; }
    const QString& searchString() const { return mSearchString; }
    void clearSearchString() { mSearchString.clear(); }

    // Takes the row heights and the width anew from the controller.
    void reloadData(int width);
    int rowAtPoint(const QPointF& point) const;
    QRect rectOfRow(int row) const;
    void scrollRowToVisible(int row);

    // Rows drawn by the last paint, for checks that only visible rows are painted.
    int rowsPaintedLastTime() const { return mRowsPainted; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void highlightRowAt(const QPointF& point);

    QLPopUpTableViewController* mController;
    QScrollArea* mScrollView;
    std::vector<int> mRowTops;  // one more than the rows: the last is the total height
    int mCurrentActiveRow = -1;
    int mPreviousActiveRow = -1;
    QString mSearchString;
    int mRowsPainted = 0;
};
