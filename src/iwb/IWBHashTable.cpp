/*
 * Maps string keys to 32-bit integers, matching keys by their text. Two storage forms share the
 * interface: a fixed number of buckets with linked entries, and a slot table for identifiers, told
 * apart by the record's `growing` flag, which is settled at creation. A key is checked and hashed
 * first, then looked up, and after that an entry is added, changed or removed. Each form has its
 * own hash function, and a table must keep to one, or stored entries could no longer be found.
 */
#include "iwb/IWBHashTable.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBIdentifierSlots.h"
#include "iwb/IWBMemory.h"
#include "iwb/IWBString.h"
#include "iwb/IWBValueRecords.h"

#include <cstring>

namespace {

constexpr std::uint32_t kFirstIdentifierSlots = 64;

std::uint32_t hashOfText(const IWBHashTableRecord* record, const char* text)
{
    return record->growing ? IWBP_HashTextFull(text) : IWBP_HashText(text);
}

IWBHashEntry*& chainFor(IWBHashTableRecord* record, std::uint32_t hash)
{
    // A reference to the bucket's head, so that callers can replace it. Meant for chained tables,
    // whose bucket count is at least 1.
    return record->buckets[hash % record->bucketCount];
}

bool isString(IWBHandle handle)
{
    return IWBP_CheckRefFunc(handle, IWBTypeString) == 0;
}

// A string key in its table: the table's record, the key's text and its hash there.
struct KeyInTable {
    IWBHashTableRecord* record;
    const char* text;
    std::uint32_t hash;
};

// The key in the table when the key is a string; else a null record, with the error in `status`.
KeyInTable keyInTable(IWBHandle table, IWBHandle key, int& status)
{
    IWBHashTableRecord* record = nullptr;
    if ((status = IWBP_GetRecord(table, IWBTypeHashTable, &record)))
        return {};
    if (!isString(key)) {
        status = IWBErrorRefInvalid;
        return {};
    }
    const char* text = IWBP_StringGetUTF8(key);
    return {record, text, hashOfText(record, text)};
}

// The value of the entry whose key is `key` or has the text; null when absent.
std::int32_t* valueOf(IWBHashTableRecord* record, IWBHandle key, const char* text, std::uint32_t hash)
{
    if (record->growing) {
        IWBIdentifierSlot* slot = IWBP_SlotsFind(record, key, text, hash);
        return slot ? &slot->value : nullptr;
    }
    // The stored full hashes are compared first, which spares the text comparison for keys that
    // merely share the bucket. An equal handle needs no text comparison either; with key 0, as in
    // a lookup by plain text, the text decides.
    for (IWBHashEntry* entry = chainFor(record, hash); entry; entry = entry->next)
        if (entry->hash == hash && (entry->key == key || std::strcmp(IWBP_StringGetUTF8(entry->key), text) == 0))
            return &entry->value;
    return nullptr;
}

int addToChain(IWBHashTableRecord* record, IWBHandle key, std::int32_t value, std::uint32_t hash)
{
    auto* entry = static_cast<IWBHashEntry*>(IWBP_AllocateMemory(sizeof(IWBHashEntry)));
    if (!entry)
        return IWBErrorMemoryAllocation;
    IWBHashEntry*& chain = chainFor(record, hash);
    *entry = {chain, key, value, hash};
    // New entries go to the head, so a chain lists its latest key first.
    chain = entry;
    ++record->count;
    return 0;
}

// Adds the entry, or with `replace` sets the value of the entry with equal key text; 1
// when that entry is kept as it was.
int addEntry(IWBHandle table, IWBHandle key, std::int32_t value, bool replace)
{
    int status = 0;
    const auto [record, text, hash] = keyInTable(table, key, status);
    if (!record)
        return status;
    // With an equal text present, the entry keeps its first key handle; just the value can change.
    if (std::int32_t* present = valueOf(record, key, text, hash)) {
        if (!replace)
            return 1;
        *present = value;
        return 0;
    }
    status = record->growing ? IWBP_SlotsAdd(record, key, value, hash) : addToChain(record, key, value, hash);
    // Marks a key once it is stored; after a failed add, or when the text was present already, it
    // is not marked here.
    if (status == 0)
        IWBP_StringMarkAsKey(key);
    return status;
}

// Removes the chained entry with the key text; false when absent.
bool removeFromChain(IWBHashTableRecord* record, const char* text, std::uint32_t hash)
{
    // `link` is the pointer that leads to the entry, be it the bucket's head or a predecessor's
    // `next`, so one assignment unlinks in both cases.
    for (IWBHashEntry** link = &chainFor(record, hash); *link; link = &(*link)->next) {
        if ((*link)->hash == hash && std::strcmp(IWBP_StringGetUTF8((*link)->key), text) == 0) {
            IWBHashEntry* entry = *link;
            *link = entry->next;
            IWBP_FreeMemory(entry);
            --record->count;
            return true;
        }
    }
    return false;
}

// Appends the keys to the array: bucket 0 first, each chain from its head, or slot by slot.
int appendKeys(const IWBHashTableRecord* record, IWBHandle keys)
{
    for (std::uint32_t index = 0; index < record->bucketCount; ++index) {
        // For slots, bucketCount is the number of cells, and a key of 0 means a cell with nothing
        // to list.
        if (record->growing) {
            if (IWBHandle key = record->cells[index].key)
                if (int status = IWBP_ArrayAppend(keys, key))
                    return status;
            continue;
        }
        for (IWBHashEntry* entry = record->buckets[index]; entry; entry = entry->next)
            if (int status = IWBP_ArrayAppend(keys, entry->key))
                return status;
    }
    return 0;
}

}  // namespace

std::uint32_t IWBP_HashText(const char* text)
{
    std::uint32_t h = 0;
    for (const char* cursor = text; *cursor; ++cursor) {
        // Goes through signed char so that bytes from 0x80 up are sign-extended even where plain
        // char is unsigned: 0xC3 enters as 0xFFFFFFC3.
        auto c = std::uint32_t(std::int32_t(static_cast<signed char>(*cursor)));
        // XORs the six top bits back in, which the shift would drop. "ab" gives 97, then 6208 ^ 98
        // = 6178; with 64 buckets that is bucket 34.
        h = (h << 6) ^ (h & 0xFC000000u) ^ c;
    }
    return h;
}

std::uint32_t IWBP_HashTextFull(const char* text)
{
    // FNV-1a in 32 bits: XOR first, then multiply, with overflow wrapping as unsigned arithmetic
    // does. Bytes count as 0 to 255 here, unlike in IWBP_HashText.
    std::uint32_t h = 2166136261u;
    for (const char* cursor = text; *cursor; ++cursor)
        h = (h ^ std::uint8_t(*cursor)) * 16777619u;
    return h;
}

std::uint32_t IWBP_Hash(const char* text, std::uint32_t bucketCount)
{
    return IWBP_HashText(text) % bucketCount;
}

IWBHandle IWBP_HashTableCreate(std::uint32_t bucketCount)
{
    if (bucketCount == 0)
        return IWBErrorInvalidArguments;
    // Reserved before the record, so a failure here leaves no handle behind. The heads are used as
    // allocated, so the memory has to come zeroed for the chains to start empty.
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
    IWBHashTableRecord* record = nullptr;
    IWBHandle handle = IWBP_CreateRecord<IWBHashTableRecord>(IWBTypeHashTable, &record);
    if (handle < 0)
        return handle;
    // Set before any key can arrive, since it decides how keys are hashed and where they are
    // stored.
    record->growing = 1;
    if (!IWBP_SlotsCreate(record, kFirstIdentifierSlots)) {
        IWBP_FreeObject(handle);
        return IWBErrorMemoryAllocation;
    }
    return handle;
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
    const char* text = IWBP_StringGetUTF8(key);
    return valueOf(record, key, text, hashOfText(record, text)) ? 1 : 0;
}

std::int32_t IWBP_HashTableGetValue(IWBHandle table, IWBHandle key)
{
    IWBHashTableRecord* record = nullptr;
    if (int status = IWBP_GetRecord(table, IWBTypeHashTable, &record))
        return status;
    // A lookup reports a key that is not a string as invalid arguments, where adding and removing
    // report an invalid reference.
    if (!isString(key))
        return IWBErrorInvalidArguments;
    const char* text = IWBP_StringGetUTF8(key);
    std::int32_t* value = valueOf(record, key, text, hashOfText(record, text));
    // Stored values and error codes share one range, so a negative value looks like an error;
    // IWBP_HashTableHasKey tells whether the key is there.
    return value ? *value : IWBErrorInvalidKey;
}

std::int32_t IWBP_HashTableGetValueOfText(IWBHandle table, const char* text)
{
    IWBHashTableRecord* record = nullptr;
    if (int status = IWBP_GetRecord(table, IWBTypeHashTable, &record))
        return status;
    // No string object is needed: 0 fits no stored key, which leaves the match to hash and text.
    std::int32_t* value = valueOf(record, 0, text, hashOfText(record, text));
    return value ? *value : IWBErrorInvalidKey;
}

IWBHandle IWBP_HashtableGetKeys(IWBHandle table)
{
    IWBHashTableRecord* record = nullptr;
    if (int status = IWBP_GetRecord(table, IWBTypeHashTable, &record))
        return status;
    IWBHandle keys = IWB_ArrayCreate();
    if (keys < 0)
        return keys;
    if (int status = appendKeys(record, keys))
        return status;
    return keys;
}

int IWBP_HashtableRemove(IWBHandle table, IWBHandle key)
{
    int status = 0;
    const auto [record, text, hash] = keyInTable(table, key, status);
    if (!record)
        return status;
    if (!record->growing)
        return removeFromChain(record, text, hash) ? 0 : IWBErrorInvalidKey;
    IWBIdentifierSlot* slot = IWBP_SlotsFind(record, key, text, hash);
    if (!slot)
        return IWBErrorInvalidKey;
    IWBP_SlotsRemove(record, slot);
    return 0;
}

void IWBP_HashTableFree(IWBHashTableRecord& record)
{
    if (record.growing) {
        IWBP_SlotsFree(&record);
        return;
    }
    for (std::uint32_t bucket = 0; bucket < record.bucketCount; ++bucket) {
        for (IWBHashEntry* entry = record.buckets[bucket]; entry;) {
            // Read before the entry is freed, as its link goes with it.
            IWBHashEntry* next = entry->next;
            IWBP_FreeMemory(entry);
            entry = next;
        }
    }
    IWBP_FreeMemory(record.buckets);
    record.buckets = nullptr;
    record.bucketCount = 0;
}
