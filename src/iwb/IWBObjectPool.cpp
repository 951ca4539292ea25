/*
 * Serves small blocks from 64 KiB chunks and passes larger or zero sizes to the heap. A request
 * looks first in the free list of its size class and then carves from the newest chunk. Freed
 * small blocks go onto their list and stay there until IWBP_PoolRelease drops all chunks. The
 * state is one global without a lock, so calls must not overlap.
 */
#include "iwb/IWBObjectPool.h"

#include "iwb/IWBMemory.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// Under AddressSanitizer, chunk memory not handed out is marked, so that a stray access to it is
// reported.
#define IWB_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define IWB_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define IWB_POISON(block, size) ((void)(block), (void)(size))
#define IWB_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kClassCount = kIWBLargestPooled / kGrain;
constexpr std::size_t kChunkBytes = 64 * 1024;

// The link lies in the freed block's own first bytes, so the lists need no memory.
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
    // Sizes 1 to 16 give class 0, 17 gives 1 and 256 gives 15. Zero would wrap, so callers check
    // IWBP_PoolIsChunked first.
    return (size + kGrain - 1) / kGrain - 1;
}

// Makes room for at least one block of `bytes` at the cursor.
bool ensureRoom(std::size_t bytes)
{
    // Both pointers are null at first, so the first call makes a chunk. Any rest of the old chunk
    // too small for this block is left unused.
    if (std::size_t(gPool.end - gPool.cursor) < bytes) {
        void* chunk = IWBP_AllocateMemory(kChunkBytes);
        if (!chunk)
            return false;
        try {
            // The chunk is listed before it is used, since release frees only listed ones.
            gPool.chunks.push_back(chunk);
        } catch (const std::bad_alloc&) {
            IWBP_FreeMemory(chunk);
            return false;
        }
        gPool.cursor = static_cast<char*>(chunk);
        gPool.end = gPool.cursor + kChunkBytes;
        IWB_POISON(chunk, kChunkBytes);
    }
    return true;
}

void* carve(std::size_t bytes)
{
    if (!ensureRoom(bytes))
        return nullptr;
    void* block = gPool.cursor;
    gPool.cursor += bytes;
    IWB_UNPOISON(block, bytes);
    return block;  // chunks start zero-filled
}

}  // namespace

void* IWBP_PoolAllocate(std::size_t size)
{
    if (!IWBP_PoolIsChunked(size))
        return IWBP_AllocateMemory(size);
    std::size_t sizeClass = classOf(size);
    std::size_t bytes = (sizeClass + 1) * kGrain;
    if (FreeBlock* block = gPool.freed[sizeClass]) {
        IWB_UNPOISON(block, bytes);
        gPool.freed[sizeClass] = block->next;
        // Clears old contents and the link, which must be read before this.
        std::memset(static_cast<void*>(block), 0, bytes);
        return block;
    }
    return carve(bytes);
}

bool IWBP_PoolAllocateBlocks(std::size_t size, int count, void** blocks)
{
    const bool pooled = IWBP_PoolIsChunked(size);
    const std::size_t bytes = pooled ? (classOf(size) + 1) * kGrain : 0;
    int given = 0;
    while (given < count) {
        // Freed blocks are used up before new ones are carved.
        if (!pooled || gPool.freed[classOf(size)]) {
            // Heap blocks and freed ones, one at a time.
            if (!(blocks[given] = IWBP_PoolAllocate(size)))
                break;
            ++given;
            continue;
        }
        // A run carved from the newest chunk.
        if (!ensureRoom(bytes))
            break;
        // For size 40 the blocks are 48 bytes: with 112 bytes left and five wanted, two are carved
        // here and three from a new chunk on the next pass.
        std::size_t run = std::min(std::size_t(gPool.end - gPool.cursor) / bytes, std::size_t(count - given));
        IWB_UNPOISON(gPool.cursor, run * bytes);
        for (std::size_t index = 0; index < run; ++index, gPool.cursor += bytes)
            blocks[given++] = gPool.cursor;
    }
    if (given == count)
        return true;
    // Returns the blocks already given, so a failure leaves the caller nothing to free.
    while (given > 0) {
        --given;
        IWBP_PoolFree(blocks[given], size);
        blocks[given] = nullptr;
    }
    return false;
}

// `size` must be the one allocated with, as it alone decides between heap and free list.
void IWBP_PoolFree(void* block, std::size_t size)
{
    if (!block)
        return;
    if (!IWBP_PoolIsChunked(size)) {
        IWBP_FreeMemory(block);
        return;
    }
    std::size_t sizeClass = classOf(size);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = gPool.freed[sizeClass];
    gPool.freed[sizeClass] = freed;
    // Marked last, because the link is written into the block just before.
    IWB_POISON(block, (sizeClass + 1) * kGrain);
}

void IWBP_PoolRelease()
{
    for (void* chunk : gPool.chunks) {
        IWB_UNPOISON(chunk, kChunkBytes);
        IWBP_FreeMemory(chunk);
    }
    // The free lists and cursor point into the chunks just freed, so they are reset too. Larger
    // heap blocks are not tracked here and need their own IWBP_PoolFree.
    gPool = Pool{};
}
