#include "iwb/IWBHashTable.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBMemory.h"
#include "iwb/IWBString.h"
#include "iwb/IWBValueRecords.h"

#include <cstring>

namespace {

constexpr std::uint32_t kFirstIdentifierBuckets = 64;

std::uint32_t hashOfText(const IWBHashTableRecord* record, const char* text)
{
    return record->growing ? IWBP_HashTextFull(text) : IWBP_HashText(text);
}

std::uint32_t hashOf(const IWBHashTableRecord* record, IWBHandle key)
{
    return hashOfText(record, IWBP_StringGetUTF8(key));
}

IWBHashEntry*& chainFor(IWBHashTableRecord* record, std::uint32_t hash)
{
    // A power of two in growing tables.
    return record->buckets[record->growing ? hash & (record->bucketCount - 1) : hash % record->bucketCount];
}

// Doubles the buckets of a growing table once it holds more entries than buckets.
void growIfFull(IWBHashTableRecord* record)
{
    if (!record->growing || record->count <= record->bucketCount)
        return;
    std::uint32_t doubled = record->bucketCount * 2;
    auto* buckets = static_cast<IWBHashEntry**>(IWBP_AllocateMemory(sizeof(IWBHashEntry*) * doubled));
    if (!buckets)
        return;  // the table works on with longer chains
    IWBHashEntry** former = record->buckets;
    std::uint32_t formerCount = record->bucketCount;
    record->buckets = buckets;
    record->bucketCount = doubled;
    for (std::uint32_t bucket = 0; bucket < formerCount; ++bucket)
        for (IWBHashEntry* entry = former[bucket]; entry;) {
            IWBHashEntry* next = entry->next;
            IWBHashEntry*& chain = chainFor(record, entry->hash);
            entry->next = chain;
            chain = entry;
            entry = next;
        }
    IWBP_FreeMemory(former);
}

bool isString(IWBHandle handle)
{
    return IWBP_CheckRefFunc(handle, IWBTypeString) == 0;
}

// The table's record when the key is a string; else null, with the error in `status`.
IWBHashTableRecord* recordWithKey(IWBHandle table, IWBHandle key, int& status)
{
    IWBHashTableRecord* record = nullptr;
    if ((status = IWBP_GetRecord(table, IWBTypeHashTable, &record)))
        return nullptr;
    if (!isString(key)) {
        status = IWBErrorRefInvalid;
        return nullptr;
    }
    return record;
}

// Adds the entry, or with `replace` sets the value of the entry with equal key text; 1
// when that entry is kept as it was.
int addEntry(IWBHandle table, IWBHandle key, std::int32_t value, bool replace)
{
    int status = 0;
    IWBHashTableRecord* record = recordWithKey(table, key, status);
    if (!record)
        return status;
    std::uint32_t hash = hashOf(record, key);
    IWBHashEntry*& chain = chainFor(record, hash);
    if (IWBHashEntry* entry = IWBP_Find(chain, key, hash)) {
        if (!replace)
            return 1;
        entry->value = value;
        return 0;
    }
    auto* entry = static_cast<IWBHashEntry*>(IWBP_AllocateMemory(sizeof(IWBHashEntry)));
    if (!entry)
        return IWBErrorMemoryAllocation;
    *entry = {chain, key, value, hash};
    chain = entry;
    ++record->count;
    IWBP_StringMarkAsKey(key);
    growIfFull(record);
    return 0;
}

}  // namespace

std::uint32_t IWBP_HashText(const char* text)
{
    std::uint32_t h = 0;
    for (const char* cursor = text; *cursor; ++cursor) {
        auto c = std::uint32_t(std::int32_t(static_cast<signed char>(*cursor)));
        h = (h << 6) ^ (h & 0xFC000000u) ^ c;
    }
    return h;
}

std::uint32_t IWBP_HashTextFull(const char* text)
{
    std::uint32_t h = 2166136261u;
    for (const char* cursor = text; *cursor; ++cursor)
        h = (h ^ std::uint8_t(*cursor)) * 16777619u;
    return h;
}

std::uint32_t IWBP_Hash(const char* text, std::uint32_t bucketCount)
{
    return IWBP_HashText(text) % bucketCount;
}

int IWBP_CompareKey(IWBHandle a, IWBHandle b)
{
    if (a == b)
        return 0;
    return std::strcmp(IWBP_StringGetUTF8(a), IWBP_StringGetUTF8(b));
}

IWBHashEntry* IWBP_Find(IWBHashEntry* chain, IWBHandle key, std::uint32_t hash)
{
    for (IWBHashEntry* entry = chain; entry; entry = entry->next)
        if (entry->hash == hash && IWBP_CompareKey(entry->key, key) == 0)
            return entry;
    return nullptr;
}

IWBHandle IWBP_HashTableCreate(std::uint32_t bucketCount)
{
    if (bucketCount == 0)
        return IWBErrorInvalidArguments;
    auto* buckets = static_cast<IWBHashEntry**>(IWBP_AllocateMemory(sizeof(IWBHashEntry*) * bucketCount));
    if (!buckets)
        return IWBErrorMemoryAllocation;
    IWBHashTableRecord* record = nullptr;
    IWBHandle handle = IWBP_CreateRecord<IWBHashTableRecord>(IWBTypeHashTable, &record);
    if (handle < 0) {
        IWBP_FreeMemory(buckets);
        return handle;
    }
    record->buckets = buckets;
    record->bucketCount = bucketCount;
    return handle;
}

IWBHandle IWBP_IdentifierTableCreate()
{
    IWBHandle table = IWBP_HashTableCreate(kFirstIdentifierBuckets);
    if (table > 0)
        IWBP_RecordIf<IWBHashTableRecord>(table, IWBTypeHashTable)->growing = 1;
    return table;
}

int IWBP_HashTableAdd(IWBHandle table, IWBHandle key, std::int32_t value)
{
    return addEntry(table, key, value, true);
}

int IWBP_HashTableAddNew(IWBHandle table, IWBHandle key, std::int32_t value)
{
    return addEntry(table, key, value, false);
}

int IWBP_HashTableHasKey(IWBHandle table, IWBHandle key)
{
    auto* record = IWBP_RecordIf<IWBHashTableRecord>(table, IWBTypeHashTable);
    if (!record || !isString(key))
        return 0;
    std::uint32_t hash = hashOf(record, key);
    return IWBP_Find(chainFor(record, hash), key, hash) ? 1 : 0;
}

std::int32_t IWBP_HashTableGetValue(IWBHandle table, IWBHandle key)
{
    IWBHashTableRecord* record = nullptr;
    if (int status = IWBP_GetRecord(table, IWBTypeHashTable, &record))
        return status;
    if (!isString(key))
        return IWBErrorInvalidArguments;
    std::uint32_t hash = hashOf(record, key);
    IWBHashEntry* entry = IWBP_Find(chainFor(record, hash), key, hash);
    return entry ? entry->value : IWBErrorInvalidKey;
}

std::int32_t IWBP_HashTableGetValueOfText(IWBHandle table, const char* text)
{
    IWBHashTableRecord* record = nullptr;
    if (int status = IWBP_GetRecord(table, IWBTypeHashTable, &record))
        return status;
    std::uint32_t hash = hashOfText(record, text);
    for (IWBHashEntry* entry = chainFor(record, hash); entry; entry = entry->next)
        if (entry->hash == hash && std::strcmp(IWBP_StringGetUTF8(entry->key), text) == 0)
            return entry->value;
    return IWBErrorInvalidKey;
}

IWBHandle IWBP_HashtableGetKeys(IWBHandle table)
{
    IWBHashTableRecord* record = nullptr;
    if (int status = IWBP_GetRecord(table, IWBTypeHashTable, &record))
        return status;
    IWBHandle keys = IWB_ArrayCreate();
    if (keys < 0)
        return keys;
    for (std::uint32_t bucket = 0; bucket < record->bucketCount; ++bucket)
        for (IWBHashEntry* entry = record->buckets[bucket]; entry; entry = entry->next)
            if (int status = IWBP_ArrayAppend(keys, entry->key))
                return status;
    return keys;
}

int IWBP_HashtableRemove(IWBHandle table, IWBHandle key)
{
    int status = 0;
    IWBHashTableRecord* record = recordWithKey(table, key, status);
    if (!record)
        return status;
    std::uint32_t hash = hashOf(record, key);
    for (IWBHashEntry** link = &chainFor(record, hash); *link; link = &(*link)->next) {
        if ((*link)->hash == hash && IWBP_CompareKey((*link)->key, key) == 0) {
            IWBHashEntry* entry = *link;
            *link = entry->next;
            IWBP_FreeMemory(entry);
            --record->count;
            return 0;
        }
    }
    return IWBErrorInvalidKey;
}

void IWBP_HashTableFree(IWBHandle table)
{
    auto* record = IWBP_RecordIf<IWBHashTableRecord>(table, IWBTypeHashTable);
    if (!record)
        return;
    for (std::uint32_t bucket = 0; bucket < record->bucketCount; ++bucket) {
        for (IWBHashEntry* entry = record->buckets[bucket]; entry;) {
            IWBHashEntry* next = entry->next;
            IWBP_FreeMemory(entry);
            entry = next;
        }
    }
    IWBP_FreeMemory(record->buckets);
    record->buckets = nullptr;
    record->bucketCount = 0;
}
