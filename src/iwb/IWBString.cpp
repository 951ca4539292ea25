#include "iwb/IWBString.h"

#include "iwb/IWBMemory.h"
#include "iwb/IWBUTF8.h"
#include "iwb/IWBValueRecords.h"

#include <cstring>

namespace {

char* copyBytes(const char* bytes, std::size_t count)
{
    auto* text = static_cast<char*>(IWBP_AllocateMemory(count + 1));
    if (text && count)
        std::memcpy(text, bytes, count);
    return text;
}

}  // namespace

IWBHandle IWBP_StringFromUTF8AndByteCount(const char* bytes, std::int32_t byteCount)
{
    if (byteCount < 0 || (!bytes && byteCount > 0))
        return IWBErrorInvalidArguments;
    char* text = copyBytes(bytes, std::size_t(byteCount));
    if (!text)
        return IWBErrorMemoryAllocation;
    IWBStringRecord* record = nullptr;
    IWBHandle handle = IWBP_CreateRecord<IWBStringRecord>(IWBTypeString, &record);
    if (handle < 0) {
        IWBP_FreeMemory(text);
        return handle;
    }
    record->text = text;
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
    return IWBP_StringFromUTF8AndByteCount(text, std::int32_t(IWBP_StringGetByteIndex(text, charCount)));
}

int IWBP_StringAppendUTF8(IWBHandle string, const char* text)
{
    auto* record = IWBP_RecordIf<IWBStringRecord>(string, IWBTypeString);
    if (!record || !text)
        return IWBErrorInvalidArguments;
    if (record->isKey)
        return IWBErrorInvalidOperation;
    std::size_t oldLength = std::strlen(record->text);
    std::size_t addedLength = std::strlen(text);
    auto* grown = static_cast<char*>(IWBP_ReallocateMemory(record->text, oldLength + addedLength + 1));
    if (!grown)
        return IWBErrorMemoryAllocation;
    std::memcpy(grown + oldLength, text, addedLength + 1);
    record->text = grown;
    return 0;
}

int IWBP_StringReplace(IWBHandle string, const char* text)
{
    IWBStringRecord* record = nullptr;
    if (int status = IWBP_GetRecord(string, IWBTypeString, &record))
        return status;
    if (!text)
        return IWBErrorInvalidArguments;
    char* copy = copyBytes(text, std::strlen(text));
    if (!copy)
        return IWBErrorMemoryAllocation;
    IWBP_FreeMemory(record->text);
    record->text = copy;
    return 0;
}

const char* IWBP_StringGetUTF8(IWBHandle string)
{
    auto* record = IWBP_RecordIf<IWBStringRecord>(string, IWBTypeString);
    return record ? record->text : nullptr;
}

int IWBP_StringGetUTF8ByteLength(IWBHandle string)
{
    IWBStringRecord* record = nullptr;
    if (int status = IWBP_GetRecord(string, IWBTypeString, &record))
        return status;
    return int(std::strlen(record->text));
}

int IWBP_StringGetUTF8CharLength(IWBHandle string)
{
    IWBStringRecord* record = nullptr;
    if (int status = IWBP_GetRecord(string, IWBTypeString, &record))
        return status;
    int length = 0;
    for (const char* cursor = record->text; *cursor; cursor += IWBP_UTF8CharacterBytes(cursor))
        ++length;
    return length;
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

void IWBP_StringFree(IWBHandle string)
{
    if (auto* record = IWBP_RecordIf<IWBStringRecord>(string, IWBTypeString)) {
        IWBP_FreeMemory(record->text);
        record->text = nullptr;
    }
}
