#include "canvas/QLCanvasClasses.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementOwnerLayer.h"
#include "drawables/QLDrawableClasses.h"
#include "platform/ArchiveRegistry.h"
#include "platform/gui/ArchiveValueTypes.h"

void addCanvasClasses(platform::ArchiveRegistry& registry)
{
    platform::addGuiValueTypes(registry);
    addDrawableClasses(registry);
    registry.addClass<QLDrawingLayer>(QStringLiteral("QLDrawingLayer"));
    registry.addClass<QLElementOwnerLayer>(QStringLiteral("QLElementOwnerLayer"));
    registry.addClass<QLCanvasDrawing>(QStringLiteral("QLCanvasDrawing"));
}
