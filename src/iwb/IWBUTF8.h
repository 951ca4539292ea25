#pragma once

#include <cstddef>
#include <cstdint>

// Trailing-byte counts by lead byte (0x00-0xBF 0, 0xC0-0xDF 1, ... 0xFC-0xFF 5).
extern const std::uint8_t gTrailingBytesForUTF8[256];

// Byte length of the character starting at `text`, never stepping past the NUL
// that ends the text (a sequence cut short by the end counts up to the NUL).
std::size_t IWBP_UTF8CharacterBytes(const char* text);
