/*
 * Manages a growable list kept in a record's `cells`: storage, count, capacity and growth step.
 * IWBP_SlotsCreate sets it up, appends make room through IWBP_SlotsReserve, and IWBP_SlotsFree
 * gives the storage back. The pool is told a block's size again when the block is freed, so
 * `capacity` must match the allocation at all times.
 */
#pragma once

#include "iwb/IWBMemory.h"
#include "iwb/IWBObjectPool.h"
#include "iwb/IWBValueRecords.h"

#include <cstdint>
#include <cstring>

// Shared growth of handle arrays and float arrays. Slots of a pooled size lie in the object
// pool, which frees them with the session.

template <typename Item, typename Record>
IWBHandle IWBP_SlotsCreate(std::int32_t type, std::int32_t capacity)
{
    // The capacity is also the growth step; with a step of 0 the loop in IWBP_SlotsReserve would
    // not end.
    if (capacity < 1)
        return IWBErrorInvalidArguments;
    const std::size_t bytes = sizeof(Item) * std::size_t(capacity);
    // Storage comes first, so no record is left without it; if the record fails, the storage is
    // returned.
    auto* items = static_cast<Item*>(IWBP_PoolAllocate(bytes));
    if (!items)
        return IWBErrorMemoryAllocation;
    Record* record = nullptr;
    IWBHandle handle = IWBP_CreateRecord<Record>(type, &record);
    if (handle < 0) {
        IWBP_PoolFree(items, bytes);
        return handle;
    }
    record->cells = {items, 0, capacity, capacity};
    return handle;
}

// Makes room for `more` slots, growing by whole steps; false (nothing changed) when memory
// fails.
template <typename Item>
bool IWBP_SlotsReserve(IWBSlots<Item>& cells, std::int32_t more)
{
    if (more <= cells.capacity - cells.count)
        return true;
    // 64 bits let the sum pass INT32_MAX and be refused. With capacity 8, count 7, step 8 and 12
    // more wanted, it goes 8, 16, 24.
    std::int64_t capacity = cells.capacity;
    while (capacity - cells.count < more)
        capacity += cells.step;
    if (capacity > INT32_MAX)
        return false;
    const std::size_t formerBytes = sizeof(Item) * std::size_t(cells.capacity);
    const std::size_t bytes = sizeof(Item) * std::size_t(capacity);
    void* grown = nullptr;
    // Reallocation is used only when neither block is pooled; otherwise the items in use are
    // copied and the old block is returned.
    if (!IWBP_PoolIsChunked(formerBytes) && !IWBP_PoolIsChunked(bytes)) {
        grown = IWBP_ReallocateMemory(cells.items, bytes);
    } else if ((grown = IWBP_PoolIsChunked(bytes) ? IWBP_PoolAllocate(bytes) : IWBP_AllocateBytes(bytes))) {
        if (cells.count > 0)
            std::memcpy(grown, cells.items, sizeof(Item) * std::size_t(cells.count));
        IWBP_PoolFree(cells.items, formerBytes);
    }
    if (!grown)
        return false;
    cells.items = static_cast<Item*>(grown);
    cells.capacity = std::int32_t(capacity);
    return true;
}

template <typename Item>
bool IWBP_SlotsReserveOne(IWBSlots<Item>& cells)
{
    return IWBP_SlotsReserve(cells, 1);
}

template <typename Item>
int IWBP_SlotsAppend(IWBSlots<Item>& cells, Item item)
{
    if (!IWBP_SlotsReserveOne(cells))
        return IWBErrorMemoryAllocation;
    cells.items[cells.count++] = item;
    return 0;
}

template <typename Item>
void IWBP_SlotsFree(IWBSlots<Item>& cells)
{
    IWBP_PoolFree(cells.items, sizeof(Item) * std::size_t(cells.capacity));
    cells = {};
}

template <typename Item, typename Record>
int IWBP_SlotsAppendTo(IWBHandle handle, std::int32_t type, Item item)
{
    // `type` and `Record` must belong together; the compiler cannot check that pairing.
    Record* record = nullptr;
    if (int status = IWBP_GetRecord(handle, type, &record))
        return status;
    return IWBP_SlotsAppend(record->cells, item);
}

template <typename Record>
int IWBP_SlotsCount(IWBHandle handle, std::int32_t type)
{
    Record* record = nullptr;
    if (int status = IWBP_GetRecord(handle, type, &record))
        return status;
    return record->cells.count;
}
