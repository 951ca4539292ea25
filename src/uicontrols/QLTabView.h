#pragma once

#include "uicontrols/QLTabBarItem.h"

#include <QStackedWidget>

#include <memory>
#include <vector>

class QLTabBarController;

// A tabless page area: its items' views, one shown at a time. Tells its delegate when
// the number of items changed.
class QLTabView : public QStackedWidget {
    Q_OBJECT
public:
    explicit QLTabView(QWidget* parent = nullptr);
    ~QLTabView() override;

    void setDelegate(QLTabBarController* delegate) { mDelegate = delegate; }

    int numberOfTabViewItems() const { return int(mItems.size()); }
    std::vector<QLTabViewItem*> tabViewItems() const;
    QLTabViewItem* selectedTabViewItem() const { return mSelected; }

    QLTabViewItem* addTabViewItem(std::unique_ptr<QLTabViewItem> item);
    void selectTabViewItem(QLTabViewItem* item);
    void removeAllTabViewItems();

private:
    std::vector<std::unique_ptr<QLTabViewItem>> mItems;
    QLTabViewItem* mSelected = nullptr;
    QLTabBarController* mDelegate = nullptr;
};
