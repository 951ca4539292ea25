#pragma once

#include <cstddef>

// Blocks for the library's objects. Small ones are carved in turn from large chunks and
// reused by size once freed, so that a session's many small objects cost no allocator call
// each and lie together in memory; larger ones come from the heap. The chunks go at once
// at the session's end.

// A zero-filled block; null when memory ran out.
void* IWBP_PoolAllocate(std::size_t size);
// Fills `blocks` with `count` zero-filled blocks of `size` bytes; false, with none kept,
// when memory ran out.
bool IWBP_PoolAllocateBlocks(std::size_t size, int count, void** blocks);
// Gives back a block that IWBP_PoolAllocate gave for the same size.
void IWBP_PoolFree(void* block, std::size_t size);
// The largest block carved from the chunks.
inline constexpr std::size_t kIWBLargestPooled = 256;

// Whether blocks of the size are carved from the chunks, and so go with them.
inline bool IWBP_PoolIsChunked(std::size_t size)
{
    return size != 0 && size <= kIWBLargestPooled;
}
// Frees every chunk: the small blocks still out become invalid.
void IWBP_PoolRelease();
