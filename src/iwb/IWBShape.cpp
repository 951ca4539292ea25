/*
 * Creates shapes and reads or changes them by handle, looking up the typed record and returning an
 * error code when the handle does not fit. Rectangles and ovals store a box in the record, a line
 * stores handles of two point objects, and a polyline passes its points to
 * IWBP_PolylineRecordAddPoints. Lines and polylines share the code for line-end shapes through
 * lineShapesOf; the revealer and polyline flags go through IWBP_ReadField and
 * IWBP_WriteIndexField.
 */
#include "iwb/IWBShape.h"

#include "iwb/IWBElementRecords.h"
#include "iwb/IWBFieldAccess.h"
#include "iwb/IWBGeometry.h"
#include "iwb/IWBPolylinePoints.h"

namespace {

// Pointers into the element's own record, so writing through them changes the element. Both are
// set or both are null, so testing one is enough.
struct LineShapes {
    std::int32_t* start;
    std::int32_t* end;
};

// The line-end shape fields of a line or a polyline; null fields for other elements.
LineShapes lineShapesOf(IWBHandle element)
{
    if (auto* line = IWBP_RecordIf<IWBLineRecord>(element, IWBTypeLine))
        return {&line->startShape, &line->endShape};
    if (auto* polyline = IWBP_RecordIf<IWBPolylineRecord>(element, IWBTypePolyline))
        return {&polyline->startShape, &polyline->endShape};
    return {nullptr, nullptr};
}

int setEndPoint(IWBHandle line, IWBHandle IWBLineRecord::*end, float x, float y)
{
    // The line is checked first so that a wrong handle makes no point object. A new point is
    // stored instead of changing the old one, so a handle fetched earlier by IWB_LineGetStart
    // still names the former point. `record` is used after IWBP_PointCreate and so relies on
    // records not moving when an object is made.
    IWBLineRecord* record = nullptr;
    if (int status = IWBP_GetRecord(line, IWBTypeLine, &record))
        return status;
    IWBHandle point = IWBP_PointCreate(x, y);
    if (point < 0)
        return point;
    record->*end = point;
    return 0;
}

}  // namespace

IWBHandle IWB_RectangleCreate(float x, float y, float width, float height)
{
    // Checked before the record is made, so a refused size leaves no object behind; x and y are
    // taken as given.
    if (!IWBP_IsValidExtent(width) || !IWBP_IsValidExtent(height))
        return IWBErrorInvalidArguments;
    IWBRectangleRecord* record = nullptr;
    IWBHandle rectangle = IWBP_CreateRecord<IWBRectangleRecord>(IWBTypeRectangle, &record);
    if (record) {
        record->x = x;
        record->y = y;
        record->width = width;
        record->height = height;
    }
    return rectangle;
}

int IWB_RectangleSetAsRevealer(IWBHandle rectangle, int revealer)
{
    return IWBP_WriteIndexField(rectangle, IWBTypeRectangle, &IWBRectangleRecord::revealer, revealer,
                                kIWBLastTriState);
}

int IWB_RectangleGetRevealer(IWBHandle rectangle)
{
    return IWBP_ReadField(rectangle, IWBTypeRectangle, &IWBRectangleRecord::revealer);
}

IWBHandle IWB_OvalCreate(float centreX, float centreY, float radiusX, float radiusY)
{
    IWBHandle oval = IWBP_CreateRecord<IWBShapeRecord>(IWBTypeOval);
    if (oval < 0)
        return oval;
    if (int status = IWB_OvalSetCentreAndRadii(oval, centreX, centreY, radiusX, radiusY))
        return status;
    return oval;
}

int IWB_OvalSetCentreAndRadii(IWBHandle oval, float centreX, float centreY, float radiusX, float radiusY)
{
    IWBShapeRecord* record = nullptr;
    if (int status = IWBP_GetRecord(oval, IWBTypeOval, &record))
        return status;
    // Both radii are checked before the first write, so a refused call leaves the old box. Centre
    // (50, 40) with radii 30 and 20 gives x 20, y 20, width 60 and height 40.
    if (!IWBP_IsValidExtent(radiusX) || !IWBP_IsValidExtent(radiusY))
        return IWBErrorInvalidArguments;
    record->x = centreX - radiusX;
    record->y = centreY - radiusY;
    record->width = 2 * radiusX;
    record->height = 2 * radiusY;
    return 0;
}

IWBHandle IWB_LineCreate(float x1, float y1, float x2, float y2)
{
    IWBHandle line = IWBP_CreateRecord<IWBLineRecord>(IWBTypeLine);
    if (line < 0)
        return line;
    if (int status = IWB_LineSetStart(line, x1, y1))
        return status;
    if (int status = IWB_LineSetEnd(line, x2, y2))
        return status;
    return line;
}

int IWB_LineSetStart(IWBHandle line, float x, float y)
{
    return setEndPoint(line, &IWBLineRecord::start, x, y);
}

int IWB_LineSetEnd(IWBHandle line, float x, float y)
{
    return setEndPoint(line, &IWBLineRecord::end, x, y);
}

IWBHandle IWB_LineGetStart(IWBHandle line)
{
    return IWBP_ReadField(line, IWBTypeLine, &IWBLineRecord::start);
}

IWBHandle IWB_LineGetEnd(IWBHandle line)
{
    return IWBP_ReadField(line, IWBTypeLine, &IWBLineRecord::end);
}

int IWB_LineSetShapes(IWBHandle element, int startShape, int endShape)
{
    // Three errors are told apart in this order: not an element, an element without line ends, a
    // shape out of range. Both values are tested before either is stored, so one bad value changes
    // neither end; 0 is accepted too.
    if (int status = IWBP_CheckRefFunc(element, IWBTypeElement))
        return status;
    LineShapes shapes = lineShapesOf(element);
    if (!shapes.start)
        return IWBErrorInvalidOperation;
    if (startShape < 0 || startShape > kIWBLastLineShape || endShape < 0 || endShape > kIWBLastLineShape)
        return IWBErrorInvalidArguments;
    *shapes.start = startShape;
    *shapes.end = endShape;
    return 0;
}

int IWB_LineGetStartShape(IWBHandle element)
{
    // Unlike the setter, gives the same error for a bad handle and for an element without line
    // ends.
    LineShapes shapes = lineShapesOf(element);
    return shapes.start ? *shapes.start : IWBErrorInvalidArguments;
}

int IWB_LineGetEndShape(IWBHandle element)
{
    LineShapes shapes = lineShapesOf(element);
    return shapes.end ? *shapes.end : IWBErrorInvalidArguments;
}

IWBHandle IWB_PolylineCreate()
{
    return IWBP_CreateRecord<IWBPolylineRecord>(IWBTypePolyline);
}

int IWB_PolylineAddPoint(IWBHandle polyline, float x, float y)
{
    const float coordinates[] = {x, y};
    return IWBP_PolylineAddPoints(polyline, coordinates, 1);
}

int IWBP_PolylineAddPoints(IWBHandle polyline, const float* coordinates, int pairs)
{
    // Comes before the handle check, so an empty batch succeeds whatever the handle and leaves
    // `coordinates` unread.
    if (pairs <= 0)
        return 0;
    IWBPolylineRecord* record = nullptr;
    if (int status = IWBP_GetRecord(polyline, IWBTypePolyline, &record))
        return status;
    return IWBP_PolylineRecordAddPoints(*record, coordinates, pairs);
}

IWBHandle IWB_PolylinePointsGet(IWBHandle polyline)
{
    auto* record = IWBP_RecordIf<IWBPolylineRecord>(polyline, IWBTypePolyline);
    return record ? IWBP_PolylineRecordPoints(*record) : IWBErrorInvalidArguments;
}

int IWB_PolylineSetClosed(IWBHandle polyline, int closed)
{
    // Closed, freehand and highlight are separate fields, so setting one leaves the others as they
    // are; kIWBLastTriState is the limit passed for all three.
    return IWBP_WriteIndexField(polyline, IWBTypePolyline, &IWBPolylineRecord::closed, closed, kIWBLastTriState);
}

int IWB_PolylineIsClosed(IWBHandle polyline)
{
    return IWBP_ReadField(polyline, IWBTypePolyline, &IWBPolylineRecord::closed);
}

int IWB_PolylineSetFreehand(IWBHandle polyline, int freehand)
{
    return IWBP_WriteIndexField(polyline, IWBTypePolyline, &IWBPolylineRecord::freehand, freehand,
                                kIWBLastTriState);
}

int IWB_PolylineIsFreehand(IWBHandle polyline)
{
    return IWBP_ReadField(polyline, IWBTypePolyline, &IWBPolylineRecord::freehand);
}

int IWB_PolylineSetHighlight(IWBHandle polyline, int highlight)
{
    return IWBP_WriteIndexField(polyline, IWBTypePolyline, &IWBPolylineRecord::highlight, highlight,
                                kIWBLastTriState);
}

int IWB_PolylineIsHighlight(IWBHandle polyline)
{
    return IWBP_ReadField(polyline, IWBTypePolyline, &IWBPolylineRecord::highlight);
}
