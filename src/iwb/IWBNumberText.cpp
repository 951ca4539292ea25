/*
 * Writes and reads numbers as text independently of the process locale. Whole numbers below a
 * million take a short path through the integer writer, and the rest go through std::to_chars.
 * Reading first marks out the number's extent by hand and then converts just that span. The
 * writers add no null character; they return the end of what they wrote.
 */
#include "iwb/IWBNumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Eighteen digits stay below 10^18 and so fit a signed 64-bit integer.
constexpr std::ptrdiff_t kMostExactDigits = 18;
constexpr std::size_t kMostIntegerDigits = 20;  // of an unsigned long
// The two digits of n lie at offset 2n.
constexpr const char* kDigitPairs =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

// The end of the digits starting at `cursor`.
const char* skipDigits(const char* cursor)
{
    while (isDigit(*cursor))
        ++cursor;
    return cursor;
}

}  // namespace

namespace {

// The digits of a value below a thousand.
char* writeBelowThousand(char* out, unsigned value)
{
    if (value < 10) {
        *out = char('0' + value);
        return out + 1;
    }
    if (value < 100) {
        std::memcpy(out, kDigitPairs + 2 * value, 2);
        return out + 2;
    }
    *out = char('0' + value / 100);
    // The pair keeps an inner zero: 305 gives '3' and then "05".
    std::memcpy(out + 1, kDigitPairs + 2 * (value % 100), 2);
    return out + 3;
}

}  // namespace

char* IWBP_WriteInteger(char* out, long value)
{
    // Negated as unsigned, because the lowest long has no positive counterpart.
    unsigned long rest = value < 0 ? 0ul - (unsigned long)(value) : (unsigned long)(value);
    if (value < 0)
        *out++ = '-';
    if (rest < 1000)
        return writeBelowThousand(out, unsigned(rest));
    std::size_t length = 4;
    // Counts the digits before writing, as they are filled in from the end. The limit on the
    // length keeps `bound` from wrapping. For 12345 the length goes from 4 to 5, then the pairs 45
    // and 23 are written and the single 1 last.
    for (unsigned long bound = 10000; rest >= bound && length < kMostIntegerDigits; bound *= 10)
        ++length;
    char* end = out + length;
    char* digit = end;
    // Two digits per division, from the last.
    for (; rest >= 100; rest /= 100) {
        digit -= 2;
        std::memcpy(digit, kDigitPairs + 2 * (rest % 100), 2);
    }
    if (rest >= 10)
        std::memcpy(digit - 2, kDigitPairs + 2 * rest, 2);
    else
        digit[-1] = char('0' + rest);
    return end;
}

char* IWBP_WriteNumber(char* out, double value)
{
    if (long whole = 0; IWBP_ShortWhole(value, whole))
        return IWBP_WriteInteger(out, whole);
    // 1000000 comes out as "1e+06" and 0.25 as "0.25". The longest result, such as
    // "-1.23457e-308", has 13 characters, so the buffer always suffices.
    return std::to_chars(out, out + kIWBMostNumberBytes, value, std::chars_format::general, 6).ptr;
}

void IWBP_AppendNumber(std::string& text, double value)
{
    char buffer[kIWBMostNumberBytes];
    text.append(buffer, IWBP_WriteNumber(buffer, value));
}

std::string IWBP_FormatNumber(float value)
{
    std::string text;
    // Six digits hide the error of widening: 0.1f gives "0.1".
    IWBP_AppendNumber(text, double(value));
    return text;
}

// The count includes leading white space: "  12px" gives 4. `*out` is written only on success.
// Words such as "inf" and "nan" are refused because a digit is required.
std::size_t IWBP_ParseNumberPrefix(const char* text, float* out)
{
    const char* cursor = text;
    while (IWBP_IsSpace(*cursor))
        ++cursor;
    const char* start = cursor;
    if (*cursor == '+' || *cursor == '-')
        ++cursor;
    const char* integerEnd = skipDigits(cursor);
    const char* end = integerEnd;
    if (*end == '.')
        end = skipDigits(end + 1);
    // "." has length 1 here and is refused, while ".5" has 2 and passes.
    if (integerEnd == cursor && end - integerEnd < 2)
        return 0;  // no digit before or after the point
    // The exponent counts only if a digit follows: "2em" reads as 2 with one character used, "1e5"
    // uses all three.
    if (*end == 'e' || *end == 'E') {
        const char* exponent = end + 1;
        if (*exponent == '+' || *exponent == '-')
            ++exponent;
        if (isDigit(*exponent))
            end = skipDigits(exponent);
    }
    if (end == integerEnd && integerEnd - cursor <= kMostExactDigits) {
        // Digits alone: their integer, exact in 64 bits, rounds as from_chars rounds them.
        std::int64_t whole = 0;
        for (const char* digit = cursor; digit != integerEnd; ++digit)
            whole = whole * 10 + (*digit - '0');
        // The sign is applied after the conversion to double, so "-0" stays negative zero.
        double value = *start == '-' ? -double(whole) : double(whole);
        *out = float(value);
        return std::size_t(end - text);
    }
    double value = 0;
    // from_chars takes no leading "+".
    std::from_chars_result result = std::from_chars(*start == '+' ? start + 1 : start, end, value);
    // Refuses values outside a double's range, such as 1e400.
    if (result.ec != std::errc() || result.ptr != end)
        return 0;
    float narrowed = float(value);
    // 1e39 fits a double but is infinite as a float.
    if (!std::isfinite(narrowed))
        return 0;
    *out = narrowed;
    return std::size_t(end - text);
}

bool IWBP_ParseWholeNumber(const char* text, float* out)
{
    float value = 0;
    std::size_t used = IWBP_ParseNumberPrefix(text, &value);
    // Leading white space is accepted but trailing is not: "12 " fails.
    if (used == 0 || text[used] != '\0')
        return false;
    *out = value;
    return true;
}

std::string IWBP_StringNormalise(const char* text)
{
    std::string normalised;
    for (const char* cursor = text; *cursor; ++cursor) {
        if (IWBP_IsSpace(*cursor))
            continue;
        char character = *cursor;
        // Bytes outside A to Z, those of UTF-8 sequences included, are kept: "Top Left" becomes
        // "topleft".
        if (character >= 'A' && character <= 'Z')
            character = char(character - 'A' + 'a');
        normalised += character;
    }
    return normalised;
}
