#include "shell/QLStoredRecentDocuments.h"

#include "hubmenu/QLRecentDocumentsList.h"
#include "platform/UserDefaults.h"
#include "shell/QLPreferences.h"

#include <QDir>

QStringList storedRecentDocuments(const platform::UserDefaults& defaults)
{
    QStringList paths;
    for (const QVariant& entry : defaults.arrayValue(kRecentDocumentsList)) {
        const QString path = entry.typeId() == QMetaType::QString ? entry.toString() : QString();
        if (!QDir::isAbsolutePath(path))
            continue;
        paths.removeAll(path);
        paths.append(path);
    }
    return paths.mid(std::max<qsizetype>(0, paths.size() - QLPreferences::kRecentDocumentsLimit));
}
