/*
 * Wraps the C heap functions and asks for one byte when the size is zero, so null means failure
 * alone.
 */
#include "iwb/IWBMemory.h"

#include <cstdlib>

void* IWBP_AllocateMemory(std::size_t size)
{
    return std::calloc(1, size == 0 ? 1 : size);
}

void* IWBP_AllocateBytes(std::size_t size)
{
    return std::malloc(size == 0 ? 1 : size);
}

void* IWBP_ReallocateMemory(void* block, std::size_t size)
{
    return std::realloc(block, size == 0 ? 1 : size);
}

void IWBP_FreeMemory(void* block)
{
    std::free(block);
}
