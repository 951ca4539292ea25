#pragma once

// A lesson's adapter between the media service and the interface: the toolbars' strips,
// the canvas's media drops and the page factory's widgets. It keeps the search parameters,
// the parameter search's list, a cache of text searches within it and the strip's first
// shown index, and hands out items as media info maps. Resource type 1 is the media banks
// (and the teacher's own bank, which it changes), 0 the widget bank.

#include "media/QLMediaService.h"
#include "media/QLSearchKeyTable.h"
#include "platform/NotificationCenter.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <map>
#include <memory>

// Search parameter keys.
inline const QString keyMediaBankName = QStringLiteral("MediaBankName");
inline const QString keyCategoryName = QStringLiteral("CategoryName");
inline const QString keyTypes = QStringLiteral("Types");
// Localisation keys of the parameters' values.
inline const QString valueAllMediaBank = QStringLiteral("AllMediaBank");
inline const QString valueSystemMediaBank = QStringLiteral("SystemMediaBank");
inline const QString valueCustomMediaBank = QStringLiteral("CustomMediaBank");
inline const QString valueAllCategory = QStringLiteral("AllCategory");
inline const QString filterByCategory = QStringLiteral("filterByCategory");

// Media info keys.
inline const QString keyMediaPath = QStringLiteral("MediaPath");
inline const QString keyThumbnailPath = QStringLiteral("ThumbnailPath");
inline const QString keyId = QStringLiteral("Id");
inline const QString keyTitle = QStringLiteral("Title");
inline const QString keyType = QStringLiteral("MediaType");
inline const QString keyTypeValue = QStringLiteral("MediaTypeValue");
inline const QString keyShowDeleteButton = QStringLiteral("ShowDeleteButton");

class QLMediaServiceAdopter {
public:
    using NodeList = QLMediaService::NodeList;

    explicit QLMediaServiceAdopter(int resourceType, QLMediaService& service = QLMediaService::sharedMediaService());
    virtual ~QLMediaServiceAdopter();
    QLMediaServiceAdopter(const QLMediaServiceAdopter&) = delete;
    QLMediaServiceAdopter& operator=(const QLMediaServiceAdopter&) = delete;

    static std::unique_ptr<QLMediaServiceAdopter> mediaServiceAdopterWithResourceType(int resourceType);

    int resourceType() const { return mResourceType; }
    QLMediaService& service() const { return mService; }

    // Search ("MediaBankName", "CategoryName", "Types"): equal parameters change nothing;
    // others forget the text and every search, and search.
    virtual QVariantMap searchParameters() const { return mSearchParameters; }
    virtual void setMSearchParameters(const QVariantMap& parameters);
    void doSearch();
    // Filters the parameter search's list (or the longest cached search the text begins
    // with) by title or keyword prefix; an empty text shows the parameter search's list.
    virtual void searchWithString(const QString& text);
    // Forgets every list; the text stays.
    virtual void clearRecentListSearchList();
    virtual int numberOfMedias();
    // Null past the end of the current list.
    virtual QVariantMap mediaInfoAtIndex(int index);
    QVariantMap mediaInfoForNode(const QLSearchIndexNode* node) const;
    // The item of the current list with that id (letter case not counted), looked for
    // first among the items the strip shows; empty when none.
    QVariantMap mediaInfoWithUUID(const QString& identifier);
    // The item with that id in any bank, the widget bank first (letter case counts),
    // whatever the current list holds; empty when none.
    QVariantMap mediaInfoOfBankItem(const QString& identifier) const;
    // The item at the index of the current list, as a pointer value.
    virtual QVariant getSearchIndexNode(int index) const;
    virtual void setDisplayedMediaStartIndex(int index) { mDisplayedMediaStartIndex = index; }
    int displayedMediaStartIndex() const { return mDisplayedMediaStartIndex; }

    // The system banks' display names.
    virtual QStringList getMediaBankArray() const;
    // Category names of the adapter's banks, "Imported" shown as "IMPORTED_ITEMS".
    virtual QStringList getCategories() const;
    virtual QStringList getAvailableCategoriesFromMediaIndex(int bankIndex) const;
    // Media: the names of the types 0 .. 6 that have items; widgets: both widget types.
    virtual QStringList getTypes() const;
    // Localised type name -> file extensions.
    virtual QVariantMap supportedFileTypes() const;
    QVariantMap getSupportedImageFiles() const;

    // Adds the file to the custom bank, runs the tagging dialog and returns the item's
    // place in the current list; the media info of the item goes to the out map. From a
    // worker thread the file is copied there and the rest runs on the main thread.
    int addMediaFile(const QString& path, QVariantMap* outMediaInfo);
    virtual void deleteMediaFileAtIndex(int index);
    virtual void updateMediaFileAtIndex(int index, const QString& title);
    void updateMediaFileAtNodePtr(QLSearchIndexNode* node);
    // {"node": the item as a pointer value, "index": its place}.
    virtual void showMediaTaggingDialogForIndexValue(const QVariantMap& value);
    void showMediaTaggingDialogForSearchIndexNode(QLSearchIndexNode* node, int index);

    void mediaAdded(const platform::Notification& notification);
    void mediaDeleted(const platform::Notification& notification);

    // The texts whose searches are kept, in text order.
    QStringList cachedSearchTexts() const;

    static QVariant wrapNode(QLSearchIndexNode* node);
    static QLSearchIndexNode* unwrapNode(const QVariant& value);

private:
    // The cached list of the text when one is set, else the parameter search's.
    NodeList* currentList() const;
    void forgetSearchKeys();
    QLMediaBank* customBank() const;
    QVariantMap fullMediaInfo(const QLSearchIndexNode* node) const;
    bool takesAddedItems(const QLSearchIndexNode& node) const;
    int addMediaItem(const QString& path, const QLMediaService::ItemFiles& files, QVariantMap* outMediaInfo);
    static QString localized(const QString& key);

    QLMediaService& mService;
    QVariantMap mSearchParameters;
    bool mHasSearchParameters = false;
    std::map<QString, std::unique_ptr<NodeList>> mRecentSeachResults;
    QString mLatestSearchString;
    int mResourceType;
    std::unique_ptr<NodeList> mSearchResult;
    // The parameter search's keys, and the places in it of each cached text's items, read
    // by the text searches; forgotten when that list changes.
    QLSearchKeyTable mSearchKeys;
    std::map<QString, std::vector<std::uint32_t>> mRecentSearchPositions;
    int mDisplayedMediaStartIndex = 0;
    int mInsertedPos = 0;
    platform::ObserverToken mAddedObserver;
    platform::ObserverToken mDeletedObserver;
};
