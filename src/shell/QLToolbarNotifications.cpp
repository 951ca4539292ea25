#include "shell/QLToolbarNotifications.h"

#include "platform/NotificationCenter.h"
#include "toolbars/QLToolbarDocument.h"

void postToolSelectionChanged(int tag)
{
    platform::NotificationCenter::defaultCenter().post(kToolBarSelectionToolIsChanged, nullptr,
                                                       {{QStringLiteral("tag"), tag}});
}
