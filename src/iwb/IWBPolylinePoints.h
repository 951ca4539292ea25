#pragma once

#include "iwb/IWBArray.h"
#include "iwb/IWBDocumentRecords.h"
#include "iwb/IWBElementRecords.h"

// A polyline keeps its points as packed coordinates, and makes a point object per point
// only when IWB_PolylinePointsGet asks for their handles; the handles are the points from
// then on.

// Appends `pairs` points (1 or more) given as x1, y1, x2, y2, ...
int IWBP_PolylineRecordAddPoints(IWBPolylineRecord& record, const float* coordinates, int pairs);
// The array of point handles, made from the coordinates on first use; 0 without points.
IWBHandle IWBP_PolylineRecordPoints(IWBPolylineRecord& record);
// Points, or -21 for a handle of another kind.
int IWBP_PolylinePointCount(IWBHandle polyline);
// Releases the coordinates (session end).
void IWBP_PolylineFree(IWBPolylineRecord& record);

// Calls `visit(x, y)` with pointers to the coordinates of each point in order, both null for
// an item of the handle array that is no point; stops at the first status other than 0 and
// answers it.
template <typename Visit>
int IWBP_PolylineVisitPoints(IWBHandle polyline, Visit&& visit)
{
    auto* record = IWBP_RecordIf<IWBPolylineRecord>(polyline, IWBTypePolyline);
    if (!record)
        return IWBErrorInvalidArguments;
    if (record->points == 0) {
        float* coordinates = record->coordinates.items;
        for (std::int32_t index = 0; index + 1 < record->coordinates.count; index += 2)
            if (int status = visit(coordinates + index, coordinates + index + 1))
                return status;
        return 0;
    }
    std::int32_t count = 0;
    const IWBHandle* items = IWBP_ArrayItems(record->points, count);
    for (std::int32_t index = 0; index < count; ++index) {
        auto* point = IWBP_RecordIf<IWBPointRecord>(items[index], IWBTypePoint);
        if (int status = visit(point ? &point->x : nullptr, point ? &point->y : nullptr))
            return status;
    }
    return 0;
}
