/*
 * Relays menu commands to whatever object is currently set as delegate, looking it up afresh for
 * each command. The commands that take a sender go through one helper that calls a member pointer;
 * the path and print-panel calls have other signatures and do their own lookup. A missing target
 * makes a command do nothing.
 */
#include "hubmenu/QLHubMenuActionController.h"

QLHubMenuActions* QLHubMenuActionController::document() const
{
    // A cross-cast from QObject to an interface unrelated to it, resolved at run time. The result
    // is null when no delegate is set, when it was destroyed (QPointer then clears itself) or when
    // it does not implement the interface, so callers must test it.
    return dynamic_cast<QLHubMenuActions*>(mDelegate.data());
}

void QLHubMenuActionController::forward(void (QLHubMenuActions::*command)(QObject*), QObject* sender) const
{
    if (QLHubMenuActions* target = document())
        (target->*command)(sender);
}

void QLHubMenuActionController::openRecentDocumnetWithDocName(const QString& path)
{
    if (QLHubMenuActions* target = document())
        target->openRecentDocumnetWithDocName(path);
}

bool QLHubMenuActionController::printShowingPrintPanel(bool showPanel)
{
    QLHubMenuActions* target = document();
    // Without a document the answer is false, the same as for a lesson that was not printed.
    return target && target->printShowingPrintPanel(showPanel);
}

// Does not reach the document's own print(): the sender and the printed result are both dropped
// here.
void QLHubMenuActionController::print(QObject*) { printShowingPrintPanel(true); }
// Goes to the same document method as revertDocumentToSaved() below, not to the document's
// revertToSaved().
void QLHubMenuActionController::revertToSaved(QObject* sender) { forward(&QLHubMenuActions::revertDocumentToSaved, sender); }
void QLHubMenuActionController::viewSidePanelMode(QObject* sender) { forward(&QLHubMenuActions::viewSidePanelMode, sender); }
void QLHubMenuActionController::viewFullScreenMode(QObject* sender) { forward(&QLHubMenuActions::viewFullScreenMode, sender); }
void QLHubMenuActionController::viewStoryboardMode(QObject* sender) { forward(&QLHubMenuActions::viewStoryboardMode, sender); }
void QLHubMenuActionController::viewSplitMode(QObject* sender) { forward(&QLHubMenuActions::viewSplitMode, sender); }
void QLHubMenuActionController::viewEditMode(QObject* sender) { forward(&QLHubMenuActions::viewEditMode, sender); }
void QLHubMenuActionController::displaySettingsView(QObject* sender) { forward(&QLHubMenuActions::displaySettingsView, sender); }
void QLHubMenuActionController::exitQuillora(QObject* sender) { forward(&QLHubMenuActions::exitQuillora, sender); }
void QLHubMenuActionController::launchHelp(QObject* sender) { forward(&QLHubMenuActions::launchHelp, sender); }
void QLHubMenuActionController::activites(QObject* sender) { forward(&QLHubMenuActions::activites, sender); }
void QLHubMenuActionController::insert(QObject* sender) { forward(&QLHubMenuActions::insert, sender); }
void QLHubMenuActionController::saveDocumentAs(QObject* sender) { forward(&QLHubMenuActions::saveDocumentAs, sender); }
void QLHubMenuActionController::saveDocument(QObject* sender) { forward(&QLHubMenuActions::saveDocument, sender); }
void QLHubMenuActionController::openDocument(QObject* sender) { forward(&QLHubMenuActions::openDocument, sender); }
void QLHubMenuActionController::newDocument(QObject* sender) { forward(&QLHubMenuActions::newDocument, sender); }
void QLHubMenuActionController::revertDocumentToSaved(QObject* sender) { forward(&QLHubMenuActions::revertDocumentToSaved, sender); }
void QLHubMenuActionController::viewGlassMode(QObject* sender) { forward(&QLHubMenuActions::viewGlassMode, sender); }
void QLHubMenuActionController::viewSpotlightMode(QObject* sender) { forward(&QLHubMenuActions::viewSpotlightMode, sender); }
