#include "drawables/QLDrawableClasses.h"

#include "drawables/QLDrawableElement.h"
#include "drawables/QLDrawablePath.h"
#include "drawables/QLDrawableShape.h"
#include "drawables/QLShapeGroup.h"
#include "geometry/QLDistortionTransform.h"
#include "platform/ArchiveRegistry.h"

void addDrawableClasses(platform::ArchiveRegistry& registry)
{
    registry.addClass<QLDrawableElement>(QStringLiteral("QLDrawableElement"));
    registry.addClass<QLDrawablePath>(QStringLiteral("QLDrawablePath"));
    registry.addClass<QLDrawableShape>(QStringLiteral("QLDrawableShape"));
    registry.addClass<QLShapeGroup>(QStringLiteral("QLShapeGroup"));
    registry.addClass<QLDistortionTransform>(QStringLiteral("QLDistortionTransform"));
}
