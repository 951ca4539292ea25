/*
 * Creates point and size records, reads their coordinates back and holds the range tests for sizes
 * and fractions. Points and sizes are stored as given: the tests are not applied at creation, so
 * checking the values is up to the caller.
 */
#include "iwb/IWBGeometry.h"

#include "iwb/IWBDocumentRecords.h"
#include "iwb/IWBFieldAccess.h"


namespace {

// Points and sizes are both a type word and two floats.
template <typename Record>
IWBHandle createPair(std::int32_t type, float first, float second)
{
    Record* record = nullptr;
    IWBHandle handle = IWBP_CreateRecord<Record>(type, &record);
    if (record)
        *record = {{type}, first, second};
    return handle;
}

}  // namespace

IWBHandle IWBP_PointCreate(float x, float y)
{
    return createPair<IWBPointRecord>(IWBTypePoint, x, y);
}

IWBHandle IWBP_PointsCreate(const float* coordinates, int count)
{
    // Reads 2 * count floats; point 1 takes coordinates[2] and coordinates[3].
    return IWBP_CreateRecords<IWBPointRecord>(IWBTypePoint, count, [coordinates](IWBPointRecord& point, int index) {
        point = {{IWBTypePoint}, coordinates[2 * index], coordinates[2 * index + 1]};
    });
}

IWBHandle IWBP_SizeCreate(float width, float height)
{
    return createPair<IWBSizeRecord>(IWBTypeSize, width, height);
}

float IWB_PointGetX(IWBHandle point)
{
    return IWBP_ReadField(point, IWBTypePoint, &IWBPointRecord::x);
}

float IWB_PointGetY(IWBHandle point)
{
    return IWBP_ReadField(point, IWBTypePoint, &IWBPointRecord::y);
}

void IWBP_PointGet(IWBHandle point, float& x, float& y)
{
    // One handle check serves both values, and on a wrong handle both become -21.0.
    auto* record = IWBP_RecordIf<IWBPointRecord>(point, IWBTypePoint);
    x = record ? record->x : float(IWBErrorInvalidArguments);
    y = record ? record->y : float(IWBErrorInvalidArguments);
}

float IWB_SizeGetWidth(IWBHandle size)
{
    return IWBP_ReadField(size, IWBTypeSize, &IWBSizeRecord::width);
}

float IWB_SizeGetHeight(IWBHandle size)
{
    return IWBP_ReadField(size, IWBTypeSize, &IWBSizeRecord::height);
}

bool IWBP_IsValidExtent(float value)
{
    return value >= 0.0f;  // false for NaN as well
}

bool IWBP_IsUnsetOrExtent(float value)
{
    // The marker is negative, so it has to be let through apart from the extent test; NaN equals
    // nothing and fails both.
    return value == kIWBNotSetFloat || IWBP_IsValidExtent(value);
}

bool IWBP_IsUnsetOrFraction(float value)
{
    return value == kIWBNotSetFloat || (value >= 0.0f && value <= 1.0f);
}
