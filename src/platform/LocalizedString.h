#pragma once

#include <QString>

namespace platform {

// The text for key from <resourcesFolder()>/strings/<table>.strings; the key itself when
// the table or the key is missing. Tables are read once and kept. Thread-safe.
QString localizedString(const QString& key, const QString& table = QStringLiteral("Localizable"));
// The same text, or missingText when the table or the key is missing.
QString localizedString(const QString& key, const QString& table, const QString& missingText);
// The same from the bundle's own resource tree, ":/<bundle>/<table>.strings".
QString localizedStringInBundle(const QString& bundle, const QString& key,
                                const QString& table = QStringLiteral("Localizable"));

}  // namespace platform
