/*
 * Provides two process-wide dialog frames, each created by the first call to its sharedManager.
 * They share the height allowance and the way a close is reported, and differ in whether the
 * constructor centres the window.
 */
#include "uicontrols/QLSharedDialogs.h"

#include "platform/gui/Screen.h"
#include "uicontrols/QLDialogWindow.h"

namespace {
constexpr int kSharedDialogAllowance = 39;
}

QLSharedDialogFrame::QLSharedDialogFrame(bool centred)
    : QLDialogFrameController(std::make_unique<QLDialogViewController>(), false)
{
    // Runs once, with the size the window has during construction. For a screen centre of (960,
    // 540) and a 400 by 300 window, the top left corner lands at (761, 391), as QRect's centre is
    // (199, 149).
    if (centred)
        window()->move(platform::Screen::main().visibleFrame().center().toPoint() - window()->rect().center());
}

int QLSharedDialogFrame::heightAllowance() const
{
    return kSharedDialogAllowance;
}

bool QLSharedDialogFrame::tellDelegateOfClose()
{
    // The result tells the caller whether anyone was informed. The delegate is a plain pointer
    // that is not owned here, so it must be reset with setDelegate before it is destroyed.
    if (!mDelegate)
        return false;
    mDelegate->dialogWindowDidClosedNotification(this);
    return true;
}

QLSharedDialogWindowController::QLSharedDialogWindowController() : QLSharedDialogFrame(true) {}

QLSharedDialogWindowController& QLSharedDialogWindowController::sharedManager()
{
    // Never deleted on purpose of lifetime: a static object would be destroyed at exit, possibly
    // after QApplication, which widgets must not outlive.
    static QLSharedDialogWindowController* const shared = new QLSharedDialogWindowController;
    return *shared;
}

QLSharedWordWalletDialogController::QLSharedWordWalletDialogController() : QLSharedDialogFrame(false) {}

QLSharedWordWalletDialogController& QLSharedWordWalletDialogController::sharedManager()
{
    static QLSharedWordWalletDialogController* const shared = new QLSharedWordWalletDialogController;
    return *shared;
}
