#pragma once

#include "uicontrols/QLDialogController.h"

// A process-wide dialog window for a non-modal palette: the window is as high as the
// content plus 39. The layout goes into the window with the first content.
class QLSharedDialogFrame : public QLDialogFrameController {
    Q_OBJECT
public:
    QLDialogWindowClosedCallBacks* delegate() const { return mDelegate; }
    void setDelegate(QLDialogWindowClosedCallBacks* delegate) { mDelegate = delegate; }

protected:
    explicit QLSharedDialogFrame(bool centred);
    int heightAllowance() const override;
    bool tellDelegateOfClose() override;

private:
    QLDialogWindowClosedCallBacks* mDelegate = nullptr;
};

// The shared window of the card and symbol bank panels, centred on the screen.
class QLSharedDialogWindowController : public QLSharedDialogFrame {
    Q_OBJECT
public:
    static QLSharedDialogWindowController& sharedManager();

private:
    QLSharedDialogWindowController();
};

// The shared window of the word wallet, left where it was made.
class QLSharedWordWalletDialogController : public QLSharedDialogFrame {
    Q_OBJECT
public:
    static QLSharedWordWalletDialogController& sharedManager();

private:
    QLSharedWordWalletDialogController();
};
