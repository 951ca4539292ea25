/*
 * Shows the hub menu panel in a floating window and acts as the panel's delegate, answering its
 * questions about the lesson's modes.
 */
#include "ViewerHubMenu.h"

#include "hubmenu/QLHubMenuViewController.h"
#include "hubmenu/QLRecentDocumentsController.h"
#include "uicontrols/QLFloatingPanel.h"
#include "uicontrols/QLFloatingWC.h"

#include <QWidget>

ViewerHubMenu::ViewerHubMenu()
    : mPanel(std::make_unique<QLHubMenuViewController>()),
      mWindow(std::make_unique<QLFloatingWC>())
{
    mPanel->fwdDelegate(this);
}

ViewerHubMenu::~ViewerHubMenu() = default;

void ViewerHubMenu::open(const QPoint& location, bool viewModes)
{
    QWidget* view = mPanel->view();
    mPanel->recentDocumentsController()->setRecentFiles(
        {QStringLiteral("/home/teacher/Lessons/The water cycle.qlbk"), QStringLiteral("/home/teacher/Lessons/Fractions, part two.qlbk"),
         QStringLiteral("/home/teacher/Lessons/Spelling week 12.qlbk")});
    // The recent files are set before this update, and the view's size is read after it, so the
    // window frame fits the refreshed panel.
    mPanel->updateHubMenu();
    mWindow->setFrame(QRect(location, view->size()));
    mWindow->setContentView(view);
    mWindow->performWindowDropAnimation();
    if (viewModes)
        mPanel->switchToViewModes(true);
}
