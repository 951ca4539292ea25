#pragma once

#include "uicontrols/QLTabBarController.h"
#include "uicontrols/QLViewController.h"

#include <QPointer>

class QLTabView;
struct QLTabViewItem;

// Turns each view controller handed to it into a tab: a bar of skinned tabs above a page
// area that shows the chosen controller's view.
class QLTabViewController : public QLViewController, public QLTabBarControlDelegate {
    Q_OBJECT
public:
    explicit QLTabViewController(QObject* parent = nullptr);
    ~QLTabViewController() override;

    QWidget* view() override;
    QLTabView* tabView();
    QLTabBarController* tabBarController() const { return mTabBarController; }

    // Adds a tab for the controller and selects it.
    void addTabForViewController(QLViewController* controller, const QString& title);
    void selectTabViewItemForViewController(QLViewController* controller);
    QLTabViewItem* findTabViewItemForViewController(QLViewController* controller);
    void tabBarControlDidSelectTabViewCell(QLTabBarController* control, QLTabBarCell* cell) override;
    void configureTabview();

private:
    void buildView();

    QPointer<QWidget> mView;
    QLTabView* mTabView = nullptr;
    QLTabBarController* mTabBarController;
};
