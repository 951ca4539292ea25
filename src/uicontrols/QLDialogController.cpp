/*
 * Supplies the frame controller's two hooks: the height added to the content, and whether a
 * delegate takes over the close box.
 */
#include "uicontrols/QLDialogController.h"

QLDialogController::QLDialogController() : QLDialogController(std::make_unique<QLDialogViewController>()) {}

QLDialogController::QLDialogController(std::unique_ptr<QLDialogViewController> viewController)
    : QLDialogFrameController(std::move(viewController), true)
{
}

int QLDialogController::heightAllowance() const
{
    // The title line is 23 high, so the allowance is 33 and content 200 high gives a window 233
    // high.
    return dialogViewController()->titlebarHeight() + 10;
}

bool QLDialogController::tellDelegateOfClose()
{
    if (!mDelegate)
        return false;
    mDelegate->dialogWindowDidClosedNotification(this);
    return true;
}
