#pragma once

#include "platform/ArchiveBody.h"
#include "platform/ArchiveRegistry.h"
#include "platform/Archivable.h"

#include <QAnyStringView>
#include <QByteArray>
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
    // The object bodies of the archive of `root`, the root's first, kept in memory: registry
    // values are not encoded but kept in the bodies, or, inside lists and maps, appended to
    // `carried` and referred to by index (see KeyedUnarchiver::archivedCopy).
    static std::vector<ArchiveBody> archivedBodies(const ArchiveRegistry& registry, const Archivable& root,
                                                   QList<QVariant>& carried);

    void encodeBool(QAnyStringView key, bool value);
    void encodeInt(QAnyStringView key, qint64 value);
    void encodeDouble(QAnyStringView key, double value);
    // A null string leaves the key out.
    void encodeString(QAnyStringView key, const QString& value);
    void encodeBytes(QAnyStringView key, const QByteArray& value);
    void encodePoint(QAnyStringView key, QPointF value);
    void encodeSize(QAnyStringView key, QSizeF value);
    void encodeRect(QAnyStringView key, const QRectF& value);
    // Maps, lists, strings, numbers, geometry, dates and the registry's value types;
    // an invalid QVariant leaves the key out.
    void encodeVariant(QAnyStringView key, const QVariant& value);
    // A null object leaves the key out.
    void encodeObject(QAnyStringView key, const Archivable* object);
    void encodeConditionalObject(QAnyStringView key, const Archivable* object);
    void encodeObjects(QAnyStringView key, const QList<const Archivable*>& objects);
    template <class T>
    void encodeObjects(QAnyStringView key, const QList<std::shared_ptr<T>>& objects)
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
    void resolveConditionals();
    // The object's index among the archive's objects, encoding it when new.
    qsizetype reference(const Archivable& object);
    ArchiveBody& current();
    // The current body, once the key is known to be one a class may use.
    ArchiveBody& bodyFor(QAnyStringView key);
    void put(QAnyStringView key, const QCborValue& value);
    QCborValue valueFromVariant(const QVariant& value) const;

    const ArchiveRegistry& mRegistry;
    std::vector<ArchiveBody> mObjects;
    QHash<const Archivable*, qsizetype> mIndexes;
    std::vector<ArchiveBody*> mBodies;
    std::vector<qsizetype> mBodyIndexes;
    QList<PendingConditional> mConditionals;
    // Set while archiving for a copy in memory.
    QList<QVariant>* mCarried = nullptr;
};

}  // namespace platform
