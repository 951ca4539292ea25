#pragma once

#include <cstddef>

// Heap blocks of the library; every block is zero-filled when allocated.
void* IWBP_AllocateMemory(std::size_t size);
// A block that its caller fills whole: not zero-filled.
void* IWBP_AllocateBytes(std::size_t size);
// Null when the block cannot be resized (the old block then stays valid).
void* IWBP_ReallocateMemory(void* block, std::size_t size);
void IWBP_FreeMemory(void* block);
