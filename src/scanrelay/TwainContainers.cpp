/*
 * Converts between plain values and the containers that TWAIN capabilities carry behind a handle.
 * The Setup functions allocate a container, store its handle and shape in the capability and fill
 * it in. The Get functions check the shape, lock the handle and copy fields out, leaving the
 * container in place. The Dump functions do the same through their Get counterpart and then free
 * it, each under its own condition. List items are raw bytes whose length follows from
 * GetItemSize.
 */
#include "scanrelay/TwainContainers.h"

#include "platform/twain/TwainHandle.h"

#include <cstring>

using namespace platform::twain;

namespace {

constexpr std::size_t oneValueSize = 8;
constexpr std::size_t rangeSize = 24;
// The two header sizes are added to the item bytes: three 16-bit items in an enumeration take 3 *
// 2 + 20 = 26 bytes.
constexpr std::size_t enumerationHeaderSize = 20;
constexpr std::size_t arrayHeaderSize = 12;

// Replaces the capability's shape and handle without freeing a container already there, so the
// caller must have released the old one. A null result becomes -1 in the Setup functions.
template <typename Container>
Container* allocate(TW_CAPABILITY* capability, TW_UINT16 conType, std::size_t size)
{
    capability->ConType = conType;
    capability->hContainer = allocateHandle(size);
    return static_cast<Container*>(lockHandle(capability->hContainer));
}

// The shape is compared before the cast, because the handle itself doesn't tell which structure
// lies behind it.
template <typename Container>
Container* container(TW_CAPABILITY* capability, TW_UINT16 conType)
{
    return capability->ConType == conType ? static_cast<Container*>(lockHandle(capability->hContainer)) : nullptr;
}

template <typename Value, typename Field>
void fill(Value* out, Field value)
{
    if (out)
        *out = static_cast<Value>(value);
}

// Copies the item list into the caller's buffer when one is given.
TW_INT16 copyItems(TW_UINT16 itemType, TW_UINT32 count, const TW_UINT8* items, TW_UINT16* outType,
                   TW_UINT16* outCount, void* buffer, TW_UINT32 bufferSize)
{
    // Leaving out the buffer counts as success, so a caller can ask for the type and count first
    // and come back for the items.
    if (!buffer)
        return 0;
    // Items without their type and count could not be interpreted, so a buffer requires both.
    if (!outType || !outCount)
        return -1;
    // Widened before multiplying. Five TWTY_STR32 items need 5 * 32 = 160 bytes, so a 128-byte
    // buffer is refused and nothing is copied.
    const std::size_t bytes = std::size_t(count) * GetItemSize(itemType);
    if (bytes > bufferSize)
        return -1;
    std::memcpy(buffer, items, bytes);
    return 0;
}

void release(TW_CAPABILITY* capability)
{
    disposeHandle(capability->hContainer);
    // Clearing the handle keeps a freed container from being reached through the capability.
    capability->hContainer = nullptr;
}

}  // namespace

TW_UINT32 GetItemSize(TW_UINT16 itemType)
{
    switch (itemType) {
    case TWTY_INT8:
    case TWTY_UINT8:
        return 1;
    case TWTY_INT16:
    case TWTY_UINT16:
    case TWTY_BOOL:
        return 2;
    case TWTY_INT32:
    case TWTY_UINT32:
    case TWTY_FIX32:
        return 4;
    case TWTY_STR32:
        return 32;
    case TWTY_STR64:
        return 64;
    case TWTY_STR128:
        return 128;
    case TWTY_STR255:
        return 256;
    // For an unknown type the item bytes come to 0, so only a header is allocated and no items are
    // copied.
    default:
        return 0;
    }
}

TW_INT16 SetupOneValue(TW_CAPABILITY* capability, TW_UINT16 itemType, TW_UINT32 item)
{
    auto* value = allocate<TW_ONEVALUE>(capability, TWON_ONEVALUE, oneValueSize);
    if (!value)
        return -1;
    *value = {itemType, item};
    return 0;
}

TW_INT16 SetupRange(TW_CAPABILITY* capability, TW_UINT16 itemType, TW_UINT32 minimum, TW_UINT32 maximum,
                    TW_UINT32 step, TW_UINT32 defaultValue, TW_UINT32 current)
{
    auto* range = allocate<TW_RANGE>(capability, TWON_RANGE, rangeSize);
    if (!range)
        return -1;
    *range = {itemType, minimum, maximum, step, defaultValue, current};
    return 0;
}

// The indexes count from zero into items and are stored as given, without a check against count.
TW_INT16 SetupEnumeration(TW_CAPABILITY* capability, TW_UINT16 itemType, TW_UINT16 count, TW_UINT16 currentIndex,
                          TW_UINT16 defaultIndex, const void* items)
{
    const std::size_t bytes = std::size_t(count) * GetItemSize(itemType);
    auto* list = allocate<TW_ENUMERATION>(capability, TWON_ENUMERATION, bytes + enumerationHeaderSize);
    if (!list)
        return -1;
    list->ItemType = itemType;
    list->NumItems = count;
    list->CurrentIndex = currentIndex;
    list->DefaultIndex = defaultIndex;
    // With no bytes to copy, items is not touched and may be null.
    if (bytes)
        std::memcpy(list->ItemList, items, bytes);
    return 0;
}

TW_INT16 SetupArray(TW_CAPABILITY* capability, TW_UINT16 itemType, TW_UINT16 count, const void* items)
{
    const std::size_t bytes = std::size_t(count) * GetItemSize(itemType);
    auto* array = allocate<TW_ARRAY>(capability, TWON_ARRAY, bytes + arrayHeaderSize);
    if (!array)
        return -1;
    array->ItemType = itemType;
    array->NumItems = count;
    if (bytes)
        std::memcpy(array->ItemList, items, bytes);
    return 0;
}

// The item comes back as the stored 32 bits; itemType tells the caller how to read them.
TW_INT16 GetOneValue(TW_CAPABILITY* capability, TW_UINT16* itemType, TW_UINT32* item)
{
    const auto* value = container<TW_ONEVALUE>(capability, TWON_ONEVALUE);
    if (!value)
        return -1;
    fill(itemType, value->ItemType);
    fill(item, value->Item);
    return 0;
}

TW_INT16 GetRange(TW_CAPABILITY* capability, TW_UINT16* itemType, TW_UINT32* minimum, TW_UINT32* maximum,
                  TW_UINT32* step, TW_UINT32* defaultValue, TW_UINT32* current)
{
    const auto* range = container<TW_RANGE>(capability, TWON_RANGE);
    if (!range)
        return -1;
    fill(itemType, range->ItemType);
    fill(minimum, range->MinValue);
    fill(maximum, range->MaxValue);
    fill(step, range->StepSize);
    fill(defaultValue, range->DefaultValue);
    fill(current, range->CurrentValue);
    return 0;
}

// Type, count and indexes are filled in before the items are tried. A call that fails because the
// buffer is too small has therefore already told the caller how many items there are.
TW_INT16 GetEnumeration(TW_CAPABILITY* capability, TW_UINT16* itemType, TW_UINT16* count, TW_UINT16* currentIndex,
                        TW_UINT16* defaultIndex, void* buffer, TW_UINT32 bufferSize)
{
    const auto* list = container<TW_ENUMERATION>(capability, TWON_ENUMERATION);
    if (!list)
        return -1;
    fill(itemType, list->ItemType);
    fill(count, list->NumItems);
    fill(currentIndex, list->CurrentIndex);
    fill(defaultIndex, list->DefaultIndex);
    return copyItems(list->ItemType, list->NumItems, list->ItemList, itemType, count, buffer, bufferSize);
}

TW_INT16 GetArray(TW_CAPABILITY* capability, TW_UINT16* itemType, TW_UINT16* count, void* buffer,
                  TW_UINT32 bufferSize)
{
    const auto* array = container<TW_ARRAY>(capability, TWON_ARRAY);
    if (!array)
        return -1;
    fill(itemType, array->ItemType);
    fill(count, array->NumItems);
    return copyItems(array->ItemType, array->NumItems, array->ItemList, itemType, count, buffer, bufferSize);
}

TW_INT16 DumpOneValue(TW_CAPABILITY* capability, TW_UINT16* itemType, TW_UINT32* item)
{
    const TW_INT16 status = GetOneValue(capability, itemType, item);
    // A container of another shape is kept, so the caller can still try the function that fits it.
    if (capability->ConType == TWON_ONEVALUE)
        release(capability);
    return status;
}

TW_INT16 DumpRange(TW_CAPABILITY* capability, TW_UINT16* itemType, TW_UINT32* minimum, TW_UINT32* maximum,
                   TW_UINT32* step, TW_UINT32* defaultValue, TW_UINT32* current)
{
    const TW_INT16 status = GetRange(capability, itemType, minimum, maximum, step, defaultValue, current);
    if (capability->ConType == TWON_RANGE)
        release(capability);
    return status;
}

TW_INT16 DumpEnumeration(TW_CAPABILITY* capability, TW_UINT16* itemType, TW_UINT16* count, TW_UINT16* currentIndex,
                         TW_UINT16* defaultIndex, void* buffer, TW_UINT32 bufferSize)
{
    const TW_INT16 status =
        GetEnumeration(capability, itemType, count, currentIndex, defaultIndex, buffer, bufferSize);
    // Freed only on success: after a buffer that was too small, the call can be repeated with a
    // larger one. A call without a buffer succeeds and frees the container, so use GetEnumeration
    // to ask for the count alone.
    if (status == 0)
        release(capability);
    return status;
}

// The container is freed whatever the status, so a failed call cannot be repeated on the same
// capability.
TW_INT16 DumpArray(TW_CAPABILITY* capability, TW_UINT16* itemType, TW_UINT16* count, void* buffer,
                   TW_UINT32 bufferSize)
{
    const TW_INT16 status = GetArray(capability, itemType, count, buffer, bufferSize);
    release(capability);
    return status;
}
