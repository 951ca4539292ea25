/*
 * Declares functions that pack values into a TWAIN capability's container and take them out again.
 * Setup leaves a new container in the capability, which then has to be freed; Get reads it as
 * often as needed, and Dump reads it and may free it.
 */
#pragma once
// Building, reading and releasing the four shapes of capability container.
// Every member but GetItemSize answers 0 on success and -1 on failure; null out arguments are
// left alone.
#include "platform/twain/TwainTypes.h"

using platform::twain::TW_CAPABILITY;
using platform::twain::TW_UINT16;
using platform::twain::TW_UINT32;
using TW_INT16 = platform::twain::TW_INT16;

TW_INT16 SetupOneValue(TW_CAPABILITY* capability, TW_UINT16 itemType, TW_UINT32 item);
TW_INT16 SetupRange(TW_CAPABILITY* capability, TW_UINT16 itemType, TW_UINT32 minimum, TW_UINT32 maximum,
                    TW_UINT32 step, TW_UINT32 defaultValue, TW_UINT32 current);
// items must hold count values of itemType, laid out one after another.
TW_INT16 SetupEnumeration(TW_CAPABILITY* capability, TW_UINT16 itemType, TW_UINT16 count, TW_UINT16 currentIndex,
                          TW_UINT16 defaultIndex, const void* items);
TW_INT16 SetupArray(TW_CAPABILITY* capability, TW_UINT16 itemType, TW_UINT16 count, const void* items);

TW_INT16 GetOneValue(TW_CAPABILITY* capability, TW_UINT16* itemType, TW_UINT32* item);
TW_INT16 GetRange(TW_CAPABILITY* capability, TW_UINT16* itemType, TW_UINT32* minimum, TW_UINT32* maximum,
                  TW_UINT32* step, TW_UINT32* defaultValue, TW_UINT32* current);
// bufferSize is in bytes, not items; a null buffer fetches only the descriptive fields.
TW_INT16 GetEnumeration(TW_CAPABILITY* capability, TW_UINT16* itemType, TW_UINT16* count, TW_UINT16* currentIndex,
                        TW_UINT16* defaultIndex, void* buffer, TW_UINT32 bufferSize);
TW_INT16 GetArray(TW_CAPABILITY* capability, TW_UINT16* itemType, TW_UINT16* count, void* buffer,
                  TW_UINT32 bufferSize);
// Size in bytes of one item, or 0 for a type it doesn't know.
TW_UINT32 GetItemSize(TW_UINT16 itemType);

TW_INT16 DumpOneValue(TW_CAPABILITY* capability, TW_UINT16* itemType, TW_UINT32* item);
TW_INT16 DumpRange(TW_CAPABILITY* capability, TW_UINT16* itemType, TW_UINT32* minimum, TW_UINT32* maximum,
                   TW_UINT32* step, TW_UINT32* defaultValue, TW_UINT32* current);
// Keeps the container when it fails, unlike DumpArray, which frees it either way.
TW_INT16 DumpEnumeration(TW_CAPABILITY* capability, TW_UINT16* itemType, TW_UINT16* count, TW_UINT16* currentIndex,
                         TW_UINT16* defaultIndex, void* buffer, TW_UINT32 bufferSize);
TW_INT16 DumpArray(TW_CAPABILITY* capability, TW_UINT16* itemType, TW_UINT16* count, void* buffer,
                   TW_UINT32 bufferSize);
