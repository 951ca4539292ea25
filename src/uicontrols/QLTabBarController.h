#pragma once

#include "uicontrols/QLViewController.h"

#include <QPointer>
#include <vector>

class QLTabBarCell;
class QLTabBarController;
class QLTabBarMatrix;
class QLTabView;
struct QLTabViewItem;

class QLTabBarControlDelegate {
public:
    virtual ~QLTabBarControlDelegate() = default;
    virtual void tabBarControlDidSelectTabViewCell(QLTabBarController* control, QLTabBarCell* cell) = 0;
};

// Keeps a one-row matrix of tab cells in step with the items of a tab view.
class QLTabBarController : public QLViewController {
    Q_OBJECT
public:
    explicit QLTabBarController(QObject* parent = nullptr);
    ~QLTabBarController() override;

    // The strip in which the matrix lies.
    QWidget* view() override;

    QLTabBarMatrix* tabButtonGroup() const { return mTabButtonGroup; }
    QLTabBarControlDelegate* delegate() const { return mDelegate; }
    void setDelegate(QLTabBarControlDelegate* delegate) { mDelegate = delegate; }
    QLTabView* tabView() const { return mTabView; }
    void setTabView(QLTabView* tabView) { mTabView = tabView; }

    void addTabViewItem(QLTabViewItem* item);
    void layoutTabBar();
    void selectTabBarButtonForTabItem(QLTabViewItem* item);
    void perfornAction();
    // The tab view added or removed items: cells for the items that have none yet.
    void tabViewDidChangeNumberOfTabViewItems(QLTabView* tabView);
    std::vector<QLTabViewItem*> representedTabViewItems() const;

private:
    void buildView();

    QPointer<QWidget> mView;
    QLTabBarMatrix* mTabButtonGroup = nullptr;
    std::vector<QLTabBarCell*> mCells;
    QLTabView* mTabView = nullptr;
    QLTabBarControlDelegate* mDelegate = nullptr;
};
