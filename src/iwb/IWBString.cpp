/*
 * Keeps each string as NUL-terminated UTF-8 with its byte length, character count and start of the
 * last character stored beside it, so lengths are read without a scan. New text is copied and
 * handed to adoptText, which frees the old one and counts from zero; an append extends the buffer
 * and counts on from the last character. Buffers come from the pool or from plain memory depending
 * on their size, so `capacity` must stay the exact allocated size.
 */
#include "iwb/IWBString.h"

#include "iwb/IWBMemory.h"
#include "iwb/IWBObjectPool.h"
#include "iwb/IWBUTF8.h"
#include "iwb/IWBValueRecords.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Texts of a pooled size lie in the object pool, which frees them with the session.
char* allocateText(std::size_t capacity)
{
    return static_cast<char*>(IWBP_PoolIsChunked(capacity) ? IWBP_PoolAllocate(capacity) : IWBP_AllocateBytes(capacity));
}

void freeText(char* text, std::int32_t capacity)
{
    IWBP_PoolFree(text, std::size_t(capacity));
}

char* copyBytes(const char* bytes, std::size_t count)
{
    auto* text = allocateText(count + 1);
    if (!text)
        return nullptr;
    if (count)
        std::memcpy(text, bytes, count);
    text[count] = '\0';
    return text;
}

// Counts the characters from byte `offset` on, as IWBP_UTF8CharacterBytes steps.
void countCharacters(IWBStringRecord* record, std::int32_t offset)
{
    // Adds to the values already in the record, so the caller sets charLength, lastCharStart and
    // byteLength first.
    const char* text = record->text;
    const char* cursor = text + offset;
    std::int32_t characters = record->charLength;
    std::int32_t lastStart = record->lastCharStart;
    // Runs of eight ASCII bytes, none of them NUL before byteLength, eight characters at a time.
    for (std::uint64_t word; text + record->byteLength - cursor >= 8; cursor += 8) {
        std::memcpy(&word, cursor, sizeof word);
        // A set top bit means a byte outside ASCII; the loop below then takes over from this word
        // to the end. "abcdefghij" passes one word (8 characters, last start 7), then i and j
        // bring these to 10 and 9.
        if (word & 0x8080808080808080u)
            break;
        characters += 8;
        lastStart = std::int32_t(cursor - text) + 7;
    }
    while (*cursor) {
        lastStart = std::int32_t(cursor - text);
        ++characters;
        cursor += static_cast<unsigned char>(*cursor) < 0x80 ? 1 : IWBP_UTF8CharacterBytes(cursor);
    }
    record->charLength = characters;
    record->lastCharStart = lastStart;
}

// Takes `text` (allocated for `capacity` bytes) as the record's new text.
void adoptText(IWBStringRecord* record, char* text, std::int32_t capacity)
{
    // Frees the old text, so `text` must not be that same buffer.
    freeText(record->text, record->capacity);
    record->text = text;
    record->capacity = capacity;
    // An inner NUL ends the text: the 5 bytes a, b, NUL, c, d give length 2 and capacity 6.
    record->byteLength = std::int32_t(std::strlen(text));
    record->charLength = 0;
    // A value equal to byteLength means there is no last character, which stays so for an empty
    // text; IWBP_StringAppendUTF8 tests for it.
    record->lastCharStart = record->byteLength;
    countCharacters(record, 0);
}

}  // namespace

IWBHandle IWBP_StringFromUTF8AndByteCount(const char* bytes, std::int32_t byteCount)
{
    if (byteCount < 0 || (!bytes && byteCount > 0))
        return IWBErrorInvalidArguments;
    // One more byte for the NUL would overflow the 32-bit capacity.
    if (byteCount == INT32_MAX)
        return IWBErrorMemoryAllocation;
    char* text = copyBytes(bytes, std::size_t(byteCount));
    if (!text)
        return IWBErrorMemoryAllocation;
    IWBStringRecord* record = nullptr;
    IWBHandle handle = IWBP_CreateRecord<IWBStringRecord>(IWBTypeString, &record);
    if (handle < 0) {
        freeText(text, byteCount + 1);
        return handle;
    }
    adoptText(record, text, byteCount + 1);
    return handle;
}

IWBHandle IWBP_StringFromUTF8(const char* text)
{
    if (!text)
        return IWBErrorInvalidArguments;
    return IWBP_StringFromUTF8AndByteCount(text, std::int32_t(std::strlen(text)));
}

IWBHandle IWBP_StringFromUTF8AndCharCount(const char* text, std::int32_t charCount)
{
    if (!text)
        return IWBErrorInvalidArguments;
    // A count beyond the text takes it whole; a zero or negative count gives an empty string.
    return IWBP_StringFromUTF8AndByteCount(text, std::int32_t(IWBP_StringGetByteIndex(text, charCount)));
}

int IWBP_StringAppendUTF8(IWBHandle string, const char* text)
{
    auto* record = IWBP_RecordIf<IWBStringRecord>(string, IWBTypeString);
    if (!record || !text)
        return IWBErrorInvalidArguments;
    if (record->isKey)
        return IWBErrorInvalidOperation;
    std::size_t addedLength = std::strlen(text);
    std::size_t needed = std::size_t(record->byteLength) + addedLength + 1;
    if (needed > std::size_t(INT32_MAX))
        return IWBErrorMemoryAllocation;
    if (needed > std::size_t(record->capacity)) {
        // Doubling keeps a text built from many small pieces linear.
        std::size_t capacity = std::max(needed, std::min(std::size_t(record->capacity) * 2, std::size_t(INT32_MAX)));
        // With 10 bytes in a capacity of 11, adding 3 needs 14, and doubling gives 22. The block
        // is reallocated only if both sizes lie outside the pool.
        auto* grown = IWBP_PoolIsChunked(std::size_t(record->capacity)) || IWBP_PoolIsChunked(capacity)
                          ? allocateText(capacity)
                          : static_cast<char*>(IWBP_ReallocateMemory(record->text, capacity));
        if (!grown)
            return IWBErrorMemoryAllocation;
        // A pooled text is copied with its NUL and its block returned; reallocation has already
        // done both.
        if (grown != record->text && IWBP_PoolIsChunked(std::size_t(record->capacity))) {
            std::memcpy(grown, record->text, std::size_t(record->byteLength) + 1);
            freeText(record->text, record->capacity);
        }
        record->text = grown;
        record->capacity = std::int32_t(capacity);
    }
    std::memcpy(record->text + record->byteLength, text, addedLength + 1);
    // The former last character may be completed by the appended bytes: count again from its start.
    if (record->lastCharStart < record->byteLength)
        --record->charLength;
    // Appending "cd" to "ab" lowers the count from 2 to 1 and recounts b, c and d from offset 1,
    // giving 4.
    std::int32_t recount = record->lastCharStart;
    // Must precede the count, which uses byteLength to bound its eight-byte reads.
    record->byteLength += std::int32_t(addedLength);
    countCharacters(record, recount);
    return 0;
}

int IWBP_StringReplace(IWBHandle string, const char* text)
{
    IWBStringRecord* record = nullptr;
    if (int status = IWBP_GetRecord(string, IWBTypeString, &record))
        return status;
    if (!text)
        return IWBErrorInvalidArguments;
    std::size_t length = std::strlen(text);
    if (length >= std::size_t(INT32_MAX))
        return IWBErrorMemoryAllocation;
    // Copied before the old text is freed, so `text` may be the string's own text.
    char* copy = copyBytes(text, length);
    if (!copy)
        return IWBErrorMemoryAllocation;
    adoptText(record, copy, std::int32_t(length + 1));
    return 0;
}

const char* IWBP_StringGetUTF8(IWBHandle string)
{
    auto* record = IWBP_RecordIf<IWBStringRecord>(string, IWBTypeString);
    // Points into the record's buffer, so a replacement or an append that grows the text can make
    // it stale.
    return record ? record->text : nullptr;
}

int IWBP_StringGetUTF8ByteLength(IWBHandle string)
{
    IWBStringRecord* record = nullptr;
    if (int status = IWBP_GetRecord(string, IWBTypeString, &record))
        return status;
    return record->byteLength;
}

int IWBP_StringGetUTF8CharLength(IWBHandle string)
{
    IWBStringRecord* record = nullptr;
    if (int status = IWBP_GetRecord(string, IWBTypeString, &record))
        return status;
    return record->charLength;
}

std::size_t IWBP_StringGetByteLength(const char* text)
{
    return std::strlen(text);
}

std::size_t IWBP_StringGetByteIndex(const char* text, std::int32_t charCount)
{
    const char* cursor = text;
    for (std::int32_t step = 0; step < charCount && *cursor; ++step)
        cursor += IWBP_UTF8CharacterBytes(cursor);
    return std::size_t(cursor - text);
}

void IWBP_StringMarkAsKey(IWBHandle string)
{
    if (auto* record = IWBP_RecordIf<IWBStringRecord>(string, IWBTypeString))
        record->isKey = 1;
}

void IWBP_StringFree(IWBStringRecord& record)
{
    // A pooled text is left for the pool to free with the session, unlike in freeText, which hands
    // it back at once.
    if (!IWBP_PoolIsChunked(std::size_t(record.capacity)))
        IWBP_FreeMemory(record.text);
    record.text = nullptr;
    record.byteLength = record.charLength = record.lastCharStart = record.capacity = 0;
}
