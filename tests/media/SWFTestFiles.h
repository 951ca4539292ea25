#pragma once

// Small Flash files for the tests: a header, the stage rectangle, frame rate and count.

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace swftest {

// The stage rectangle: Nbits, then Xmin, Xmax, Ymin, Ymax of that many bits, padded.
inline std::string rect(int nbits, std::uint32_t xmax, std::uint32_t ymax)
{
    std::vector<bool> bits;
    for (int i = 4; i >= 0; --i)
        bits.push_back((nbits >> i) & 1);
    for (std::uint32_t field : {0u, xmax, 0u, ymax})
        for (int i = nbits - 1; i >= 0; --i)
            bits.push_back((field >> i) & 1);
    std::string bytes((bits.size() + 7) / 8, '\0');
    for (std::size_t i = 0; i < bits.size(); ++i)
        if (bits[i])
            bytes[i / 8] = char(bytes[i / 8] | (0x80 >> (i % 8)));
    return bytes;
}

inline std::string littleEndian(std::uint32_t value, int count)
{
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += char((value >> (8 * i)) & 0xff);
    return bytes;
}

// What follows the eight header bytes: the rectangle, the frame rate 24.0 and the frame count.
inline std::string body(int nbits, std::uint32_t xmax, std::uint32_t ymax, std::uint16_t frames, const std::string& tags = "tags")
{
    return rect(nbits, xmax, ymax) + std::string("\x00\x18", 2) + littleEndian(frames, 2) + tags;
}

inline std::string header(const char* signature, std::uint32_t length)
{
    return std::string(signature) + char(10) + littleEndian(length, 4);
}

inline std::string plain(const std::string& rest)
{
    return header("FWS", std::uint32_t(8 + rest.size())) + rest;
}

inline std::string compressed(const std::string& rest)
{
    uLongf size = compressBound(uLong(rest.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rest.data()), uLong(rest.size()));
    packed.resize(size);
    return header("CWS", std::uint32_t(8 + rest.size())) + packed;
}

// Tags of a one-frame movie on a stage of that colour: SetBackgroundColor, ShowFrame, End.
inline std::string backgroundColourTags(unsigned char red, unsigned char green, unsigned char blue)
{
    return std::string("\x43\x02", 2) + char(red) + char(green) + char(blue) + std::string("\x40\x00\x00\x00", 4);
}

}  // namespace swftest
