#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

class QWidget;

// Observed by every media strip; userInfo "object" holds the deleted item's index.
inline const QString kDeleteMediaNotification = QStringLiteral("MediaDidDelete");
// The drag type of a media item: a CBOR text string, the item's media identifier.
inline const QString kMediaDragType = QStringLiteral("MediaDragType");

// Keys of the media-item map a strip's data source gives.
inline const QString keyImagePath = QStringLiteral("ImagePath");
inline const QString keyImageTitle = QStringLiteral("ImageTitle");
inline const QString keyCanRemove = QStringLiteral("CanRemove");
inline const QString keyMediaIdentifier = QStringLiteral("MediaIdentifier");
inline const QString keyMediaIIndex = QStringLiteral("Index");

// The items of a media strip, by absolute index.
class QLMultimediaAnimationProtocol {
public:
    virtual ~QLMultimediaAnimationProtocol() = default;
    virtual int numberOfMediaItems() const = 0;
    virtual QVariantMap propertiesOfItemAtIndex(int index) = 0;
};

// The toolbar behind a strip: it hears scrolling and deletions, and its items' buttons
// and title edits. Every message is optional.
class QLMultimediaAnimationDelegateProtocol {
public:
    virtual ~QLMultimediaAnimationDelegateProtocol() = default;
    virtual void mediaDeletedAtIndex(int) {}
    // The absolute index of the first item then visible.
    virtual void viewDidScrollToIndex(int) {}
    virtual void updateMediaFileAtIndex(int, const QString&) {}
    virtual void tagMediaAtIndex(int) {}
    virtual void addMediaToCanvasForIndex(int) {}
    // The view the strip is placed in.
    virtual QWidget* holderView() const { return nullptr; }
};

// What the browser of a strip asks for its pages, by index relative to the first item of
// the centre page (negative for the left page).
class QLMultimediaBrowserProtocol {
public:
    virtual ~QLMultimediaBrowserProtocol() = default;
    virtual int numberOfSubviewsInImageBrowser() const = 0;
    virtual int numberOfColumnsInImageBrowser() const = 0;
    virtual int numberOfItemsInImageBrowser() const = 0;
    // Nothing for an index outside the items.
    virtual std::optional<QVariantMap> imageBrowserPropertiesOfItemAtIndex(int relativeIndex) = 0;
};

class QLMultimediaBrowserDelegateProtocol {
public:
    virtual ~QLMultimediaBrowserDelegateProtocol() = default;
    virtual void imageBrowserDidFinishLoading() = 0;
    // The delegate of the strip's items.
    virtual QLMultimediaAnimationDelegateProtocol* delegate() const = 0;
};
