/*
 * Keeps growable lists of handles on top of the shared slot helpers. Handles, indices and statuses
 * travel in the same signed return value with errors negative, so a result has to be tested for
 * less than 0 before use. Functions given an array handle look its record up again on every call.
 */
#include "iwb/IWBArray.h"

#include "iwb/IWBSlots.h"

#include <cstdlib>
#include <cstring>

IWBHandle IWBP_ArrayCreate(std::int32_t capacity)
{
    return IWBP_SlotsCreate<IWBHandle, IWBArrayRecord>(IWBTypeArray, capacity);
}

int IWBP_ArrayAppend(IWBHandle array, IWBHandle item)
{
    return IWBP_SlotsAppendTo<IWBHandle, IWBArrayRecord>(array, IWBTypeArray, item);
}

int IWBP_ArrayAppendRun(IWBHandle array, IWBHandle first, std::int32_t count)
{
    IWBArrayRecord* record = nullptr;
    if (int status = IWBP_GetRecord(array, IWBTypeArray, &record))
        return status;
    IWBSlots<IWBHandle>& cells = record->cells;
    // Room for the whole run is reserved before the first write, so a failure adds none of it.
    // Testing the sign first keeps a negative count away from the reserve call.
    if (count < 0 || !IWBP_SlotsReserve(cells, count))
        return count < 0 ? IWBErrorInvalidArguments : IWBErrorMemoryAllocation;
    for (std::int32_t index = 0; index < count; ++index)
        cells.items[cells.count++] = first + index;
    return 0;
}

int IWBP_ArrayInsert(IWBHandle array, IWBHandle item, std::int32_t position)
{
    IWBArrayRecord* record = nullptr;
    if (int status = IWBP_GetRecord(array, IWBTypeArray, &record))
        return status;
    IWBSlots<IWBHandle>& cells = record->cells;
    if (position < 0 || position > cells.count)
        return IWBErrorInvalidIndex;
    if (!IWBP_SlotsReserveOne(cells))
        return IWBErrorMemoryAllocation;
    // The ranges overlap, hence memmove: with 5 items and position 2, slots 2 to 4 move to 3 to 5.
    // At position = count nothing moves and the item is appended.
    std::memmove(cells.items + position + 1, cells.items + position,
                 sizeof(IWBHandle) * std::size_t(cells.count - position));
    cells.items[position] = item;
    ++cells.count;
    return 0;
}

const IWBHandle* IWBP_ArrayItems(IWBHandle array, std::int32_t& count)
{
    auto* record = IWBP_RecordIf<IWBArrayRecord>(array, IWBTypeArray);
    count = record ? record->cells.count : 0;
    return record ? record->cells.items : nullptr;
}

int IWBP_ArrayGetCount(IWBHandle array)
{
    return IWBP_SlotsCount<IWBArrayRecord>(array, IWBTypeArray);
}

IWBHandle IWBP_ArrayGetAtIndex(IWBHandle array, std::int32_t index)
{
    IWBArrayRecord* record = nullptr;
    if (int status = IWBP_GetRecord(array, IWBTypeArray, &record))
        return status;
    // Handing a negative index back lets an error from IWBP_ArrayItemIndex pass straight through
    // as the result.
    if (index < 0)
        return index;
    if (index >= record->cells.count)
        return IWBErrorInvalidIndex;
    return record->cells.items[index];
}

int IWBP_ArrayItemIndex(IWBHandle array, IWBHandle item)
{
    auto* record = IWBP_RecordIf<IWBArrayRecord>(array, IWBTypeArray);
    if (!record)
        return IWBErrorRefInvalid;
    for (std::int32_t index = 0; index < record->cells.count; ++index)
        if (record->cells.items[index] == item)
            return index;
    // A missing item and a handle that is no array give the same status, so callers cannot tell
    // them apart.
    return IWBErrorRefInvalid;
}

int IWBP_ArrayRemove(IWBHandle array, IWBHandle item)
{
    int index = IWBP_ArrayItemIndex(array, item);
    if (index < 0)
        return index;
    // An index of 0 or more proves that the record exists, so the pointer needs no test of its
    // own.
    IWBSlots<IWBHandle>& cells = IWBP_RecordIf<IWBArrayRecord>(array, IWBTypeArray)->cells;
    std::memmove(cells.items + index, cells.items + index + 1,
                 sizeof(IWBHandle) * std::size_t(cells.count - index - 1));
    --cells.count;
    return index;
}

int IWBP_ArraySort(IWBHandle array, int (*comparator)(const void*, const void*))
{
    IWBArrayRecord* record = nullptr;
    if (int status = IWBP_GetRecord(array, IWBTypeArray, &record))
        return status;
    // qsort promises no order among items that compare equal.
    std::qsort(record->cells.items, std::size_t(record->cells.count), sizeof(IWBHandle), comparator);
    return 0;
}

void IWBP_ArrayFree(IWBArrayRecord& record)
{
    IWBP_SlotsFree(record.cells);
}

int IWBP_ArrayAppendCreating(IWBHandle& field, IWBHandle item)
{
    if (field == 0) {
        IWBHandle array = IWB_ArrayCreate();
        if (array < 0)
            return array;
        // The field is set only once creation has succeeded; after a failure it stays 0 and the
        // next call tries again.
        field = array;
    }
    return IWBP_ArrayAppend(field, item);
}
