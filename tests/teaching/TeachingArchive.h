#pragma once

// The object archive of the canvas and the teaching tools (pasteboard, page copies).

#include "canvas/QLCanvasClasses.h"
#include "platform/ArchiveRegistry.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "teaching/QLTeachingObjects.h"

#include <memory>

inline const platform::ArchiveRegistry& teachingArchiveClasses()
{
    static const platform::ArchiveRegistry registry = [] {
        platform::ArchiveRegistry all;
        addCanvasClasses(all);
        addTeachingClasses(all);
        return all;
    }();
    return registry;
}

// The object archived and read back, as a copy and paste makes it.
template <class T>
std::shared_ptr<T> roundTrip(const T& object)
{
    return platform::KeyedUnarchiver::unarchiveObject<T>(
        teachingArchiveClasses(), platform::KeyedArchiver::archivedData(teachingArchiveClasses(), object));
}
