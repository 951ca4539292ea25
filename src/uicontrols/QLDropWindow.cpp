/*
 * Remembers the drop window a button has open and closes it when a different owner announces its
 * own. Recording a window starts the observation and clearing it ends it.
 */
#include "uicontrols/QLDropWindow.h"

#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLFloatingPanel.h"

void orderOutDropWindow(QWidget* window)
{
    // A plain hide() would leave a panel's deactivation flag as it is, and the panel could return
    // with the application.
    if (auto* panel = qobject_cast<QLFloatingPanel*>(window))
        panel->orderOut();
    else if (window)
        window->hide();
}

void QLDropWindow::set(QWidget* window)
{
    if (window)
        mOwnerObserver = platform::NotificationCenter::defaultCenter().addObserver(
            kQLWindowOwnerChanged, nullptr, [this](const platform::Notification& note) {
                // The button's own announcement must not close the window it has just opened.
                if (note.sender == mOwner)
                    return;
                orderOutDropWindow(mWindow);
                set(nullptr);
            });
    else
        mOwnerObserver.reset();
    mWindow = window;
}
