// Closed shapes: rectangle, triangle, pentagon, hexagon, octagon (all "CyclicPolygon"),
// oval ("Circle"), cross, trapezium ("Parallelogram") and star.

#include "factory/QLPageFactory.h"

#include "drawables/QLDrawableShape.h"
#include "factory/QLElementFactory.h"
#include "factory/QLShapeOutline.h"
#include "factory/QLStrokeConversion.h"
#include "geometry/ColorAdditions.h"
#include "model/QLColor.h"
#include "model/QLShapes.h"
#include "model/QLStringConversion.h"

#include <QtGlobal>

#include <cmath>
#include <utility>

namespace {

// One row of the table that both lookups below search, one by code and the other by sides. Each
// value must therefore occur only once in its column, or reading and writing would no longer
// match.
struct PolygonKind {
    int code;
    int sides;
};

// The regular polygons a "CyclicPolygon" stands for, by code and number of sides.
constexpr PolygonKind kPolygonKinds[] = {{15, 4}, {19, 3}, {20, 5}, {21, 6}, {22, 8}};

// Used when reading: 5 sides give code 20. A number not in the table, such as 7, gives 0, and
// polygonFromQLPolygon then drops the element.
int polygonCodeForSides(int sides)
{
    for (const PolygonKind& kind : kPolygonKinds)
        if (kind.sides == sides)
            return kind.code;
    return 0;
}

// Used when writing: code 22 gives 8 sides. A code not in the table gives 0.
int sidesForPolygonCode(int code)
{
    for (const PolygonKind& kind : kPolygonKinds)
        if (kind.code == code)
            return kind.sides;
    return 0;
}

// Meant for the names that reach pointListShapeFromElement. Whatever is neither cross nor
// parallelogram gets 23, so a new kind of point list needs its own test here.
int elementTypeForName(const std::string& name)
{
    if (name == QLElementNameSpace::cross)
        return 17;
    if (name == QLElementNameSpace::parallelogram)
        return 18;
    return 23;
}

// Colours, the integer width, the effect and, unless the caller still has to decide
// whether the shape is kept, the action.
void finishShapeFromElement(const QLShape& element, QLDrawableShape& shape, float width)
{
    shape.setFillColor(QLPageFactory::colorFromModelText(element.fill()->color()));
    shape.setStrokeColor(QLPageFactory::colorFromModelText(strokeColorTextOf(element)));
    // The fraction is cut off, not rounded: a model width of 2.7 is set as 2.
    shape.setStrokeWidth(int(width));
    QLPageFactory::readEffect(element, shape);
}

// The common part of every shape writer; the points are written by the caller.
template <class Element>
std::unique_ptr<Element> shapeElementFromObject(const QLDrawableElement& object)
{
    auto element = std::make_unique<Element>();
    // Fills in what all the shape writers share, so that a circle needs nothing more and the
    // others add only points and, for polygons, sides.
    QLPageFactory::setPropertiesToElement(*element, object, nullptr);
    QLPageFactory::writeBehaviors(object, *element);
    element->fill()->setColor(QLPageFactory::modelTextForColor(object.fillColor()));
    writeStroke(object, *element);
    QLPageFactory::writeEffect(object, *element);
    return element;
}

// The outline's first `corners` points.
template <class Element>
std::unique_ptr<Element> pointListElementFromObject(const QLDrawableElement& object, int corners,
                                                    QLPointPlacement placement)
{
    auto element = shapeElementFromObject<Element>(object);
    // An object of another class still yields an element with the common part, but no points are
    // set on it.
    if (const auto* shape = dynamic_cast<const QLDrawableShape*>(&object)) {
        const QLElementFactory& factory = QLElementFactory::sharedElementFactory();
        // Outline and box are both taken in the parent's space, so that the points and the box
        // they are measured against agree.
        element->setPoints(
            factory.pointTextForShapePath(outlineInParentSpace(*shape), boxInParentSpace(*shape), corners, placement));
    }
    return element;
}

// Turns the model's point text into a closed path for the given rectangle. Both point list readers
// start here and then apply the remaining properties themselves.
std::shared_ptr<QLDrawableShape> shapeFromPointList(const QLPolygonShape& element, const QRectF& rect, float width)
{
    platform::BezierPath path =
        QLElementFactory::sharedElementFactory().pathForPointText(element.points()->text(), rect);
    // The path gets the width with its fraction; finishShapeFromElement later sets the shape's own
    // width as an integer.
    path.setLineWidth(width);
    // Joins the last point to the first, so the text need not repeat the starting corner.
    path.close();
    // This stroke colour is only the first one: finishShapeFromElement sets it again from the same
    // text through colorFromModelText.
    return QLDrawableShape::drawableShapeWithPath(
        std::move(path), colorWithHexColorString(QString::fromStdString(strokeColorTextOf(element))), width);
}

}  // namespace

// Reads the kinds told apart by name alone: cross, trapezium and star. An element that is not a
// QLPolygonShape gives null.
std::shared_ptr<QLDrawableElement> QLPageFactory::pointListShapeFromElement(const QLElement& element,
                                                                            const QRectF& rect)
{
    const auto* model = dynamic_cast<const QLPolygonShape*>(&element);
    if (model == nullptr)
        return nullptr;
    const float width = strokeWidthOf(*model);
    const auto shape = shapeFromPointList(*model, rect, width);
    shape->setElementType(elementTypeForName(element.name()));
    shape->setCanFillPath(true);
    setPropertiesFromElement(element, *shape, rect);
    finishShapeFromElement(*model, *shape, width);
    // Kept out of finishShapeFromElement, so each reader calls it itself as its last step.
    readAction(element, *shape);
    return shape;
}

// The kind follows from the stored number of sides, not from counting the points in the text.
std::shared_ptr<QLDrawableElement> QLPageFactory::polygonFromQLPolygon(const QLElement& element, const QRectF& rect)
{
    const auto* model = dynamic_cast<const QLCyclicPolygon*>(&element);
    if (model == nullptr)
        return nullptr;
    // Looked up before any path is built: "6" leads to code 21, while an unlisted number ends in
    // null.
    const int code = polygonCodeForSides(fromString<int>(model->sides()->sidesAsString()));
    if (code == 0)
        return nullptr;
    const float width = strokeWidthOf(*model);
    const auto shape = shapeFromPointList(*model, rect, width);
    setPropertiesFromElement(element, *shape, rect);
    finishShapeFromElement(*model, *shape, width);
    shape->setElementType(code);
    shape->setCanFillPath(true);
    readAction(element, *shape);
    return shape;
}

// Needs no point text. The path is a ready-made oval, and setPropertiesFromElement gives it its
// place from the element and the rectangle.
std::shared_ptr<QLDrawableElement> QLPageFactory::circleFromQLCircle(const QLElement& element, const QRectF& rect)
{
    const auto* model = dynamic_cast<const QLCircle*>(&element);
    if (model == nullptr)
        return nullptr;
    auto shape = std::make_shared<QLDrawableShape>();
    shape->setPath(QLElementFactory::oval());
    shape->setElementType(16);
    shape->setCanFillPath(true);
    setPropertiesFromElement(element, *shape, rect);
    finishShapeFromElement(*model, *shape, strokeWidthOf(*model));
    readAction(element, *shape);
    return shape;
}

// One number serves twice: code 21 gives 6, so six corners are written and the sides text is "6".
// The type must be one of the codes in kPolygonKinds, as any other counts as 0 sides.
std::unique_ptr<QLElement> QLPageFactory::polygonFromShapePolygon(const QLDrawableElement& object, int type,
                                                                  QLPointPlacement placement)
{
    const int sides = sidesForPolygonCode(type);
    auto element = pointListElementFromObject<QLCyclicPolygon>(object, sides, placement);
    element->setSides(toString(sides));
    return element;
}

// Writes no points, since circleFromQLCircle reads none.
std::unique_ptr<QLElement> QLPageFactory::circleFromShapeCircle(const QLDrawableElement& object, int)
{
    return shapeElementFromObject<QLCircle>(object);
}

// Twelve corners: two at the end of each of the four arms, which makes 8, and 4 inner ones where
// the arms meet.
std::unique_ptr<QLElement> QLPageFactory::crossFromShapeCross(const QLDrawableElement& object, int,
                                                              QLPointPlacement placement)
{
    return pointListElementFromObject<QLCross>(object, 12, placement);
}

// Four corners; the outline's points after these are not asked for.
std::unique_ptr<QLElement> QLPageFactory::parallelogramFromShapeParallelogram(const QLDrawableElement& object, int,
                                                                              QLPointPlacement placement)
{
    return pointListElementFromObject<QLParallelogram>(object, 4, placement);
}

// Ten corners: five tips and the five inner corners between them.
std::unique_ptr<QLElement> QLPageFactory::starFromShapeStar(const QLDrawableElement& object, int,
                                                            QLPointPlacement placement)
{
    return pointListElementFromObject<QLStar>(object, 10, placement);
}
