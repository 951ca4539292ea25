#pragma once

#include "canvas/QLAcceleratorItem.h"
#include "platform/gui/Screen.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QWidget>

class QLAcceleratorListView;
class QLAcceleratorTextCell;

// What a context-menu list asks of the menu that holds it. Points are in bottom-left
// screen coordinates.
class AcceleratorListViewControllerDelegate {
public:
    virtual ~AcceleratorListViewControllerDelegate() = default;
    virtual void setMainmenuAsFirstResponder() = 0;
    virtual void setSubmenuAsFirstResponder() = 0;
    // Closes the submenu unless the pointer is over it.
    virtual void removeSecondaryMenu() = 0;
    virtual void didSelectGroup(const std::shared_ptr<QLAcceleratorItem>& item) = 0;
    virtual void setSecondaryMenuLocation(const QPointF& point) = 0;
    virtual void hideAcceleratorWindows() = 0;
    virtual bool validateItemWithTag(int tag) = 0;
    // The screen the menu is placed on.
    virtual platform::Screen placementScreen() const = 0;
};

// Runs one list of the context menu: its view (the list on the rounded palette
// background), the rows filled from the items, the size the list needs and the choice
// of a row.
class QLAcceleratorListViewController : public QObject {
    Q_OBJECT
public:
    // A list window is this much wider and higher than its list.
    static constexpr int kWindowExtraWidth = 8;
    static constexpr int kWindowExtraHeight = 12;
    static constexpr double kSubmenuRemovalDelaySeconds = 0.25;
    static constexpr qreal kWindowSpacing = 5;

    QLAcceleratorListViewController();
    ~QLAcceleratorListViewController() override;

    // The root view, built on first use.
    QWidget* view();
    QLAcceleratorListView* listView() const { return mListView; }

    AcceleratorListViewControllerDelegate* delegate() const { return mDelegate; }
    void setDelegate(AcceleratorListViewControllerDelegate* delegate) { mDelegate = delegate; }

    const QLAcceleratorItems& elementList() const { return mElements; }
    // Takes the items, sizes the list and its window, and redraws.
    void setElementList(QLAcceleratorItems items);
    void reloadAcceleratorList();

    int numberOfRows() const { return int(mElements.size()); }
    // Fills the cell from the row's item; validation is written back into the item.
    void willDisplayCell(QLAcceleratorTextCell& cell, int row);
    QString toolTipForRow(int row) const;
    // (68 + the widest title, a group's with its triangle, 40 a row).
    QSize tableViewSize() const;
    // The list at its size; its window (list + 8, list + 12), bottom-left corner kept.
    void updateListViewAndWindow();

    void didSelectItemInList(int clickedRow);
    void didSelectItemForRow(int row);
    // The row current in the list became so: a group opens its submenu, any other row
    // closes it after a delay.
    void showContextualSubMenu(QLAcceleratorListView* list);
    // Asks the delegate to close the submenu 0.25 s from now.
    void removeSecondaryMenu();
    void cancelSubmenuRemoval();
    void setMainmenuAsFirstResponder();
    void setSubmenuAsFirstResponder();

private:
    const std::shared_ptr<QLAcceleratorItem>& itemAt(int row) const;
    // Where the submenu of the row opens: 5 right of the list's window, its top at the
    // window's bottom + 40 for each row from this one to the end.
    void openGroup(int row);

    QPointer<QWidget> mView;
    QLAcceleratorListView* mListView = nullptr;
    QLAcceleratorItems mElements;
    AcceleratorListViewControllerDelegate* mDelegate = nullptr;
};
