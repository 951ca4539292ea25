/*
 * Turns the records behind handles into attribute text in the save context. A record writer first
 * resolves its handle with IWBP_RecordIf and gives up when the kind does not match. Single
 * keywords, texts and numbers go through the small attribute writers, while values made of several
 * parts are assembled by a callback handed to IWBP_WritePlainAttribute. Larger groups call smaller
 * ones, so a text style reaches its font and a stroke its colour, and the order of the calls
 * decides the order of the attributes. IWBP_MetadataWrite differs in that it opens and closes
 * elements of its own.
 */
#include "iwb/IWBAttributeWriters.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBDocumentRecords.h"
#include "iwb/IWBElementRecords.h"
#include "iwb/IWBFloatArray.h"
#include "iwb/IWBFormatNames.h"
#include "iwb/IWBHashTable.h"
#include "iwb/IWBKeywordTables.h"
#include "iwb/IWBNumberText.h"
#include "iwb/IWBPolylinePoints.h"
#include "iwb/IWBString.h"
#include "iwb/IWBStyleRecords.h"
#include "iwb/IWBValueRecords.h"

namespace {

void appendNumber(IWBTextBuffer& text, double value)
{
    // The buffer first gives room for the longest number, and IWBP_WriteNumber returns the end of
    // what it wrote. Committing that end keeps only the bytes really used.
    text.commit(IWBP_WriteNumber(text.room(kIWBMostNumberBytes), value));
}

void appendInteger(IWBTextBuffer& text, long value)
{
    text.commit(IWBP_WriteInteger(text.room(kIWBMostNumberBytes), value));
}

void appendNumberList(IWBTextBuffer& text, IWBHandle values, std::string_view separator)
{
    int count = IWBP_FloatArrayGetCount(values);
    for (int index = 0; index < count; ++index) {
        // The separator goes before each value but the first, so three values take two separators
        // and nothing trails the last one.
        if (index > 0)
            text.append(separator);
        appendNumber(text, IWBP_FloatArrayGetAtIndex(values, index));
    }
}

// The keyword and the parenthesised numbers of one transformation; nothing for another kind of handle.
void appendTransformation(IWBTextBuffer& text, IWBHandle transformation)
{
    auto* record = IWBP_RecordIf<IWBTransformationRecord>(transformation, IWBTypeTransformation);
    // A handle of another kind gives a null keyword here. The check below also refuses an empty
    // keyword, which would otherwise leave numbers in parentheses with no name before them.
    const char* keyword = record ? IWBP_EnumArrayGetKeyword(IWBTableTransformation, record->kind) : nullptr;
    if (!keyword || !*keyword)
        return;
    // A rotation carries three numbers and the other kinds two, so the output has the form
    // keyword(a,b,c) or keyword(a,b). A new kind with another number of values must be added here,
    // or its text is cut short or runs into unused values.
    int count = record->kind == IWBTransformationRotate ? 3 : 2;
    text.append(std::string_view(keyword));
    for (int index = 0; index < count; ++index) {
        text.append(index == 0 ? '(' : ',');
        appendNumber(text, record->values[index]);
    }
    text.append(')');
}

}  // namespace

void IWBP_WriteStringAttribute(IWBSaveContext& context, std::string_view name, IWBHandle string)
{
    // Only a null text drops the attribute; an empty string is still passed on.
    if (const char* text = IWBP_StringGetUTF8(string))
        IWBP_WriteAttribute(context, name, text);
}

void IWBP_WriteNumberAttribute(IWBSaveContext& context, std::string_view name, float value)
{
    // The number is written straight into the space that IWBP_BeginAttributeValue returns. When
    // that is null there is nowhere to write, and the value must not be ended either.
    if (char* out = IWBP_BeginAttributeValue(context, name, kIWBMostNumberBytes))
        IWBP_EndAttributeValue(context, IWBP_WriteNumber(out, value));
}

void IWBP_WriteOptionalNumberAttribute(IWBSaveContext& context, std::string_view name, float value)
{
    // The comparison is exact, so only the marker itself counts as not set; any other negative
    // number is written.
    if (value != kIWBNotSetFloat)
        IWBP_WriteNumberAttribute(context, name, value);
}

void IWBP_WriteKeywordAttribute(IWBSaveContext& context, std::string_view name, int table, int index)
{
    // The test on the index keeps 0 and negative values away from the table. The null check then
    // covers an index for which the table has no keyword.
    const char* keyword = index > 0 ? IWBP_EnumArrayGetKeyword(table, index) : nullptr;
    if (keyword)
        IWBP_WriteAttribute(context, name, keyword);
}

void IWBP_ColourWrite(IWBHandle colour, std::string_view colourName, std::string_view opacityName,
                      IWBSaveContext& context)
{
    auto* record = IWBP_RecordIf<IWBColourRecord>(colour, IWBTypeColour);
    if (!record)
        return;
    // A name takes precedence over the channels: a colour that has both is written by its name
    // alone.
    if (const char* name = IWBP_StringGetUTF8(record->name)) {
        IWBP_WriteAttribute(context, colourName, name);
        if (record->red == kIWBNoneChannel)
            return;  // no opacity after "none"
    } else if (record->red != kIWBNotSet) {
        IWBP_WritePlainAttribute(context, colourName, [record](IWBTextBuffer& text) {
            text.append("rgb(");
            appendInteger(text, record->red);
            text.append(',');
            appendInteger(text, record->green);
            text.append(',');
            appendInteger(text, record->blue);
            text.append(')');
        });
    }
    // Callers that have no opacity attribute for this colour pass an empty name, and the alpha is
    // then left out.
    if (!opacityName.empty())
        IWBP_WriteOptionalNumberAttribute(context, opacityName, record->alpha);
}

void IWBP_StrokeWrite(IWBHandle stroke, IWBSaveContext& context, bool withJoin)
{
    auto* record = IWBP_RecordIf<IWBStrokeRecord>(stroke, IWBTypeStroke);
    if (!record)
        return;
    // The early return for "none" inside IWBP_ColourWrite ends only the colour part. The width,
    // cap, join and dashes below are still written for such a stroke.
    IWBP_ColourWrite(record->colour, kIWBStrokeAttribute, kIWBStrokeOpacityAttribute, context);
    IWBP_WriteOptionalNumberAttribute(context, kIWBStrokeWidthAttribute, record->width);
    IWBP_WriteKeywordAttribute(context, kIWBStrokeLinecapAttribute, IWBTableLineCap, record->lineCap);
    if (withJoin)
        IWBP_WriteKeywordAttribute(context, kIWBStrokeLinejoinAttribute, IWBTableLineJoin, record->lineJoin);
    // An empty pattern would not read back.
    if (IWBP_FloatArrayGetCount(record->dashes) > 0)
        IWBP_WritePlainAttribute(context, kIWBStrokeDasharrayAttribute,
                                 [record](IWBTextBuffer& text) { appendNumberList(text, record->dashes, ", "); });
}

void IWBP_FontWrite(IWBHandle font, IWBSaveContext& context)
{
    auto* record = IWBP_RecordIf<IWBFontRecord>(font, IWBTypeFont);
    if (!record)
        return;
    // Each attribute depends on its own field alone, so a font with nothing but a family writes
    // just the family.
    IWBP_WriteStringAttribute(context, kIWBFontFamilyAttribute, record->family);
    IWBP_WriteOptionalNumberAttribute(context, kIWBFontSizeAttribute, record->size);
    IWBP_WriteKeywordAttribute(context, kIWBFontStyleAttribute, IWBTableFontStyle, record->style);
    IWBP_WriteKeywordAttribute(context, kIWBFontWeightAttribute, IWBTableFontWeight, record->weight);
    IWBP_WriteKeywordAttribute(context, kIWBFontStretchAttribute, IWBTableFontStretch, record->stretch);
}

std::string IWBP_TransformationText(IWBHandle transformation)
{
    // Builds the same text as the attribute writers but needs no save context. The buffer is
    // local, so the result has to be a copy of its view.
    IWBTextBuffer text;
    appendTransformation(text, transformation);
    return std::string(text.view());
}

void IWBP_TransformArrayWrite(IWBHandle transformations, IWBSaveContext& context)
{
    // An empty list returns before the attribute is begun.
    int count = IWBP_ArrayGetCount(transformations);
    if (count <= 0)
        return;
    IWBP_WritePlainAttribute(context, kIWBTransformAttribute, [&](IWBTextBuffer& text) {
        // The start of the value is remembered because the separator test must look at this value
        // alone, not at text that may already stand in the buffer.
        const std::size_t valueStart = text.size();
        for (int index = 0; index < count; ++index) {
            const std::size_t itemStart = text.size();
            if (itemStart > valueStart)
                text.append(' ');
            // The size after the separator shows whether the item added anything. For a list of A,
            // an item that writes nothing, and B, the second space is taken back and B adds its
            // own, giving "A B". If the first item writes nothing, the size is still at the start
            // of the value and the next item gets no space.
            const std::size_t keywordStart = text.size();
            appendTransformation(text, IWBP_ArrayGetAtIndex(transformations, index));
            if (text.size() == keywordStart)
                text.truncate(itemStart);  // no separator before an item that writes nothing
        }
    });
}

void IWBP_TransformWrite(IWBHandle transformation, IWBSaveContext& context)
{
    IWBP_WritePlainAttribute(context, kIWBTransformAttribute,
                             [transformation](IWBTextBuffer& text) { appendTransformation(text, transformation); });
}

void IWBP_PointWrite(IWBHandle point, std::string_view xName, std::string_view yName, IWBSaveContext& context)
{
    // Coordinates are not compared with the not-set marker, so an x of -100 is written like any
    // other position.
    auto* record = IWBP_RecordIf<IWBPointRecord>(point, IWBTypePoint);
    if (!record)
        return;
    // An empty name leaves out that coordinate, so a caller can write x or y alone.
    if (!xName.empty())
        IWBP_WriteNumberAttribute(context, xName, record->x);
    if (!yName.empty())
        IWBP_WriteNumberAttribute(context, yName, record->y);
}

void IWBP_SizeWrite(IWBHandle size, IWBSaveContext& context)
{
    auto* record = IWBP_RecordIf<IWBSizeRecord>(size, IWBTypeSize);
    if (!record)
        return;
    IWBP_WriteNumberAttribute(context, kIWBWidthAttribute, record->width);
    IWBP_WriteNumberAttribute(context, kIWBHeightAttribute, record->height);
}

void IWBP_PolylinePointsWrite(IWBHandle polyline, IWBSaveContext& context)
{
    // A polyline without points returns before the attribute is begun.
    if (IWBP_PolylinePointCount(polyline) <= 0)
        return;
    IWBP_WritePlainAttribute(context, kIWBPointsAttribute, [polyline](IWBTextBuffer& text) {
        const std::size_t valueStart = text.size();
        IWBP_PolylineVisitPoints(polyline, [&text, valueStart](const float* x, const float* y) {
            // A visit without coordinates adds neither numbers nor a separator.
            if (!x)
                return 0;
            // One reservation covers the whole point: two numbers, the space before them and the
            // comma between them. Nothing counts until the single commit at the end, so anything
            // added to a point must also be added to this size. The points (1,2) and (3,4) come
            // out as "1,2 3,4".
            char* out = text.room(2 * kIWBMostNumberBytes + 2);
            if (text.size() > valueStart)
                *out++ = ' ';
            out = IWBP_WriteNumber(out, *x);
            *out++ = ',';
            text.commit(IWBP_WriteNumber(out, *y));
            return 0;
        });
    });
}

void IWBP_ElementAttributesWrite(IWBHandle element, IWBSaveContext& context)
{
    auto* record = IWBP_RecordIf<IWBElementRecord>(element, IWBTypeElement);
    if (!record)
        return;
    // Index 0 writes nothing, which keeps an unset flag distinct from one set to either state.
    IWBP_WriteKeywordAttribute(context, kIWBLockedAttribute, IWBTableTriState, record->locked);
    IWBP_WriteKeywordAttribute(context, kIWBReplicateAttribute, IWBTableTriState, record->replicate);
}

void IWBP_TextStyleAttributesWrite(IWBHandle textStyle, IWBSaveContext& context)
{
    auto* record = IWBP_RecordIf<IWBTextStyleRecord>(textStyle, IWBTypeTextStyle);
    if (!record)
        return;
    // Covers only part of a text style. Its background, highlight and list style are written by
    // IWBP_ElementTextStyleWrite, so a caller that wants the complete style needs both.
    IWBP_FontWrite(record->font, context);
    IWBP_WriteKeywordAttribute(context, kIWBTextAlignAttribute, IWBTableTextAlign, record->alignment);
    IWBP_WriteKeywordAttribute(context, kIWBTextDecorationAttribute, IWBTableTextDecoration, record->decoration);
}

void IWBP_ElementTextStyleWrite(IWBHandle textStyle, IWBSaveContext& context)
{
    auto* record = IWBP_RecordIf<IWBTextStyleRecord>(textStyle, IWBTypeTextStyle);
    if (!record)
        return;
    // The empty opacity name means that these colours are written without their alpha.
    IWBP_ColourWrite(record->background, kIWBBackgroundFillAttribute, {}, context);
    IWBP_ColourWrite(record->highlight, kIWBHighlightFillAttribute, {}, context);
    IWBP_ElementTextListStyleWrite(record->listStyle, context);
}

void IWBP_ElementTextListStyleWrite(IWBHandle listStyle, IWBSaveContext& context)
{
    auto* record = IWBP_RecordIf<IWBTextListStyleRecord>(listStyle, IWBTypeTextListStyle);
    if (!record)
        return;
    IWBP_WriteKeywordAttribute(context, kIWBListTypeAttribute, IWBTableListType, record->listType);
    IWBP_WriteKeywordAttribute(context, kIWBListStyleTypeAttribute, IWBTableListStyleType, record->markerStyle);
    IWBP_ColourWrite(record->colour, kIWBListStyleFillAttribute, {}, context);
}

void IWBP_MetadataWrite(IWBHandle table, IWBSaveContext& context, std::string_view elementName,
                        std::string_view keyName, std::string_view valueName)
{
    IWBHandle keys = IWBP_HashtableGetKeys(table);
    int count = IWBP_ArrayGetCount(keys);
    for (int index = 0; index < count; ++index) {
        IWBHandle key = IWBP_ArrayGetAtIndex(keys, index);
        // The value is looked up before the element is started, so an entry that is skipped leaves
        // no empty element behind.
        const char* value = IWBP_StringGetUTF8(IWBP_HashTableGetValue(table, key));
        if (!value)
            continue;  // a reader would refuse an entry without its content
        IWBP_StartElement(context, elementName);
        IWBP_WriteStringAttribute(context, keyName, key);
        IWBP_WriteAttribute(context, valueName, value);
        IWBP_EndElement(context);
    }
}

int IWBP_IsElementTextStylePresent(IWBHandle textStyle)
{
    auto* record = IWBP_RecordIf<IWBTextStyleRecord>(textStyle, IWBTypeTextStyle);
    // Tests the same three fields that IWBP_ElementTextStyleWrite writes; font, alignment and
    // decoration do not count. Only the handles are looked at, so a colour object with no channels
    // set still gives 1.
    return record && (record->background != 0 || record->highlight != 0 || record->listStyle != 0) ? 1 : 0;
}
