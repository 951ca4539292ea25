/*
 * Registers the canvas's creation tools by name, each built around a prototype object that carries
 * the type code and the outline or editing mode. registerStandardTools is the only entry and does
 * its work once per process; the three helpers differ in the prototype they make, a shape with a
 * fixed outline, a path with an editing mode or a text shape.
 */
#include "factory/QLStandardTools.h"

#include "canvas/QLElementCreationTool.h"
#include "drawables/QLAutoResizableTextShape.h"
#include "drawables/QLDrawablePath.h"
#include "drawables/QLDrawableShape.h"
#include "factory/QLElementFactory.h"
#include "factory/QLFactoryArrowHeadPaths.h"

namespace {

void registerShapeTool(const QString& name, const platform::BezierPath& outline, int elementType, bool fillable)
{
    auto prototype = std::make_shared<QLDrawableShape>();
    prototype->setPath(outline);
    prototype->setElementType(elementType);
    // Without this call the prototype keeps the class's own setting instead of being set to false.
    if (fillable)
        prototype->setCanFillPath(true);
    QLCanvasTool::registerTool(std::make_shared<QLElementCreationTool>(prototype), name);
}

// Path editing modes of drawable paths.
constexpr int kStraightLines = 1;
constexpr int kFreehand = 4;

void registerPathTool(const QString& name, int elementType, int editingMode)
{
    auto prototype = std::make_shared<QLDrawablePath>();
    // Code 0 stands for no code: the prototype then keeps the type that QLDrawablePath gives
    // itself, as for "Freehand".
    if (elementType != 0)
        prototype->setElementType(elementType);
    prototype->setPathEditingMode(editingMode);
    QLCanvasTool::registerTool(std::make_shared<QLElementCreationTool>(prototype), name);
}

// Takes the prototype ready made, so that a fixed and a growing text box can share this helper.
void registerTextTool(const QString& name, std::shared_ptr<QLTextShape> prototype)
{
    QLCanvasTool::registerTool(std::make_shared<QLElementCreationTool>(std::move(prototype)), name);
}

}  // namespace

void registerStandardTools()
{
    // Later calls return at once, so that no tool is registered a second time with a new
    // prototype.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    QLFactoryArrowHeadPaths::registerShared();
    // The number is the element type, not a running count: "Cross" has 17 but follows "Octagon"
    // with 22. The fillable shapes use 15 to 23, the range that QLPagesApart.cpp accepts as closed
    // shapes, so a code outside it would need a change there too.
    registerShapeTool(QStringLiteral("Rect"), QLElementFactory::rect(), 15, true);
    registerShapeTool(QStringLiteral("Oval"), QLElementFactory::oval(), 16, true);
    registerShapeTool(QStringLiteral("Trapezium"), QLElementFactory::trapezium(), 18, true);
    registerShapeTool(QStringLiteral("Triangle"), QLElementFactory::equilateralTriangle(), 19, true);
    registerShapeTool(QStringLiteral("Pentagon"), QLElementFactory::pentagon(), 20, true);
    registerShapeTool(QStringLiteral("Hexagon"), QLElementFactory::hexagon(), 21, true);
    registerShapeTool(QStringLiteral("Octagon"), QLElementFactory::octagon(), 22, true);
    registerShapeTool(QStringLiteral("Cross"), QLElementFactory::cross(), 17, true);
    // These six share the straight line mode and differ only in name and type code, 1 to 6.
    registerPathTool(QStringLiteral("Line"), 1, kStraightLines);
    registerPathTool(QStringLiteral("ArrowAtStart"), 2, kStraightLines);
    registerPathTool(QStringLiteral("ArrowAtEnd"), 3, kStraightLines);
    registerPathTool(QStringLiteral("DottedLine"), 4, kStraightLines);
    registerPathTool(QStringLiteral("DottedLineWithStartArrow"), 5, kStraightLines);
    registerPathTool(QStringLiteral("DottedLineWithEndArrow"), 6, kStraightLines);
    registerShapeTool(QStringLiteral("Star"), QLElementFactory::regularStar(5), 23, true);
    // This one and the next two are open lines with fixed outlines, so they are shape tools that
    // do not ask for a fill.
    registerShapeTool(QStringLiteral("Callout"), QLElementFactory::calloutLine(), 9, false);
    registerShapeTool(QStringLiteral("Right Angled Line"), QLElementFactory::rightAngleLine(), 7, false);
    registerShapeTool(QStringLiteral("Elbow"), QLElementFactory::elbowConnectorLine(), 8, false);
    registerPathTool(QStringLiteral("Freehand"), 0, kFreehand);
    registerTextTool(QStringLiteral("Text"), std::make_shared<QLTextShape>());
    registerTextTool(QStringLiteral("TextAutoResize"), std::make_shared<QLAutoResizableTextShape>());
}
