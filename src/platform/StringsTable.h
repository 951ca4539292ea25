#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace platform {

// Parses a strings table: lines of "key" = "value"; with /* */ and // comments and the
// escapes \" \\ \n \t \r \uXXXX. UTF-8 unless a byte-order mark says otherwise.
// A malformed entry is skipped up to the next ';' and reported with qWarning.
QHash<QString, QString> parseStringsTable(const QByteArray& bytes, const QString& sourceName = {});

}  // namespace platform
