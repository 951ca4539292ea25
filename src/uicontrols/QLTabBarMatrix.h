#pragma once

#include "uicontrols/QLTabBarCell.h"

#include <QWidget>

#include <memory>
#include <vector>

// A one-row matrix of tab cells with radio behaviour: a click turns the clicked cell on
// and the others off, then sends the action.
class QLTabBarMatrix : public QWidget {
    Q_OBJECT
public:
    explicit QLTabBarMatrix(QWidget* parent = nullptr);

    int numberOfColumns() const { return int(mCells.size()); }
    QLTabBarCell* cellAt(int column) const;
    QLTabBarCell* selectedCell() const { return mSelected; }
    void addColumn();
    void removeColumn(int column);

    QSizeF cellSize() const { return mCellSize; }
    void setCellSize(const QSizeF& size);
    // Gives the matrix the width of its cells.
    void sizeToCells();
    QRectF cellFrame(int column) const;

signals:
    void action();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int columnAt(const QPointF& point) const;
    void track(int column);

    std::vector<std::unique_ptr<QLTabBarCell>> mCells;
    QLTabBarCell* mSelected = nullptr;
    QSizeF mCellSize{100, 30};
};
