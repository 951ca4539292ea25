/*
 * Applies an affine transform to an element by rewriting its stored coordinates. Lines and
 * polylines have their points mapped one by one, while an element held as a box is given the
 * scale, mirroring and rotation that the transform breaks down into. Values are computed as
 * doubles and tested before they are narrowed to the records' floats.
 */
#include "iwb/IWBGeometryTransform.h"

#include "iwb/IWBDocumentRecords.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBElementRecords.h"
#include "iwb/IWBMedia.h"
#include "iwb/IWBPolylinePoints.h"
#include "iwb/IWBObjectTable.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

// Rotations below this many degrees are taken as none.
constexpr double kNoRotation = 1e-6;
constexpr int kFlipVertical = 3;

bool fitsFloat(double value)
{
    // Checked ahead of the casts, since a double outside float's range has no defined conversion;
    // NaN and infinity fail as well.
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

int transformCoordinates(float& x, float& y, const IWBAffine& transform)
{
    double movedX = 0, movedY = 0;
    transform.apply(x, y, movedX, movedY);
    // Both results are tested before either is stored, so a refused point keeps its old
    // coordinates.
    if (!fitsFloat(movedX) || !fitsFloat(movedY))
        return IWBErrorInvalidArguments;
    x = float(movedX);
    y = float(movedY);
    return 0;
}

int transformPoint(IWBHandle point, const IWBAffine& transform)
{
    auto* record = IWBP_RecordIf<IWBPointRecord>(point, IWBTypePoint);
    return record ? transformCoordinates(record->x, record->y, transform) : IWBErrorRefIncorrectType;
}

int transformLine(IWBHandle line, const IWBAffine& transform)
{
    auto* record = static_cast<IWBLineRecord*>(IWBP_GetAddress(line));
    if (int status = transformPoint(record->start, transform))
        return status;
    return transformPoint(record->end, transform);
}

int transformPolyline(IWBHandle polyline, const IWBAffine& transform)
{
    return IWBP_PolylineVisitPoints(polyline, [&transform](float* x, float* y) {
        // A null x is taken as a vertex that has no coordinates to change.
        return x ? transformCoordinates(*x, *y, transform) : IWBErrorRefIncorrectType;
    });
}

int transformBox(IWBHandle element, const IWBAffine& transform)
{
    auto* record = static_cast<IWBElementRecord*>(IWBP_GetAddress(element));
    bool sized = !IWBP_IsSameType(element, IWBTypeTextBox);
    IWBAffineParts parts = IWBP_AffineDecompose(transform);
    double width = sized ? record->width * parts.scaleX : 0;
    // A negative scaleY stands for mirroring, which a height cannot hold, so the size takes its
    // magnitude.
    double height = sized ? record->height * std::fabs(parts.scaleY) : 0;
    double centreX = 0, centreY = 0;
    // Scaling by 2 a box at 10,20 of size 40 by 20 moves its centre from 30,30 to 60,60; with the
    // new size of 80 by 40 its corner becomes 20,40.
    transform.apply(record->x + (sized ? record->width / 2.0 : 0), record->y + (sized ? record->height / 2.0 : 0),
                    centreX, centreY);
    double x = centreX - width / 2, y = centreY - height / 2;
    for (double value : {width, height, x, y, centreX, centreY})
        if (!fitsFloat(value))
            return IWBErrorInvalidArguments;
    record->x = float(x);
    record->y = float(y);
    if (sized) {
        record->width = float(width);
        record->height = float(height);
    }
    if (parts.scaleY < 0 && IWBP_IsSameType(element, IWBTypeImage))
        if (int status = IWB_ImageSetFlip(element, kFlipVertical))
            return status;
    if (std::fabs(parts.degrees) < kNoRotation)
        return 0;
    return IWB_ElementRotate(element, float(parts.degrees), float(centreX), float(centreY));
}

}  // namespace

int IWBP_ElementApplyTransform(IWBHandle element, const IWBAffine& transform)
{
    if (int status = IWBP_CheckRefFunc(element, IWBTypeElement))
        return status;
    if (IWBP_IsSameType(element, IWBTypeLine))
        return transformLine(element, transform);
    if (IWBP_IsSameType(element, IWBTypePolyline))
        return transformPolyline(element, transform);
    // Has to precede transformBox, which reads whatever handle it gets as an element record with a
    // position.
    if (IWBP_IsSubType(element, IWBTypeContainer))
        return IWBErrorRefIncorrectType;
    return transformBox(element, transform);
}
