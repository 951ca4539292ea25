/*
 * Reads a text element from the XML stream into a text, its string and its properties.
 * IWBP_TextAreaRead makes the text, applies the attributes and then walks the content;
 * IWBP_TextAreaStyleRead takes it node by node and is entered again through the range readers for
 * nested ranges. All levels append to the same string, so a range runs from the string's length
 * before its content to the length after it. The white-space state in the context is shared by all
 * levels too and is reset for each text.
 */
#include "iwb/IWBTextReader.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBAttributeReaders.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBElementReaders.h"
#include "iwb/IWBElementRecords.h"
#include "iwb/IWBFormatNames.h"
#include "iwb/IWBKeywordTables.h"
#include "iwb/IWBString.h"
#include "iwb/IWBStyleRecords.h"
#include "iwb/IWBText.h"
#include "iwb/IWBTextProperties.h"
#include "iwb/IWBTextStyle.h"
#include "iwb/IWBValueParsers.h"

#include <cstring>
#include <string>

namespace {

// Counts characters, not bytes, as the property indices do: an "é" adds one, though it takes two
// bytes.
int characterLength(IWBHandle text)
{
    return IWBP_StringGetUTF8CharLength(IWB_TextGetString(text));
}

// Nested ranges and line breaks lie in the same list as their enclosing range, so the difference
// of two counts tells how many properties were made in between.
int propertyCount(IWBHandle text)
{
    IWBHandle properties = IWB_TextGetProperties(text);
    return properties ? IWBP_ArrayGetCount(properties) : 0;
}

// The reference of the property that was appended last.
IWBHandle lastReference(IWBHandle text)
{
    IWBHandle properties = IWB_TextGetProperties(text);
    return IWB_TextGetPropertyReference(IWBP_ArrayGetAtIndex(properties, IWBP_ArrayGetCount(properties) - 1));
}

IWBHandle identifierOf(IWBReadContext& context)
{
    IWBXmlText identifier = IWBP_GetAttribute(context, kIWBIdAttribute);
    return identifier ? IWBP_StringFromUTF8(IWBP_Text(identifier)) : 0;
}

// A blank held back between a text's characters, once more of them follow.
int flushBlank(IWBReadContext& context, IWBHandle string)
{
    if (!context.textLayout.pendingBlank)
        return 0;
    // The flag is cleared before anything is written, so one held blank is used at most once.
    context.textLayout.pendingBlank = false;
    const char* held = IWBP_StringGetUTF8(string);
    std::size_t length = held ? std::strlen(held) : 0;
    // The held blank is dropped when the string is still empty or already ends in a blank.
    return length == 0 || held[length - 1] == ' ' ? 0 : IWBP_StringAppendUTF8(string, " ");
}

// Reads a range element's content with the next order numbers. `added` is set to the
// number of properties made inside it.
int readRangeContent(IWBReadContext& context, IWBHandle text, int order, int& added)
{
    int before = propertyCount(text);
    // The inner numbering runs on a copy, and the caller moves its own number on by `added` + 1. A
    // range with order 3 around two ranges gives them 4 and 5, and the next range after it gets 6.
    // Line breaks count in `added` but take no number here, so numbers can be skipped.
    int innerOrder = order + 1;
    if (!IWBP_IsEmptyElement(context))
        if (int status = IWBP_TextAreaStyleRead(context, text, innerOrder))
            return status;
    added = propertyCount(text) - before;
    return 0;
}

// Maps the range's identifier to the reference of the property just made.
void registerRange(std::unordered_map<std::string, IWBHandle>& table, IWBHandle identifier, IWBHandle text)
{
    // An identifier without text registers nothing, and a repeated one replaces the earlier entry.
    // The call must directly follow the append of the range's property, because the last property
    // is the one looked up.
    if (const char* key = IWBP_StringGetUTF8(identifier))
        table[key] = lastReference(text);
}

int readStyleRange(IWBReadContext& context, IWBHandle text, int& order)
{
    // The blank is written before the start is measured, so it stays outside the range. With "a"
    // and "b" in two ranges and a blank between them, the blank goes in at index 1 and the second
    // range runs from 2 to 3.
    if (int status = flushBlank(context, IWB_TextGetString(text)))
        return status;
    int start = characterLength(text);
    IWBHandle identifier = identifierOf(context);
    if (identifier < 0)
        return identifier;
    IWBHandle fill = 0;
    if (IWBXmlText fillText = IWBP_GetAttribute(context, kIWBFillAttribute))
        if ((fill = IWBP_ParseColour(IWBP_Text(fillText), nullptr)) < 0)
            return IWBErrorInvalidArguments;
    // Attributes are read before the content, as reading the content moves the reader off this
    // start tag.
    IWBHandle font = IWBP_ParseFont(context);
    int alignment = IWBP_ParseTextAlign(context);
    int decoration = IWBP_ParseTextDecoration(context);
    int added = 0;
    // The property itself is made only after the content, when its end is known. Nested ranges are
    // therefore appended before the one around them, though their order numbers are higher.
    if (int status = readRangeContent(context, text, order, added))
        return status;
    // A font that failed and an unknown keyword are refused here with -21.
    if (int status = IWBP_TextSetStyle(text, identifier, start, characterLength(text), font, fill, 0, 0, alignment,
                                       decoration, 0, order))
        return status;
    order += added + 1;
    registerRange(context.textTspanIDs, identifier, text);
    return 0;
}

int readLinkRange(IWBReadContext& context, IWBHandle text, int& order)
{
    // A link without a target is refused before the text is touched.
    IWBXmlText targetText = IWBP_GetAttribute(context, kIWBHrefAttribute);
    if (!targetText)
        return IWBErrorInvalidArguments;
    std::string target = IWBP_Text(targetText);  // kept past the range's content
    if (int status = flushBlank(context, IWB_TextGetString(text)))
        return status;
    int start = characterLength(text);
    IWBHandle identifier = identifierOf(context);
    if (identifier < 0)
        return identifier;
    int added = 0;
    if (int status = readRangeContent(context, text, order, added))
        return status;
    IWBHandle targetString = IWBP_StringFromUTF8(target.c_str());
    if (targetString < 0)
        return targetString;
    // Link type 0 leaves the type not set.
    if (int status = IWBP_TextSetLink(text, identifier, start, characterLength(text), targetString, 0, order))
        return status;
    order += added + 1;
    registerRange(context.textLinkIDs, identifier, text);
    return 0;
}

int readContentElement(IWBReadContext& context, IWBHandle text, int& order)
{
    if (IWBP_IsDescriptiveElement(context))
        return IWBP_SkipElement(context);  // a title is no part of the text
    if (IWBP_IsElementNamed(context, kIWBTspanElement))
        return readStyleRange(context, text, order);
    if (IWBP_IsElementNamed(context, kIWBLinkElement))
        return readLinkRange(context, text, order);
    // The break marks the current length and leaves `order` as it is, since its own order is its
    // place in the property list.
    if (IWBP_IsElementNamed(context, kIWBTbreakElement))
        return IWB_TextAreaAddLineBreak(text, characterLength(text));
    return 0;  // other elements are passed over; their content still counts
}

// Character data outside CDATA as SVG lays it out: line ends dropped, tabs as blanks and
// blanks run together. A text whose characters come in CDATA sections (as this library
// writes them) keeps those exactly, and its white space only lays out the file; in other
// texts a blank between characters counts once, none before the first or after the last.
int appendCharacterData(IWBReadContext& context, IWBHandle string, const char* value, bool cdata)
{
    IWBTextLayout& layout = context.textLayout;
    std::string laidOut;
    if (cdata) {
        laidOut = value;
    } else {
        // Line ends are dropped before blanks are compared, so "a", a blank, a line end, two
        // blanks and "b" give "a b", while "a", a line end and "b" give "ab".
        for (const char* at = value; *at; ++at) {
            char character = *at == '\t' ? ' ' : *at;
            if (character == '\n' || character == '\r')
                continue;
            if (character != ' ' || laidOut.empty() || laidOut.back() != ' ')
                laidOut += character;
        }
    }
    // A piece of line ends alone is laid out as empty and counts as blank too. CDATA never does,
    // even when it holds only blanks.
    bool blank = !cdata && laidOut.find_first_not_of(' ') == std::string::npos;
    // The first piece that is not blank settles the form for the rest of the text, nested ranges
    // included.
    if (layout.form == IWBTextLayout::Undecided && !blank)
        layout.form = cdata ? IWBTextLayout::Sections : IWBTextLayout::Plain;
    if (blank) {
        // A blank is held only in plain form. Before the form is decided it would lead the text,
        // and between sections it is only file layout. A bare line end holds nothing, but a line
        // end followed by indentation does.
        layout.pendingBlank = layout.pendingBlank || (layout.form == IWBTextLayout::Plain && !laidOut.empty());
        return 0;
    }
    if (int status = flushBlank(context, string))
        return status;
    return laidOut.empty() ? 0 : IWBP_StringAppendUTF8(string, laidOut.c_str());
}

}  // namespace

int IWBP_TextAreaSetCommonAttributes(IWBReadContext& context, IWBHandle text)
{
    IWBHandle font = IWBP_ParseFont(context);
    int alignment = IWBP_ParseTextAlign(context);
    int decoration = IWBP_ParseTextDecoration(context);
    for (int value : {font, alignment, decoration})
        if (value < 0)
            return value;
    // Without any of the three no style is made, and the element keeps the fill it has.
    if (font == 0 && alignment == 0 && decoration == 0)
        return 0;
    // The -1 pair selects the whole text. That form also stores the foreground as the text's fill
    // colour, so the element's own colour is passed; a 0 here would overwrite it.
    return IWBP_TextSetStyle(text, 0, -1, -1, font, IWB_ElementGetColour(text), 0, 0, alignment, decoration, 0,
                             kIWBNotSet);
}

int IWBP_TextAreaStyleRead(IWBReadContext& context, IWBHandle text, int& order)
{
    // The depth is taken on the start tag and bounds the loop to this element's content, also when
    // a nested range has moved the reader on in between.
    int depth = IWBP_Depth(context);
    IWBHandle string = IWB_TextGetString(text);
    int inside;
    while ((inside = IWBP_NextInside(context, depth)) > 0) {
        int type = IWBP_NodeType(context);
        // White space between two elements comes as nodes of its own types; without them the blank
        // between two ranges would be lost.
        if (type == XML_READER_TYPE_CDATA || type == XML_READER_TYPE_TEXT || type == XML_READER_TYPE_WHITESPACE
            || type == XML_READER_TYPE_SIGNIFICANT_WHITESPACE) {
            if (const char* value = IWBP_NodeText(context))
                if (int status = appendCharacterData(context, string, value, type == XML_READER_TYPE_CDATA))
                    return status;
        } else if (type == XML_READER_TYPE_ELEMENT) {
            if (int status = readContentElement(context, text, order))
                return status;
        }
    }
    // The value that ended the loop is also the result, so a failed read reaches the caller.
    return inside;
}

int IWBP_TextAreaRead(IWBReadContext& context, IWBHandle container, bool area)
{
    float box[4];
    // For a text box only the first two entries are asked for, so width and height are used for
    // areas only.
    int status = area ? IWBP_ReadLengths(context, {kIWBXAttribute, kIWBYAttribute, kIWBWidthAttribute,
                                                   kIWBHeightAttribute},
                                         box)
                      : IWBP_ReadLengths(context, {kIWBXAttribute, kIWBYAttribute}, box);
    if (status)
        return status;
    // The string starts empty and is filled through its handle while the content is read.
    IWBHandle string = IWBP_StringFromUTF8("");
    if (string < 0)
        return string;
    IWBHandle text = area ? IWB_TextAreaCreate(string) : IWB_TextBoxCreate(string);
    if (text < 0)
        return text;
    if (area)
        if (int sized = IWB_ElementSetSize(text, box[2], box[3]))
            return sized;
    IWB_ElementSetLocation(text, box[0], box[1]);
    if (int placed = IWBP_ElementReadEx(text, context, container))
        return placed;
    // The attribute says editable and the field says read-only, so the two values are swapped. Any
    // other result leaves the field alone.
    int editable = IWBP_KeywordIndex(IWBP_GetAttribute(context, kIWBEditableAttribute), IWBTableTriState);
    if (editable == IWBTriStateTrue)
        IWB_TextSetReadOnly(text, IWBTriStateFalse);
    else if (editable == IWBTriStateFalse)
        IWB_TextSetReadOnly(text, IWBTriStateTrue);
    if (int common = IWBP_TextAreaSetCommonAttributes(context, text))
        return common;
    int order = 0;
    // Without this reset, the form or held blank of the text read before would carry over.
    context.textLayout = {};
    if (!IWBP_IsEmptyElement(context))
        if (int read = IWBP_TextAreaStyleRead(context, text, order))
            return read;
    // Ranges were appended as they closed, so the list is sorted once all of them are in: by
    // start, enclosing ranges first.
    IWBHandle properties = IWB_TextGetProperties(text);
    return properties ? IWBP_ArraySort(properties, IWBP_PropertyComparer) : 0;
}
