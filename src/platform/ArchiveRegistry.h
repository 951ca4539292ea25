#pragma once

#include "platform/Archivable.h"

#include <QCborValue>
#include <QHash>
#include <QMetaType>
#include <QVariant>

#include <functional>
#include <memory>

namespace platform {

// The fixed set of classes and value types an archive may name. Anything else in an
// archive makes it unreadable.
class ArchiveRegistry {
public:
    using Factory = std::function<std::shared_ptr<Archivable>()>;

    // A value type kept inside QVariant (colours, images): its archive form.
    struct ValueType {
        QString name;
        QMetaType type;
        std::function<QCborValue(const QVariant&)> encode;
        // An invalid QVariant means the archive form is malformed.
        std::function<QVariant(const QCborValue&)> decode;
    };

    void addClass(const QString& name, Factory factory);
    template <class T>
    void addClass(const QString& name)
    {
        addClass(name, [] { return std::make_shared<T>(); });
    }
    void addValueType(ValueType valueType);

    // A new, empty object of the named class; null for an unknown name.
    std::shared_ptr<Archivable> makeObject(const QString& name) const;
    const ValueType* valueTypeNamed(const QString& name) const;
    const ValueType* valueTypeFor(QMetaType type) const;

private:
    QHash<QString, Factory> mFactories;
    QList<ValueType> mValueTypes;
};

}  // namespace platform
