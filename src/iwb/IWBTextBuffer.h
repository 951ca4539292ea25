#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

// A growing byte buffer for document text. Writers ask for room, write into it through a
// pointer and commit what they wrote: one capacity check per piece, no zero fill.
// Growing throws std::bad_alloc. A large buffer hands its storage on to the next large one
// its thread reserves, so a document text of megabytes is not faulted in afresh each save.
class IWBTextBuffer {
public:
    IWBTextBuffer() = default;
    IWBTextBuffer(const IWBTextBuffer&) = delete;
    IWBTextBuffer& operator=(const IWBTextBuffer&) = delete;
    ~IWBTextBuffer();

    void reserve(std::size_t capacity);

    // At least `count` writable bytes at the end; valid until the next growth.
    char* room(std::size_t count)
    {
        if (mCapacity - mSize < count)
            grow(count);
        return mData.get() + mSize;
    }
    // Ends the text at `end`, a pointer into the last room given.
    void commit(char* end) { mSize = std::size_t(end - mData.get()); }

    void append(std::string_view bytes)
    {
        copy(room(bytes.size()), bytes.data(), bytes.size());
        mSize += bytes.size();
    }
    void append(char byte)
    {
        *room(1) = byte;
        ++mSize;
    }
    void append(std::size_t count, char byte)
    {
        std::memset(room(count), byte, count);
        mSize += count;
    }

    std::size_t size() const { return mSize; }
    void truncate(std::size_t size) { mSize = size < mSize ? size : mSize; }
    std::string_view view() const { return {mData.get(), mSize}; }

    // Copies `count` bytes to `out`; short copies, the most frequent, without a call.
    static char* copy(char* out, const char* from, std::size_t count)
    {
        if (count >= 8 && count <= 16) {
            std::memcpy(out, from, 8);
            std::memcpy(out + count - 8, from + count - 8, 8);
        } else if (count >= 4 && count < 8) {
            std::memcpy(out, from, 4);
            std::memcpy(out + count - 4, from + count - 4, 4);
        } else if (count < 4) {
            for (std::size_t index = 0; index < count; ++index)
                out[index] = from[index];
        } else {
            std::memcpy(out, from, count);
        }
        return out + count;
    }

private:
    void grow(std::size_t count);
    void reallocate(std::size_t capacity);

    std::unique_ptr<char[]> mData;
    std::size_t mSize = 0;
    std::size_t mCapacity = 0;
};
