/*
 * Keeps the entries of an identifier table in one array: a search starts at the cell named by the
 * masked hash and steps on, wrapping round, until the key or a free cell turns up. A key handle of
 * 0 marks a free cell. The mask needs a power-of-two cell count, which doubling preserves. An
 * unsuccessful search ends only at a free cell, so adding leaves at least one. Adding does not
 * look for the key, so callers search first.
 */
#include "iwb/IWBIdentifierSlots.h"

#include "iwb/IWBMemory.h"
#include "iwb/IWBString.h"
#include "iwb/IWBValueRecords.h"

#include <cstring>

namespace {

IWBIdentifierSlot* freeSlotFor(IWBIdentifierSlot* cells, std::uint32_t mask, std::uint32_t hash)
{
    std::uint32_t index = hash & mask;
    while (cells[index].key)
        index = (index + 1) & mask;
    return &cells[index];
}

bool grow(IWBHashTableRecord* record)
{
    IWBIdentifierSlot* former = record->cells;
    std::uint32_t formerCount = record->bucketCount;
    if (!IWBP_SlotsCreate(record, formerCount * 2)) {
        record->cells = former;
        record->bucketCount = formerCount;
        return false;
    }
    std::uint32_t mask = record->bucketCount - 1;
    // The kept hash places each entry in the larger array without reading its key text again.
    for (std::uint32_t index = 0; index < formerCount; ++index)
        if (former[index].key)
            *freeSlotFor(record->cells, mask, former[index].hash) = former[index];
    IWBP_FreeMemory(former);
    return true;
}

}  // namespace

bool IWBP_SlotsCreate(IWBHashTableRecord* record, std::uint32_t slotCount)
{
    // Cells must come back zeroed to count as free; nothing here clears them.
    auto* cells = static_cast<IWBIdentifierSlot*>(IWBP_AllocateMemory(sizeof(IWBIdentifierSlot) * slotCount));
    if (!cells)
        return false;
    record->cells = cells;
    record->bucketCount = slotCount;
    return true;
}

IWBIdentifierSlot* IWBP_SlotsFind(const IWBHashTableRecord* record, IWBHandle key, const char* text,
                                  std::uint32_t hash)
{
    std::uint32_t mask = record->bucketCount - 1;
    for (std::uint32_t index = hash & mask;; index = (index + 1) & mask) {
        IWBIdentifierSlot& slot = record->cells[index];
        if (!slot.key)
            return nullptr;
        if (slot.hash == hash && (slot.key == key || std::strcmp(IWBP_StringGetUTF8(slot.key), text) == 0))
            return &slot;
    }
}

// With 16 slots the ninth entry triggers doubling to 32. If that fails, entries still go in up to
// the fifteenth, and the sixteenth is refused.
int IWBP_SlotsAdd(IWBHashTableRecord* record, IWBHandle key, std::int32_t value, std::uint32_t hash)
{
    // Without the memory to grow, the table fills on until one slot is left free.
    if ((record->count + 1) * 2 > record->bucketCount && !grow(record) && record->count + 2 > record->bucketCount)
        return IWBErrorMemoryAllocation;
    *freeSlotFor(record->cells, record->bucketCount - 1, hash) = {hash, key, value};
    ++record->count;
    return 0;
}

void IWBP_SlotsRemove(IWBHashTableRecord* record, IWBIdentifierSlot* slot)
{
    IWBIdentifierSlot* cells = record->cells;
    std::uint32_t mask = record->bucketCount - 1;
    auto hole = std::uint32_t(slot - cells);
    for (std::uint32_t index = (hole + 1) & mask; cells[index].key; index = (index + 1) & mask) {
        // An entry moves into the hole when the hole lies between its own slot and where it is.
        std::uint32_t home = cells[index].hash & mask;
        // Distances are masked so that they hold across the array's end. With 8 slots and the hole
        // at 7, an entry at 1 whose home is 6 moves (3 >= 2), while one whose home is 0 stays (1 <
        // 2), since a search for it never passes the hole.
        if (((index - home) & mask) >= ((index - hole) & mask)) {
            cells[hole] = cells[index];
            hole = index;
        }
    }
    cells[hole] = {};
    --record->count;
}

void IWBP_SlotsFree(IWBHashTableRecord* record)
{
    IWBP_FreeMemory(record->cells);
    record->cells = nullptr;
    record->bucketCount = 0;
}
