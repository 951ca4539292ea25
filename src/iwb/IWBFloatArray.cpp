/*
 * Keeps lists of floats behind handles by passing creation, appending, counting and release to the
 * shared slot templates; the getter reads the cells itself, as its errors have to travel as
 * floats.
 */
#include "iwb/IWBFloatArray.h"

#include "iwb/IWBSlots.h"

IWBHandle IWBP_FloatArrayCreate()
{
    return IWBP_SlotsCreate<float, IWBFloatArrayRecord>(IWBTypeFloatArray, 16);
}

int IWBP_FloatArrayAppend(IWBHandle array, float value)
{
    return IWBP_SlotsAppendTo<float, IWBFloatArrayRecord>(array, IWBTypeFloatArray, value);
}

int IWBP_FloatArrayGetCount(IWBHandle array)
{
    return IWBP_SlotsCount<IWBFloatArrayRecord>(array, IWBTypeFloatArray);
}

float IWBP_FloatArrayGetAtIndex(IWBHandle array, std::int32_t index)
{
    IWBFloatArrayRecord* record = nullptr;
    if (int status = IWBP_GetRecord(array, IWBTypeFloatArray, &record))
        return float(status);
    // A negative index comes back unchanged, so an error code passed as the index reaches the
    // caller.
    if (index < 0)
        return float(index);
    if (index >= record->cells.count)
        return float(IWBErrorInvalidIndex);
    return record->cells.items[index];
}

void IWBP_FloatArrayFree(IWBFloatArrayRecord& record)
{
    IWBP_SlotsFree(record.cells);
}
