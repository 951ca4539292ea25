#pragma once

#include "platform/RegisteredService.h"

// Writes the settings singletons to the user defaults at once, so that settings confirmed
// in the settings window survive a crash. The application registers it.
class QLPreferenceStore : public platform::RegisteredService<QLPreferenceStore> {
public:
    virtual ~QLPreferenceStore() = default;
    virtual void savePreference() = 0;
};
