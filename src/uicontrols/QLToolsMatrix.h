#pragma once

#include "uicontrols/QLToolbarButtonCell.h"

#include <QString>
#include <QWidget>

#include <vector>

// A grid of tool cells. The cell under the pointer is highlighted and the pointer is a
// pointing hand over the grid; a click selects a cell (turning it on and the others off)
// and sends action(); Escape deselects and sends action().
class QLToolsMatrix : public QWidget {
    Q_OBJECT
public:
    struct Cell {
        QLToolbarButtonCell drawing;
        int state = 0;
        bool enabled = true;
        QString toolTip;
    };

    QLToolsMatrix(int rows, int columns, QSize cellSize, int spacing, QWidget* parent = nullptr);

    // Renews the grid with fresh cells, sized to them.
    void renewRows(int rows, int columns);
    int numberOfRows() const { return mRows; }
    int numberOfColumns() const { return mColumns; }
    // Cells in row order.
    int cellCount() const { return int(mCells.size()); }
    Cell& cellAt(int index) { return mCells.at(size_t(index)); }
    QRect cellFrame(int index) const;
    // The cell under the point, or -1 between and outside the cells.
    int cellAtPoint(const QPoint& point) const;

    // -1 when none is selected.
    int selectedCell() const { return mSelectedCell; }
    int trackingRow() const { return mTrackingRow; }
    int trackingColumn() const { return mTrackingColumn; }

signals:
    void action();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void stopTracking();

    int mRows = 0;
    int mColumns = 0;
    QSize mCellSize;
    int mSpacing;
    std::vector<Cell> mCells;
    int mSelectedCell = -1;
    int mTrackingRow = -1;
    int mTrackingColumn = -1;
};
