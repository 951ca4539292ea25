/*
 * Turns attribute texts into library objects and into changes of existing elements: colours,
 * transforms, polyline points and dash patterns. Points and dashes share one reader for number
 * lists, while transforms come from the list parser as items and are applied either one by one or
 * as a single matrix. Failures are returned as negative codes, in place of the handle where one is
 * expected.
 */
#include "iwb/IWBValueParsers.h"

#include "iwb/IWBColour.h"
#include "iwb/IWBColourText.h"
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
#include <cstring>
#include <string>
#include <vector>

namespace {

// SVG's number lists: numbers separated by white space, a comma, or both (or nothing
// before a sign). False when anything else stands in the text.
bool readNumberList(const char* text, std::vector<float>& numbers)
{
    // A number and its separator take two characters at least; long lists grow as read.
    numbers.reserve(std::min<std::size_t>(std::strlen(text) / 2 + 1, 1024));
    const char* cursor = text;
    for (;;) {
        while (IWBP_IsSpace(*cursor))
            ++cursor;
        // A blank text is a valid list of no numbers; callers that need some must check for
        // themselves.
        if (!*cursor)
            return true;
        // A comma is accepted only after a number, and a number has to follow it: ",1", "1,,2" and
        // "1," all fail.
        if (!numbers.empty() && *cursor == ',')
            ++cursor;
        float value = 0;
        std::size_t used = IWBP_ParseNumberPrefix(cursor, &value);
        if (!used)
            return false;
        numbers.push_back(value);
        cursor += used;
    }
}

// Style groups are not handled by the element calls here, so the type of the handle picks the
// call; rotate does the same.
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

// The colour and its opacity come as two texts, and either may be null. An opacity that is not a
// number from end to end refuses the whole colour.
IWBHandle IWBP_ParseColour(const char* colour, const char* opacity)
{
    float alpha = kIWBNotSetFloat;
    if (opacity && !IWBP_ParseWholeNumber(opacity, &alpha))
        return IWBErrorInvalidArguments;
    // An opacity alone is still kept, in a colour whose three channels are not set.
    if (!colour)
        return IWB_ColourCreate(kIWBNotSet, kIWBNotSet, kIWBNotSet, alpha);
    IWBColourValue value;
    if (int status = IWBP_ParseColourText(colour, value))
        return status;
    // Two opacities multiply: 0.5 in the colour text and 0.5 beside it give 0.25. The not-set
    // value, -100, must stay out of the product, so a single one is taken as it is.
    if (value.alpha != kIWBNotSetFloat)
        alpha = alpha == kIWBNotSetFloat ? value.alpha : alpha * value.alpha;
    IWBHandle created = IWB_ColourCreate(value.red, value.green, value.blue, alpha);
    auto* record = IWBP_RecordIf<IWBColourRecord>(created, IWBTypeColour);
    if (value.keyword && record && record->name == 0) {  // "none" is named at creation
        IWBHandle name = IWBP_StringFromUTF8(value.keyword);
        if (name < 0)
            return name;
        record->name = name;
    }
    return created;
}

// Stops at the first failure, and the items before it stay applied. Kinds other than translate and
// rotate are refused.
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
    // The whole list is parsed before the element is touched, so a text outside the grammar leaves
    // the element unchanged.
    if (int status = IWBP_ParseTransformList(text, items))
        return status;
    // Rotations and translations are appended as separate items; a list with any other kind is
    // merged into one matrix and applied to the element.
    if (IWBP_IsRotateTranslateList(items))
        return IWBP_AppendTransformItems(element, items);
    if (IWBP_IsSameType(element, IWBTypeStyleGroup))
        return IWBErrorInvalidArguments;  // a group keeps rotations and translations only
    return IWBP_ElementApplyTransform(element, IWBP_TransformListMatrix(items));
}

// False only when the text has several groups split by white space and one of them holds more than
// two numbers. "1,2 3,4" gives true, "1,2,3,4 5,6" gives false. A group that is no number list
// does not count against the text, and neither does a text of one group or none.
bool IWBP_PointsArePairs(const char* text)
{
    std::vector<std::string> groups;
    for (const char* cursor = text; *cursor;) {
        while (IWBP_IsSpace(*cursor))
            ++cursor;
        const char* start = cursor;
        while (*cursor && !IWBP_IsSpace(*cursor))
            ++cursor;
        if (cursor > start)
            groups.emplace_back(start, cursor);
    }
    std::vector<float> numbers;
    return groups.size() <= 1 || std::all_of(groups.begin(), groups.end(), [&numbers](const std::string& group) {
               // The reader appends, so the shared buffer is emptied for each group.
               numbers.clear();
               return !readNumberList(group.c_str(), numbers) || numbers.size() <= 2;
           });
}

int IWBP_PolylineAddPoint(IWBHandle polyline, const char* text)
{
    std::vector<float> numbers;
    // Coordinates come in twos: "1,2 3" has three numbers and is refused before any point is
    // added. The count passed on is of points, half that of the numbers.
    if (!readNumberList(text, numbers) || numbers.size() % 2 != 0)
        return IWBErrorInvalidAttributes;
    return IWBP_PolylineAddPoints(polyline, numbers.data(), int(numbers.size() / 2));
}

IWBHandle IWBP_StrokeGetDashPattern(const char* text)
{
    // The keyword gives 0, the handle for no object, so no array is created. This differs from a
    // text without numbers, which is an error.
    if (IWBP_StringNormalise(text) == "none")
        return 0;
    std::vector<float> numbers;
    if (!readNumberList(text, numbers) || numbers.empty())
        return IWBErrorInvalidAttributes;
    IWBHandle dashes = IWB_FloatArrayCreate();
    if (dashes < 0)
        return dashes;
    for (float value : numbers)
        if (int status = IWB_FloatArrayAppend(dashes, value))
            return status;
    return dashes;
}
