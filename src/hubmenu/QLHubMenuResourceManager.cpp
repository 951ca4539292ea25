/*
 * Supplies the cells with pictures, texts and fonts from one shared manager. The named picture
 * accessors go through cached with a slot of their own and return references into the manager,
 * while loadImageNamed bypasses the slots and returns an image by value.
 */
#include "hubmenu/QLHubMenuResourceManager.h"

#include "platform/LocalizedString.h"
#include "platform/StandardFolders.h"
#include "platform/gui/BundleImage.h"

#include <QApplication>

QLHubMenuResourceManager& QLHubMenuResourceManager::sharedManager()
{
    // Never deleted, so the references handed out stay valid until the process ends.
    static QLHubMenuResourceManager* const manager = new QLHubMenuResourceManager;
    return *manager;
}

QImage QLHubMenuResourceManager::loadImageNamed(const QString& name, const QString& type) const
{
    return platform::bundleImage(platform::kHubMenuBundle, name, type);
}

QString QLHubMenuResourceManager::localizedStringFromResourceForKey(const QString& key) const
{
    const QString text = platform::localizedStringInBundle(QString::fromLatin1(platform::kHubMenuBundle), key);
    // An empty text counts as missing, so the key itself is shown.
    return text.isEmpty() ? key : text;
}

const QImage& QLHubMenuResourceManager::cached(CachedImage& slot, const char* name, const char* type,
                                               const char* missingMessage)
{
    // Only a loaded picture fills the slot. After a failure the next call tries again, and the
    // reported flag keeps the warning to one per slot.
    if (slot.image.isNull()) {
        slot.image = loadImageNamed(QString::fromLatin1(name), QString::fromLatin1(type));
        if (slot.image.isNull() && !slot.reported) {
            qWarning("%s", missingMessage);
            slot.reported = true;
        }
    }
    return slot.image;
}

const QImage& QLHubMenuResourceManager::backgroundImage()
{
    return cached(mBackground, "Default", "tiff", "HubMenu Background Image not found");
}

const QImage& QLHubMenuResourceManager::selectionImage()
{
    return cached(mSelection, "Selection", "tiff", "HubMenu Selelction Image not found");
}

const QImage& QLHubMenuResourceManager::trackingImage()
{
    return cached(mTracking, "Tracking", "tiff", "HubMenu Tracking Image not found");
}

const QImage& QLHubMenuResourceManager::recentDocsBackgroundImage()
{
    return cached(mRecentDocsBackground, "RecentDocsListViewBkg", "tiff", "Default Document background Image not found");
}

const QImage& QLHubMenuResourceManager::recentDocsTrackingImage()
{
    return cached(mRecentDocsTracking, "RecentDocsListViewTrackingBkg", "tiff", "Default Document Tracking Image not found");
}

const QImage& QLHubMenuResourceManager::SecondaryMenuTrackingImage()
{
    return cached(mSecondaryTracking, "over", "png", "Default Document Tracking Image not found");
}

QFont QLHubMenuResourceManager::systemFontOfSize(qreal size, bool bold)
{
    QFont font = QApplication::font();
    font.setPixelSize(qRound(size));
    font.setBold(bold);
    return font;
}
