#include "model/QLStringConversion.h"

#include <locale>
#include <sstream>

template <typename T>
std::string toString(const T& value)
{
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << value;
    return stream.str();
}

template <>
std::string toString<float>(const float& value)
{
    return toString<double>(double(value));
}

template <typename T>
T fromString(const std::string& text)
{
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    T value{};
    stream >> value;
    return value;
}

template std::string toString<double>(const double&);
template std::string toString<int>(const int&);
template std::string toString<unsigned int>(const unsigned int&);
template double fromString<double>(const std::string&);
template float fromString<float>(const std::string&);
template int fromString<int>(const std::string&);
