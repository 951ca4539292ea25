#include "iwb/IWBObjectPool.h"

#include "iwb/IWBMemory.h"

#include <cstring>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define IWB_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define IWB_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define IWB_POISON(block, size) ((void)(block), (void)(size))
#define IWB_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargestPooled = 256;
constexpr std::size_t kClassCount = kLargestPooled / kGrain;
constexpr std::size_t kChunkBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::vector<void*> chunks;
    char* cursor = nullptr;  // the unused rest of the newest chunk
    char* end = nullptr;
    FreeBlock* freed[kClassCount] = {};
};

Pool gPool;

std::size_t classOf(std::size_t size)
{
    return (size + kGrain - 1) / kGrain - 1;
}

void* carve(std::size_t bytes)
{
    if (std::size_t(gPool.end - gPool.cursor) < bytes) {
        void* chunk = IWBP_AllocateMemory(kChunkBytes);
        if (!chunk)
            return nullptr;
        try {
            gPool.chunks.push_back(chunk);
        } catch (const std::bad_alloc&) {
            IWBP_FreeMemory(chunk);
            return nullptr;
        }
        gPool.cursor = static_cast<char*>(chunk);
        gPool.end = gPool.cursor + kChunkBytes;
        IWB_POISON(chunk, kChunkBytes);
    }
    void* block = gPool.cursor;
    gPool.cursor += bytes;
    IWB_UNPOISON(block, bytes);
    return block;  // chunks start zero-filled
}

}  // namespace

void* IWBP_PoolAllocate(std::size_t size)
{
    if (size == 0 || size > kLargestPooled)
        return IWBP_AllocateMemory(size);
    std::size_t sizeClass = classOf(size);
    std::size_t bytes = (sizeClass + 1) * kGrain;
    if (FreeBlock* block = gPool.freed[sizeClass]) {
        IWB_UNPOISON(block, bytes);
        gPool.freed[sizeClass] = block->next;
        std::memset(static_cast<void*>(block), 0, bytes);
        return block;
    }
    return carve(bytes);
}

void IWBP_PoolFree(void* block, std::size_t size)
{
    if (!block)
        return;
    if (size == 0 || size > kLargestPooled) {
        IWBP_FreeMemory(block);
        return;
    }
    std::size_t sizeClass = classOf(size);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = gPool.freed[sizeClass];
    gPool.freed[sizeClass] = freed;
    IWB_POISON(block, (sizeClass + 1) * kGrain);
}

void IWBP_PoolRelease()
{
    for (void* chunk : gPool.chunks) {
        IWB_UNPOISON(chunk, kChunkBytes);
        IWBP_FreeMemory(chunk);
    }
    gPool = Pool{};
}
