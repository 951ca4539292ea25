#include "iwb/IWBTextBuffer.h"

#include <algorithm>
#include <utility>

namespace {

// Storage that large buffers hand on; kept up to a bound so one huge text is not held.
constexpr std::size_t kLeastHandedOn = 64 * 1024;
constexpr std::size_t kMostHandedOn = 32 * 1024 * 1024;

struct SpareStorage {
    std::unique_ptr<char[]> data;
    std::size_t capacity = 0;
};
thread_local SpareStorage tSpare;

}  // namespace

IWBTextBuffer::~IWBTextBuffer()
{
    if (mCapacity >= kLeastHandedOn && mCapacity <= kMostHandedOn && mCapacity > tSpare.capacity) {
        tSpare.data = std::move(mData);
        tSpare.capacity = mCapacity;
    }
}

void IWBTextBuffer::reserve(std::size_t capacity)
{
    if (capacity <= mCapacity)
        return;
    if (mSize == 0 && capacity >= kLeastHandedOn && tSpare.capacity >= capacity) {
        mData = std::move(tSpare.data);
        mCapacity = std::exchange(tSpare.capacity, 0);
        return;
    }
    reallocate(capacity);
}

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
