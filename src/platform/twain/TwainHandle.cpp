#include "platform/twain/TwainHandle.h"

#include <cstdlib>
#include <cstring>

namespace platform::twain {

namespace {
// The block's size sits in front of its bytes, which keep the allocator's alignment.
constexpr std::size_t headerSize = alignof(std::max_align_t);
}  // namespace

TW_HANDLE allocateHandle(std::size_t size)
{
    auto* block = static_cast<unsigned char*>(std::calloc(1, headerSize + size));
    if (!block)
        return nullptr;
    std::memcpy(block, &size, sizeof size);
    return block;
}

void disposeHandle(TW_HANDLE handle)
{
    std::free(handle);
}

std::size_t handleSize(TW_HANDLE handle)
{
    std::size_t size = 0;
    if (handle)
        std::memcpy(&size, handle, sizeof size);
    return size;
}

void* lockHandle(TW_HANDLE handle)
{
    return handle ? static_cast<unsigned char*>(handle) + headerSize : nullptr;
}

}  // namespace platform::twain
