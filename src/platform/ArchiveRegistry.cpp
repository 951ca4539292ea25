/*
 * Holds class factories in a hash by name, and value types in a list searched by name or by
 * QMetaType. Lookups give null for what was not registered.
 */
#include "platform/ArchiveRegistry.h"

#include "platform/Precondition.h"

namespace platform {

void ArchiveRegistry::addClass(const QString& name, Factory factory)
{
    QL_PRECONDITION(factory && !mFactories.contains(name));
    mFactories.insert(name, std::move(factory));
}

void ArchiveRegistry::addValueType(ValueType valueType)
{
    QL_PRECONDITION(valueType.encode && valueType.decode);
    // Both must be new, since a search stops at its first match and would not reach a second
    // entry.
    QL_PRECONDITION(!valueTypeNamed(valueType.name) && !valueTypeFor(valueType.type));
    mValueTypes.append(std::move(valueType));
}

std::shared_ptr<Archivable> ArchiveRegistry::makeObject(const QString& name) const
{
    const auto it = mFactories.constFind(name);
    return it == mFactories.cend() ? nullptr : (*it)();
}

const ArchiveRegistry::ValueType* ArchiveRegistry::valueTypeNamed(const QString& name) const
{
    // The result points into the list, so a later addValueType may invalidate it.
    for (const ValueType& valueType : mValueTypes)
        if (valueType.name == name)
            return &valueType;
    return nullptr;
}

const ArchiveRegistry::ValueType* ArchiveRegistry::valueTypeFor(QMetaType type) const
{
    for (const ValueType& valueType : mValueTypes)
        if (valueType.type == type)
            return &valueType;
    return nullptr;
}

}  // namespace platform
