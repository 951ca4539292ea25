/*
 * Works out how many decimals a number needs and writes numbers with a chosen count of them. Both
 * functions format in the classic locale first, so the text has a plain point and no digit
 * grouping whatever the user's settings; the user's separator is put in last.
 */
#include "model/QLNumberFormatting.h"

#include "model/QLStringConversion.h"
#include "platform/StringConvert.h"

#include <QLocale>

#include <algorithm>
#include <iomanip>
#include <locale>
#include <sstream>

namespace QLUtility {

namespace {

std::string fixedText(double value, int precision)
{
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << std::fixed << std::setprecision(precision) << value;
    return stream.str();
}

std::string withSeparator(std::string text, const std::string& separator)
{
    std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

}  // namespace

int PrecisionForValue(float value)
{
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << double(value);
    const std::string text = stream.str();

    const std::size_t exponentMark = text.find('e');
    const std::string mantissa = text.substr(0, exponentMark);
    const std::size_t point = mantissa.find('.');
    const int mantissaDecimals = point == std::string::npos ? 0 : int(mantissa.size() - point - 1);
    const int exponent = exponentMark == std::string::npos ? 0 : std::stoi(text.substr(exponentMark + 1));
    // 0.00001 prints as "1e-05": no mantissa decimals, exponent -5, so 0 + 5 = 5. 1234567 prints
    // as "1.23457e+06": 5 - 6 is below zero, so 0.
    return std::max(0, mantissaDecimals - exponent);
}

std::string StringForValueWithPrecision(float value, int precision)
{
    const std::string separator = platform::toStdString(QLocale().decimalPoint());
    const int decimals = std::max(0, precision);
    const std::string text = fixedText(double(value), decimals);
    // The test reads the rounded text, not the value: -0.001 with two decimals gives "-0.00",
    // which counts as zero and is written again as "0.00".
    if (fromString<float>(text) != 0.0f)
        return withSeparator(text, separator);
    return withSeparator(fixedText(0.0, decimals), separator);
}

}  // namespace QLUtility
