/*
 * Joins a tab bar and a page area and keeps their selection together. A new tab goes to the tab
 * view, which notifies the bar controller to add a cell; a click on a cell comes back through the
 * delegate call and selects the page. The widgets are built on first use.
 */
#include "uicontrols/QLTabViewController.h"

#include "uicontrols/QLTabBarCell.h"
#include "uicontrols/QLTabView.h"

#include <QVBoxLayout>

QLTabViewController::QLTabViewController(QObject* parent)
    : QLViewController(parent), mTabBarController(new QLTabBarController(this))
{
}

QLTabViewController::~QLTabViewController()
{
    // Takes the strip and the page area with it. The QPointer is already null if a parent widget
    // destroyed the view earlier, and deleting null does nothing.
    delete mView;
}

QWidget* QLTabViewController::view()
{
    if (!mView)
        buildView();
    return mView;
}

QLTabView* QLTabViewController::tabView()
{
    view();
    return mTabView;
}

// The tab layout: the bar's strip above a tabless page area.
void QLTabViewController::buildView()
{
    mView = new QWidget;
    auto* layout = new QVBoxLayout(mView);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    mTabView = new QLTabView(mView);
    // The links are set before any tab can be added, so the first addition already reaches the
    // bar.
    mTabView->setDelegate(mTabBarController);
    mTabBarController->setTabView(mTabView);
    mTabBarController->setDelegate(this);
    layout->addWidget(mTabBarController->view());
    layout->addWidget(mTabView, 1);
    configureTabview();
}

void QLTabViewController::configureTabview()
{
    mTabView->removeAllTabViewItems();
}

void QLTabViewController::addTabForViewController(QLViewController* controller, const QString& title)
{
    auto item = std::make_unique<QLTabViewItem>();
    // The tag is the count before adding plus one, so the third tab gets 3. Calling tabView() here
    // also builds the widgets that the direct use of mTabView below needs.
    item->identifier = QLTabBarItem(title, controller, tabView()->numberOfTabViewItems() + 1);
    item->label = title;
    item->view = controller->view();
    QLTabViewItem* added = mTabView->addTabViewItem(std::move(item));
    mTabView->selectTabViewItem(added);
}

QLTabViewItem* QLTabViewController::findTabViewItemForViewController(QLViewController* controller)
{
    for (QLTabViewItem* item : tabView()->tabViewItems())
        if (item->identifier.representedObject() == controller)
            return item;
    return nullptr;
}

void QLTabViewController::selectTabViewItemForViewController(QLViewController* controller)
{
    // The search builds the view if needed. For an unknown controller it returns null, which both
    // calls below ignore, so the selection stays.
    QLTabViewItem* item = findTabViewItemForViewController(controller);
    mTabView->selectTabViewItem(item);
    mTabBarController->selectTabBarButtonForTabItem(item);
}

void QLTabViewController::tabBarControlDidSelectTabViewCell(QLTabBarController*, QLTabBarCell* cell)
{
    tabView()->selectTabViewItem(cell->representedObject());
}
