#pragma once

#include "iwb/IWBTypes.h"

struct IWBArrayRecord;

// Arrays of handles. They grow by the capacity given at creation (16, or a point list's size
// when its points come at once).

IWBHandle IWBP_ArrayCreate(std::int32_t capacity);
int IWBP_ArrayAppend(IWBHandle array, IWBHandle item);
// Appends the `count` handles from `first` up, in order.
int IWBP_ArrayAppendRun(IWBHandle array, IWBHandle first, std::int32_t count);
// Inserts at 0..count; later slots move up.
int IWBP_ArrayInsert(IWBHandle array, IWBHandle item, std::int32_t position);
int IWBP_ArrayGetCount(IWBHandle array);
// A negative index comes back as it is; an index at or past the count gives -8.
IWBHandle IWBP_ArrayGetAtIndex(IWBHandle array, std::int32_t index);
// The slots in order, and their count in `count`; null and 0 for another kind of handle. Valid
// until the array changes.
const IWBHandle* IWBP_ArrayItems(IWBHandle array, std::int32_t& count);
// Index of the first slot holding the item, or -10.
int IWBP_ArrayItemIndex(IWBHandle array, IWBHandle item);
// Removes the first slot holding the item; its former index, or -10.
int IWBP_ArrayRemove(IWBHandle array, IWBHandle item);
// Sorts with a comparator over pointers to two slots, as for qsort.
int IWBP_ArraySort(IWBHandle array, int (*comparator)(const void*, const void*));
// Releases the slots (session end, before the object itself is freed).
void IWBP_ArrayFree(IWBArrayRecord& record);

inline IWBHandle IWB_ArrayCreate() { return IWBP_ArrayCreate(16); }
inline int IWB_ArrayAppend(IWBHandle array, IWBHandle item) { return IWBP_ArrayAppend(array, item); }
inline int IWB_ArrayGetCount(IWBHandle array) { return IWBP_ArrayGetCount(array); }
inline IWBHandle IWB_ArrayGetAtIndex(IWBHandle array, std::int32_t index)
{
    return IWBP_ArrayGetAtIndex(array, index);
}

// Appends to the array held in `field`, creating it on first use.
int IWBP_ArrayAppendCreating(IWBHandle& field, IWBHandle item);
