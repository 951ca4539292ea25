#include "iwb/IWBTextBuffer.h"

#include <algorithm>
#include <utility>

void IWBTextBuffer::grow(std::size_t count)
{
    // Doubling keeps the moves of a long text few.
    reallocate(std::max(mSize + count, 2 * mCapacity));
}

void IWBTextBuffer::reallocate(std::size_t capacity)
{
    std::unique_ptr<char[]> data(new char[capacity]);
    if (mSize > 0)
        std::memcpy(data.get(), mData.get(), mSize);
    mData = std::move(data);
    mCapacity = capacity;
}
