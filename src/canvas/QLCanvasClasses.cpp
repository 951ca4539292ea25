/*
 * Fills the given registry with the classes a page archive can hold. Value types and drawable
 * classes come from two helpers, then the layer classes and the page are added, each under a
 * string equal to its C++ name.
 */
#include "canvas/QLCanvasClasses.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "drawables/QLDrawableClasses.h"
#include "platform/ArchiveRegistry.h"
#include "platform/gui/ArchiveValueTypes.h"

void addCanvasClasses(platform::ArchiveRegistry& registry)
{
    platform::addGuiValueTypes(registry);
    addDrawableClasses(registry);
    registry.addClass<QLDrawingLayer>(QStringLiteral("QLDrawingLayer"));
    registry.addClass<QLElementOwnerLayer>(QStringLiteral("QLElementOwnerLayer"));
    registry.addClass<QLElementDrawingLayer>(QStringLiteral("QLElementDrawingLayer"));
    registry.addClass<QLElementDrawingToolLayer>(QStringLiteral("QLElementDrawingToolLayer"));
    registry.addClass<QLCanvasDrawing>(QStringLiteral("QLCanvasDrawing"));
}
