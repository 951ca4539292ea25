/*
 * Turns the chosen accessory entry into a list of extensions, then tests a path against that list.
 */
#include "toolbars/QLMediaFilePanelFilter.h"

#include "uicontrols/QLOpenPanelAccessoryViewController.h"

#include <QFileInfo>

namespace mediafilepanel {

QStringList allowedExtensions(const QVariantMap& fileTypes, int entry)
{
    const QStringList names = QLOpenPanelAccessoryViewController::listedTypeNames(fileTypes);
    if (entry == 0) {
        QStringList all;
        for (const QString& name : names)
            all << fileTypes.value(name).toStringList();
        return all;
    }
    // With three types, entry 3 reads names.at(2), while 4 or -1 gives an empty list, for which
    // enables refuses even folders.
    return entry > 0 && entry <= names.size() ? fileTypes.value(names.at(entry - 1)).toStringList() : QStringList();
}

bool enables(const QStringList& allowed, const QString& path, bool isFolder)
{
    if (allowed.isEmpty())
        return false;
    return isFolder || allowed.contains(QFileInfo(path).suffix().toLower());
}

}  // namespace mediafilepanel
