#pragma once

#include <QAnyStringView>
#include <QCborMap>
#include <QCborValue>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// One archived object's keyed values, kept in the order their keys were first written and
// found by key in constant time (a CBOR map searches its keys one by one).
class ArchiveBody {
public:
    // A map read from outside: keys that are not strings cannot be asked for and are left
    // out; of two equal keys the first counts, as in a search of the map.
    static ArchiveBody fromMap(const QCborMap& map);
    QCborMap toMap() const;

    // A key already present keeps its place and takes the new value.
    void insert(QAnyStringView key, QCborValue value);
    void remove(QAnyStringView key);
    // Null when the key is missing.
    const QCborValue* find(QAnyStringView key) const;
    qsizetype size() const { return qsizetype(mEntries.size()); }

private:
    struct Entry {
        std::string key;  // UTF-8
        size_t hash;
        QCborValue value;
    };

    static size_t hashOf(QAnyStringView key);
    // The slot holding the key, or the empty slot where it belongs.
    size_t slotOf(QAnyStringView key, size_t hash) const;
    void rebuildSlots(size_t count);

    std::vector<Entry> mEntries;
    // Open addressing over indexes into mEntries; kEmpty marks a free slot.
    std::vector<std::int32_t> mSlots;
    static constexpr std::int32_t kEmpty = -1;
    // Enough for most objects' keys without growing.
    static constexpr size_t kFirstCapacity = 64;
};

}  // namespace platform
