/*
 * Stores the map's entries one by one, then synchronizes once and returns that call's result.
 */
#include "uicontrols/QLUserDefaultsAppend.h"

#include "platform/UserDefaults.h"

bool writeToUserDefaults(platform::UserDefaults& defaults, const QVariantMap& entries)
{
    for (auto entry = entries.begin(); entry != entries.end(); ++entry)
        defaults.setValue(entry.key(), entry.value());
    return defaults.synchronize();
}
