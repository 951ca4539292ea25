/*
 * Maps integer handles to objects: a handle is the index of a slot pointing to a block whose first
 * field is the type code. Allocation grows the table, takes a block from the pool, stamps the type
 * and fills the slot; lookup goes from handle back to address after checking range, slot and type.
 * Both sides share gObjectCount, which does not drop when an object is freed, so later allocations
 * move on to new handles.
 */
#include "iwb/IWBObjectTable.h"

#include "iwb/IWBMemory.h"
#include "iwb/IWBObjectPool.h"

#include <cstdint>
#include <new>
#include <vector>

namespace {

constexpr int kNoTableCount = 5;
constexpr int kGrowthStep = 1024;

// Slot n holds the object of handle n, or null once it was freed. New slots are
// cleared, so a walk over handles 1 to 5 is safe even before the stock colours exist.
std::vector<void*> gObjectTable;
std::vector<std::uint32_t> gObjectSizes;  // the block size of each slot's object
int gObjectCount = kNoTableCount;

// Grows the table by steps of 1024 slots until the handle is below its last slot.
bool ensureSlot(IWBHandle handle)
{
    // The size is cast before the subtraction: on an empty table an unsigned 0 - 1 would wrap to a
    // huge limit and let the handle pass.
    if (handle < int(gObjectTable.size()) - 1)
        return true;
    std::size_t size = gObjectTable.size();
    // From an empty table, handle 6 gives 1024 slots; handle 1023 then gives 2048, because 1023 +
    // 1 is not below 1024.
    while (std::size_t(handle) + 1 >= size)
        size += kGrowthStep;
    try {
        gObjectSizes.resize(size, 0);  // first: never shorter than the table
        gObjectTable.resize(size, nullptr);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

}  // namespace

IWBHandle IWBP_AllocFunc(std::size_t size, std::int32_t type)
{
    IWBHandle handle = IWBP_AllocFuncEx(size, type, gObjectCount + 1);
    // A failed allocation leaves the count alone, so the next call tries the same handle again.
    if (handle > 0)
        gObjectCount = handle;
    return handle;
}

IWBHandle IWBP_AllocRun(std::size_t size, std::int32_t type, int count, void* const** objects)
{
    const IWBHandle first = gObjectCount + 1;
    // The second test keeps first + count - 1 from overflowing; the table grows last, once the
    // count is known to be valid.
    if (count <= 0 || count > INT32_MAX - first || !ensureSlot(first + count - 1))
        return IWBErrorMemoryAllocation;
    // Taken after ensureSlot, whose resize can move the slots.
    void** cells = gObjectTable.data() + first;
    if (!IWBP_PoolAllocateBlocks(size, count, cells))
        return IWBErrorMemoryAllocation;
    for (int index = 0; index < count; ++index) {
        static_cast<IWBObjectRecord*>(cells[index])->type = type;
        gObjectSizes[std::size_t(first + index)] = std::uint32_t(size);
    }
    gObjectCount = first + count - 1;
    *objects = cells;
    return first;
}

IWBHandle IWBP_AllocFuncEx(std::size_t size, std::int32_t type, IWBHandle handle)
{
    if (handle <= 0 || !ensureSlot(handle))
        return IWBErrorMemoryAllocation;
    auto* object = static_cast<IWBObjectRecord*>(IWBP_PoolAllocate(size));
    if (!object)
        return IWBErrorMemoryAllocation;
    object->type = type;
    gObjectTable[handle] = object;
    gObjectSizes[handle] = std::uint32_t(size);
    return handle;
}

int IWBP_GetAddressCheck(IWBHandle handle, std::int32_t type, void** out)
{
    if (handle == 0)
        return IWBErrorRefIsNull;
    // A negative handle is an error code from an earlier call and is passed on unchanged.
    if (handle < 0)
        return handle;
    // A count of 5 stands for no table, so handles 1 to 5 are refused as well until handle 6 has
    // been issued.
    if (handle > gObjectCount || gObjectCount == kNoTableCount)
        return IWBErrorRefNotAllocated;
    void* object = gObjectTable[handle];
    if (!object)
        return IWBErrorRefDeallocated;
    if (!IWBP_TypeFits(static_cast<IWBObjectRecord*>(object)->type, type))
        return IWBErrorRefIncorrectType;
    if (out)
        *out = object;
    return 0;
}

int IWBP_CheckRefFunc(IWBHandle handle, std::int32_t type)
{
    return IWBP_GetAddressCheck(handle, type, nullptr);
}

void* IWBP_GetAddress(IWBHandle handle)
{
    return gObjectTable[handle];
}

int IWBP_IsSameType(IWBHandle handle, std::int32_t type)
{
    auto* object = IWBP_RecordIf<IWBObjectRecord>(handle, IWBTypeObject);
    return object && object->type == type ? 1 : 0;
}

int IWBP_IsSubType(IWBHandle handle, std::int32_t type)
{
    return IWBP_CheckRefFunc(handle, type) == 0 ? 1 : 0;
}

void IWBP_FreeObject(IWBHandle handle)
{
    if (handle <= 0 || handle > gObjectCount || gObjectCount == kNoTableCount)
        return;
    IWBP_PoolFree(gObjectTable[handle], gObjectSizes[handle]);
    gObjectTable[handle] = nullptr;
}

void IWBP_FreeObjectTable(void (*release)(IWBObjectRecord& object))
{
    // Walks the slots rather than the count, starting at 1 because 0 is the null handle.
    for (std::size_t handle = 1; handle < gObjectTable.size(); ++handle) {
        auto* object = static_cast<IWBObjectRecord*>(gObjectTable[handle]);
        if (!object)
            continue;
        release(*object);
        // Blocks from the pool's chunks go with the chunks.
        if (!IWBP_PoolIsChunked(gObjectSizes[handle]))
            IWBP_FreeMemory(object);
    }
    std::vector<void*>().swap(gObjectTable);
    std::vector<std::uint32_t>().swap(gObjectSizes);
    // Must follow the walk, which still reads objects lying in the pool's chunks.
    IWBP_PoolRelease();
    gObjectCount = kNoTableCount;
}

int IWBP_GetObjectCount()
{
    return gObjectCount;
}

int IWBP_GetObjectTableSize()
{
    return int(gObjectTable.size());
}

int IWB_GetError(int value)
{
    return value < 0 ? 1 : 0;
}
