/*
 * Converts between doubles, TWAIN's 16.16 fixed-point numbers and packed container items, and
 * writes length-prefixed strings.
 */
#include "platform/twain/TwainTypes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::twain {

double fix32ToDouble(TW_FIX32 value)
{
    return value.Whole + value.Frac / 65536.0;
}

TW_FIX32 doubleToFix32(double value)
{
    const auto scaled = static_cast<std::int32_t>(std::lround(value * 65536.0));
    // The whole part rounds down: -0.5 becomes Whole -1 and Frac 32768.
    return {static_cast<TW_INT16>(scaled >> 16), static_cast<TW_UINT16>(scaled & 0xffff)};
}

TW_UINT32 fix32ToItem(TW_FIX32 value)
{
    // The cast stops a negative Whole from spilling its sign into the fraction's half.
    return static_cast<TW_UINT16>(value.Whole) | (static_cast<TW_UINT32>(value.Frac) << 16);
}

TW_FIX32 itemToFix32(TW_UINT32 item)
{
    return {static_cast<TW_INT16>(item & 0xffff), static_cast<TW_UINT16>(item >> 16)};
}

void setPascalString(char* field, int capacity, const char* text)
{
    const auto length = std::min<std::size_t>({std::strlen(text), std::size_t(capacity - 1), 255});
    field[0] = static_cast<char>(static_cast<unsigned char>(length));
    std::memcpy(field + 1, text, length);
}

}  // namespace platform::twain
