#pragma once

#include <QBrush>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QLHubMenuCell;
class QLHubMenuListDelegate;

// The primary list of the panel, and the base of the other two: rows drawn by one cell per
// column, the row under the mouse (currentActiveRow) and the row chosen with the keyboard
// (keyEventRow) kept apart. Up and Tab move the key row up, Down and Shift-Tab down, both
// wrapping; the right arrow (the left one right to left) on "View modes" opens the view
// modes; Return and Space run the key row; Escape orders the floating windows out.
class QLHubMenuPrimaryListView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kViewModesRow = 6;

    explicit QLHubMenuPrimaryListView(QWidget* parent = nullptr);
    ~QLHubMenuPrimaryListView() override;

    QLHubMenuListDelegate* delegate() const { return mDelegate; }
    void setDelegate(QLHubMenuListDelegate* delegate);

    // A column of the given width (0: the width the others leave) drawn by its own cell.
    void addColumn(const QString& identifier, int width, std::unique_ptr<QLHubMenuCell> cell);
    void setColumnWidth(const QString& identifier, int width);
    int columnWidth(const QString& identifier) const;
    QLHubMenuCell* cellOfColumn(const QString& identifier) const;
    QStringList columnIdentifiers() const;

    // Takes the row count and heights from the delegate again and redraws.
    void reloadData();
    int numberOfRows() const;
    // -1 outside the rows.
    int rowAtPoint(const QPointF& point) const;
    QRect rectOfRow(int row) const;
    QRect frameOfCell(int column, int row) const;

    int currentActiveRow() const { return mCurrentActiveRow; }
    void setCurrentActiveRow(int row) { mCurrentActiveRow = row; }
    int lastActiveRow() const { return mLastActiveRow; }
    void setLastActiveRow(int row) { mLastActiveRow = row; }
    int keyEventRow() const { return mKeyEventRow; }
    void setKeyEventRow(int row) { mKeyEventRow = row; }
    int lastKeyEventRow() const { return mLastKeyEventRow; }
    void setLastKeyEventRow(int row) { mLastKeyEventRow = row; }
    // The row last clicked (-1 none) and the list's selected row (-1 none).
    int clickedRow() const { return mClickedRow; }
    int selectedRow() const { return mSelectedRow; }
    void selectRow(int row) { mSelectedRow = row; }

    // What the list paints under its rows; none by default.
    void setBackgroundBrush(const QBrush& brush) { mBackground = brush; update(); }

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // The keys both key-taking lists share: Escape posts "QLOrderOutWindow".
    void postOrderOut();
    void redrawKeyRowsIfMoved();
    // What the list draws under its rows.
    virtual void drawBackground(QPainter& painter);
    // The rows reset when the list enters a window; the view-mode list keeps its key row.
    virtual void resetRowsOnShow();

    enum class Key { None, Escape, ShiftTab, Down, Up, Tab, Return, Space, Left, Right };
    static Key keyOf(const QKeyEvent* event);
    // Right to left exchanges the arrows.
    static bool isForwardArrow(Key key);
    static bool isBackArrow(Key key);

private:
    struct Column {
        QString identifier;
        int width;
        std::unique_ptr<QLHubMenuCell> cell;
    };

    std::vector<int> columnWidths() const;

    QLHubMenuListDelegate* mDelegate = nullptr;
    QBrush mBackground;
    std::vector<Column> mColumns;
    std::vector<int> mRowTops;  // one more than rows: the bottom of the last
    int mCurrentActiveRow = -1;
    int mLastActiveRow = -1;
    int mKeyEventRow = -1;
    int mLastKeyEventRow = -1;
    int mClickedRow = -1;
    int mSelectedRow = -1;
    int mPressedRow = -1;
};
