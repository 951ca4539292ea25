#include "toolbars/QLUIToolsResourceManager.h"

#include "platform/LocalizedString.h"
#include "platform/gui/BundleImage.h"

#include <QHash>

// The resource tree is linked from a static library: it registers when first needed. The
// macro declares the registration function, so it stays outside any namespace.
static void initToolPictures()
{
    Q_INIT_RESOURCE(QLTools);
}

QLUIToolsResourceManager& QLUIToolsResourceManager::sharedManager()
{
    static QLUIToolsResourceManager* const manager = new QLUIToolsResourceManager;
    return *manager;
}

QLUIToolsResourceManager::QLUIToolsResourceManager()
{
    initToolPictures();
}

QString QLUIToolsResourceManager::localizedStringForKey(const QString& key) const
{
    return platform::localizedString(key, QStringLiteral("QLTools"));
}

QImage QLUIToolsResourceManager::loadImageNamed(const QString& name, const QString& type) const
{
    static QHash<QString, QImage> cache;
    const QString file = name + QLatin1Char('.') + type;
    const auto found = cache.constFind(file);
    if (found != cache.constEnd())
        return *found;
    const QImage image = platform::bundleImage("QLTools", name, type);
    cache.insert(file, image);
    return image;
}
