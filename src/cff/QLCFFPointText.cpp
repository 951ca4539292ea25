#include "cff/QLCFFPointText.h"

#include "iwb/IWBNumberText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace {

constexpr std::size_t kMostExactDigits = 18;

// Whether the text is an optional "-" and digits alone, and then its value: the same float as
// from_chars gives, through an exact integer.
bool wholeNumber(std::string_view text, float& value)
{
    bool negative = !text.empty() && text[0] == '-';
    std::string_view digits = text.substr(negative ? 1 : 0);
    if (digits.empty() || digits.size() > kMostExactDigits)
        return false;
    std::int64_t number = 0;
    for (char digit : digits) {
        if (digit < '0' || digit > '9')
            return false;
        number = number * 10 + (digit - '0');
    }
    value = negative ? -float(number) : float(number);
    return true;
}

float numberAtStart(std::string_view part)
{
    std::size_t start = part.find_first_not_of(" \t\n\r\f\v");
    if (start == std::string_view::npos)
        return 0;
    if (part[start] == '+')
        ++start;
    if (float whole = 0; wholeNumber(part.substr(start), whole))
        return whole;
    float value = 0;
    std::from_chars(part.data() + start, part.data() + part.size(), value);
    return value;
}

}  // namespace

std::vector<float> QLCFFPointText::numbers(std::string_view text)
{
    std::vector<float> values;
    // Parts of one character or more with their commas.
    values.reserve(text.size() / 2 + 1);
    const char* cursor = text.data();
    const char* const end = cursor + text.size();
    for (;;) {
        // Most parts are plain integers, read here in the same pass that finds their comma; the
        // value counts only when it is exact (at most 18 digits).
        const char* part = cursor;
        bool negative = cursor != end && *cursor == '-';
        const char* digits = cursor + (negative ? 1 : 0);
        const char* scan = digits;
        std::uint64_t number = 0;
        for (unsigned digit; scan != end && (digit = unsigned(*scan - '0')) < 10; ++scan)
            number = number * 10 + digit;
        if (scan != digits && std::size_t(scan - digits) <= kMostExactDigits && (scan == end || *scan == ',')) {
            // Below 10^18, so signed: the cheaper conversion.
            const float value = float(std::int64_t(number));
            values.push_back(negative ? -value : value);
            cursor = scan;
        } else {
            cursor = std::find(scan, end, ',');
            values.push_back(numberAtStart(std::string_view(part, std::size_t(cursor - part))));
        }
        if (cursor == end)
            return values;
        ++cursor;
    }
}

void QLCFFPointText::append(std::string& text, float value)
{
    IWBP_AppendNumber(text, double(value));
}

std::string QLCFFPointText::text(double value)
{
    std::string text;
    IWBP_AppendNumber(text, value);
    return text;
}

namespace {

// "x,y," of a short point.
constexpr std::size_t kPairBytes = 12;
// The most a pair adds: two numbers and two commas.
constexpr std::size_t kMostPairBytes = 2 * kIWBMostNumberBytes + 2;

}  // namespace

QLCFFPointText::List::List(std::size_t pairs)
{
    mText.resize(pairs * kPairBytes + kMostPairBytes);
}

std::string& QLCFFPointText::List::text()
{
    mText.resize(mLength);
    return mText;
}

float QLCFFPointText::List::appendNumber(float value)
{
    char* start = mText.data() + mLength;
    // Whole numbers below a million are written as their digits, which read back as the value.
    if (long whole = 0; IWBP_ShortWhole(double(value), whole)) {
        mLength = std::size_t(IWBP_WriteInteger(start, whole) - mText.data());
        return value;
    }
    mLength = std::size_t(IWBP_WriteNumber(start, double(value)) - mText.data());
    return numberAtStart(std::string_view(start, std::size_t(mText.data() + mLength - start)));
}

void QLCFFPointText::List::add(float x, float y)
{
    if (mText.size() - mLength < kMostPairBytes)
        mText.resize(2 * mText.size() + kMostPairBytes);
    if (mBox)
        mText[mLength++] = ',';
    const float readX = appendNumber(x);
    mText[mLength++] = ',';
    const float readY = appendNumber(y);
    if (!mBox)
        mBox = Box{readX, readY, readX, readY};
    mBox->minX = std::min(mBox->minX, readX);
    mBox->maxX = std::max(mBox->maxX, readX);
    mBox->minY = std::min(mBox->minY, readY);
    mBox->maxY = std::max(mBox->maxY, readY);
}
