#pragma once

#include "platform/NotificationCenter.h"

#include <QPointer>
#include <QWidget>

class QLAcceleratorListViewController;

// One list of the context menu, rows 40 high. The row under the pointer or moved to by
// the arrows is highlighted and, for a group, opens its submenu; a click chooses a row.
// Tab past either end hands the keyboard to the next responder. While another drop-down
// window is open ("QLSubWindowVisible" YES) the list follows neither pointer nor keys.
class QLAcceleratorListView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 40;

    explicit QLAcceleratorListView(QWidget* parent = nullptr);

    QLAcceleratorListViewController* delegate() const { return mDelegate; }
    void setDelegate(QLAcceleratorListViewController* delegate) { mDelegate = delegate; }

    bool isMouseOverView() const { return mIsMouseOverView; }
    void setIsMouseOverView(bool over) { mIsMouseOverView = over; }
    int currentActiveRow() const { return mCurrentActiveRow; }
    void setCurrentActiveRow(int row) { mCurrentActiveRow = row; }
    int lastActiveRow() const { return mLastActiveRow; }
    void setLastActiveRow(int row) { mLastActiveRow = row; }
    bool isShouldDisplaySubMenu() const { return mIsShouldDisplaySubMenu; }
    // Where the keyboard goes when Tab or Shift-Tab leaves the list.
    void setNextResponderAs(QWidget* responder) { mNextResponder = responder; }
    QWidget* nextKeyResponder() const { return mNextResponder; }

    int numberOfRows() const;
    // -1 outside the rows.
    int rowAtPoint(const QPointF& point) const;
    QRect rectOfRow(int row) const;

protected:
    bool event(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void activateMainMenu(bool lastItemIsSelected);
    void redrawRow(int row) { update(rectOfRow(row)); }
    // Makes the current row the last one, redrawing both, and tells the delegate.
    void followCurrentRow();
    void handOverKeyboard();

    QPointer<QLAcceleratorListViewController> mDelegate;
    QPointer<QWidget> mNextResponder;
    bool mIsMouseOverView = false;
    int mCurrentActiveRow = -1;
    int mLastActiveRow = -1;
    bool mIsShouldDisplaySubMenu = true;
    platform::ObserverToken mSubWindowObserver;
    platform::ObserverToken mLastItemObserver;
};
