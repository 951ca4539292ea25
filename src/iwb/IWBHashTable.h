#pragma once

#include "iwb/IWBTypes.h"

struct IWBHashTableRecord;

// Hash tables from string keys (compared by text) to 32-bit values. A table whose keys a
// file shows (the metadata) has a fixed bucket count and the hash that fixes their order,
// each chain listing its newest entry first; a table of identifiers, which can hold very
// many keys, hashes every byte (FNV-1a) into slots of one array that doubles as it fills.

IWBHandle IWBP_HashTableCreate(std::uint32_t bucketCount);
IWBHandle IWBP_IdentifierTableCreate();
// Replaces the value of an entry with equal key text, else adds a new entry and
// marks the key string as a key.
int IWBP_HashTableAdd(IWBHandle table, IWBHandle key, std::int32_t value);
// Adds a new entry as IWBP_HashTableAdd does unless the key text is present: then 1, and
// the table is left as it was.
int IWBP_HashTableAddNew(IWBHandle table, IWBHandle key, std::int32_t value);
int IWBP_HashTableHasKey(IWBHandle table, IWBHandle key);
// The value; -21 when the key is not a string, -17 when absent.
std::int32_t IWBP_HashTableGetValue(IWBHandle table, IWBHandle key);
// The value of the key with the text; -17 when absent.
std::int32_t IWBP_HashTableGetValueOfText(IWBHandle table, const char* text);
// A new array of the key handles, bucket 0 first, each chain from its head (identifier
// tables: slot by slot).
IWBHandle IWBP_HashtableGetKeys(IWBHandle table);
int IWBP_HashtableRemove(IWBHandle table, IWBHandle key);
// Frees the entries and buckets or slots (session end).
void IWBP_HashTableFree(IWBHashTableRecord& record);

// The bucket of a key text in a fixed table, and its hash before the bucket count is applied.
std::uint32_t IWBP_Hash(const char* text, std::uint32_t bucketCount);
std::uint32_t IWBP_HashText(const char* text);
// The hash of a growing table.
std::uint32_t IWBP_HashTextFull(const char* text);

inline IWBHandle IWB_HashTableCreate() { return IWBP_HashTableCreate(16); }
inline int IWB_HashTableAdd(IWBHandle table, IWBHandle key, std::int32_t value)
{
    return IWBP_HashTableAdd(table, key, value);
}
inline int IWB_HashTableHasKey(IWBHandle table, IWBHandle key) { return IWBP_HashTableHasKey(table, key); }
inline std::int32_t IWB_HashTableGetValue(IWBHandle table, IWBHandle key)
{
    return IWBP_HashTableGetValue(table, key);
}
inline IWBHandle IWB_HashTableGetKeys(IWBHandle table) { return IWBP_HashtableGetKeys(table); }
