/*
 * Broadcasts the chosen tool without a sender, so observers take the tag from the notification's
 * data.
 */
#include "shell/QLToolbarNotifications.h"

#include "platform/NotificationCenter.h"
#include "toolbars/QLToolbarDocument.h"
#include "uicontrols/QLControlsNotifications.h"

void postToolSelectionChanged(int tag)
{
    platform::NotificationCenter::defaultCenter().post(kToolBarSelectionToolIsChanged, nullptr,
                                                       {{kNotificationObjectKey, tag}});
}
