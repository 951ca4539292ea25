#pragma once

// The registry of page archives with the effect and action classes, and the archive's body
// of the object of a class.

#include "drawables/QLDrawableClasses.h"
#include "effects/QLEffectsClasses.h"
#include "platform/ArchiveFormat.h"
#include "platform/ArchiveRegistry.h"
#include "platform/KeyedArchiver.h"
#include "platform/gui/ArchiveValueTypes.h"

#include <QCborArray>
#include <QCborMap>

inline const platform::ArchiveRegistry& effectsRegistry()
{
    static const platform::ArchiveRegistry instance = [] {
        platform::ArchiveRegistry registry;
        platform::addGuiValueTypes(registry);
        addDrawableClasses(registry);
        addEffectsClasses(registry);
        return registry;
    }();
    return instance;
}

// The keys and values written for the object, without its class name.
inline QCborMap archivedBody(const platform::Archivable& object)
{
    namespace fmt = platform::archive_format;
    const QCborMap archive =
        QCborValue::fromCbor(platform::KeyedArchiver::archivedData(effectsRegistry(), object)).toMap();
    for (const QCborValue& body : archive.value(fmt::objectsKey()).toArray()) {
        QCborMap map = body.toMap();
        if (map.value(fmt::classKey()).toString() == object.archiveClassName()) {
            map.remove(fmt::classKey());
            return map;
        }
    }
    return {};
}
