/*
 * Ties a view's window to two distributed notifications by its opacity; the handlers check the
 * guarded view pointer, so they do nothing once the view is deleted.
 */
#include "teaching/QLChildWindowFollower.h"

#include "platform/DistributedCenter.h"
#include "uicontrols/QLControlsNotifications.h"

QLChildWindowFollower::QLChildWindowFollower(QWidget* view) : mView(view)
{
    platform::DistributedCenter& centre = platform::DistributedCenter::defaultCenter();
    mHideObserver = centre.addObserver(kHideChildWindows, [this](const platform::Notification&) {
        if (mView)
            mView->window()->setWindowOpacity(0.0);
    });
    mShowObserver = centre.addObserver(kShowChildWindows, [this](const platform::Notification&) {
        // The window is looked up at each notification, so a view that has changed windows is
        // followed.
        QWidget* window = mView ? mView->window() : nullptr;
        if (window != nullptr && window->windowOpacity() == 0.0)
            window->setWindowOpacity(1.0);
    });
}
