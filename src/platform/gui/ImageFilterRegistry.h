#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <map>
#include <memory>

namespace platform {

class ImageFilter;

// Makes a filter for the name it was registered under.
using FilterConstructor = std::function<std::unique_ptr<ImageFilter>(const QString& name)>;

// Filters by name. The process's registry (shared()) starts with the built-in filters; image
// units and the program add theirs at run time. Registering a name again replaces it.
class ImageFilterRegistry {
public:
    static ImageFilterRegistry& shared();

    void registerFilter(const QString& name, FilterConstructor constructor, const QVariantMap& classAttributes = {});
    bool contains(const QString& name) const;
    // A new filter with its defaults set; null for an unknown name or a constructor that
    // gives none.
    std::unique_ptr<ImageFilter> create(const QString& name) const;
    QVariantMap classAttributes(const QString& name) const;
    QStringList names() const;
    // Takes over every filter of other (an image unit's filters, once it has loaded whole).
    void merge(const ImageFilterRegistry& other);

private:
    struct Entry {
        FilterConstructor constructor;
        QVariantMap classAttributes;
    };
    std::map<QString, Entry> mEntries;
};

// Registers with the process's registry.
void registerFilter(const QString& name, FilterConstructor constructor, const QVariantMap& classAttributes = {});

}  // namespace platform
