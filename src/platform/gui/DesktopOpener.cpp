#include "platform/gui/DesktopOpener.h"

#include <QDesktopServices>

namespace platform {

namespace {

FileOpener& replacedOpener()
{
    static FileOpener opener;
    return opener;
}

}  // namespace

bool openFileWithDefaultApplication(const QString& path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    const FileOpener& opener = replacedOpener();
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

void setFileOpener(FileOpener opener)
{
    replacedOpener() = std::move(opener);
}

}  // namespace platform
