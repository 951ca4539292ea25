#pragma once

#include <cstddef>

// Where a copy of bytes goes as they are made.
class IWBByteSink {
public:
    virtual ~IWBByteSink() = default;
    // False once the sink takes nothing more; the bytes are then dropped.
    virtual bool write(const char* bytes, std::size_t size) = 0;
};
