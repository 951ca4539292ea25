/*
 * Fills an archive registry with the canvas object classes and the distortion transform, pairing
 * each type with a name.
 */
#include "drawables/QLDrawableClasses.h"

#include "drawables/QLAutoResizableTextShape.h"
#include "drawables/QLDrawableElement.h"
#include "drawables/QLDrawablePath.h"
#include "drawables/QLDrawableShape.h"
#include "drawables/QLImageShape.h"
#include "drawables/QLInteractiveShape.h"
#include "drawables/QLShapeGroup.h"
#include "drawables/XtHotspot.h"
#include "geometry/QLDistortionTransform.h"
#include "platform/ArchiveRegistry.h"

// A name given here has to equal what the class returns from archiveClassName(), as it does for
// QLDrawableElement and QLAutoResizableTextShape, so renaming one means changing both.
void addDrawableClasses(platform::ArchiveRegistry& registry)
{
    registry.addClass<QLDrawableElement>(QStringLiteral("QLDrawableElement"));
    registry.addClass<QLDrawablePath>(QStringLiteral("QLDrawablePath"));
    registry.addClass<QLDrawableShape>(QStringLiteral("QLDrawableShape"));
    registry.addClass<QLImageShape>(QStringLiteral("QLImageShape"));
    registry.addClass<QLInteractiveShape>(QStringLiteral("QLInteractiveShape"));
    registry.addClass<QLShapeGroup>(QStringLiteral("QLShapeGroup"));
    // The header of QLTextShape comes in through QLAutoResizableTextShape.h.
    registry.addClass<QLTextShape>(QStringLiteral("QLTextShape"));
    registry.addClass<QLAutoResizableTextShape>(QStringLiteral("QLAutoResizableTextShape"));
    registry.addClass<XtHotspot>(QStringLiteral("XtHotspot"));
    registry.addClass<QLDistortionTransform>(QStringLiteral("QLDistortionTransform"));
}
