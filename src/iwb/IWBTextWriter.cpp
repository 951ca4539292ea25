/*
 * Writes text elements as XML in two passes chosen by the mode: the SVG pass writes the element
 * with its attributes and characters, any other mode writes extension records that point back at
 * the element and its ranges. In the SVG pass the properties are first sorted in place, then the
 * text is cut at their boundaries into CDATA runs nested in the properties' elements. Ranges count
 * characters while output counts bytes, so a table of character offsets, built once per text,
 * links the two. A range is named by the same identifier call in both passes, as an id in the
 * first and as a reference in the second.
 */
#include "iwb/IWBTextWriter.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBAttributeWriters.h"
#include "iwb/IWBElementRecords.h"
#include "iwb/IWBElementWriters.h"
#include "iwb/IWBFormatNames.h"
#include "iwb/IWBIdentifierWriter.h"
#include "iwb/IWBKeywordTables.h"
#include "iwb/IWBString.h"
#include "iwb/IWBStyleRecords.h"
#include "iwb/IWBTextProperties.h"
#include "iwb/IWBUTF8.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr std::string_view kCdataStart = "<![CDATA[";
constexpr std::string_view kCdataEnd = "]]>";

// The byte offset at which each character starts, and the byte length last.
std::vector<std::size_t> characterOffsets(const char* text)
{
    // For "aé", whose bytes are 61 C3 A9, the result is 0, 1, 3. An empty text gives a single 0,
    // so the last entry can be read without a check.
    std::vector<std::size_t> offsets;
    offsets.reserve(std::strlen(text) + 1);  // at most one per byte
    const char* cursor = text;
    // ASCII characters step one byte without a call. The call for longer ones stops at the NUL, so
    // a sequence cut short at the end of the text cannot carry the cursor past it.
    for (; *cursor; cursor += static_cast<unsigned char>(*cursor) < 0x80 ? 1 : IWBP_UTF8CharacterBytes(cursor))
        offsets.push_back(std::size_t(cursor - text));
    offsets.push_back(std::size_t(cursor - text));
    return offsets;
}

// Opens the property's element and leaves it open, so that the runs and inner properties follow
// inside it; the caller has to end it exactly once. Every path opens one element, even when the
// reference is not of the expected type, which keeps starts and ends balanced.
void startProperty(IWBHandle property, const IWBTextPropertyRecord* record, IWBSaveContext& context)
{
    if (record->kind == IWBTextPropertyLineBreak) {
        IWBP_StartElement(context, kIWBTbreakElement);
        return;
    }
    if (record->kind == IWBTextPropertyLink) {
        IWBP_StartElement(context, kIWBLinkElement);
        IWBP_TextPropertyIDWrite(property, kIWBIdAttribute, context);
        // A reference that is no text link leaves out the address only; the element is still
        // written around its characters.
        if (auto* link = IWBP_RecordIf<IWBTextLinkRecord>(record->reference, IWBTypeTextLink))
            IWBP_WriteAttribute(context, kIWBHrefAttribute, IWBP_LinkTargetText(link->target, link->linkType));
        return;
    }
    IWBP_StartElement(context, kIWBTspanElement);
    IWBP_TextPropertyIDWrite(property, kIWBIdAttribute, context);
    if (auto* style = IWBP_RecordIf<IWBTextStyleRecord>(record->reference, IWBTypeTextStyle)) {
        IWBP_ColourWrite(style->foreground, kIWBFillAttribute, {}, context);
        IWBP_TextStyleAttributesWrite(record->reference, context);
    }
}

}  // namespace

// The characters go out raw inside the section, with no escaping, so the only sequence to handle
// is the one that ends a section. For "a]]>b" the match is at 1: the first section holds "a]]",
// three bytes are dropped from the run, and the second section holds ">b".
void IWBP_WriteString(IWBSaveContext& context, const char* text, std::ptrdiff_t offset, std::ptrdiff_t count)
{
    if (count <= 0)
        return;
    std::string_view run(text + offset, std::size_t(count));
    IWBP_WriteRaw(context, kCdataStart);
    // "]]>" cannot stand inside a section: it is split between "]]" and ">".
    for (std::size_t end; (end = run.find(kCdataEnd)) != std::string_view::npos; run.remove_prefix(end + 2)) {
        IWBP_WriteRaw(context, run.substr(0, end + 2));
        IWBP_WriteRaw(context, kCdataEnd);
        IWBP_WriteRaw(context, kCdataStart);
    }
    IWBP_WriteRaw(context, run);
    IWBP_WriteRaw(context, kCdataEnd);
}

// Walks the properties once with a stack of open ends. For "abcd" with ranges 0..4 and 1..3 the
// outer element opens, "a" is written, the inner one opens around "bc" and closes, then "d"
// follows and the outer one closes. The properties must come sorted, since each one is placed only
// against those already open.
void IWBP_TextPropertyWrite(IWBSaveContext& context, const char* text, IWBHandle properties,
                            const std::vector<std::size_t>& offsets)
{
    // Open properties by their end offset: a property starts inside every open one that
    // ends after its start. The position never moves back, so no byte is written twice.
    std::vector<std::size_t> openEnds;
    std::size_t position = 0;
    auto writeUpTo = [&](std::size_t end) {
        if (end > position) {
            IWBP_WriteString(context, text, std::ptrdiff_t(position), std::ptrdiff_t(end - position));
            position = end;
        }
    };
    // The characters up to the property's end belong inside its element, so they are written
    // before it is closed.
    auto closeLast = [&]() {
        writeUpTo(openEnds.back());
        openEnds.pop_back();
        IWBP_EndElement(context);
    };
    int count = IWBP_ArrayGetCount(properties);
    for (int index = 0; index < count; ++index) {
        IWBHandle property = IWBP_ArrayGetAtIndex(properties, index);
        auto* record = IWBP_RecordIf<IWBTextPropertyRecord>(property, IWBTypeTextProperty);
        // The table has one entry more than there are characters: with 4 characters it has 5, so
        // an end of 4 is accepted and 5 is not. As start is not above end, this one test covers
        // both lookups. A skipped property loses its element, not its characters.
        if (!record || record->start < 0 || record->end < record->start
            || std::size_t(record->end) >= offsets.size())
            continue;
        std::size_t start = offsets[std::size_t(record->start)];
        // With "at or after", a property that starts where another ends becomes its sibling and
        // not its child.
        while (!openEnds.empty() && start >= openEnds.back())
            closeLast();
        // Characters before the property belong to the enclosing element, so they have to go out
        // before the new element starts.
        writeUpTo(start);
        startProperty(property, record, context);
        openEnds.push_back(offsets[std::size_t(record->end)]);
    }
    while (!openEnds.empty())
        closeLast();
    // Writes what follows the last property. With no properties this is the whole text as one run.
    writeUpTo(offsets.back());
}

void IWBP_TextPropertyCommonWrite(IWBHandle text, IWBSaveContext& context)
{
    IWBHandle properties = IWB_TextGetProperties(text);
    int count = IWBP_ArrayGetCount(properties);
    for (int index = 0; index < count; ++index) {
        IWBHandle property = IWBP_ArrayGetAtIndex(properties, index);
        auto* record = IWBP_RecordIf<IWBTextPropertyRecord>(property, IWBTypeTextProperty);
        if (!record)
            continue;
        // A style with nothing for the extension pass gets no record at all.
        if (record->kind == IWBTextPropertyStyle && IWBP_IsElementTextStylePresent(record->reference)) {
            IWBP_StartElement(context, kIWBTspanRecord);
            IWBP_TextPropertyIDWrite(property, kIWBRefAttribute, context);
            IWBP_ElementTextStyleWrite(record->reference, context);
            IWBP_EndElement(context);
        }
        auto* link = IWBP_RecordIf<IWBTextLinkRecord>(record->reference, IWBTypeTextLink);
        // Link type 0 means not set and has no keyword to write, so it gets no record.
        if (record->kind == IWBTextPropertyLink && link && (link->linkType == 1 || link->linkType == 2)) {
            IWBP_StartElement(context, kIWBLinkRecord);
            IWBP_TextPropertyIDWrite(property, kIWBRefAttribute, context);
            IWBP_WriteKeywordAttribute(context, kIWBFileAttribute, IWBTableLink, link->linkType);
            IWBP_EndElement(context);
        }
    }
}

int IWBP_TextAreaWrite(IWBHandle text, IWBSaveContext& context, int mode, IWBHandle)
{
    auto* record = IWBP_RecordIf<IWBTextRecord>(text, IWBTypeText);
    if (!record)
        return 0;
    if (mode != IWBWriteSvg) {
        // The start call tells whether it opened a record. Only then may the style be written and
        // the element ended, or the end would close an element opened by someone else.
        if (IWBP_ElementRecordStart(text, context, mode, IWBP_IsElementTextStylePresent(record->textStyle))) {
            IWBP_ElementTextStyleWrite(record->textStyle, context);
            IWBP_EndElement(context);
        }
        // The ranges' records come after the element's own record is closed, as siblings of it,
        // and are written even when the element has none.
        IWBP_TextPropertyCommonWrite(text, context);
        return 0;
    }
    bool area = record->type == IWBTypeTextArea;
    IWBP_StartElement(context, area ? kIWBTextAreaElement : kIWBTextBoxElement);
    IWBP_IDWrite(text, kIWBIdAttribute, context);
    IWBP_WriteNumberAttribute(context, kIWBXAttribute, record->x);
    IWBP_WriteNumberAttribute(context, kIWBYAttribute, record->y);
    // A text box is written with a position but no size.
    if (area) {
        IWBP_WriteNumberAttribute(context, kIWBWidthAttribute, record->width);
        IWBP_WriteNumberAttribute(context, kIWBHeightAttribute, record->height);
    }
    IWBP_ColourWrite(record->fillColour, kIWBFillAttribute, {}, context);
    IWBP_TextStyleAttributesWrite(record->textStyle, context);
    IWBP_TransformArrayWrite(record->transformations, context);
    // The record keeps read-only while the file states editable, so true and false are swapped: a
    // stored 1 is written as 2. Not set stays not set.
    IWBP_WriteKeywordAttribute(context, kIWBEditableAttribute, IWBTableTriState,
                               record->readOnly == IWBTriStateTrue    ? IWBTriStateFalse
                               : record->readOnly == IWBTriStateFalse ? IWBTriStateTrue
                                                                      : IWBTriStateNotSet);
    // Without a string the element is still written, with its attributes and no content.
    const char* content = IWBP_StringGetUTF8(record->text);
    if (content) {
        if (record->properties != 0)
            IWBP_ArraySort(record->properties, IWBP_PropertyComparer);
        IWBP_TextPropertyWrite(context, content, record->properties, characterOffsets(content));
    }
    IWBP_EndElement(context);
    return 0;
}
