/*
 * Wraps the about layout in a dialog frame and passes its closing to a delegate, if one is set.
 */
#include "uicontrols/QLAboutWindowController.h"

QLAboutWindowController::QLAboutWindowController()
    : QLDialogFrameController(std::make_unique<QLAboutViewController>(), false)
{
}

QLAboutViewController* QLAboutWindowController::aboutViewController() const
{
    // The cast holds because the constructor gave the frame this type.
    return static_cast<QLAboutViewController*>(dialogViewController());
}

int QLAboutWindowController::heightAllowance() const
{
    return 0;
}

bool QLAboutWindowController::tellDelegateOfClose()
{
    if (!mDelegate)
        return false;
    mDelegate->dialogAboutWindowDidClosedNotification(this);
    return true;
}
