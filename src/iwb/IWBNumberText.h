#pragma once

#include <cmath>
#include <cstddef>
#include <string>

// Numbers and value texts of the content XML, always in the C locale.

// The most bytes IWBP_WriteNumber and IWBP_WriteInteger write.
inline constexpr std::size_t kIWBMostNumberBytes = 32;

// "%g" of the value: at most six significant digits, no trailing zeros. Written at `out`;
// the end of what was written.
char* IWBP_WriteNumber(char* out, double value);
// The decimal digits of the value, with its sign.
char* IWBP_WriteInteger(char* out, long value);
// Whether the value is whole and below a million in size, which "%g" writes as its integer
// (negative zero aside), and then that integer.
inline bool IWBP_ShortWhole(double value, long& whole)
{
    if (!(std::fabs(value) < 1e6))
        return false;
    whole = long(value);
    return double(whole) == value && !(whole == 0 && std::signbit(value));
}
// The same "%g" text appended.
void IWBP_AppendNumber(std::string& text, double value);
// The same of the value widened to double.
std::string IWBP_FormatNumber(float value);

// White space as the C locale has it: space, tab, line feed, vertical tab, form feed, return.
inline bool IWBP_IsSpace(char character)
{
    return character == ' ' || (character >= '\t' && character <= '\r');
}

// Reads a decimal number (optional sign, digits with an optional fraction and exponent)
// after any leading white space. The count of characters used, or 0 when no finite
// float stands there.
std::size_t IWBP_ParseNumberPrefix(const char* text, float* out);
// True when the whole text is one such number.
bool IWBP_ParseWholeNumber(const char* text, float* out);

// The text lower-cased (ASCII) with every white-space character removed.
std::string IWBP_StringNormalise(const char* text);
