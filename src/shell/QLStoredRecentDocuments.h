#pragma once

#include <QStringList>

namespace platform {
class UserDefaults;
}

// The stored recent documents list as its readers show it: absolute paths only (the file
// may have been edited by hand), each once, the newest 10, the newest last.
QStringList storedRecentDocuments(const platform::UserDefaults& defaults);
