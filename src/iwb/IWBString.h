#pragma once

#include "iwb/IWBTypes.h"

#include <cstddef>

struct IWBStringRecord;

// UTF-8 strings behind handles. Lengths in characters step by lead bytes, without
// validating the text.

IWBHandle IWBP_StringFromUTF8(const char* text);
IWBHandle IWBP_StringFromUTF8AndByteCount(const char* bytes, std::int32_t byteCount);
// The first `charCount` characters, or the whole text when it is shorter.
IWBHandle IWBP_StringFromUTF8AndCharCount(const char* text, std::int32_t charCount);
// -21 for a bad string or no text; -4 once the string is a hash key.
int IWBP_StringAppendUTF8(IWBHandle string, const char* text);
// Replaces the whole text, key or not.
int IWBP_StringReplace(IWBHandle string, const char* text);
// The text, owned by the string; null for a bad handle.
const char* IWBP_StringGetUTF8(IWBHandle string);
int IWBP_StringGetUTF8ByteLength(IWBHandle string);
int IWBP_StringGetUTF8CharLength(IWBHandle string);
// Byte length of a raw text, and the byte offset at which its character n starts.
std::size_t IWBP_StringGetByteLength(const char* text);
std::size_t IWBP_StringGetByteIndex(const char* text, std::int32_t charCount);
// Marks the string as a hash key (its text is fixed from then on).
void IWBP_StringMarkAsKey(IWBHandle string);
// Releases a text that lies on the heap (session end); pooled texts go with the pool's chunks.
void IWBP_StringFree(IWBStringRecord& record);

inline IWBHandle IWB_StringFromUTF8(const char* text) { return IWBP_StringFromUTF8(text); }
inline IWBHandle IWB_StringFromUTF8AndByteCount(const char* bytes, std::int32_t byteCount)
{
    return IWBP_StringFromUTF8AndByteCount(bytes, byteCount);
}
inline IWBHandle IWB_StringFromUTF8AndCharCount(const char* text, std::int32_t charCount)
{
    return IWBP_StringFromUTF8AndCharCount(text, charCount);
}
inline int IWB_StringAppendUTF8(IWBHandle string, const char* text) { return IWBP_StringAppendUTF8(string, text); }
inline const char* IWB_StringGetUTF8(IWBHandle string) { return IWBP_StringGetUTF8(string); }
inline int IWB_StringGetUTF8ByteLength(IWBHandle string) { return IWBP_StringGetUTF8ByteLength(string); }
inline int IWB_StringGetUTF8CharLength(IWBHandle string) { return IWBP_StringGetUTF8CharLength(string); }
