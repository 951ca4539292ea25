#pragma once

#include "uicontrols/QLDialogFrameController.h"

class QLAboutWindowController;

// Told of the about window's close box instead of the frame handling it.
class QLAboutWindowClosedCallBacks {
public:
    virtual ~QLAboutWindowClosedCallBacks() = default;
    virtual void dialogAboutWindowDidClosedNotification(QLAboutWindowController* controller) = 0;
};

// The about layout ("QLAboutDialog"): the dialog layout with the content from the top,
// under the title line and close box.
class QLAboutViewController : public QLDialogViewController {
    Q_OBJECT
public:
    using QLDialogViewController::QLDialogViewController;

protected:
    int contentTop() const override { return 0; }
};

// The about window: exactly as large as its content.
class QLAboutWindowController : public QLDialogFrameController {
    Q_OBJECT
public:
    QLAboutWindowController();

    QLAboutViewController* aboutViewController() const;
    QLAboutWindowClosedCallBacks* delegate() const { return mDelegate; }
    void setDelegate(QLAboutWindowClosedCallBacks* delegate) { mDelegate = delegate; }

protected:
    int heightAllowance() const override;
    bool tellDelegateOfClose() override;

private:
    QLAboutWindowClosedCallBacks* mDelegate = nullptr;
};
