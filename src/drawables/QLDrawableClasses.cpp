#include "drawables/QLDrawableClasses.h"

#include "drawables/QLDrawableElement.h"
#include "platform/ArchiveRegistry.h"

void addDrawableClasses(platform::ArchiveRegistry& registry)
{
    registry.addClass<QLDrawableElement>(QStringLiteral("QLDrawableElement"));
}
