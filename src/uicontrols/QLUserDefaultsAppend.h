#pragma once

#include <QVariantMap>

namespace platform {
class UserDefaults;
}

// Merges the entries into the user defaults (an entry replaces the stored value of its
// key, other keys stay) and writes them to disk at once.
bool writeToUserDefaults(platform::UserDefaults& defaults, const QVariantMap& entries);
