#pragma once

#include "uicontrols/QLDialogViewController.h"

#include <QObject>

#include <memory>

class QLDialogWindow;

// What the dialog frames share: a borderless dialog window holding a dialog layout, a
// title, content put into the layout's placeholder and the close box. They differ in
// the height they add to the content and in the call-back their delegate hears.
class QLDialogFrameController : public QObject, public QLDialogCloseReceiver {
    Q_OBJECT
public:
    ~QLDialogFrameController() override;

    QLDialogWindow* window() const { return mWindow.get(); }
    QLDialogViewController* dialogViewController() const { return mDialogViewController.get(); }

    void setTitle(const QString& title);
    // Puts the view into the dialog and sizes the window to it: as wide as the content,
    // as high as the content plus heightAllowance(). When the dialog's own layout cannot
    // be built the failure is reported and false returned; nothing else changes.
    bool setContent(QWidget* content);

    // The close box: the delegate's call-back when there is one; otherwise this window's
    // modal run stops (no other) and the window closes.
    void windowCloseNotification(QWidget* closeBox) override;

protected:
    QLDialogFrameController(std::unique_ptr<QLDialogViewController> viewController, bool installLayoutNow);

    virtual int heightAllowance() const = 0;
    // Tells the delegate of the close box; false without one.
    virtual bool tellDelegateOfClose() = 0;

private:
    bool installLayout();

    std::unique_ptr<QLDialogWindow> mWindow;
    std::unique_ptr<QLDialogViewController> mDialogViewController;
};
