#include "toolbars/QLWebsiteAddress.h"

#include "platform/UserDefaults.h"

QUrl quilloraWebsiteAddress(const platform::UserDefaults& defaults)
{
    const QUrl address(defaults.stringValue(kQuilloraWebsiteAddress), QUrl::StrictMode);
    const QString scheme = address.scheme();
    if (!address.isValid() || address.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return address;
}
