#pragma once

#include "uicontrols/QLDialogFrameController.h"

class QLDialogController;

// Told of the close box of a dialog instead of the frame handling it; it must then stop
// the modal run and close the window itself.
class QLDialogWindowClosedCallBacks {
public:
    virtual ~QLDialogWindowClosedCallBacks() = default;
    virtual void dialogWindowDidClosedNotification(QLDialogFrameController* controller) = 0;
};

// The frame of every alert and dialog: the window is as high as the content plus the
// title line plus 10.
class QLDialogController : public QLDialogFrameController {
    Q_OBJECT
public:
    QLDialogController();
    // With a layout of the caller's (a subclass of the dialog layout).
    explicit QLDialogController(std::unique_ptr<QLDialogViewController> viewController);

    QLDialogWindowClosedCallBacks* delegate() const { return mDelegate; }
    void setDelegate(QLDialogWindowClosedCallBacks* delegate) { mDelegate = delegate; }

protected:
    int heightAllowance() const override;
    bool tellDelegateOfClose() override;

private:
    QLDialogWindowClosedCallBacks* mDelegate = nullptr;
};
