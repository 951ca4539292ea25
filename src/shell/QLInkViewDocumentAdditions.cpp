// What the lesson adds to its ink view: the overlay goes when another tool is chosen.

#include "shell/QLInkView.h"

#include "media/QLWebCoreInkTimer.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarDocument.h"
#include "uicontrols/QLControlsNotifications.h"

// The token is kept in a member so that dismissInkView can end the observation.
void QLInkView::observeToolSelection()
{
    mToolSelectionObserver = platform::NotificationCenter::defaultCenter().addObserver(
        kToolBarSelectionToolIsChanged, nullptr,
        [this](const platform::Notification& notification) { dismissInkView(notification); });
}

void QLInkView::dismissInkView(const platform::Notification& notification)
{
    // Without the key in the notification the tag reads as 0.
    if (notification.userInfo.value(kNotificationObjectKey).toInt() == kHandwritingRecognitionTag)
        return;
    hide();
    // Has to precede setParent(nullptr), after which the old parent can no longer be reached from
    // here.
    if (parentWidget() != nullptr)
        parentWidget()->removeEventFilter(this);
    setParent(nullptr);
    mToolSelectionObserver.reset();
    stopRecognition(nullptr);
    // The timer is told only if a shared one exists.
    if (QLWebCoreInkTimer* timer = QLWebCoreInkTimer::shared())
        timer->upadteTimerWithInkState(false);
}
