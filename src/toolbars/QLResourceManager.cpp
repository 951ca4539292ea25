/*
 * Hands every lookup to platform::localizedString with the same table, so the application name is
 * just one more key.
 */
#include "toolbars/QLResourceManager.h"

#include "platform/LocalizedString.h"

QLResourceManager& QLResourceManager::sharedResourceManager()
{
    // Allocated once and not deleted, so the reference stays valid during shutdown too.
    static QLResourceManager* const shared = new QLResourceManager;
    return *shared;
}

QString QLResourceManager::getLocalizedApplicationName() const
{
    return getLocalizedStringForKey(QStringLiteral("QUILLORA_ALERT_DEFAULT_TITLE"));
}

QString QLResourceManager::getLocalizedStringForKey(const QString& key) const
{
    return platform::localizedString(key, QStringLiteral("Localizable"), QString());
}
