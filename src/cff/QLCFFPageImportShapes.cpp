/*
 * Makes lesson elements from library ovals, lines, rectangles, polylines and media. A creator
 * picks the model class, stores the points if there are any, and then calls applyElementProperties
 * with the parts it knows, so the shared properties are filled in one place. Polylines are sorted
 * by whether they are closed, then by freehand and point count; tables map closed point counts and
 * media types to factories. Lines and polylines are placed by the box of their points; rectangles,
 * ovals and media by the library's location and size.
 */
#include "cff/QLCFFPageImport.h"

#include "cff/QLCFFPointText.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBGeometry.h"
#include "iwb/IWBPolylinePoints.h"
#include "iwb/IWBShape.h"
#include "iwb/IWBStroke.h"
#include "model/QLDrawing.h"
#include "model/QLLine.h"
#include "model/QLMediaElements.h"
#include "model/QLShapes.h"
#include "model/QLSource.h"
#include "model/QLStringConversion.h"
#include "model/QLValueNameSpaces.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

namespace {

struct ClosedShape {
    int points;
    std::function<QLPolygonShape*()> make;
};

QLPolygonShape* cyclicPolygon(int sides)
{
    auto* polygon = new QLCyclicPolygon;
    polygon->setSides(toString<int>(sides));
    return polygon;
}

// Closed polylines by their number of points; other counts are not imported.
const ClosedShape kClosedShapes[] = {
    {3, [] { return cyclicPolygon(3); }},
    {4, [] { return new QLParallelogram; }},
    {5, [] { return cyclicPolygon(5); }},
    {6, [] { return cyclicPolygon(6); }},
    {8, [] { return cyclicPolygon(8); }},
    {10, [] { return new QLStar; }},
    {12, [] { return new QLCross; }},
};

struct MediaKind {
    int type;
    std::function<QLElement*()> make;
};

const MediaKind kMediaKinds[] = {
    {IWBTypeImage, [] { return new QLImage; }},
    {IWBTypeVideo, [] { return new QLVideo; }},
    {IWBTypeFlash, [] { return new QLFlash; }},
};

// Line types by dashes and by which end has a head (the start wins).
struct LineTypes {
    const std::string& startArrow;
    const std::string& endArrow;
    const std::string& plain;
};
const LineTypes kSolidLine = {QLLineTypeNameSpace::unbrokenStartArrow, QLLineTypeNameSpace::unbrokenEndArrow,
                              QLLineTypeNameSpace::unbroken};
const LineTypes kDashedLine = {QLLineTypeNameSpace::dottedStartArrow, QLLineTypeNameSpace::dottedEndArrow,
                               QLLineTypeNameSpace::dotted};

bool isHead(int shape)
{
    return shape >= 2 && shape <= 4;
}

// Lines have at most four points (an elbow); an open outline of more is a drawing.
constexpr int kMostLinePoints = 4;

// An item that is no point reads as the point getters answer it.
constexpr float kNoPoint = float(IWBErrorInvalidArguments);

// The x of the polyline's point at `index`, read from its coordinates: asking the library for
// the point objects would make them, a write to the shared document.
float pointX(IWBHandle polyline, int index)
{
    // Stays at this value when the outline has no point at the index.
    float x = kNoPoint;
    int at = 0;
    IWBP_PolylineVisitPoints(polyline, [&](const float* pointX, const float*) {
        // For index 2 the first two calls only count; the third reads x and returns 1 to end the
        // visit.
        if (at++ != index)
            return 0;
        x = pointX ? *pointX : kNoPoint;
        return 1;
    });
    return x;
}

}  // namespace

QLElement* QLCFFPageImport::createOval(IWBHandle handle)
{
    auto* circle = new QLCircle;
    // The circle is element, shape and stroked element at once, so fill, stroke and size are all
    // applied to it.
    applyElementProperties({circle, circle, circle}, handle);
    return circle;
}

QLElement* QLCFFPageImport::createLine(IWBHandle handle)
{
    if (IWB_ElementGetType(handle) != IWBTypeLine)
        return nullptr;
    auto* line = new QLLine;
    IWBHandle start = IWB_LineGetStart(handle);
    IWBHandle end = IWB_LineGetEnd(handle);
    QLCFFPointText::List points(2);
    points.add(IWB_PointGetX(start), IWB_PointGetY(start));
    points.add(IWB_PointGetX(end), IWB_PointGetY(end));
    // The text is moved out before box() is called below, so the list must keep its box apart from
    // the text.
    line->setPointsInString(std::move(points.text()));
    setDashAndCap(handle, line);
    applyElementProperties({line, nullptr, line, true}, handle, points.box());
    return line;
}

void QLCFFPageImport::setDashAndCap(IWBHandle handle, QLLine* line)
{
    const LineTypes& types = IWB_StrokeGetDashes(IWB_ShapeGetStroke(handle)) > 0 ? kDashedLine : kSolidLine;
    if (isHead(IWB_LineGetStartShape(handle)))
        line->setLineType(types.startArrow);
    else if (isHead(IWB_LineGetEndShape(handle)))
        line->setLineType(types.endArrow);
    else
        line->setLineType(types.plain);
}

QLElement* QLCFFPageImport::createPolyLine(IWBHandle handle)
{
    ElementParts parts{nullptr};
    std::optional<QLCFFPointText::Box> box;
    if (IWB_ElementGetType(handle) == IWBTypeRectangle) {
        float x = IWB_ElementGetLocationX(handle);
        float y = IWB_ElementGetLocationY(handle);
        float right = x + IWB_ElementGetWidth(handle);
        float bottom = y + IWB_ElementGetHeight(handle);
        auto* rectangle = new QLCyclicPolygon;
        rectangle->setSides("4");
        // Corners run from the top left by way of the top right: x 10, y 20, width 100 and height
        // 50 give (10, 20), (110, 20), (110, 70) and (10, 70).
        QLCFFPointText::List corners(4);
        corners.add(x, y);
        corners.add(right, y);
        corners.add(right, bottom);
        corners.add(x, bottom);
        rectangle->setPoints(corners.text());
        parts = {rectangle, rectangle, rectangle};
    } else if (IWB_ElementGetType(handle) == IWBTypePolyline) {
        int count = IWBP_PolylinePointCount(handle);
        // Ends before anything is allocated; convertChild then logs the outline as one without
        // points.
        if (count <= 0)
            return nullptr;
        // Closed is tested first, so a freehand outline that is closed becomes a polygon. An open
        // one becomes a drawing if freehand or of five or more points, otherwise a line.
        if (IWB_PolylineIsClosed(handle) == IWBTriStateTrue) {
            auto shape = std::find_if(std::begin(kClosedShapes), std::end(kClosedShapes),
                                      [count](const ClosedShape& entry) { return entry.points == count; });
            // Six points give a six-sided polygon, while seven are in no table entry and go to
            // freeFormShape, which may answer null.
            QLPolygonShape* polygon = shape == std::end(kClosedShapes) ? freeFormShape(handle) : shape->make();
            if (!polygon)
                return nullptr;
            QLCFFPointText::List points = updatePolylinePoints(handle);
            polygon->setPoints(std::move(points.text()));
            box = points.box();
            parts = {polygon, polygon, polygon, true};
        } else if (IWB_PolylineIsFreehand(handle) == IWBTriStateTrue || count > kMostLinePoints) {
            auto* drawing = new QLDrawing;
            drawing->setPenType("Normal");
            QLCFFPointText::List points = updatePolylinePoints(handle);
            drawing->setPoints(std::move(points.text()));
            box = points.box();
            parts = {drawing, nullptr, drawing, true};
        } else {
            auto* line = new QLLine;
            box = updatePointsForPolyLine(handle, line);
            parts = {line, nullptr, line, true};
        }
    } else {
        return nullptr;
    }
    applyElementProperties(parts, handle, box);
    return parts.element;
}

QLCFFPointText::List QLCFFPageImport::updatePolylinePoints(IWBHandle polyline)
{
    QLCFFPointText::List list{std::size_t(std::max(IWBP_PolylinePointCount(polyline), 0))};
    IWBP_PolylineVisitPoints(polyline, [&list](const float* x, const float* y) {
        // An item that is no point still adds one, so the text has as many points as the count
        // that chose the shape.
        list.add(x ? *x : kNoPoint, y ? *y : kNoPoint);
        return 0;
    });
    return list;
}

std::optional<QLCFFPointText::Box> QLCFFPageImport::updatePointsForPolyLine(IWBHandle polyline, QLLine* line)
{
    QLCFFPointText::List list = updatePolylinePoints(polyline);
    line->setPointsInString(std::move(list.text()));
    int count = IWBP_PolylinePointCount(polyline);
    // With one or two points the line keeps the type it was made with.
    if (count == 4) {
        line->setLineType(QLLineTypeNameSpace::elbow);
    } else if (count == 3) {
        // Points (0, 0), (50, 0), (50, 40) end in an upright leg and give a right angle; (0, 0),
        // (50, 20), (90, 20) give a callout.
        bool upright = pointX(polyline, 1) == pointX(polyline, 2);
        line->setLineType(upright ? QLLineTypeNameSpace::rightAngle : QLLineTypeNameSpace::callout);
    }
    return list.box();
}

QLElement* QLCFFPageImport::createMedia(IWBHandle handle)
{
    int type = IWB_ElementGetType(handle);
    auto kind = std::find_if(std::begin(kMediaKinds), std::end(kMediaKinds),
                             [type](const MediaKind& entry) { return entry.type == type; });
    QLElement* element = kind == std::end(kMediaKinds) ? nullptr : kind->make();
    // The source pointer is kept until the media are copied and the path is filled in, so the
    // element has to live that long.
    mMedia.push_back({mediaPath(handle), element ? element->source() : nullptr, nullptr});
    // No shape or stroked part is passed, so the fill and stroke steps are skipped.
    if (element)
        applyElementProperties({element}, handle);
    return element;
}
