#include "iwb/IWBValueParsers.h"

#include "iwb/IWBColour.h"
#include "iwb/IWBColourNames.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBFloatArray.h"
#include "iwb/IWBGeometryTransform.h"
#include "iwb/IWBNumberText.h"
#include "iwb/IWBObjectTable.h"
#include "iwb/IWBShape.h"
#include "iwb/IWBString.h"
#include "iwb/IWBStyleRecords.h"
#include "iwb/IWBTransformList.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Larger channel texts are out of range whatever their digits.
constexpr long kChannelLimit = 100000;

bool isSpace(char character)
{
    return character == ' ' || (character >= '\t' && character <= '\r');
}

int hexValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    return -1;
}

struct Channels {
    int red = 0, green = 0, blue = 0;
};

int parseHex(const std::string& digits, Channels& channels)
{
    int values[6];
    if (digits.size() != 3 && digits.size() != 6)
        return IWBErrorInvalidArguments;
    for (std::size_t index = 0; index < digits.size(); ++index)
        if ((values[index] = hexValue(digits[index])) < 0)
            return IWBErrorInvalidArguments;
    if (digits.size() == 3)
        channels = {values[0] * 17, values[1] * 17, values[2] * 17};
    else
        channels = {values[0] * 16 + values[1], values[2] * 16 + values[3], values[4] * 16 + values[5]};
    return 0;
}

// Three integers after "rgb(", each optionally "%", each followed by one separator.
int parseRgb(const std::string& text, std::size_t position, Channels& channels)
{
    int* targets[] = {&channels.red, &channels.green, &channels.blue};
    for (int* target : targets) {
        bool negative = position < text.size() && text[position] == '-';
        if (position < text.size() && (text[position] == '-' || text[position] == '+'))
            ++position;
        std::size_t digitsStart = position;
        long value = 0;
        for (; position < text.size() && text[position] >= '0' && text[position] <= '9'; ++position)
            value = std::min(value * 10 + (text[position] - '0'), kChannelLimit);
        if (position == digitsStart)
            return IWBErrorInvalidArguments;
        if (position < text.size() && text[position] == '%') {
            value = value * 255 / 100;
            ++position;
        }
        if (position >= text.size())
            return IWBErrorInvalidArguments;  // the separator is missing
        ++position;
        value = negative ? -value : value;
        if (value < 0 || value > 255)
            return IWBErrorInvalidArguments;  // "rgb(" never names the special channel values
        *target = int(value);
    }
    return 0;
}

IWBHandle keywordColour(const std::string& keyword, float alpha)
{
    const IWBColourName* entry = IWBP_ColourNameFind(keyword.c_str());
    if (!entry)
        return IWBErrorInvalidAttributes;
    IWBHandle colour = IWB_ColourCreate(entry->red, entry->green, entry->blue, alpha);
    auto* record = IWBP_RecordIf<IWBColourRecord>(colour, IWBTypeColour);
    if (record && record->name == 0) {  // "none" is named at creation
        IWBHandle name = IWBP_StringFromUTF8(entry->name);
        if (name < 0)
            return name;
        record->name = name;
    }
    return colour;
}

bool startsWithAt(const std::string& text, std::size_t position, const char* prefix)
{
    return text.compare(position, std::char_traits<char>::length(prefix), prefix) == 0;
}

int translate(IWBHandle element, float dx, float dy)
{
    return IWBP_IsSameType(element, IWBTypeStyleGroup) ? IWB_StyleGroupTranslate(element, dx, dy)
                                                       : IWB_ElementTranslate(element, dx, dy);
}

int rotate(IWBHandle element, float angle, float centreX, float centreY)
{
    return IWBP_IsSameType(element, IWBTypeStyleGroup) ? IWB_StyleGroupRotate(element, angle, centreX, centreY)
                                                       : IWB_ElementRotate(element, angle, centreX, centreY);
}

}  // namespace

IWBHandle IWBP_ParseColour(const char* colour, const char* opacity)
{
    float alpha = kIWBNotSetFloat;
    if (opacity && !IWBP_ParseWholeNumber(opacity, &alpha))
        return IWBErrorInvalidArguments;
    if (!colour)
        return IWB_ColourCreate(kIWBNotSet, kIWBNotSet, kIWBNotSet, alpha);
    std::string text = IWBP_StringNormalise(colour);
    Channels channels;
    int status = 0;
    if (!text.empty() && text[0] == '#')
        status = parseHex(text.substr(1), channels);
    else if (startsWithAt(text, 0, "rgb("))
        status = parseRgb(text, 4, channels);
    else
        return keywordColour(text, alpha);
    if (status)
        return status;
    return IWB_ColourCreate(channels.red, channels.green, channels.blue, alpha);
}

int IWBP_AppendTransformItems(IWBHandle element, const std::vector<IWBTransformItem>& items)
{
    for (const IWBTransformItem& item : items) {
        const double* v = item.values;
        int status = item.kind == IWBTransformTranslate ? translate(element, float(v[0]), float(v[1]))
                     : item.kind == IWBTransformRotate  ? rotate(element, float(v[0]), float(v[1]), float(v[2]))
                                                        : IWBErrorInvalidArguments;
        if (status)
            return status;
    }
    return 0;
}

int IWBP_ParseTransformation(IWBHandle element, const char* text)
{
    std::vector<IWBTransformItem> items;
    if (int status = IWBP_ParseTransformList(text, items))
        return status;
    if (IWBP_IsRotateTranslateList(items))
        return IWBP_AppendTransformItems(element, items);
    if (IWBP_IsSameType(element, IWBTypeStyleGroup))
        return IWBErrorInvalidArguments;  // a group keeps rotations and translations only
    return IWBP_ElementApplyTransform(element, IWBP_TransformListMatrix(items));
}

int IWBP_PolylineAddPoint(IWBHandle polyline, const char* text)
{
    const char* cursor = text;
    for (;;) {
        while (isSpace(*cursor))
            ++cursor;
        if (!*cursor)
            return 0;
        float x = 0, y = 0;
        std::size_t used = IWBP_ParseNumberPrefix(cursor, &x);
        if (!used)
            return IWBErrorInvalidAttributes;
        cursor += used;
        while (isSpace(*cursor))
            ++cursor;
        if (*cursor != ',')
            return IWBErrorInvalidAttributes;
        used = IWBP_ParseNumberPrefix(++cursor, &y);
        if (!used || (cursor[used] && !isSpace(cursor[used])))
            return IWBErrorInvalidAttributes;
        cursor += used;
        if (int status = IWB_PolylineAddPoint(polyline, x, y))
            return status;
    }
}

IWBHandle IWBP_StrokeGetDashPattern(const char* text)
{
    IWBHandle dashes = IWB_FloatArrayCreate();
    if (dashes < 0)
        return dashes;
    const char* cursor = text;
    for (;;) {
        float value = 0;
        std::size_t used = IWBP_ParseNumberPrefix(cursor, &value);
        if (!used)
            return IWBErrorInvalidAttributes;
        cursor += used;
        while (isSpace(*cursor))
            ++cursor;
        if (*cursor && *cursor != ',')
            return IWBErrorInvalidAttributes;
        if (int status = IWB_FloatArrayAppend(dashes, value))
            return status;
        if (!*cursor)
            return dashes;
        ++cursor;
    }
}
