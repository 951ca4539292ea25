/*
 * Sends files and web addresses through one opener: the installed function if there is one,
 * otherwise QDesktopServices. A path becomes a file URL first, so a replacement receives both
 * kinds as a QUrl.
 */
#include "platform/gui/DesktopOpener.h"

#include <QDesktopServices>

namespace platform {

namespace {

FileOpener& replacedOpener()
{
    static FileOpener opener;
    return opener;
}

bool openUrl(const QUrl& url)
{
    const FileOpener& opener = replacedOpener();
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

}  // namespace

bool openFileWithDefaultApplication(const QString& path)
{
    return openUrl(QUrl::fromLocalFile(path));
}

bool openWebAddress(const QUrl& address)
{
    return openUrl(address);
}

void setFileOpener(FileOpener opener)
{
    replacedOpener() = std::move(opener);
}

}  // namespace platform
