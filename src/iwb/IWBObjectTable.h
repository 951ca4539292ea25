#pragma once

#include "iwb/IWBTypes.h"

#include <cstddef>

// Every object starts with its type code.
struct IWBObjectRecord {
    std::int32_t type;
};

// Issues the next handle and allocates a zero-filled object of `size` bytes there.
IWBHandle IWBP_AllocFunc(std::size_t size, std::int32_t type);
// Issues `count` handles in a row, each with a zero-filled object of `size` bytes: the first
// of them, and in `objects` their objects in handle order (valid until the next allocation).
IWBHandle IWBP_AllocRun(std::size_t size, std::int32_t type, int count, void* const** objects);
// Allocates the object at a given handle (the stock colours).
IWBHandle IWBP_AllocFuncEx(std::size_t size, std::int32_t type, IWBHandle handle);

// 0 when the handle names a live object that fits `type`, else the error code.
int IWBP_CheckRefFunc(IWBHandle handle, std::int32_t type);
// The same check; on success also gives the object's address.
int IWBP_GetAddressCheck(IWBHandle handle, std::int32_t type, void** out);
// Unchecked; only for handles the caller checked or created.
void* IWBP_GetAddress(IWBHandle handle);

// 1 when the object's code is exactly `type` / fits `type`; 0 also for a handle that names no object.
int IWBP_IsSameType(IWBHandle handle, std::int32_t type);
int IWBP_IsSubType(IWBHandle handle, std::int32_t type);
// Whether an object of type `stored` fits the requested type.
inline bool IWBP_TypeFits(std::int32_t stored, std::int32_t requested)
{
    return requested == stored || requested == ((requested & stored) & ~0xFF);
}

void IWBP_FreeObject(IWBHandle handle);
// Calls `release` on every object still in the table, frees it, then frees the table and
// the pool's chunks, in one walk.
void IWBP_FreeObjectTable(void (*release)(IWBObjectRecord& object));

// The highest handle issued so far (5 when no table exists) and the slot count.
int IWBP_GetObjectCount();
int IWBP_GetObjectTableSize();

// 1 when the value is an error code.
int IWB_GetError(int value);

template <typename Record>
IWBHandle IWBP_CreateRecord(std::int32_t type, Record** out = nullptr)
{
    IWBHandle handle = IWBP_AllocFunc(sizeof(Record), type);
    if (out)
        *out = handle > 0 ? static_cast<Record*>(IWBP_GetAddress(handle)) : nullptr;
    return handle;
}

// `count` records in a row, each set by `fill(record, index)`; the first handle.
template <typename Record, typename Fill>
IWBHandle IWBP_CreateRecords(std::int32_t type, int count, Fill&& fill)
{
    void* const* objects = nullptr;
    IWBHandle first = IWBP_AllocRun(sizeof(Record), type, count, &objects);
    if (first > 0)
        for (int index = 0; index < count; ++index)
            fill(*static_cast<Record*>(objects[index]), index);
    return first;
}

template <typename Record>
int IWBP_GetRecord(IWBHandle handle, std::int32_t type, Record** out)
{
    void* address = nullptr;
    int status = IWBP_GetAddressCheck(handle, type, &address);
    *out = static_cast<Record*>(address);
    return status;
}

// The record when the handle fits, else null.
template <typename Record>
Record* IWBP_RecordIf(IWBHandle handle, std::int32_t type)
{
    Record* record = nullptr;
    return IWBP_GetRecord(handle, type, &record) == 0 ? record : nullptr;
}
