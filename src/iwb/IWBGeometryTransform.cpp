#include "iwb/IWBGeometryTransform.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBDocumentRecords.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBElementRecords.h"
#include "iwb/IWBMedia.h"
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
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

int transformPoint(IWBHandle point, const IWBAffine& transform)
{
    auto* record = IWBP_RecordIf<IWBPointRecord>(point, IWBTypePoint);
    if (!record)
        return IWBErrorRefIncorrectType;
    double x = 0, y = 0;
    transform.apply(record->x, record->y, x, y);
    if (!fitsFloat(x) || !fitsFloat(y))
        return IWBErrorInvalidArguments;
    record->x = float(x);
    record->y = float(y);
    return 0;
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
    IWBHandle points = static_cast<IWBPolylineRecord*>(IWBP_GetAddress(polyline))->points;
    int count = points ? IWBP_ArrayGetCount(points) : 0;
    for (int index = 0; index < count; ++index)
        if (int status = transformPoint(IWBP_ArrayGetAtIndex(points, index), transform))
            return status;
    return 0;
}

int transformBox(IWBHandle element, const IWBAffine& transform)
{
    auto* record = static_cast<IWBElementRecord*>(IWBP_GetAddress(element));
    bool sized = !IWBP_IsSameType(element, IWBTypeTextBox);
    IWBAffineParts parts = IWBP_AffineDecompose(transform);
    double width = sized ? record->width * parts.scaleX : 0;
    double height = sized ? record->height * std::fabs(parts.scaleY) : 0;
    double centreX = 0, centreY = 0;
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
    if (IWBP_IsSubType(element, IWBTypeContainer))
        return IWBErrorRefIncorrectType;
    return transformBox(element, transform);
}
