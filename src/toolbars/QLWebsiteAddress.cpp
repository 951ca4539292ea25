/*
 * Narrows text to a web link, and puts the stored home page through the same check.
 */
#include "toolbars/QLWebsiteAddress.h"

#include "platform/UserDefaults.h"

QUrl webAddress(const QString& text)
{
    const QUrl address(text, QUrl::StrictMode);
    const QString scheme = address.scheme();
    if (!address.isValid() || address.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return address;
}

QUrl quilloraWebsiteAddress(const platform::UserDefaults& defaults)
{
    return webAddress(defaults.stringValue(kQuilloraWebsiteAddress));
}
