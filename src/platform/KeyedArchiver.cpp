/*
 * Turns a graph of objects into a flat list of bodies that refer to each other by index, then into
 * CBOR bytes or an in-memory list. Each object's encodeWithCoder calls back into the encode
 * methods, which write to the body on top of a stack; meeting another object there recurses
 * through reference. Conditional references wait in a list until the whole graph is walked,
 * because only then is it known which objects were written. The objects must stay alive until
 * then, since they are told apart by address.
 */
#include "platform/KeyedArchiver.h"

#include "platform/ArchiveFormat.h"
#include "platform/Precondition.h"

#include <QCborArray>
#include <QDateTime>

namespace platform {

namespace fmt = archive_format;

namespace {

QCborValue namedValue(const QString& name, const QCborValue& payload)
{
    // Geometry, dates and registry values share this shape, a tagged array of name and payload,
    // which KeyedUnarchiver::namedVariant takes apart again.
    return QCborValue(fmt::kValueTag, QCborArray{name, payload});
}

QCborArray numbers(std::initializer_list<double> values)
{
    QCborArray array;
    for (double value : values)
        array.append(value);
    return array;
}

}  // namespace

KeyedArchiver::KeyedArchiver(const ArchiveRegistry& registry)
    : mRegistry(registry)
{
}

QByteArray KeyedArchiver::archivedData(const ArchiveRegistry& registry, const Archivable& root)
{
    KeyedArchiver archiver(registry);
    // The root is the first object met, so its index is 0.
    const QCborValue top(fmt::kReferenceTag, archiver.reference(root));
    return archiver.finish(top);
}

QByteArray KeyedArchiver::archivedData(const ArchiveRegistry& registry,
                                       const QList<const Archivable*>& roots)
{
    KeyedArchiver archiver(registry);
    QCborArray top;
    for (const Archivable* root : roots) {
        QL_PRECONDITION(root != nullptr);
        top.append(QCborValue(fmt::kReferenceTag, archiver.reference(*root)));
    }
    return archiver.finish(top);
}

std::vector<ArchiveBody> KeyedArchiver::archivedBodies(const ArchiveRegistry& registry, const Archivable& root,
                                                       QList<QVariant>& carried)
{
    KeyedArchiver archiver(registry);
    // Has to be set before the walk, because encodeVariant and valueFromVariant choose by it
    // whether to keep a value or encode it.
    archiver.mCarried = &carried;
    archiver.reference(root);
    archiver.resolveConditionals();
    return std::move(archiver.mObjects);
}

QByteArray KeyedArchiver::finish(const QCborValue& top)
{
    // Has to come before the bodies are turned into maps, or the null placeholders of conditional
    // objects would be written out.
    resolveConditionals();
    QCborMap archive;
    archive.insert(fmt::archiverKey(), fmt::archiverName());
    archive.insert(fmt::versionKey(), fmt::kVersion);
    QCborArray objects;
    for (const ArchiveBody& body : mObjects)
        objects.append(body.toMap());
    archive.insert(fmt::objectsKey(), objects);
    archive.insert(fmt::topKey(), top);
    return QCborValue(archive).toCbor();
}

void KeyedArchiver::resolveConditionals()
{
    // Each placeholder becomes a reference when its object got an index, and is removed otherwise.
    // A child that conditionally names its parent keeps the link when the parent is archived too,
    // and loses it when the child is archived alone.
    for (const PendingConditional& pending : std::as_const(mConditionals)) {
        ArchiveBody& owner = mObjects[size_t(pending.ownerIndex)];
        const auto it = mIndexes.constFind(pending.object);
        if (it == mIndexes.cend())
            owner.remove(pending.key);
        else
            owner.insertReference(pending.key, *it);
    }
    mConditionals.clear();
}

// Gives an object its index before encoding it, so a cycle ends: if root 0 encodes child 1 and the
// child encodes the root, the lookup finds 0 and does not recurse.
qsizetype KeyedArchiver::reference(const Archivable& object)
{
    const auto known = mIndexes.constFind(&object);
    if (known != mIndexes.cend())
        return *known;
    const qsizetype index = qsizetype(mObjects.size());
    mObjects.emplace_back();
    mIndexes.insert(&object, index);

    // Built outside mObjects, since nested objects append to that vector and may move its elements
    // while mBodies still points at this body. The empty slot added above holds the place until
    // the body is complete.
    ArchiveBody body;
    body.insertString(fmt::classKey(), object.archiveClassName());
    mBodies.push_back(&body);
    mBodyIndexes.push_back(index);
    object.encodeWithCoder(*this);
    mBodies.pop_back();
    mBodyIndexes.pop_back();
    mObjects[size_t(index)] = std::move(body);
    return index;
}

ArchiveBody& KeyedArchiver::current()
{
    QL_PRECONDITION(!mBodies.empty());
    return *mBodies.back();
}

ArchiveBody& KeyedArchiver::bodyFor(QAnyStringView key)
{
    // The empty test comes first because front() needs at least one character.
    QL_PRECONDITION(!key.isEmpty() && key.front() != u'$');
    return current();
}

void KeyedArchiver::put(QAnyStringView key, const QCborValue& value) { bodyFor(key).insert(key, value); }

void KeyedArchiver::encodeBool(QAnyStringView key, bool value) { bodyFor(key).insertScalar(key, {value}); }
void KeyedArchiver::encodeInt(QAnyStringView key, qint64 value) { bodyFor(key).insertScalar(key, {value}); }
void KeyedArchiver::encodeDouble(QAnyStringView key, double value) { bodyFor(key).insertScalar(key, {value}); }

void KeyedArchiver::encodeString(QAnyStringView key, const QString& value)
{
    // An empty but non-null string is written, so the two stay distinct when read back.
    if (!value.isNull())
        bodyFor(key).insertString(key, value);
}

void KeyedArchiver::encodeBytes(QAnyStringView key, const QByteArray& value) { put(key, value); }

void KeyedArchiver::encodePoint(QAnyStringView key, QPointF value)
{
    bodyFor(key).insertNumbers(key, {value.x(), value.y()});
}

void KeyedArchiver::encodeSize(QAnyStringView key, QSizeF value)
{
    bodyFor(key).insertNumbers(key, {value.width(), value.height()});
}

void KeyedArchiver::encodeRect(QAnyStringView key, const QRectF& value)
{
    bodyFor(key).insertNumbers(key, {value.x(), value.y(), value.width(), value.height()});
}

void KeyedArchiver::encodeVariant(QAnyStringView key, const QVariant& value)
{
    if (!value.isValid())
        return;
    // For a copy in memory, a registry value directly under a key stays in the body as it is. One
    // inside a list or map takes the way through valueFromVariant.
    if (mCarried != nullptr && mRegistry.valueTypeFor(value.metaType()) != nullptr)
        bodyFor(key).insertCarried(key, value);
    else
        put(key, valueFromVariant(value));
}

void KeyedArchiver::encodeObject(QAnyStringView key, const Archivable* object)
{
    if (object != nullptr) {
        // The nested object is pushed and popped within reference, so bodyFor gives the owner's
        // body again afterwards.
        const qsizetype index = reference(*object);
        bodyFor(key).insertReference(key, index);
    }
}

void KeyedArchiver::encodeConditionalObject(QAnyStringView key, const Archivable* object)
{
    if (object == nullptr)
        return;
    // The placeholder does not archive the object itself. Writing it first also checks the key and
    // that an object is being encoded, which mBodyIndexes.back() relies on.
    put(key, QCborValue(QCborValue::Null));
    mConditionals.append({mBodyIndexes.back(), key.toString(), object});
}

void KeyedArchiver::encodeObjects(QAnyStringView key, const QList<const Archivable*>& objects)
{
    std::vector<qint64> indexes;
    indexes.reserve(size_t(objects.size()));
    for (const Archivable* object : objects) {
        // Unlike encodeObject, a list does not skip a null entry but refuses it.
        QL_PRECONDITION(object != nullptr);
        indexes.push_back(reference(*object));
    }
    bodyFor(key).insertReferences(key, std::move(indexes));
}

QCborValue KeyedArchiver::valueFromVariant(const QVariant& value) const
{
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
        // The integer types are widened to 64 bits, so an int stored in a QVariant is read back as
        // a qlonglong. In the same way a float comes back as a double.
        return value.toLongLong();
    case QMetaType::Float:
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QByteArray:
        return value.toByteArray();
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        // A QStringList is written like any other list; decodeVariant returns it as a
        // QVariantList, while decodeStringList gives the strings.
        QCborArray array;
        for (const QVariant& item : value.toList())
            array.append(valueFromVariant(item));
        return array;
    }
    case QMetaType::QVariantMap: {
        QCborMap map;
        const QVariantMap source = value.toMap();
        for (auto it = source.cbegin(); it != source.cend(); ++it)
            map.insert(it.key(), valueFromVariant(it.value()));
        return map;
    }
    case QMetaType::QPointF: {
        const QPointF p = value.toPointF();
        return namedValue(fmt::pointType(), numbers({p.x(), p.y()}));
    }
    case QMetaType::QSizeF: {
        const QSizeF s = value.toSizeF();
        return namedValue(fmt::sizeType(), numbers({s.width(), s.height()}));
    }
    case QMetaType::QRectF: {
        const QRectF r = value.toRectF();
        return namedValue(fmt::rectType(), numbers({r.x(), r.y(), r.width(), r.height()}));
    }
    case QMetaType::QDateTime:
        // Stored as a point in time, so the time zone is not kept and the date is read back in
        // UTC.
        return namedValue(fmt::dateType(), value.toDateTime().toMSecsSinceEpoch());
    default:
        break;
    }
    const ArchiveRegistry::ValueType* valueType = mRegistry.valueTypeFor(value.metaType());
    // A type outside the cases above must be in the registry, and this holds for items deep inside
    // lists and maps as well.
    QL_PRECONDITION(valueType != nullptr);
    if (mCarried != nullptr) {
        mCarried->append(value);
        // The index is that of the value just appended: the first carried value gets 0, the second
        // 1.
        return QCborValue(fmt::kCarriedTag, mCarried->size() - 1);
    }
    return namedValue(valueType->name, valueType->encode(value));
}

}  // namespace platform
