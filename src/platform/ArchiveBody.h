#pragma once

#include <QAnyStringView>
#include <QCborMap>
#include <QCborValue>
#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// One archived object's keyed values, kept in the order their keys were first written and
// found by key in constant time (a CBOR map searches its keys one by one).
class ArchiveBody {
public:
    // A value under a key. Scalars, numbers (points, sizes, rects), plain strings and object
    // references from the archiver are kept as they are, without a CBOR container; cbor()
    // makes it when first asked for.
    class Value {
    public:
        explicit Value(QCborValue value) : mCbor(std::move(value)), mMade(true) {}
        Value(std::initializer_list<double> numbers);
        explicit Value(const QString& string) : mKept(string) {}
        // An index into the archive's objects, and a list of them.
        struct Reference {
            qint64 index;
        };
        explicit Value(Reference reference) : mKept(reference) {}
        explicit Value(std::vector<qint64> references) : mKept(std::move(references)) {}
        // What a CBOR bool, integer or double holds.
        struct Scalar {
            std::variant<bool, qint64, double> value;
        };
        explicit Value(Scalar scalar) : mKept(scalar) {}
        // A registry value handed over as it is, in an archive that stays in memory; its CBOR
        // form is a kCarriedTag that no reader accepts.
        struct Carried {
            QVariant value;
        };
        explicit Value(Carried carried) : mKept(std::move(carried)) {}

        const QCborValue& cbor() const;
        // Each is the kept value of its kind, or nullopt (null) for any other value.
        std::optional<std::span<const double>> numbers() const;
        const QString* string() const { return std::get_if<QString>(&mKept); }
        const Reference* reference() const { return std::get_if<Reference>(&mKept); }
        const std::vector<qint64>* references() const { return std::get_if<std::vector<qint64>>(&mKept); }
        const Scalar* scalar() const { return std::get_if<Scalar>(&mKept); }
        const QVariant* carried() const;
        bool isUndefined() const { return mMade && mKept.index() == 0 && mCbor.isUndefined(); }

    private:
        struct Numbers {
            std::array<double, 4> values;
            size_t count;
        };
        std::variant<std::monostate, Numbers, QString, Reference, std::vector<qint64>, Scalar, Carried> mKept;
        // Made from the kept value when first asked for.
        mutable QCborValue mCbor;
        mutable bool mMade = false;
    };

    // A map read from outside: keys that are not strings cannot be asked for and are left
    // out; of two equal keys the first counts, as in a search of the map.
    static ArchiveBody fromMap(const QCborMap& map);
    QCborMap toMap() const;

    // A key already present keeps its place and takes the new value.
    void insert(QAnyStringView key, QCborValue value);
    // At most four numbers, read back as an array of doubles.
    void insertNumbers(QAnyStringView key, std::initializer_list<double> numbers);
    // Read back as a CBOR string; an empty one goes in as CBOR.
    void insertString(QAnyStringView key, const QString& string);
    // Read back as a tagged reference and an array of them.
    void insertReference(QAnyStringView key, qint64 index);
    void insertReferences(QAnyStringView key, std::vector<qint64> indexes);
    // Read back as the CBOR bool, integer or double.
    void insertScalar(QAnyStringView key, Value::Scalar scalar);
    void insertCarried(QAnyStringView key, const QVariant& value);
    void remove(QAnyStringView key);
    // Null when the key is missing.
    const QCborValue* find(QAnyStringView key) const;
    const Value* value(QAnyStringView key) const;
    qsizetype size() const { return qsizetype(mEntries.size()); }

private:
    struct Entry {
        std::string key;  // UTF-8
        size_t hash;
        Value value;
    };

    static size_t hashOf(QAnyStringView key);
    // The slot holding the key, or the empty slot where it belongs.
    size_t slotOf(QAnyStringView key, size_t hash) const;
    void rebuildSlots(size_t count);
    void put(QAnyStringView key, Value value);

    std::vector<Entry> mEntries;
    // Open addressing over indexes into mEntries; kEmpty marks a free slot.
    std::vector<std::int32_t> mSlots;
    static constexpr std::int32_t kEmpty = -1;
    // Enough for most objects' keys without growing.
    static constexpr size_t kFirstCapacity = 64;
};

}  // namespace platform
