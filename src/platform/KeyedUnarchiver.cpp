/*
 * Rebuilds an object graph from archive bytes, or from bodies kept in memory to copy an object.
 * Claiming a reference makes the object by its class name and lets its initWithCoder read its own
 * body through the decode methods, which claim nested objects in turn. An absent key gives a
 * default, while a value of the wrong kind sets mMalformed; decoding then carries on with
 * defaults, and the entry points turn the flag into an empty result. The entry table records which
 * objects are unclaimed, in progress or done, so that each has one owner.
 */
#include "platform/KeyedUnarchiver.h"

#include "platform/ArchiveFormat.h"
#include "platform/KeyedArchiver.h"
#include "platform/Precondition.h"

#include <QCborArray>
#include <QCborParserError>
#include <QDateTime>

#include <cmath>
#include <limits>

namespace platform {

namespace fmt = archive_format;

namespace {

// Deep enough for nested groups, shallow enough to keep the stack safe.
constexpr int kMaxObjectDepth = 256;
// Counts lists and maps nested in a single value, apart from the object depth. The outermost value
// has depth 0, so depth 64 is still read and 65 is refused.
constexpr int kMaxValueDepth = 64;

// The string of a value, kept or in CBOR; nullopt for any other value.
std::optional<QString> stringOf(const ArchiveBody::Value& value)
{
    if (const QString* kept = value.string())
        return *kept;
    if (value.cbor().isString())
        return value.cbor().toString();
    return std::nullopt;
}

// Null when the value is not a kept scalar or holds another type; the callers then try it as CBOR.
template <class T>
const T* scalarOf(const ArchiveBody::Value& value)
{
    const ArchiveBody::Value::Scalar* kept = value.scalar();
    return kept != nullptr ? std::get_if<T>(&kept->value) : nullptr;
}

}  // namespace

// There is one entry for each body under the same index. mEntries takes its size from mBodies, so
// mBodies has to be initialised first.
KeyedUnarchiver::KeyedUnarchiver(const ArchiveRegistry& registry, Bodies bodies)
    : mRegistry(registry)
    , mBodies(std::move(bodies))
    , mEntries(static_cast<size_t>(mBodies.size()))
{
}

// Checks the frame of the archive, its archiver name, exact version and object list, before any
// object is made. `top` is set only when these hold.
std::optional<KeyedUnarchiver::Bodies> KeyedUnarchiver::readTop(const QByteArray& data, QCborValue& top)
{
    QCborParserError error;
    const QCborValue archive = QCborValue::fromCbor(data, &error);
    if (error.error != QCborError::NoError || !archive.isMap())
        return std::nullopt;
    const QCborMap map = archive.toMap();
    if (map.value(fmt::archiverKey()) != QCborValue(fmt::archiverName())
        || map.value(fmt::versionKey()) != QCborValue(fmt::kVersion)
        || !map.value(fmt::objectsKey()).isArray())
        return std::nullopt;
    top = map.value(fmt::topKey());
    const QCborArray objects = map.value(fmt::objectsKey()).toArray();
    Bodies bodies;
    bodies.reserve(size_t(objects.size()));
    for (const QCborValue& body : objects) {
        // A body that is not a map still takes its place, so later indexes stay right. It makes
        // the archive malformed only if something claims it.
        if (body.isMap())
            bodies.emplace_back(ArchiveBody::fromMap(body.toMap()));
        else
            bodies.emplace_back();
    }
    return bodies;
}

std::shared_ptr<Archivable> KeyedUnarchiver::claimRoot(const QCborValue& top)
{
    // The flag is read after the claim, because a fault deep in the graph does not stop the
    // objects around it from being made. After an exception mCurrent still holds the objects being
    // read, so the unarchiver must not be used again.
    try {
        auto root = claim(top);
        return mMalformed ? nullptr : root;
    } catch (const PreconditionFailure&) {
        // A setter refused a decoded value: the archive is not one we wrote.
        return nullptr;
    }
}

std::shared_ptr<Archivable> KeyedUnarchiver::unarchiveRoot(const ArchiveRegistry& registry,
                                                           const QByteArray& data)
{
    QCborValue top;
    auto bodies = readTop(data, top);
    if (!bodies)
        return nullptr;
    return KeyedUnarchiver(registry, std::move(*bodies)).claimRoot(top);
}

std::shared_ptr<Archivable> KeyedUnarchiver::copyRoot(const ArchiveRegistry& registry, const Archivable& object)
{
    QList<QVariant> carried;
    Bodies bodies;
    // The bodies come in index order with the root first, which is why the claim below asks for
    // index 0.
    for (ArchiveBody& body : KeyedArchiver::archivedBodies(registry, object, carried))
        bodies.emplace_back(std::move(body));
    KeyedUnarchiver unarchiver(registry, std::move(bodies));
    // Has to be set before the claim. The unarchiver only points to the list, which lives in this
    // function until the copy is made.
    unarchiver.mCarried = &carried;
    return unarchiver.claimRoot(QCborValue(fmt::kReferenceTag, 0));
}

std::optional<QList<std::shared_ptr<Archivable>>> KeyedUnarchiver::unarchiveRoots(
    const ArchiveRegistry& registry, const QByteArray& data)
{
    QCborValue top;
    auto bodies = readTop(data, top);
    if (!bodies || !top.isArray())
        return std::nullopt;
    KeyedUnarchiver unarchiver(registry, std::move(*bodies));
    QList<std::shared_ptr<Archivable>> roots;
    try {
        // The roots share one entry table, so two roots cannot claim the same object. One
        // malformed root discards the whole list.
        for (const QCborValue& reference : top.toArray()) {
            roots.append(unarchiver.claim(reference));
            if (unarchiver.mMalformed)
                return std::nullopt;
        }
    } catch (const PreconditionFailure&) {
        return std::nullopt;
    }
    return roots;
}

// Takes 0 up to the number of bodies minus one: with three bodies 2 passes, while -1 and 3 mark
// the archive malformed.
std::optional<qsizetype> KeyedUnarchiver::checkedIndex(qint64 index)
{
    if (index < 0 || index >= qint64(mBodies.size())) {
        markMalformed();
        return std::nullopt;
    }
    return static_cast<qsizetype>(index);
}

std::optional<qsizetype> KeyedUnarchiver::referenceIndex(const QCborValue& value)
{
    if (!value.isTag() || value.tag() != fmt::kReferenceTag || !value.taggedValue().isInteger()) {
        markMalformed();
        return std::nullopt;
    }
    return checkedIndex(value.taggedValue().toInteger());
}

// A body kept in memory holds the index directly, one read from bytes holds a tagged integer; both
// end in the same range check.
std::optional<qsizetype> KeyedUnarchiver::referenceIndex(const ArchiveBody::Value& value)
{
    if (const ArchiveBody::Value::Reference* kept = value.reference())
        return checkedIndex(kept->index);
    return referenceIndex(value.cbor());
}

std::shared_ptr<Archivable> KeyedUnarchiver::claim(const QCborValue& reference)
{
    return mMalformed ? nullptr : claimAt(referenceIndex(reference));
}

// Makes the object at an index and gives it to its single owner. A second claim is refused whether
// the object is done or in progress, so neither shared ownership nor a cycle of owners passes.
// Null comes back for an absent index, which the caller has already marked.
std::shared_ptr<Archivable> KeyedUnarchiver::claimAt(std::optional<qsizetype> index)
{
    if (!index)
        return nullptr;
    Entry& entry = mEntries[static_cast<size_t>(*index)];
    const std::optional<ArchiveBody>& body = mBodies[static_cast<size_t>(*index)];
    // mCurrent holds one element for each object now being read, so 256 nested objects are
    // accepted and the next one inside them is refused.
    if (entry.state != State::Unclaimed || mCurrent.size() >= static_cast<size_t>(kMaxObjectDepth) || !body) {
        markMalformed();
        return nullptr;
    }
    const ArchiveBody::Value* classValue = body->value(fmt::classKey());
    const std::optional<QString> className = classValue ? stringOf(*classValue) : std::nullopt;
    auto object = className ? mRegistry.makeObject(*className) : nullptr;
    if (!object) {
        markMalformed();
        return nullptr;
    }
    // State and object are set before initWithCoder, so that objects nested in this one can find
    // it through decodeReferencedOwner.
    entry.state = State::InProgress;
    entry.object = object;
    // Points into mBodies, which must not change size while an object is being read. The decode
    // methods read from the last element, so nested claims have to pop theirs before this object
    // reads on.
    mCurrent.emplace_back(*index, &*body);
    object->initWithCoder(*this);
    mCurrent.pop_back();
    // The table keeps no reference: the owner holds the object from here on.
    mEntries[static_cast<size_t>(*index)] = {State::Done, nullptr, {}};
    return object;
}

// The value of a key in the object being read. An undefined value counts as absent, and neither
// case marks the archive malformed.
const ArchiveBody::Value* KeyedUnarchiver::definedValue(QAnyStringView key) const
{
    QL_PRECONDITION(!mCurrent.empty());
    const ArchiveBody::Value* value = mCurrent.back().second->value(key);
    return value && !value->isUndefined() ? value : nullptr;
}

bool KeyedUnarchiver::containsValueForKey(QAnyStringView key) const
{
    QL_PRECONDITION(!mCurrent.empty());
    // Tests for presence without the undefined check of definedValue and without looking at the
    // type.
    return mCurrent.back().second->find(key) != nullptr;
}

// Gives nullopt both for an absent key and for a wrong type; only the second sets mMalformed.
std::optional<QCborValue> KeyedUnarchiver::valueOfType(QAnyStringView key,
                                                      bool (QCborValue::*isType)() const)
{
    const ArchiveBody::Value* value = definedValue(key);
    return value ? checkedType(*value, isType) : std::nullopt;
}

std::optional<QCborValue> KeyedUnarchiver::checkedType(const ArchiveBody::Value& value,
                                                      bool (QCborValue::*isType)() const)
{
    if (!(value.cbor().*isType)()) {
        markMalformed();
        return std::nullopt;
    }
    return value.cbor();
}

bool KeyedUnarchiver::decodeBool(QAnyStringView key)
{
    const ArchiveBody::Value* value = definedValue(key);
    if (value == nullptr)
        return false;
    if (const bool* kept = scalarOf<bool>(*value))
        return *kept;
    // Reached when no bool was kept in memory. Numbers are not taken as bools: a stored 1 marks
    // the archive malformed and gives false.
    const auto cbor = checkedType(*value, &QCborValue::isBool);
    return cbor && cbor->toBool();
}

qint64 KeyedUnarchiver::decodeInt64(QAnyStringView key)
{
    const ArchiveBody::Value* value = definedValue(key);
    if (value == nullptr)
        return 0;
    if (const qint64* kept = scalarOf<qint64>(*value))
        return *kept;
    // A double is refused even when it is whole, so 3.0 does not pass for 3.
    const auto cbor = checkedType(*value, &QCborValue::isInteger);
    return cbor ? cbor->toInteger() : 0;
}

int KeyedUnarchiver::decodeInt(QAnyStringView key)
{
    const qint64 value = decodeInt64(key);
    // The range is checked before the cast, which would otherwise change the value: 2147483648,
    // one above the largest 32-bit int, gives 0 and marks the archive malformed.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        markMalformed();
        return 0;
    }
    return static_cast<int>(value);
}

// Takes integers as well as doubles, but no infinity or NaN, so coordinates and sizes read through
// here are finite.
std::optional<double> KeyedUnarchiver::number(const QCborValue& value)
{
    if (value.isInteger() || value.isDouble()) {
        const double result = value.toDouble();
        if (std::isfinite(result))
            return result;
    }
    markMalformed();
    return std::nullopt;
}

std::optional<KeyedUnarchiver::Numbers> KeyedUnarchiver::numbers(const QCborValue& value, qsizetype count)
{
    // The exact count is required, which also keeps the loop inside the fixed-size result. Places
    // beyond `count` stay 0.
    if (!value.isArray() || value.toArray().size() != count) {
        markMalformed();
        return std::nullopt;
    }
    Numbers result{};
    size_t index = 0;
    for (const QCborValue& item : value.toArray()) {
        const auto n = number(item);
        if (!n)
            return std::nullopt;
        result[index++] = *n;
    }
    return result;
}

// Applies the rules of numbers to values kept in memory: the count must match and each number must
// be finite, so a copy is refused where a file would be.
std::optional<KeyedUnarchiver::Numbers> KeyedUnarchiver::keptNumbers(std::span<const double> kept, qsizetype count)
{
    if (qsizetype(kept.size()) != count) {
        markMalformed();
        return std::nullopt;
    }
    Numbers result{};
    for (size_t index = 0; index < kept.size(); ++index) {
        if (!std::isfinite(kept[index])) {
            markMalformed();
            return std::nullopt;
        }
        result[index] = kept[index];
    }
    return result;
}

std::optional<KeyedUnarchiver::Numbers> KeyedUnarchiver::decodeNumbers(QAnyStringView key, qsizetype count)
{
    const ArchiveBody::Value* value = definedValue(key);
    if (value == nullptr)
        return std::nullopt;
    if (const auto kept = value->numbers())
        return keptNumbers(*kept, count);
    return numbers(value->cbor(), count);
}

double KeyedUnarchiver::decodeDouble(QAnyStringView key)
{
    const ArchiveBody::Value* value = definedValue(key);
    if (value == nullptr)
        return 0.0;
    // A kept value that is not finite, or not a double, is left to number, which makes the final
    // check.
    if (const double* kept = scalarOf<double>(*value); kept != nullptr && std::isfinite(*kept))
        return *kept;
    return number(value->cbor()).value_or(0.0);
}

QString KeyedUnarchiver::decodeString(QAnyStringView key)
{
    const ArchiveBody::Value* value = definedValue(key);
    // encodeString leaves a null string out, so returning a null one here brings it back
    // unchanged.
    if (value == nullptr)
        return QString();
    if (auto string = stringOf(*value))
        return *std::move(string);
    markMalformed();
    return QString();
}

QByteArray KeyedUnarchiver::decodeBytes(QAnyStringView key)
{
    const auto value = valueOfType(key, &QCborValue::isByteArray);
    return value ? value->toByteArray() : QByteArray();
}

QPointF KeyedUnarchiver::decodePoint(QAnyStringView key)
{
    const auto n = decodeNumbers(key, 2);
    return n ? QPointF((*n)[0], (*n)[1]) : QPointF();
}

QSizeF KeyedUnarchiver::decodeSize(QAnyStringView key)
{
    const auto n = decodeNumbers(key, 2);
    // The default is spelled out because a default-made QSizeF is -1 by -1, not empty at zero.
    return n ? QSizeF((*n)[0], (*n)[1]) : QSizeF(0, 0);
}

QRectF KeyedUnarchiver::decodeRect(QAnyStringView key)
{
    const auto n = decodeNumbers(key, 4);
    return n ? QRectF((*n)[0], (*n)[1], (*n)[2], (*n)[3]) : QRectF();
}

QVariant KeyedUnarchiver::decodeVariant(QAnyStringView key)
{
    const ArchiveBody::Value* value = definedValue(key);
    if (value == nullptr)
        return {};
    // Once the archive is malformed no kept value is given out, in line with variantFromValue.
    if (const QVariant* kept = value->carried())
        return mMalformed ? QVariant() : *kept;
    return variantFromValue(value->cbor(), 0);
}

QVariantMap KeyedUnarchiver::decodeVariantMap(QAnyStringView key)
{
    const QVariant value = decodeVariant(key);
    // Invalid means the key was absent or the archive is already marked, so there is nothing more
    // to report.
    if (!value.isValid())
        return {};
    if (value.metaType() != QMetaType::fromType<QVariantMap>()) {
        markMalformed();
        return {};
    }
    return value.toMap();
}

QStringList KeyedUnarchiver::decodeStringList(QAnyStringView key)
{
    const auto value = valueOfType(key, &QCborValue::isArray);
    if (!value)
        return {};
    QStringList result;
    for (const QCborValue& item : value->toArray()) {
        // One item that is not a string discards the whole list; a shortened list would shift the
        // positions of the rest.
        if (!item.isString()) {
            markMalformed();
            return {};
        }
        result.append(item.toString());
    }
    return result;
}

// Reverses KeyedArchiver::valueFromVariant. Lists and maps recurse with a depth one greater, and
// the flag is checked on entry and after each item, so a fault deep inside ends the whole walk
// quickly.
QVariant KeyedUnarchiver::variantFromValue(const QCborValue& value, int depth)
{
    if (mMalformed)
        return {};
    if (depth > kMaxValueDepth) {
        markMalformed();
        return {};
    }
    switch (value.type()) {
    case QCborValue::False:
    case QCborValue::True:
        return value.toBool();
    case QCborValue::Integer:
        return QVariant::fromValue<qlonglong>(value.toInteger());
    case QCborValue::Double: {
        const auto n = number(value);
        return n ? QVariant(*n) : QVariant();
    }
    case QCborValue::String:
        return value.toString();
    case QCborValue::ByteArray:
        return value.toByteArray();
    case QCborValue::Array: {
        QVariantList list;
        for (const QCborValue& item : value.toArray()) {
            list.append(variantFromValue(item, depth + 1));
            if (mMalformed)
                return {};
        }
        return list;
    }
    case QCborValue::Map: {
        QVariantMap map;
        const QCborMap source = value.toMap();
        for (auto it = source.cbegin(); it != source.cend(); ++it) {
            // CBOR allows keys of other types, but a QVariantMap has string keys only.
            if (!it.key().isString()) {
                markMalformed();
                return {};
            }
            map.insert(it.key().toString(), variantFromValue(it.value(), depth + 1));
            if (mMalformed)
                return {};
        }
        return map;
    }
    case QCborValue::Tag:
        return namedVariant(value);
    // Null and undefined land here as well, since valueFromVariant writes neither.
    default:
        markMalformed();
        return {};
    }
}

QVariant KeyedUnarchiver::carriedVariant(const QCborValue& index)
{
    // mCarried is set by copyRoot alone, so a carried tag in archive bytes is refused. In a copy
    // the index must lie within the list: with two carried values, 0 or 1.
    if (mCarried == nullptr || !index.isInteger() || index.toInteger() < 0 || index.toInteger() >= mCarried->size()) {
        markMalformed();
        return {};
    }
    return mCarried->at(qsizetype(index.toInteger()));
}

QVariant KeyedUnarchiver::namedVariant(const QCborValue& tagged)
{
    // Comes first because a carried value holds a bare index and would fail the test for a name
    // and payload below.
    if (tagged.tag() == fmt::kCarriedTag)
        return carriedVariant(tagged.taggedValue());
    const QCborValue content = tagged.taggedValue();
    if (tagged.tag() != fmt::kValueTag || !content.isArray() || content.toArray().size() != 2
        || !content.toArray().at(0).isString()) {
        markMalformed();
        return {};
    }
    const QString name = content.toArray().at(0).toString();
    const QCborValue payload = content.toArray().at(1);
    // The built-in names are compared before the registry is asked, so a registry type of the same
    // name would not be reached.
    if (name == fmt::pointType()) {
        const auto n = numbers(payload, 2);
        return n ? QVariant(QPointF((*n)[0], (*n)[1])) : QVariant();
    }
    if (name == fmt::sizeType()) {
        const auto n = numbers(payload, 2);
        return n ? QVariant(QSizeF((*n)[0], (*n)[1])) : QVariant();
    }
    if (name == fmt::rectType()) {
        const auto n = numbers(payload, 4);
        return n ? QVariant(QRectF((*n)[0], (*n)[1], (*n)[2], (*n)[3])) : QVariant();
    }
    if (name == fmt::dateType()) {
        if (!payload.isInteger()) {
            markMalformed();
            return {};
        }
        // An integer can lie outside the range of dates QDateTime holds, hence the test of the
        // result.
        const QDateTime date = QDateTime::fromMSecsSinceEpoch(payload.toInteger(), Qt::UTC);
        if (!date.isValid())
            markMalformed();
        return date.isValid() ? QVariant(date) : QVariant();
    }
    const ArchiveRegistry::ValueType* valueType = mRegistry.valueTypeNamed(name);
    const QVariant result = valueType ? valueType->decode(payload) : QVariant();
    // For an unknown name the result is invalid, and the first test keeps the null valueType from
    // being read. The type must match exactly, so a decoder that gives a merely convertible type
    // is refused.
    if (!result.isValid() || result.metaType() != valueType->type) {
        markMalformed();
        return {};
    }
    return result;
}

// Null means an absent key or a malformed archive; the caller becomes the only owner of an object
// it gets.
std::shared_ptr<Archivable> KeyedUnarchiver::decodeOwnedObject(QAnyStringView key)
{
    const ArchiveBody::Value* value = definedValue(key);
    if (value == nullptr || mMalformed)
        return nullptr;
    return claimAt(referenceIndex(*value));
}

QList<std::shared_ptr<Archivable>> KeyedUnarchiver::decodeOwnedObjects(QAnyStringView key)
{
    QList<std::shared_ptr<Archivable>> result;
    const ArchiveBody::Value* value = definedValue(key);
    if (value == nullptr)
        return result;
    if (const std::vector<qint64>* kept = value->references()) {
        result.reserve(qsizetype(kept->size()));
        for (qint64 index : *kept) {
            // The flag is tested again after the claim, because an object can be returned although
            // something inside it was malformed. The result is therefore the full list in its
            // stored order or an empty one.
            auto object = mMalformed ? nullptr : claimAt(checkedIndex(index));
            if (mMalformed)
                return {};
            result.append(std::move(object));
        }
        return result;
    }
    if (!value->cbor().isArray()) {
        markMalformed();
        return result;
    }
    for (const QCborValue& reference : value->cbor().toArray()) {
        auto object = claim(reference);
        if (mMalformed)
            return {};
        result.append(std::move(object));
    }
    return result;
}

// Remembers the cast for each type, so many children asking for the same owner type cost one call
// of `cast`. A null result is remembered too. The pointers do not keep the object alive and are
// dropped with the entry's object once it is done.
void* KeyedUnarchiver::castOnce(Entry& entry, const std::type_info& type, void* (*cast)(Archivable*))
{
    for (const auto& [known, pointer] : entry.casts)
        if (*known == type)
            return pointer;
    void* pointer = cast(entry.object.get());
    entry.casts.emplace_back(&type, pointer);
    return pointer;
}

// Finds an object that encloses the one being read, without claiming it. If 0 owns 1 and 1 owns 2,
// then 2 can reach both 0 and 1. The entry has to be used while that owner is still being read,
// since claimAt clears it afterwards.
KeyedUnarchiver::Entry* KeyedUnarchiver::decodeReferencedOwner(QAnyStringView key)
{
    const ArchiveBody::Value* value = definedValue(key);
    if (value == nullptr || mMalformed)
        return nullptr;
    const auto index = referenceIndex(*value);
    if (!index)
        return nullptr;
    // No archiver writes an object as its own owner, and it would make a chain without end.
    if (*index == mCurrent.back().first) {
        markMalformed();
        return nullptr;
    }
    Entry& entry = mEntries[static_cast<size_t>(*index)];
    // A reference to an object that is not yet claimed, or already done, gives null without
    // marking the archive, for it is not an owner of the current object.
    return entry.state == State::InProgress ? &entry : nullptr;
}

}  // namespace platform
