#include "cff/QLCFFPointText.h"

#include <charconv>

namespace {

float numberAtStart(std::string_view part)
{
    std::size_t start = part.find_first_not_of(" \t\n\r\f\v");
    if (start == std::string_view::npos)
        return 0;
    if (part[start] == '+')
        ++start;
    float value = 0;
    std::from_chars(part.data() + start, part.data() + part.size(), value);
    return value;
}

}  // namespace

std::vector<float> QLCFFPointText::numbers(std::string_view text)
{
    std::vector<float> values;
    values.reserve(text.size() / 4 + 1);
    for (std::size_t start = 0;;) {
        std::size_t comma = text.find(',', start);
        values.push_back(numberAtStart(text.substr(start, comma == std::string_view::npos ? comma : comma - start)));
        if (comma == std::string_view::npos)
            return values;
        start = comma + 1;
    }
}

void QLCFFPointText::append(std::string& text, float value)
{
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, double(value), std::chars_format::general, 6);
    text.append(buffer, result.ptr);
}
