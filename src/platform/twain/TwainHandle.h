#pragma once
// The movable memory handles in which capability containers travel.
#include "platform/twain/TwainTypes.h"

#include <cstddef>

namespace platform::twain {

// A zero-filled block of size bytes; null when no memory can be had.
TW_HANDLE allocateHandle(std::size_t size);
void disposeHandle(TW_HANDLE handle);
std::size_t handleSize(TW_HANDLE handle);
// The block's bytes.
void* lockHandle(TW_HANDLE handle);

}  // namespace platform::twain
