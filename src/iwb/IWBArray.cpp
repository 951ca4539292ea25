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
    IWBSlots<IWBHandle>& slots = record->slots;
    if (count < 0 || !IWBP_SlotsReserve(slots, count))
        return count < 0 ? IWBErrorInvalidArguments : IWBErrorMemoryAllocation;
    for (std::int32_t index = 0; index < count; ++index)
        slots.items[slots.count++] = first + index;
    return 0;
}

int IWBP_ArrayInsert(IWBHandle array, IWBHandle item, std::int32_t position)
{
    IWBArrayRecord* record = nullptr;
    if (int status = IWBP_GetRecord(array, IWBTypeArray, &record))
        return status;
    IWBSlots<IWBHandle>& slots = record->slots;
    if (position < 0 || position > slots.count)
        return IWBErrorInvalidIndex;
    if (!IWBP_SlotsReserveOne(slots))
        return IWBErrorMemoryAllocation;
    std::memmove(slots.items + position + 1, slots.items + position,
                 sizeof(IWBHandle) * std::size_t(slots.count - position));
    slots.items[position] = item;
    ++slots.count;
    return 0;
}

const IWBHandle* IWBP_ArrayItems(IWBHandle array, std::int32_t& count)
{
    auto* record = IWBP_RecordIf<IWBArrayRecord>(array, IWBTypeArray);
    count = record ? record->slots.count : 0;
    return record ? record->slots.items : nullptr;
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
    if (index < 0)
        return index;
    if (index >= record->slots.count)
        return IWBErrorInvalidIndex;
    return record->slots.items[index];
}

int IWBP_ArrayItemIndex(IWBHandle array, IWBHandle item)
{
    auto* record = IWBP_RecordIf<IWBArrayRecord>(array, IWBTypeArray);
    if (!record)
        return IWBErrorRefInvalid;
    for (std::int32_t index = 0; index < record->slots.count; ++index)
        if (record->slots.items[index] == item)
            return index;
    return IWBErrorRefInvalid;
}

int IWBP_ArrayRemove(IWBHandle array, IWBHandle item)
{
    int index = IWBP_ArrayItemIndex(array, item);
    if (index < 0)
        return index;
    IWBSlots<IWBHandle>& slots = IWBP_RecordIf<IWBArrayRecord>(array, IWBTypeArray)->slots;
    std::memmove(slots.items + index, slots.items + index + 1,
                 sizeof(IWBHandle) * std::size_t(slots.count - index - 1));
    --slots.count;
    return index;
}

int IWBP_ArraySort(IWBHandle array, int (*comparator)(const void*, const void*))
{
    IWBArrayRecord* record = nullptr;
    if (int status = IWBP_GetRecord(array, IWBTypeArray, &record))
        return status;
    std::qsort(record->slots.items, std::size_t(record->slots.count), sizeof(IWBHandle), comparator);
    return 0;
}

void IWBP_ArrayFree(IWBArrayRecord& record)
{
    IWBP_SlotsFree(record.slots);
}

int IWBP_ArrayAppendCreating(IWBHandle& field, IWBHandle item)
{
    if (field == 0) {
        IWBHandle array = IWB_ArrayCreate();
        if (array < 0)
            return array;
        field = array;
    }
    return IWBP_ArrayAppend(field, item);
}
