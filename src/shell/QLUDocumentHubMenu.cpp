// The lesson as the main menu panel reaches it: the panel's commands, each ordering the
// panel out first.

#include "shell/QLUDocument.h"

#include "shell/QLApplicationDelegate.h"
#include "toolbars/QLToolbarController.h"
#include "uicontrols/QLFloatingWC.h"

void QLUDocument::orderOutHubMenu()
{
    // Without a toolbar controller there is no panel to order out, and the calling command simply
    // goes on.
    if (mToolbarController)
        mToolbarController->getHubMenuWindow()->orderOutWindow();
}

void QLUDocument::newDocument(QObject*)
{
    orderOutHubMenu();
    // The sender is ignored throughout these commands; it serves to give them the signature of a
    // menu action.
    newDocumentCommand();
}

void QLUDocument::openDocument(QObject*)
{
    orderOutHubMenu();
    // Picks the overload without a parameter, so this is not a recursion. The commands below that
    // share a name with their target work the same way.
    openDocument();
}

void QLUDocument::activites(QObject*)
{
    orderOutHubMenu();
    activites();
}

void QLUDocument::insert(QObject*)
{
    orderOutHubMenu();
    insert();
}

void QLUDocument::saveDocument(QObject*)
{
    orderOutHubMenu();
    saveDocument();
}

void QLUDocument::saveDocumentAs(QObject*)
{
    orderOutHubMenu();
    saveDocumentAs();
}

void QLUDocument::print(QObject*)
{
    // The panel is not ordered out from here. The argument has no effect on printing, and the
    // result is dropped, so a cancelled print looks the same as a finished one.
    printShowingPrintPanel(true);
}

void QLUDocument::revertToSaved(QObject*)
{
    // Both revert commands lead to the same method without a parameter, and neither orders the
    // panel out itself.
    revertDocumentToSaved();
}

void QLUDocument::revertDocumentToSaved(QObject*)
{
    revertDocumentToSaved();
}

void QLUDocument::displaySettingsView(QObject*)
{
    orderOutHubMenu();
    displaySettingsView();
}

void QLUDocument::exitQuillora(QObject*)
{
    orderOutHubMenu();
    exitQuillora();
}

void QLUDocument::launchHelp(QObject*)
{
    orderOutHubMenu();
    // The delegate may be null; the panel is then gone but no help opens.
    if (QLApplicationDelegate* delegate = QLApplicationDelegate::sharedApplicationDelegate())
        delegate->launchHelp();
}

void QLUDocument::viewEditMode(QObject*)
{
    orderOutHubMenu();
    // The view commands order the panel out before they change the mode, so the switch begins with
    // the panel already dismissed.
    viewEditMode();
}

void QLUDocument::viewSplitMode(QObject*)
{
    orderOutHubMenu();
    viewSplitMode();
}

void QLUDocument::viewStoryboardMode(QObject*)
{
    orderOutHubMenu();
    viewStoryboardMode();
}

void QLUDocument::viewSidePanelMode(QObject*)
{
    orderOutHubMenu();
    viewSidePanelMode();
}

void QLUDocument::viewFullScreenMode(QObject*)
{
    orderOutHubMenu();
    viewFullScreenMode();
}

void QLUDocument::viewGlassMode(QObject*)
{
    orderOutHubMenu();
    viewGlassMode();
}

void QLUDocument::viewSpotlightMode(QObject*)
{
    orderOutHubMenu();
    viewSpotlightMode();
}
