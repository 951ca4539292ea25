/*
 * Turns the text of a colour into channels, an alpha and, for a named colour, its keyword. The
 * text is lower-cased and tried in turn as a "#" value, as a function call, as one of two special
 * keywords and as a named colour. A function call is found in a table, its values are split into
 * numbers with percent marks, and the table's parser converts them to 0-255 channels. A value that
 * gives no alpha leaves the caller's alpha as it was, so callers pass a freshly initialised
 * IWBColourValue.
 */
#include "iwb/IWBColourText.h"

#include "iwb/IWBColourNames.h"
#include "iwb/IWBNumberText.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// Knows lower-case letters only, since the text has been lower-cased before it gets here; -1 marks
// any other character.
int hexValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    return -1;
}

// 3, 4, 6 or 8 hex digits: one or two digits a channel, the last pair (or digit) the alpha.
int parseHex(const std::string& digits, IWBColourValue& value)
{
    std::size_t size = digits.size();
    if (size != 3 && size != 4 && size != 6 && size != 8)
        return IWBErrorInvalidArguments;
    // The alpha starts at -1 to tell "no alpha digits" from an alpha of 0.
    int channels[4] = {0, 0, 0, -1};
    std::size_t width = size <= 4 ? 1 : 2;
    for (std::size_t index = 0; index < size; ++index) {
        int digit = hexValue(digits[index]);
        if (digit < 0)
            return IWBErrorInvalidArguments;
        int& channel = channels[index / width];
        // A single digit is doubled by the factor 17: "a" gives 10 * 17 = 170, which is 0xaa. With
        // pairs the even index starts the channel afresh, which also replaces the alpha's -1, and
        // the odd one completes it: "80" gives 8, then 8 * 16 + 0 = 128.
        channel = width == 1 ? digit * 17 : (index % 2 ? channel * 16 + digit : digit);
    }
    value.red = channels[0];
    value.green = channels[1];
    value.blue = channels[2];
    if (channels[3] >= 0)
        value.alpha = float(channels[3]) / 255.0f;
    return 0;
}

struct Argument {
    double number;
    bool percent;
};

// The values between "(" and ")", separated by commas, white space or "/"; false when
// malformed or not three or four values.
bool readArguments(const char* cursor, Argument arguments[4], int& count)
{
    count = 0;
    for (;;) {
        // Any run of separators counts as one, so "1, 2, 3", "1 2 3" and "1 2 3 / 0.5" all go
        // through the same loop.
        while (IWBP_IsSpace(*cursor) || *cursor == ',' || *cursor == '/')
            ++cursor;
        if (*cursor == ')')
            break;
        float number = 0;
        // A fifth value is not read at all: `used` stays 0 and the list is refused before
        // `arguments` could overflow.
        std::size_t used = count < 4 ? IWBP_ParseNumberPrefix(cursor, &number) : 0;
        if (!used)
            return false;
        cursor += used;
        bool percent = *cursor == '%';
        // The "deg" unit is skipped after any value, not just a hue, and leaves no trace in the
        // Argument.
        if (percent)
            ++cursor;
        else if (std::strncmp(cursor, "deg", 3) == 0)
            cursor += 3;
        arguments[count++] = {number, percent};
    }
    // Only white space may follow the ")".
    ++cursor;
    while (IWBP_IsSpace(*cursor))
        ++cursor;
    return *cursor == '\0' && (count == 3 || count == 4);
}

// Out-of-range alphas are clamped, not refused: 50% gives 0.5 and 1.5 gives 1.
float alphaOf(const Argument& argument)
{
    double alpha = argument.percent ? argument.number / 100.0 : argument.number;
    return float(std::clamp(alpha, 0.0, 1.0));
}

// A percentage scales to 255 and is truncated, as integer channels always were.
bool rgbChannel(const Argument& argument, int& channel)
{
    // The two forms differ on halves: 50% is 127.5 and becomes 127, while a plain 127.5 becomes
    // 128.
    double scaled = argument.percent ? std::trunc(argument.number * 255.0 / 100.0) : std::round(argument.number);
    // Written as a negated range test so that a NaN is refused too, before the conversion to int.
    if (!(scaled >= 0 && scaled <= 255))
        return false;
    channel = int(scaled);
    return true;
}

int parseRgb(const Argument* arguments, int count, IWBColourValue& value)
{
    if (!rgbChannel(arguments[0], value.red) || !rgbChannel(arguments[1], value.green)
        || !rgbChannel(arguments[2], value.blue))
        return IWBErrorInvalidArguments;
    if (count == 4)
        value.alpha = alphaOf(arguments[3]);
    return 0;
}

// One channel of the HSL conversion, with the hue as a fraction of a full turn. The channel rises
// from low to high in the first sixth, stays high up to a half, falls until two thirds and is low
// for the rest.
double hueToChannel(double low, double high, double hue)
{
    // Wraps any hue into 0 to 1, so the caller may add or subtract a third freely, and 480 degrees
    // equals 120.
    hue -= std::floor(hue);
    if (hue * 6 < 1)
        return low + (high - low) * hue * 6;
    if (hue * 2 < 1)
        return high;
    if (hue * 3 < 2)
        return low + (high - low) * (2.0 / 3 - hue) * 6;
    return low;
}

// Saturation and lightness are divided by 100 with or without a percent sign. For "hsl(120, 100%,
// 50%)" high is 1 and low 0; green sits at hue 1/3 and gets 255, red at 2/3 and blue at 0 get 0.
int parseHsl(const Argument* arguments, int count, IWBColourValue& value)
{
    double hue = arguments[0].number / 360.0;
    double saturation = std::clamp(arguments[1].number / 100.0, 0.0, 1.0);
    double lightness = std::clamp(arguments[2].number / 100.0, 0.0, 1.0);
    double high = lightness <= 0.5 ? lightness * (saturation + 1) : lightness + saturation - lightness * saturation;
    double low = lightness * 2 - high;
    value.red = int(std::lround(hueToChannel(low, high, hue + 1.0 / 3) * 255));
    value.green = int(std::lround(hueToChannel(low, high, hue) * 255));
    value.blue = int(std::lround(hueToChannel(low, high, hue - 1.0 / 3) * 255));
    if (count == 4)
        value.alpha = alphaOf(arguments[3]);
    return 0;
}

struct ColourFunction {
    const char* name;  // with its "("
    int (*parse)(const Argument* arguments, int count, IWBColourValue& value);
};

// Each name ends in "(", so "rgb(" cannot match the start of "rgba(" and the order of the entries
// does not matter.
constexpr ColourFunction kFunctions[] = {
    {"rgba(", parseRgb},
    {"rgb(", parseRgb},
    {"hsla(", parseHsl},
    {"hsl(", parseHsl},
};

// Keywords beside the named colours.
struct SpecialKeyword {
    const char* name;
    int red, green, blue;
    float alpha;
};

constexpr SpecialKeyword kSpecialKeywords[] = {
    {"transparent", 0, 0, 0, 0.0f},
    {"currentcolor", 0, 0, 0, kIWBNotSetFloat},
};

std::string lowerCase(const char* text, bool dropSpaces)
{
    std::string lowered(std::strlen(text), '\0');
    std::size_t size = 0;
    for (const char* cursor = text; *cursor; ++cursor) {
        char character = *cursor;
        if (dropSpaces && IWBP_IsSpace(character))
            continue;
        lowered[size++] = character >= 'A' && character <= 'Z' ? char(character - 'A' + 'a') : character;
    }
    lowered.resize(size);
    return lowered;
}

// The colour function the text calls, read into `value`; 1 when the text calls none.
int parseFunction(const char* text, IWBColourValue& value)
{
    // Spaces must stay here: without them "rgb(10 20 30)" would read as the single number 102030.
    std::string spaced = lowerCase(text, false);
    std::size_t start = spaced.find_first_not_of(" \t\n\r\f\v");
    // For a text of white space alone the cursor points at the terminator, where no function
    // matches.
    const char* cursor = spaced.c_str() + (start == std::string::npos ? spaced.size() : start);
    for (const ColourFunction& function : kFunctions) {
        std::size_t length = std::strlen(function.name);
        if (std::strncmp(cursor, function.name, length) != 0)
            continue;
        Argument arguments[4];
        int count = 0;
        if (!readArguments(cursor + length, arguments, count))
            return IWBErrorInvalidArguments;
        return function.parse(arguments, count, value);
    }
    return 1;
}

}  // namespace

// On failure `value` may already hold some channels, so it counts only when 0 is returned.
int IWBP_ParseColourText(const char* text, IWBColourValue& value)
{
    std::string compact = lowerCase(text, true);
    if (!compact.empty() && compact[0] == '#')
        return parseHex(compact.substr(1), value);
    // Only the functions have a "(", and read the text with its spaces.
    if (compact.find('(') != std::string::npos)
        if (int status = parseFunction(text, value); status <= 0)
            return status;
    for (const SpecialKeyword& keyword : kSpecialKeywords)
        if (compact == keyword.name) {
            value = {keyword.red, keyword.green, keyword.blue, keyword.alpha, nullptr};
            return 0;
        }
    const IWBColourName* entry = IWBP_ColourNameFind(compact.c_str());
    if (!entry)
        return IWBErrorInvalidAttributes;
    value = {entry->red, entry->green, entry->blue, kIWBNotSetFloat, entry->name};
    return 0;
}
