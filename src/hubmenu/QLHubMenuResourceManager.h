#pragma once

#include <QFont>
#include <QImage>
#include <QString>

// The panel's pictures and texts, read from the library's own resource tree :/HubMenu/
// and nowhere else. The six state pictures are loaded once and kept; a missing one is
// logged once and the cells draw without it.
class QLHubMenuResourceManager {
public:
    static QLHubMenuResourceManager& sharedManager();

    // A fresh picture "<name>.<type>", or a null image when the library has none. A null
    // or empty name or type raises the "inImageName" / "inType" precondition.
    QImage loadImageNamed(const QString& name, const QString& type) const;
    // The text of the key in the library's "Localizable" table; the key when it has none.
    QString localizedStringFromResourceForKey(const QString& key) const;

    const QImage& backgroundImage();
    const QImage& selectionImage();
    const QImage& trackingImage();
    const QImage& recentDocsBackgroundImage();
    const QImage& recentDocsTrackingImage();
    const QImage& SecondaryMenuTrackingImage();

    // The system font at a size in points (the panel's coordinates), bold when asked.
    static QFont systemFontOfSize(qreal size, bool bold = false);

private:
    struct CachedImage {
        QImage image;
        bool reported = false;
    };

    QLHubMenuResourceManager() = default;
    const QImage& cached(CachedImage& slot, const char* name, const char* type, const char* missingMessage);

    CachedImage mBackground;
    CachedImage mSelection;
    CachedImage mTracking;
    CachedImage mRecentDocsBackground;
    CachedImage mRecentDocsTracking;
    CachedImage mSecondaryTracking;
};
