#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// Posted by a media adopter after an item was added, retitled or deleted, without an object.
inline const QString kUpdateTypesListNotification = QStringLiteral("UpdateTypesListNotification");
// Posted by a media adopter after its result list changed, without an object.
inline const QString kRefreshListNotification = QStringLiteral("RefreshListNotification");

// Search parameter keys.
inline const QString keyMediaBankName = QStringLiteral("MediaBankName");
inline const QString keyCategoryName = QStringLiteral("CategoryName");
inline const QString keyTypes = QStringLiteral("Types");

// A media bank's search as a toolbar uses it: the toolbar hands it the search parameters
// ("MediaBankName", "CategoryName", "Types") and the text, then reads the results by index.
// A result is a map with "ThumbnailPath", "Title", "ShowDeleteButton" and "Id". The widget
// bank has no banks, files or editing of its own: those calls answer nothing by default.
class QLMediaServiceAdopter {
public:
    virtual ~QLMediaServiceAdopter() = default;

    virtual QStringList getCategories() const = 0;
    virtual QStringList getTypes() const = 0;
    virtual QVariantMap searchParameters() const = 0;
    virtual void setSearchParameters(const QVariantMap& parameters) = 0;
    virtual void searchWithString(const QString& text) = 0;
    virtual int numberOfMedias() const = 0;
    virtual QVariantMap mediaInfoAtIndex(int index) const = 0;
    virtual void setDisplayedMediaStartIndex(int index) = 0;

    // The system banks' names, in list order; the custom bank comes after them.
    virtual QStringList getMediaBankArray() const { return {}; }
    // The categories of the bank at the position (the custom bank after the system ones).
    virtual QStringList getAvailableCategoriesFromMediaIndex(int) const { return {}; }
    // Forgets the remembered result lists, so that the next search reads the banks again.
    virtual void clearRecentListSearchList() {}
    // Localised type name -> file extensions (lower case, without the dot).
    virtual QVariantMap supportedFileTypes() const { return {}; }
    virtual void deleteMediaFileAtIndex(int) {}
    virtual void updateMediaFileAtIndex(int, const QString&) {}
    // The item's node in its bank's index, for the tagging dialog.
    virtual QVariant getSearchIndexNode(int) const { return {}; }
    // Runs the tagging dialog for {"node": the item's node, "index": its position}.
    virtual void showMediaTaggingDialogForIndexValue(const QVariantMap&) {}
};
