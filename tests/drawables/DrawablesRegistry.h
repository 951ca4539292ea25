#pragma once

// The registry of drawable archives, with the fake actions and effects.

#include "drawables/QLDrawableClasses.h"
#include "drawables/support/FakeElementParts.h"
#include "platform/ArchiveRegistry.h"
#include "platform/gui/ArchiveValueTypes.h"

inline const platform::ArchiveRegistry& drawablesRegistry()
{
    static const platform::ArchiveRegistry instance = [] {
        platform::ArchiveRegistry r;
        platform::addGuiValueTypes(r);
        addDrawableClasses(r);
        testsupport::addFakeElementParts(r);
        return r;
    }();
    return instance;
}
