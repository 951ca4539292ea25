/*
 * Passes the main menu panel's commands on to the lesson's file commands, settings, window and
 * view modes, and answers whether a view mode may be chosen now. A typical command first orders
 * the panel out and then makes one call on the lesson; the sender is ignored throughout. The
 * guards change nothing: they compare the state machine's current state with its known state
 * objects, or ask the lesson directly. No state is kept here besides the reference to the lesson,
 * which must outlive this object.
 */
#include "shell/QLLessonHubMenu.h"

#include "factory/QLDocumentRenderer.h"
#include "shell/QLApplicationDelegate.h"
#include "shell/QLEditState.h"
#include "shell/QLSidePanelState.h"
#include "shell/QLSplitScreenState.h"
#include "shell/QLStateMachine.h"
#include "shell/QLStoryBoardState.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLToolbarController.h"
#include "uicontrols/QLFloatingWC.h"

void QLLessonHubMenu::orderOutHubMenu()
{
    // Without a toolbar controller there is no panel to order out, and the command that called
    // this still goes on.
    if (QLToolbarController* toolbars = mLesson.lessonWindow().toolbarController())
        toolbars->getHubMenuWindow()->orderOutWindow();
}

void QLLessonHubMenu::newDocument(QObject*)
{
    orderOutHubMenu();
    mLesson.files().newDocumentCommand();
}

void QLLessonHubMenu::openDocument(QObject*)
{
    orderOutHubMenu();
    mLesson.files().openDocument();
}

void QLLessonHubMenu::activites(QObject*)
{
    orderOutHubMenu();
    mLesson.files().activites();
}

void QLLessonHubMenu::insert(QObject*)
{
    orderOutHubMenu();
    mLesson.files().insert();
}

void QLLessonHubMenu::saveDocument(QObject*)
{
    orderOutHubMenu();
    mLesson.files().saveDocument();
}

void QLLessonHubMenu::saveDocumentAs(QObject*)
{
    orderOutHubMenu();
    mLesson.files().saveDocumentAs();
}

void QLLessonHubMenu::print(QObject*)
{
    // The result is dropped here; a caller that needs it uses printShowingPrintPanel, which
    // returns it.
    mLesson.files().printShowingPrintPanel(true);
}

void QLLessonHubMenu::revertToSaved(QObject*)
{
    mLesson.files().revertDocumentToSaved();
}

void QLLessonHubMenu::revertDocumentToSaved(QObject*)
{
    mLesson.files().revertDocumentToSaved();
}

void QLLessonHubMenu::displaySettingsView(QObject*)
{
    orderOutHubMenu();
    mLesson.settings().displaySettingsView();
}

void QLLessonHubMenu::exitQuillora(QObject*)
{
    orderOutHubMenu();
    mLesson.lessonWindow().exitQuillora();
}

void QLLessonHubMenu::launchHelp(QObject*)
{
    orderOutHubMenu();
    // Without an application delegate the panel still goes, but no help is launched.
    if (QLApplicationDelegate* delegate = QLApplicationDelegate::sharedApplicationDelegate())
        delegate->launchHelp();
}

void QLLessonHubMenu::viewEditMode(QObject*)
{
    orderOutHubMenu();
    mLesson.viewModes().viewEditMode();
}

void QLLessonHubMenu::viewSplitMode(QObject*)
{
    orderOutHubMenu();
    mLesson.viewModes().viewSplitMode();
}

void QLLessonHubMenu::viewStoryboardMode(QObject*)
{
    orderOutHubMenu();
    mLesson.viewModes().viewStoryboardMode();
}

void QLLessonHubMenu::viewSidePanelMode(QObject*)
{
    orderOutHubMenu();
    mLesson.viewModes().viewSidePanelMode();
}

void QLLessonHubMenu::viewFullScreenMode(QObject*)
{
    orderOutHubMenu();
    mLesson.viewModes().viewFullScreenMode();
}

void QLLessonHubMenu::viewGlassMode(QObject*)
{
    orderOutHubMenu();
    mLesson.viewModes().viewGlassMode();
}

void QLLessonHubMenu::viewSpotlightMode(QObject*)
{
    orderOutHubMenu();
    mLesson.viewModes().viewSpotlightMode();
}

// The panel is left as it is, so a caller that wants it gone orders it out itself.
void QLLessonHubMenu::openRecentDocumnetWithDocName(const QString& path)
{
    mLesson.files().openRecentDocumnetWithDocName(path);
}

bool QLLessonHubMenu::printShowingPrintPanel(bool showPanel)
{
    return mLesson.files().printShowingPrintPanel(showPanel);
}

// States are compared by address: the machine hands out its own state objects, and the current
// state is one of them when it matches.
bool QLLessonHubMenu::shouldEnableStoryBoardModeState() const
{
    const QLStateMachine* machine = mLesson.stateMachine();
    return machine->currentState() != machine->storyBoardState();
}

bool QLLessonHubMenu::shouldEnableSplitModeState() const
{
    const QLDocumentRenderer* pages = mLesson.canvasRenderer();
    // A split needs a second page to show: one page gives false, two give true unless the screen
    // is split already. A lesson without a renderer counts as having no pages.
    return !mLesson.isSplitScreen() && pages != nullptr && pages->pageCount() > 1;
}

bool QLLessonHubMenu::shouldEnableSidePanelState() const
{
    const QLStateMachine* machine = mLesson.stateMachine();
    const QLBaseState* current = machine->currentState();
    return current != machine->splitScreenState() && current != machine->storyBoardState();
}

bool QLLessonHubMenu::isEditStateActive() const
{
    // Full screen shows the edit state in another window mode: Edit Mode takes it back.
    if (mLesson.viewModes().isInFullScreenMode())
        return false;
    const QLStateMachine* machine = mLesson.stateMachine();
    const QLBaseState* current = machine->currentState();
    // These two are ruled out before the side panel is asked below, so an active side panel cannot
    // make a storyboard or a split screen count as the edit state.
    if (current == machine->storyBoardState() || current == machine->splitScreenState())
        return false;
    if (current == machine->editState())
        return true;
    // The side panel goes together with editing, so its own active flag decides when the current
    // state is none of those tested above.
    return machine->sidePanelState()->isActive();
}

bool QLLessonHubMenu::isDocumentEdited() const
{
    return mLesson.isDocumentEdited();
}
