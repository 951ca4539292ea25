/*
 * Filters the stored list into distinct absolute paths and cuts it to the limit from the front.
 */
#include "shell/QLStoredRecentDocuments.h"

#include "hubmenu/QLRecentDocumentsList.h"
#include "platform/UserDefaults.h"
#include "shell/QLPreferences.h"


QStringList storedRecentDocuments(const platform::UserDefaults& defaults)
{
    QStringList paths;
    for (const QVariant& entry : defaults.arrayValue(kRecentDocumentsList)) {
        // A non-string entry becomes an empty path, which fails the slash test.
        const QString path = entry.typeId() == QMetaType::QString ? entry.toString() : QString();
        // Absolute file paths only: not relative ones, nor Qt resource paths (":/…").
        if (!path.startsWith(QLatin1Char('/')))
            continue;
        // A repeat keeps its latest place: /a, /b, /a gives /b, /a.
        paths.removeAll(path);
        paths.append(path);
    }
    return paths.mid(std::max<qsizetype>(0, paths.size() - QLPreferences::kRecentDocumentsLimit));
}
