#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace platform {

// Opens a local file in the user's default application for its kind, through the desktop's
// opener (never a shell line); false when nothing opened it.
bool openFileWithDefaultApplication(const QString& path);

// Opens a web address in the user's default browser; false when nothing opened it.
bool openWebAddress(const QUrl& address);

// What opens a file's URL or a web address; tests replace it. An empty function restores
// the desktop's.
using FileOpener = std::function<bool(const QUrl&)>;
void setFileOpener(FileOpener opener);

}  // namespace platform
