// The main menu panel of a lesson window: made once, shown next to the main toolbar's
// HubMenu button in the toolbar controller's floating window.

#include "toolbars/QLToolbarController.h"

#include "hubmenu/QLHubMenuViewController.h"
#include "platform/PreferredLanguage.h"
#include "toolbars/QLGeneralSettingsManager.h"
#include "uicontrols/QLFloatingPanel.h"
#include "uicontrols/QLFloatingWC.h"
#include "uicontrols/QLToolbarButton.h"

#include <QGuiApplication>
#include <QScreen>

void QLToolbarController::loadHubMenuToolbarController()
{
    if (!hubMenuToolbarController)
        hubMenuToolbarController = std::make_unique<QLHubMenuViewController>();
}

QLHubMenuViewController* QLToolbarController::getHubMenuViewController()
{
    loadHubMenuToolbarController();
    return hubMenuToolbarController.get();
}

QLFloatingWC* QLToolbarController::getHubMenuWindow()
{
    if (!mHubMenuWindow)
        mHubMenuWindow = std::make_unique<QLFloatingWC>();
    return mHubMenuWindow.get();
}

void QLToolbarController::showHubMenu(QLToolbarButton* button)
{
    if (!button)
        return;
    QLHubMenuViewController* panel = getHubMenuViewController();
    panel->fetchAndUpdateRecentDocuments();
    QWidget* view = panel->view();
    QLFloatingWC* window = getHubMenuWindow();
    panel->updateHubMenu();
    button->setDropWindow(window->window());

    // Below the main toolbar when the toolbars are at the top and the panel fits under
    // them; otherwise above it. Right to left the panel's right edge meets the button's.
    QPoint origin = button->mapToGlobal(QPoint(0, 0));
    if (platform::isArabicPreferredLanguage())
        origin.rx() -= view->width() - button->width();
    const QWidget* toolbar = mainToolbarController().view();
    const QRect bar(toolbar->mapToGlobal(QPoint(0, 0)), toolbar->size());
    const QScreen* screen = toolbar->screen() ? toolbar->screen() : QGuiApplication::primaryScreen();
    const QRect visible = screen ? screen->availableGeometry() : QRect();
    const bool atTop = QLGeneralSettingsManager::sharedManager().toolbarLocation() == QLGeneralSettingsManager::kToolbarsAtTop;
    const bool dropsDown = atTop && bar.bottom() + view->height() <= visible.bottom();
    const int top = dropsDown ? bar.bottom() + 1 : bar.top() - view->height();
    window->setFrame(QRect(origin.x(), top, view->width(), view->height()));
    window->setContentView(view);
    if (dropsDown)
        window->performWindowDropAnimation();
    else
        window->performWindowPopUpAnimation();
}
