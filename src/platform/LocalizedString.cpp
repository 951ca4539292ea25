/*
 * Looks texts up in strings tables, found either in the resources folder or in a bundle's resource
 * tree. The public functions only build a file path and choose the fallback text; one
 * mutex-guarded cache behind them parses a table on the first lookup of its path.
 */
#include "platform/LocalizedString.h"

#include "platform/StandardFolders.h"
#include "platform/StringsTable.h"

#include <QFile>

#include <map>
#include <mutex>

namespace platform {

namespace {

QHash<QString, QString> readTable(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("strings table %s: %s", qPrintable(path), qPrintable(file.errorString()));
        return {};
    }
    return parseStringsTable(file.readAll(), path);
}

QString lookUp(const QString& path, const QString& key, const QString& missingText)
{
    static std::mutex mutex;
    static std::map<QString, QHash<QString, QString>> tables;  // by file path

    std::lock_guard lock(mutex);
    auto found = tables.find(path);
    // A table that could not be opened is kept as an empty one, so its warning appears once and
    // later lookups go straight to missingText.
    if (found == tables.end())
        found = tables.emplace(path, readTable(path)).first;
    return found->second.value(key, missingText);
}

}  // namespace

QString localizedString(const QString& key, const QString& table)
{
    return localizedString(key, table, key);
}

QString localizedString(const QString& key, const QString& table, const QString& missingText)
{
    return lookUp(resourcesFolder() + QStringLiteral("/strings/") + table + QStringLiteral(".strings"), key, missingText);
}

QString localizedStringInBundle(const QString& bundle, const QString& key, const QString& table)
{
    return lookUp(QStringLiteral(":/") + bundle + QLatin1Char('/') + table + QStringLiteral(".strings"), key, key);
}

}  // namespace platform
