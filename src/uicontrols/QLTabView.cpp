/*
 * Owns the tab items and shows their views as pages of the stack. The first item added becomes
 * selected by itself, and the delegate is told after the list and selection are up to date, so it
 * can read both.
 */
#include "uicontrols/QLTabView.h"

#include "uicontrols/QLTabBarController.h"

QLTabView::QLTabView(QWidget* parent) : QStackedWidget(parent) {}

QLTabView::~QLTabView() = default;

std::vector<QLTabViewItem*> QLTabView::tabViewItems() const
{
    std::vector<QLTabViewItem*> items;
    for (const auto& item : mItems)
        items.push_back(item.get());
    return items;
}

QLTabViewItem* QLTabView::addTabViewItem(std::unique_ptr<QLTabViewItem> item)
{
    QLTabViewItem* added = item.get();
    mItems.push_back(std::move(item));
    if (added->view)
        addWidget(added->view);
    if (!mSelected)
        selectTabViewItem(added);
    if (mDelegate)
        mDelegate->tabViewDidChangeNumberOfTabViewItems(this);
    return added;
}

void QLTabView::selectTabViewItem(QLTabViewItem* item)
{
    if (!item)
        return;
    // An item without a view still becomes the selected one; the visible page then stays as it
    // was.
    mSelected = item;
    if (item->view)
        setCurrentWidget(item->view);
}

void QLTabView::removeAllTabViewItems()
{
    // Pages leave the stack while the items still hold their pointers. removeWidget() does not
    // delete the widgets.
    for (const auto& item : mItems)
        if (item->view)
            removeWidget(item->view);
    mItems.clear();
    mSelected = nullptr;
    if (mDelegate)
        mDelegate->tabViewDidChangeNumberOfTabViewItems(this);
}
