#pragma once

#include "platform/ArchiveRegistry.h"
#include "platform/Archivable.h"

#include <QByteArray>
#include <QCborMap>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QVariant>

#include <memory>
#include <vector>

namespace platform {

// Writes a graph of Archivable objects as CBOR (see ArchiveFormat.h). An object encoded
// twice is written once and referenced; a conditional object is kept only when the same
// archive encodes it unconditionally somewhere.
class KeyedArchiver {
public:
    static QByteArray archivedData(const ArchiveRegistry& registry, const Archivable& root);
    static QByteArray archivedData(const ArchiveRegistry& registry,
                                   const QList<const Archivable*>& roots);
    // The archive of `root` as a CBOR map that stays in memory: registry values are not
    // encoded but appended to `carried` and referred to by index (see KeyedUnarchiver::archivedCopy).
    static QCborMap archivedMap(const ArchiveRegistry& registry, const Archivable& root, QList<QVariant>& carried);

    void encodeBool(const QString& key, bool value);
    void encodeInt(const QString& key, qint64 value);
    void encodeDouble(const QString& key, double value);
    // A null string leaves the key out.
    void encodeString(const QString& key, const QString& value);
    void encodeBytes(const QString& key, const QByteArray& value);
    void encodePoint(const QString& key, QPointF value);
    void encodeSize(const QString& key, QSizeF value);
    void encodeRect(const QString& key, const QRectF& value);
    // Maps, lists, strings, numbers, geometry, dates and the registry's value types;
    // an invalid QVariant leaves the key out.
    void encodeVariant(const QString& key, const QVariant& value);
    // A null object leaves the key out.
    void encodeObject(const QString& key, const Archivable* object);
    void encodeConditionalObject(const QString& key, const Archivable* object);
    void encodeObjects(const QString& key, const QList<const Archivable*>& objects);
    template <class T>
    void encodeObjects(const QString& key, const QList<std::shared_ptr<T>>& objects)
    {
        QList<const Archivable*> plain;
        plain.reserve(objects.size());
        for (const auto& object : objects)
            plain.append(object.get());
        encodeObjects(key, plain);
    }

private:
    struct PendingConditional {
        qsizetype ownerIndex;
        QString key;
        const Archivable* object;
    };

    explicit KeyedArchiver(const ArchiveRegistry& registry);
    QByteArray finish(const QCborValue& top);
    QCborMap finishMap(const QCborValue& top);
    QCborValue reference(const Archivable& object);
    QCborMap& current();
    void put(const QString& key, const QCborValue& value);
    QCborValue valueFromVariant(const QVariant& value) const;

    const ArchiveRegistry& mRegistry;
    QList<QCborMap> mObjects;
    QHash<const Archivable*, qsizetype> mIndexes;
    std::vector<QCborMap*> mBodies;
    std::vector<qsizetype> mBodyIndexes;
    QList<PendingConditional> mConditionals;
    // Set while archiving for a copy in memory.
    QList<QVariant>* mCarried = nullptr;
};

}  // namespace platform
