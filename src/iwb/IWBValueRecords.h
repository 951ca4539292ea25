#pragma once

#include "iwb/IWBObjectTable.h"

// Records of the value containers (library-internal layout).

// A growable buffer of 32-bit slots; it grows by `step` slots when full.
template <typename Item>
struct IWBSlots {
    Item* items;
    std::int32_t count;
    std::int32_t capacity;
    std::int32_t step;
};

struct IWBArrayRecord : IWBObjectRecord {
    IWBSlots<IWBHandle> slots;
};

struct IWBFloatArrayRecord : IWBObjectRecord {
    IWBSlots<float> slots;
};

struct IWBHashEntry {
    IWBHashEntry* next;
    IWBHandle key;
    std::int32_t value;
};

struct IWBHashTableRecord : IWBObjectRecord {
    IWBHashEntry** buckets;
    std::uint32_t bucketCount;
};

struct IWBStringRecord : IWBObjectRecord {
    char* text;
    // Set once the string is a hash key: its text must not change any more.
    std::int32_t isKey;
};
