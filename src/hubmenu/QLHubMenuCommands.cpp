/*
 * Turns selected rows of the menu panel into calls on the delegate, using two constant tables of
 * member pointers. A primary row is mapped to its item's tag and then to a command, or switches
 * the sub-list; a secondary row is itself the view mode's index and counts only while mSwitchMode
 * is 1. The current document is asked whether a mode is enabled, while the delegate receives the
 * command.
 */
#include "hubmenu/QLHubMenuActions.h"
#include "hubmenu/QLHubMenuPrimaryListView.h"
#include "hubmenu/QLHubMenuViewController.h"
#include "hubmenu/QLViewModeProtocol.h"
#include "platform/Precondition.h"

namespace {

using Command = void (QLHubMenuActions::*)(QObject*);
using Guard = bool (QLViewModeProtocol::*)() const;

// The primary entries' commands by tag; 6 ("View modes") switches the sub-list instead.
struct PrimaryCommand {
    int tag;
    Command command;
};

constexpr PrimaryCommand kPrimaryCommands[] = {
    {0, &QLHubMenuActions::newDocument},      {1, &QLHubMenuActions::openDocument},
    {2, &QLHubMenuActions::saveDocument},     {3, &QLHubMenuActions::saveDocumentAs},
    {4, &QLHubMenuActions::insert},           {5, &QLHubMenuActions::print},
    {7, &QLHubMenuActions::displaySettingsView}, {8, &QLHubMenuActions::activites},
    {9, &QLHubMenuActions::launchHelp},       {10, &QLHubMenuActions::exitQuillora},
};

// The view modes by index: the command, and the document's question with the answer that
// enables the mode (none: always enabled).
struct ViewModeCommand {
    int index;
    Command command;
    // Null when the mode does not depend on the document's state.
    Guard guard;
    bool enablingAnswer;
};

// Indices 3 and 5 have no entry, so entries are found by their index field and not by position:
// index 4 is the fourth entry.
constexpr ViewModeCommand kViewModeCommands[] = {
    {0, &QLHubMenuActions::viewEditMode, &QLViewModeProtocol::isEditStateActive, false},
    {1, &QLHubMenuActions::viewSplitMode, &QLViewModeProtocol::shouldEnableSplitModeState, true},
    {2, &QLHubMenuActions::viewStoryboardMode, &QLViewModeProtocol::shouldEnableStoryBoardModeState, true},
    {4, &QLHubMenuActions::viewFullScreenMode, nullptr, true},
    {6, &QLHubMenuActions::viewSidePanelMode, &QLViewModeProtocol::shouldEnableSidePanelState, true},
    {7, &QLHubMenuActions::viewGlassMode, nullptr, true},
    {8, &QLHubMenuActions::viewSpotlightMode, nullptr, true},
};

const ViewModeCommand* viewModeCommand(int index)
{
    for (const ViewModeCommand& entry : kViewModeCommands)
        if (entry.index == index)
            return &entry;
    return nullptr;
}

}  // namespace

QLViewModeProtocol* QLHubMenuViewController::guards() const
{
    // Null when there is no current document or it does not implement the protocol.
    return dynamic_cast<QLViewModeProtocol*>(mCurrentDocument.data());
}

void QLHubMenuViewController::performOperation(QLHubMenuPrimaryListView* sender)
{
    if (!sender)
        platform::raisePreconditionFailure("inSender");
    performHubMenuOperationFor(sender->selectedRow());
}

void QLHubMenuViewController::performSecondaryHubMenuOperation(QLHubMenuPrimaryListView* sender)
{
    if (!sender)
        platform::raisePreconditionFailure("inSender");
    performOperationFor(sender->selectedRow());
}

void QLHubMenuViewController::performHubMenuOperationFor(int row)
{
    // Without a delegate even the sub-list switch is skipped.
    if (row < 0 || row >= int(mPrimaryMenuItems.size()) || !mDelegate)
        return;
    // The tag, not the row, selects the command, so items can be reordered without touching the
    // table.
    const int tag = mPrimaryMenuItems[size_t(row)].tag();
    if (tag == QLHubMenuPrimaryListView::kViewModesRow) {
        if (mSwitchMode == 1)
            switchToRecentDocuments();
        else
            switchToViewModes(false);
        return;
    }
    for (const PrimaryCommand& entry : kPrimaryCommands) {
        if (entry.tag == tag) {
            (mDelegate->*entry.command)(this);
            return;
        }
    }
    qWarning("%s", kNoActionMessage);
}

void QLHubMenuViewController::performOperationFor(int row)
{
    if (mSwitchMode == 1)
        switchViewModeTo(row);
}

void QLHubMenuViewController::switchViewModeTo(int index)
{
    if (!mDelegate)
        return;
    const ViewModeCommand* entry = viewModeCommand(index);
    if (!entry) {
        qWarning("%s", kNoActionMessage);
        return;
    }
    // Checked again here, so a disabled mode is not run even if its row was selected.
    if (!validateMenuItemFor(index))
        return;
    (mDelegate->*entry->command)(this);
}

bool QLHubMenuViewController::validateMenuItemFor(int index) const
{
    const ViewModeCommand* entry = viewModeCommand(index);
    // An unlisted index also counts as enabled, so callers have to deal with such indices first.
    if (!entry || !entry->guard)
        return true;
    QLViewModeProtocol* document = guards();
    // Without a document the answer is false, which enables edit mode (it wants false) and
    // disables split mode (it wants true).
    const bool answer = document && (document->*entry->guard)();
    return answer == entry->enablingAnswer;
}

bool QLHubMenuViewController::validateMenuItemWithIndex(int row)
{
    if (mSwitchMode != 1)
        return true;
    // Must precede the general check, which would answer true for these two unlisted rows.
    if (row == 3 || row == 5)
        return false;
    return validateMenuItemFor(row);
}
