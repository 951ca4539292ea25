/*
 * Makes text styles and list styles, attaches styles to texts and reads their fields back.
 * IWBP_TextSetStyle does the main work: it checks its arguments, creates one style record, and
 * then either sets it as the style of the whole text or appends it to the text's properties as a
 * range. Styles refer to fonts, colours and list styles by handle, with 0 for what is not set.
 */
#include "iwb/IWBTextStyle.h"

#include "iwb/IWBElementRecords.h"
#include "iwb/IWBFieldAccess.h"
#include "iwb/IWBStyleRecords.h"
#include "iwb/IWBTextProperties.h"

namespace {

IWBHandle createStyle(const IWBTextStyleRecord& values)
{
    IWBTextStyleRecord* record = nullptr;
    IWBHandle handle = IWBP_CreateRecord<IWBTextStyleRecord>(IWBTypeTextStyle, &record);
    // On failure there is no record to fill, and the returned handle is the error that callers
    // test for.
    if (record)
        *record = values;
    return handle;
}

}  // namespace

int IWB_TextSetStyle(IWBHandle text, std::int32_t start, std::int32_t end, IWBHandle font, IWBHandle foreground,
                     IWBHandle background, IWBHandle highlight, int alignment, int decoration, IWBHandle listStyle)
{
    // The public form has no identifier and takes the automatic order, which is the property's
    // 1-based position in the list.
    return IWBP_TextSetStyle(text, 0, start, end, font, foreground, background, highlight, alignment, decoration,
                             listStyle, kIWBNotSet);
}

int IWBP_TextSetStyle(IWBHandle text, IWBHandle identifier, std::int32_t start, std::int32_t end, IWBHandle font,
                      IWBHandle foreground, IWBHandle background, IWBHandle highlight, int alignment, int decoration,
                      IWBHandle listStyle, std::int32_t order)
{
    // A negative handle left by a failed parse is refused here as well, so the reader can pass on
    // a font without testing it first.
    if (!IWBP_IsNoneOr(font, IWBTypeFont) || !IWBP_IsNoneOr(foreground, IWBTypeColour)
        || !IWBP_IsNoneOr(background, IWBTypeColour) || !IWBP_IsNoneOr(highlight, IWBTypeColour)
        || decoration < 0 || decoration > kIWBLastTextDecoration || !IWBP_IsNoneOr(identifier, IWBTypeString))
        return IWBErrorInvalidArguments;
    IWBTextRecord* record = nullptr;
    if (int status = IWBP_GetRecord(text, IWBTypeText, &record))
        return status;
    // Both must be -1. A single -1 goes to the range check and fails there, as start is then below
    // 0 or end below start.
    bool wholeText = start == -1 && end == -1;
    if (!wholeText)
        if (int status = IWBP_TextCheckRange(record->text, start, end))
            return status;
    // Checked for text boxes as well, so that no foreign handle or stray index reaches a style.
    if (listStyle != 0)
        if (int status = IWBP_CheckRefFunc(listStyle, IWBTypeTextListStyle))
            return status;
    // Alignment is tested last, so a call with both a bad range and a bad alignment reports the
    // range.
    if (alignment < 0 || alignment > kIWBLastTextAlign)
        return IWBErrorInvalidArguments;

    IWBHandle style = createStyle(
        {{IWBTypeTextStyle}, alignment, decoration, font, foreground, background, highlight, listStyle});
    if (style < 0)
        return style;
    // The new style takes the place of the earlier whole-text style with all its fields; nothing
    // is merged. It does not enter the property list, so identifier and order go unused, and a
    // foreground of 0 also sets the fill colour to 0.
    if (wholeText) {
        record->textStyle = style;
        record->fillColour = foreground;
        return 0;
    }
    // A range from 0 to the text's full length still ends up here as a property and leaves the
    // whole-text style alone.
    return IWBP_TextPropertyAppend(record->properties, IWBTextPropertyStyle, start, end, style, identifier, order);
}

IWBHandle IWB_TextGetStyle(IWBHandle text)
{
    // Gives the whole-text style only; the style of a range is the reference of its property.
    return IWBP_ReadField(text, IWBTypeText, &IWBTextRecord::textStyle);
}

int IWB_TextStyleGetAlignment(IWBHandle style)
{
    return IWBP_ReadField(style, IWBTypeTextStyle, &IWBTextStyleRecord::alignment);
}

int IWB_TextStyleGetDecoration(IWBHandle style)
{
    return IWBP_ReadField(style, IWBTypeTextStyle, &IWBTextStyleRecord::decoration);
}

IWBHandle IWB_TextStyleGetFont(IWBHandle style)
{
    return IWBP_ReadField(style, IWBTypeTextStyle, &IWBTextStyleRecord::font);
}

IWBHandle IWB_TextStyleGetForegroundColour(IWBHandle style)
{
    return IWBP_ReadField(style, IWBTypeTextStyle, &IWBTextStyleRecord::foreground);
}

IWBHandle IWB_TextStyleGetBackgroundColour(IWBHandle style)
{
    return IWBP_ReadField(style, IWBTypeTextStyle, &IWBTextStyleRecord::background);
}

IWBHandle IWB_TextStyleGetHighlightColour(IWBHandle style)
{
    return IWBP_ReadField(style, IWBTypeTextStyle, &IWBTextStyleRecord::highlight);
}

// Takes a style handle, not a text: the field is read from a text style record.
IWBHandle IWB_TextGetTextListStyle(IWBHandle style)
{
    return IWBP_ReadField(style, IWBTypeTextStyle, &IWBTextStyleRecord::listStyle);
}

IWBHandle IWB_TextListStyleCreate(int listType, int markerStyle, IWBHandle colour)
{
    // Index 0 passes for both list type and marker style, and a colour of 0 leaves the colour not
    // set.
    if (listType < 0 || listType > kIWBLastListType || markerStyle < 0 || markerStyle > kIWBLastListStyleType
        || !IWBP_IsNoneOr(colour, IWBTypeColour))
        return IWBErrorInvalidArguments;
    IWBTextListStyleRecord* record = nullptr;
    IWBHandle handle = IWBP_CreateRecord<IWBTextListStyleRecord>(IWBTypeTextListStyle, &record);
    if (record)
        *record = {{IWBTypeTextListStyle}, colour, listType, markerStyle};
    return handle;
}

int IWB_TextListStyleGetType(IWBHandle listStyle)
{
    return IWBP_ReadField(listStyle, IWBTypeTextListStyle, &IWBTextListStyleRecord::listType);
}

int IWB_TextListStyleGetStyleType(IWBHandle listStyle)
{
    return IWBP_ReadField(listStyle, IWBTypeTextListStyle, &IWBTextListStyleRecord::markerStyle);
}

IWBHandle IWB_TextListStyleGetColour(IWBHandle listStyle)
{
    return IWBP_ReadField(listStyle, IWBTypeTextListStyle, &IWBTextListStyleRecord::colour);
}

// Gives a style a new foreground, creating the style when there is none yet. The colour is stored
// as it comes, so the caller must pass a colour handle or 0.
int IWBP_TextStyleSetForeground(IWBHandle& style, IWBHandle colour)
{
    if (style == 0) {
        IWBHandle created = createStyle({{IWBTypeTextStyle}, 0, 0, 0, colour, 0, 0, 0});
        // The caller's handle is written only on success, so after a failure it is still 0.
        if (created < 0)
            return created;
        style = created;
        return 0;
    }
    IWBTextStyleRecord* record = nullptr;
    if (int status = IWBP_GetRecord(style, IWBTypeTextStyle, &record))
        return status;
    // The record is changed in place, so everything that refers to this style handle sees the new
    // colour.
    record->foreground = colour;
    return 0;
}
