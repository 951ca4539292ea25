#pragma once

#include <QRectF>
#include <QTableView>

class QPainter;

// A row of the table: a light lilac band when selected, white otherwise, its text 3 in from
// the left and centred vertically.
class QLTableViewCell {
public:
    bool isRowSelected() const { return mIsRowSelected; }
    void setIsRowSelected(bool selected) { mIsRowSelected = selected; }

    void drawWithFrame(QPainter& painter, const QRectF& frame, const QString& text) const;

private:
    bool mIsRowSelected = false;
};

// A single-selection list that tracks its rows itself: a click makes the row under it
// (-1 below the last) the active and selected row; Up and Down step the active row within
// the rows, and every key copies it to the selected row. The view's own selection never
// changes. The active row is drawn selected. Both rows are 0 until a click or a key.
class QLTableView : public QTableView {
    Q_OBJECT
public:
    explicit QLTableView(QWidget* parent = nullptr);

    int selectedRow() const { return mSelectedRow; }
    void setSelectedRow(int row);
    int currentActiveRow() const { return mCurrentActiveRow; }
    void setCurrentActiveRow(int row);

signals:
    void selectedRowChanged(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int mCurrentActiveRow = 0;
    int mSelectedRow = 0;
};
