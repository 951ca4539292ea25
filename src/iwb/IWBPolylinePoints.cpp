/*
 * Holds a polyline's points in one of two forms, chosen by record.points: packed floats while it
 * is 0, an array of point handles afterwards. IWBP_PolylineRecordPoints makes the change once, and
 * appending and counting follow whichever form is current. The packed count is in floats, two per
 * point.
 */
#include "iwb/IWBPolylinePoints.h"

#include "iwb/IWBGeometry.h"
#include "iwb/IWBSlots.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::int32_t kLeastPointCapacity = 16;  // and the step a point list grows by

}  // namespace

int IWBP_PolylineRecordAddPoints(IWBPolylineRecord& record, const float* coordinates, int pairs)
{
    if (record.points != 0) {
        IWBHandle first = IWBP_PointsCreate(coordinates, pairs);
        if (first < 0)
            return first;
        return IWBP_ArrayAppendRun(record.points, first, pairs);
    }
    // Keeps 2 * pairs within 32 bits.
    if (pairs > INT32_MAX / 2)
        return IWBErrorMemoryAllocation;
    IWBSlots<float>& cells = record.coordinates;
    const std::int32_t count = 2 * pairs;
    // Set before the first reservation: 3 pairs give a step of 32 floats, 100 pairs give 200.
    if (!cells.items)
        cells.step = 2 * std::max(pairs, kLeastPointCapacity);
    if (!IWBP_SlotsReserve(cells, count))
        return IWBErrorMemoryAllocation;
    std::memcpy(cells.items + cells.count, coordinates, sizeof(float) * std::size_t(count));
    cells.count += count;
    return 0;
}

IWBHandle IWBP_PolylineRecordPoints(IWBPolylineRecord& record)
{
    const int pairs = record.coordinates.count / 2;
    // Answers the existing array, or 0 when there are no points at all.
    if (record.points != 0 || pairs == 0)
        return record.points;
    IWBHandle points = IWBP_ArrayCreate(std::max(pairs, kLeastPointCapacity));
    if (points < 0)
        return points;
    IWBHandle first = IWBP_PointsCreate(record.coordinates.items, pairs);
    if (first < 0)
        return first;
    if (int status = IWBP_ArrayAppendRun(points, first, pairs))
        return status;
    // Switched over once the array is complete, so after an earlier failure the coordinates still
    // hold the points.
    record.points = points;
    IWBP_SlotsFree(record.coordinates);
    return points;
}

int IWBP_PolylinePointCount(IWBHandle polyline)
{
    auto* record = IWBP_RecordIf<IWBPolylineRecord>(polyline, IWBTypePolyline);
    if (!record)
        return IWBErrorInvalidArguments;
    return record->points == 0 ? record->coordinates.count / 2 : IWBP_ArrayGetCount(record->points);
}

void IWBP_PolylineFree(IWBPolylineRecord& record)
{
    IWBP_SlotsFree(record.coordinates);
}
