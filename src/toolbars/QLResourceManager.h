#pragma once

#include <QString>

// The localised texts of the application's own strings table ("Localizable"): above all
// the application name that titles every alert and dialog.
class QLResourceManager {
public:
    static QLResourceManager& sharedResourceManager();

    QLResourceManager(const QLResourceManager&) = delete;
    QLResourceManager& operator=(const QLResourceManager&) = delete;

    // "QUILLORA_ALERT_DEFAULT_TITLE"; empty when the key is missing.
    QString getLocalizedApplicationName() const;
    // Empty when the key is missing.
    QString getLocalizedStringForKey(const QString& key) const;

private:
    QLResourceManager() = default;
};
