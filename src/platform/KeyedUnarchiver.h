#pragma once

#include "platform/ArchiveBody.h"
#include "platform/ArchiveRegistry.h"
#include "platform/Archivable.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <typeinfo>
#include <utility>
#include <vector>

namespace platform {

// Reads what KeyedArchiver wrote. Archives also come from other programs, so any fault
// (not CBOR, unknown class, wrong type under a key, an object owned twice or by itself,
// nesting too deep) makes the whole result null. A missing key gives the type's zero.
//
// Every object has one owner: decodeObject/decodeObjects claim it. A back reference
// (decodeBackReference, for what encodeConditionalObject wrote) resolves only to an
// object that is still being decoded, that is to an owner up the chain; any other
// back reference reads as null, and one to the object itself makes the archive malformed.
class KeyedUnarchiver {
public:
    template <class T>
    static std::shared_ptr<T> unarchiveObject(const ArchiveRegistry& registry, const QByteArray& data)
    {
        return std::dynamic_pointer_cast<T>(unarchiveRoot(registry, data));
    }
    // The roots of an archive written from a list; nullopt when it is not readable or an
    // element is not a T.
    template <class T>
    static std::optional<QList<std::shared_ptr<T>>> unarchiveObjects(const ArchiveRegistry& registry,
                                                                   const QByteArray& data)
    {
        const auto roots = unarchiveRoots(registry, data);
        if (!roots)
            return std::nullopt;
        QList<std::shared_ptr<T>> typed;
        for (const auto& root : *roots) {
            auto object = std::dynamic_pointer_cast<T>(root);
            if (!object)
                return std::nullopt;
            typed.append(std::move(object));
        }
        return typed;
    }

    // A deep copy of `object` as unarchiving its archivedData would make it, made in memory:
    // the archive is never turned into bytes and registry values (images) are handed over
    // as they are. Null when no T comes back.
    template <class T>
    static std::shared_ptr<T> archivedCopy(const ArchiveRegistry& registry, const Archivable& object)
    {
        return std::dynamic_pointer_cast<T>(copyRoot(registry, object));
    }

    bool containsValueForKey(QAnyStringView key) const;

    bool decodeBool(QAnyStringView key);
    // Integers outside the int range are a fault.
    int decodeInt(QAnyStringView key);
    qint64 decodeInt64(QAnyStringView key);
    // Finite numbers only.
    double decodeDouble(QAnyStringView key);
    // Null when the key is missing.
    QString decodeString(QAnyStringView key);
    QByteArray decodeBytes(QAnyStringView key);
    QPointF decodePoint(QAnyStringView key);
    QSizeF decodeSize(QAnyStringView key);
    QRectF decodeRect(QAnyStringView key);
    // Invalid when the key is missing.
    QVariant decodeVariant(QAnyStringView key);
    QVariantMap decodeVariantMap(QAnyStringView key);
    QStringList decodeStringList(QAnyStringView key);
    // A value of one registry type; nullopt when missing, a fault when of another type.
    template <class T>
    std::optional<T> decodeValue(QAnyStringView key)
    {
        const QVariant value = decodeVariant(key);
        if (!value.isValid())
            return std::nullopt;
        if (value.metaType() != QMetaType::fromType<T>()) {
            markMalformed();
            return std::nullopt;
        }
        return value.value<T>();
    }

    template <class T>
    std::shared_ptr<T> decodeObject(QAnyStringView key)
    {
        return typed<T>(decodeOwnedObject(key));
    }
    template <class T>
    QList<std::shared_ptr<T>> decodeObjects(QAnyStringView key)
    {
        QList<std::shared_ptr<T>> result;
        for (const auto& object : decodeOwnedObjects(key)) {
            auto typedObject = typed<T>(object);
            if (!typedObject)
                return {};
            result.append(std::move(typedObject));
        }
        return result;
    }
    template <class T>
    std::shared_ptr<T> decodeBackReference(QAnyStringView key)
    {
        Entry* owner = decodeReferencedOwner(key);
        if (owner == nullptr)
            return nullptr;
        auto* object = static_cast<T*>(
            castOnce(*owner, typeid(T), [](Archivable* any) -> void* { return dynamic_cast<T*>(any); }));
        if (object == nullptr) {
            markMalformed();
            return nullptr;
        }
        return std::shared_ptr<T>(owner->object, object);
    }

    // Lets a class reject values that decode but make no sense to it.
    void markMalformed() { mMalformed = true; }
    bool isMalformed() const { return mMalformed; }

private:
    enum class State { Unclaimed, InProgress, Done };
    struct Entry {
        State state = State::Unclaimed;
        std::shared_ptr<Archivable> object;
        // The object as each type a back reference asked for: its members ask for the same.
        std::vector<std::pair<const std::type_info*, void*>> casts;
    };

    // A body that is not a map is left empty and makes the archive malformed when claimed.
    using Bodies = std::vector<std::optional<ArchiveBody>>;

    KeyedUnarchiver(const ArchiveRegistry& registry, Bodies bodies);
    static std::shared_ptr<Archivable> unarchiveRoot(const ArchiveRegistry& registry,
                                                     const QByteArray& data);
    static std::optional<QList<std::shared_ptr<Archivable>>> unarchiveRoots(
        const ArchiveRegistry& registry, const QByteArray& data);
    static std::shared_ptr<Archivable> copyRoot(const ArchiveRegistry& registry, const Archivable& object);
    static std::optional<Bodies> readTop(const QByteArray& data, QCborValue& top);
    std::shared_ptr<Archivable> claimRoot(const QCborValue& top);

    template <class T>
    std::shared_ptr<T> typed(const std::shared_ptr<Archivable>& object)
    {
        if (!object)
            return nullptr;
        auto result = std::dynamic_pointer_cast<T>(object);
        if (!result)
            markMalformed();
        return result;
    }

    // Null when the key is missing or holds undefined.
    const ArchiveBody::Value* definedValue(QAnyStringView key) const;
    // The value under the key when it has the type; nullopt when missing (or a fault).
    std::optional<QCborValue> valueOfType(QAnyStringView key, bool (QCborValue::*isType)() const);
    std::optional<QCborValue> checkedType(const ArchiveBody::Value& value, bool (QCborValue::*isType)() const);
    // Up to four numbers, the rest zero.
    using Numbers = std::array<double, 4>;
    std::optional<Numbers> decodeNumbers(QAnyStringView key, qsizetype count);
    std::shared_ptr<Archivable> decodeOwnedObject(QAnyStringView key);
    QList<std::shared_ptr<Archivable>> decodeOwnedObjects(QAnyStringView key);
    // The entry of the owner in progress that the key names; null for none.
    Entry* decodeReferencedOwner(QAnyStringView key);
    static void* castOnce(Entry& entry, const std::type_info& type, void* (*cast)(Archivable*));
    // Null (and a fault) unless the index is one of an object.
    std::optional<qsizetype> checkedIndex(qint64 index);
    std::optional<qsizetype> referenceIndex(const QCborValue& value);
    std::optional<qsizetype> referenceIndex(const ArchiveBody::Value& value);
    std::shared_ptr<Archivable> claim(const QCborValue& reference);
    std::shared_ptr<Archivable> claimAt(std::optional<qsizetype> index);
    std::optional<double> number(const QCborValue& value);
    std::optional<Numbers> numbers(const QCborValue& value, qsizetype count);
    std::optional<Numbers> keptNumbers(std::span<const double> kept, qsizetype count);
    QVariant variantFromValue(const QCborValue& value, int depth);
    QVariant namedVariant(const QCborValue& tagged);
    QVariant carriedVariant(const QCborValue& index);

    const ArchiveRegistry& mRegistry;
    Bodies mBodies;
    std::vector<Entry> mEntries;
    // The bodies being decoded, innermost last, with their indexes.
    std::vector<std::pair<qsizetype, const ArchiveBody*>> mCurrent;
    bool mMalformed = false;
    // The values handed over by an archive made in memory; null for one read from bytes.
    const QList<QVariant>* mCarried = nullptr;
};

}  // namespace platform
