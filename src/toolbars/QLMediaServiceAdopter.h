#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

// A media bank's search as a toolbar uses it: the toolbar hands it the search parameters
// ("CategoryName", "Types") and the text, then reads the results by index. A result is a
// map with "ThumbnailPath", "Title", "ShowDeleteButton" and "Id".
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
};
