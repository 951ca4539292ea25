#include "model/QLStringConversion.h"

#include "iwb/IWBNumberText.h"

#include <charconv>
#include <locale>
#include <sstream>
#include <system_error>
#include <type_traits>

namespace {

bool isStreamSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// What a C-locale stream reads: slow, and the reference for every text the quick reading
// below leaves to it.
template <typename T>
T streamed(const std::string& text)
{
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    T value{};
    stream >> value;
    return value;
}

// The plain numbers of lesson files ("-12", "0.5", "100.000") read as the stream reads
// them; false for anything else (no digits, a '+', an exponent, out of range), which the
// stream reads instead.
template <typename T>
bool readPlainNumber(const std::string& text, T& value)
{
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end && isStreamSpace(*at))
        ++at;
    const char* const start = at;
    if (at != end && *at == '-')
        ++at;
    const char* const digits = at;
    while (at != end && isDigit(*at))
        ++at;
    bool mantissa = at != digits;
    if constexpr (!std::is_integral_v<T>) {
        if (at != end && *at == '.') {
            const char* const fraction = ++at;
            while (at != end && isDigit(*at))
                ++at;
            mantissa = mantissa || at != fraction;
        }
    }
    // No digits (a '+' start among them) or an exponent: the stream decides.
    if (!mantissa)
        return false;
    if constexpr (!std::is_integral_v<T>)
        if (at != end && (*at == 'e' || *at == 'E'))
            return false;
    const auto result = std::from_chars(start, at, value);
    return result.ec == std::errc() && result.ptr == at;
}

}  // namespace

template <typename T>
std::string toString(const T& value)
{
    // As "%g" in the C locale; an int as its decimal digits.
    char buffer[64];
    std::to_chars_result result;
    if constexpr (std::is_integral_v<T>)
        result = std::to_chars(buffer, buffer + sizeof buffer, value);
    else if (long whole = 0; IWBP_ShortWhole(double(value), whole))
        result = std::to_chars(buffer, buffer + sizeof buffer, whole);
    else
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return std::string(buffer, result.ptr);
}

template <>
std::string toString<float>(const float& value)
{
    return toString<double>(double(value));
}

template <typename T>
T fromString(const std::string& text)
{
    T value{};
    return readPlainNumber(text, value) ? value : streamed<T>(text);
}

template std::string toString<double>(const double&);
template std::string toString<int>(const int&);
template std::string toString<unsigned int>(const unsigned int&);
template double fromString<double>(const std::string&);
template float fromString<float>(const std::string&);
template int fromString<int>(const std::string&);
