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
    IWBSlots<IWBHandle> cells;
};

struct IWBFloatArrayRecord : IWBObjectRecord {
    IWBSlots<float> cells;
};

struct IWBHashEntry {
    IWBHashEntry* next;
    IWBHandle key;
    std::int32_t value;
    // The key text's hash before the bucket count is applied: most entries of a long
    // chain are passed over without comparing texts.
    std::uint32_t hash;
};

// A slot of an identifier table; a free slot has no key (0).
struct IWBIdentifierSlot {
    std::uint32_t hash;
    IWBHandle key;
    std::int32_t value;
};

struct IWBHashTableRecord : IWBObjectRecord {
    IWBHashEntry** buckets;
    // Tables that no file lists (identifiers) keep their entries in one array instead of
    // chains: open addressing, a power of two of slots, at most half of them used.
    IWBIdentifierSlot* cells;
    std::uint32_t bucketCount;  // buckets, or slots
    std::uint32_t count;  // entries
    // Set for identifier tables: a full hash, and slots that double with the entries.
    // Others keep the fixed buckets and the hash that orders their keys.
    std::int32_t growing;
};

// The lengths are kept with the text, so that measuring and appending stay cheap for long texts.
struct IWBStringRecord : IWBObjectRecord {
    char* text;
    // Set once the string is a hash key: its text must not change any more.
    std::int32_t isKey;
    std::int32_t byteLength;  // up to the first NUL
    std::int32_t charLength;
    // Where the last character starts: appended bytes may complete it.
    std::int32_t lastCharStart;
    std::int32_t capacity;  // bytes allocated for the text, its NUL included
};
