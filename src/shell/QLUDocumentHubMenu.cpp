// The lesson as the main menu panel reaches it: the panel's commands and the questions it
// asks before it offers a view mode.

#include "shell/QLUDocument.h"

#include "toolbars/QLToolbarController.h"
#include "uicontrols/QLFloatingWC.h"

namespace {

// The view modes belong to the view-mode state machine, which this lesson does not have
// yet: the command is logged and nothing changes.
void viewModeNotAvailable(const char* command)
{
    qWarning("%s: the lesson has no view modes yet", command);
}

}  // namespace

void QLUDocument::orderOutHubMenu()
{
    if (mToolbarController)
        mToolbarController->getHubMenuWindow()->orderOutWindow();
}

void QLUDocument::newDocument(QObject*)
{
    orderOutHubMenu();
    newDocumentCommand();
}

void QLUDocument::openDocument(QObject*)
{
    orderOutHubMenu();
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
    printShowingPrintPanel(true);
}

void QLUDocument::revertToSaved(QObject*)
{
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
    qWarning("launchHelp: the help is not installed");
}

void QLUDocument::viewEditMode(QObject*)
{
    orderOutHubMenu();
    viewModeNotAvailable("viewEditMode");
}

void QLUDocument::viewSplitMode(QObject*)
{
    orderOutHubMenu();
    viewModeNotAvailable("viewSplitMode");
}

void QLUDocument::viewStoryboardMode(QObject*)
{
    orderOutHubMenu();
    viewModeNotAvailable("viewStoryboardMode");
}

void QLUDocument::viewSidePanelMode(QObject*)
{
    orderOutHubMenu();
    viewModeNotAvailable("viewSidePanelMode");
}

void QLUDocument::viewFullScreenMode(QObject*)
{
    orderOutHubMenu();
    viewModeNotAvailable("viewFullScreenMode");
}

void QLUDocument::viewGlassMode(QObject*)
{
    orderOutHubMenu();
    qWarning("viewGlassMode: the glass-mode tool is not installed");
}

void QLUDocument::viewSpotlightMode(QObject*)
{
    orderOutHubMenu();
    qWarning("viewSpotlightMode: the glass-mode tool is not installed");
}

// Until the lesson has its view-mode states it is always in the edit state.
bool QLUDocument::isEditStateActive() const
{
    return true;
}

bool QLUDocument::shouldEnableSplitModeState() const
{
    return pagesInDocument() > 1;
}

bool QLUDocument::shouldEnableStoryBoardModeState() const
{
    return true;
}

bool QLUDocument::shouldEnableSidePanelState() const
{
    return true;
}
