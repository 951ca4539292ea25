/*
 * Turns a text element into an IWB text area and carries its formatting over range by range.
 * convertToCFFTextArea() creates the area from the flow document's whole text, then parseBlocks()
 * walks the lists and paragraphs in order and sets styles and line breaks at the positions the
 * model holds. Lists, paragraphs and runs each get a font, colour and alignment of their own, with
 * the codes looked up in tables. A refused style or line break is reported and passed over, while
 * a failure to create, size or place the area becomes the return value.
 */
#include "cff/QLCFFExport.h"

#include "cff/QLCFFElementFacts.h"
#include "cff/QLCFFPointText.h"
#include "cff/QLCFFUtility.h"
#include "cff/QLIWBException.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBFont.h"
#include "iwb/IWBString.h"
#include "iwb/IWBText.h"
#include "iwb/IWBTextProperties.h"
#include "iwb/IWBTextStyle.h"
#include "model/QLContent.h"
#include "model/QLElementNameSpace.h"
#include "model/QLFlowDocument.h"
#include "model/QLParagraph.h"
#include "model/QLRun.h"
#include "model/QLText.h"
#include "model/QLTextDecoration.h"
#include "model/QLTextList.h"

#include <algorithm>
#include <iostream>
#include <iterator>

namespace {

struct Code {
    const char* text;
    int code;
};

const Code kAlignmentCodes[] = {{"Left", 1}, {"Right", 2}, {"Center", 3}, {"Justify", 4}};
const Code kRunFontStyles[] = {{"Normal", 1}, {"Italic", 2}, {"Oblique", 3}};
// A paragraph's font and a list's take no oblique style.
const Code kParagraphFontStyles[] = {{"Normal", 1}, {"Italic", 2}};
const Code kFontWeightCodes[] = {{"Normal", 1}, {"Bold", 2}};
// The codes have gaps (6 and 9 to 11 do not occur), so an entry's position cannot stand in for its
// code.
const Code kMarkerStyleCodes[] = {{"None", 1},       {"Disc", 2},       {"Circle", 3},     {"Square", 4},
                              {"Decimal", 5},    {"LowerRoman", 7}, {"UpperRoman", 8}, {"LowerLatin", 12},
                              {"UpperLatin", 13}};

constexpr const char* kDefaultFamily = "Arial";
constexpr float kDefaultSize = 20;
constexpr const char* kDefaultListColour = "#FF000000";
constexpr int kListKind = 2;
constexpr int kUnderlineCode = 2;

// The code of the text; `otherwise` for any other text, `absent` without one.
template <std::size_t N>
int codeFor(const Code (&table)[N], const QLAttribute* attribute, int otherwise, int absent)
{
    // A missing attribute and an unknown text are kept apart because callers may want different
    // codes: for a list's font weight, none gives 1 but "Black" gives 0.
    if (!attribute)
        return absent;
    auto found = std::find_if(std::begin(table), std::end(table),
                              [attribute](const Code& entry) { return attribute->text() == entry.text; });
    return found == std::end(table) ? otherwise : found->code;
}

IWBHandle colourOf(const QLForeground* foreground)
{
    // 0 stands for no colour stated and is passed on as such to IWB_TextSetStyle.
    return foreground ? QLCFFUtility::GetIWBColorFromColorAsString(foreground->foreground()) : 0;
}

// The first run speaks for its whole paragraph in font and colour. Null for a null paragraph,
// which fontOf() treats like a run that states nothing.
QLRun* firstRun(QLParagraph* paragraph)
{
    return paragraph ? paragraph->elementContainer()->ElementAtIndex(0) : nullptr;
}

// Supplies the paragraph from which a list takes its font, colour and alignment; null when the
// first item has none.
QLParagraph* firstItemParagraph(QLTextList* list)
{
    QLListItem* item = list->elementContainer()->ElementAtIndex(0);
    return item ? item->paragraph() : nullptr;
}

// How a font's style and weight texts become codes for one kind of range.
struct FontCodes {
    bool oblique;     // "Oblique" is style 3, not another text
    int otherStyle;   // code of any other style text
    int otherWeight;  // code of any other weight text
};
// The same text can give three codes: "Oblique" is 3 for a run, 1 for a paragraph and 0 for a
// list. A missing style is 1 for all of them.
constexpr FontCodes kRunFont = {true, 1, 1};
constexpr FontCodes kParagraphFont = {false, 1, 1};
constexpr FontCodes kListFont = {false, 0, 0};

// The font of a range from its run; family and size from the defaults (else Arial 20)
// where the run states none.
IWBHandle fontOf(const QLRun* run, const FontCodes& codes, const QLFlowDocument* defaults)
{
    const char* family = kDefaultFamily;
    float size = kDefaultSize;
    // Later assignments win, so the order here is the precedence: constants, then the flow
    // document, then the run. With a document size of 14, a run that states 16 gives 16 and one
    // that states none gives 14.
    if (defaults && defaults->fontFamily())
        family = defaults->fontFamily()->text().c_str();
    if (defaults && defaults->fontSize())
        size = QLCFFPointText::number(defaults->fontSize()->text());
    if (run && run->fontFamily())
        family = run->fontFamily()->text().c_str();
    if (run && run->fontSize())
        size = QLCFFPointText::number(run->fontSize()->text());
    const QLAttribute* style = run ? run->fontStyle() : nullptr;
    int styleCode = codes.oblique ? codeFor(kRunFontStyles, style, codes.otherStyle, 1)
                                  : codeFor(kParagraphFontStyles, style, codes.otherStyle, 1);
    int weight = codeFor(kFontWeightCodes, run ? run->fontWeight() : nullptr, codes.otherWeight, 1);
    return IWB_FontCreate(IWB_StringFromUTF8(family), size, styleCode, weight, 1);
}

// Only reports. The caller carries on, so one refused style or break does not cost the text its
// remaining formatting.
void refused(const std::string& elementId, const char* what, int status)
{
    std::cerr << "IWB export: " << what << " of text " << elementId << " left out (" << QLIWBException::message(status)
              << ")\n";
}

}  // namespace

// Returns the text area's handle, 0 when the element has no flow document, or the failing call's
// status in place of the handle.
IWBHandle QLCFFExport::convertToCFFTextArea(QLElement* element, const QLCFFElementFacts& facts)
{
    auto* text = dynamic_cast<QLText*>(element);
    QLFlowDocument* flowDocument = text && text->content() ? text->content()->flowDocument() : nullptr;
    if (!flowDocument)
        return 0;
    const std::string& id = element->idElement()->text();
    IWBHandle handle = IWB_TextAreaCreate(IWB_StringFromUTF8(flowDocument->flowDocumentText().c_str()));
    if (handle < 0)
        return handle;
    // An empty text has no ranges to style: it gets a single line break at 0, and its blocks are
    // not visited.
    if (flowDocument->flowDocumentText().empty())
        IWB_TextAreaAddLineBreak(handle, 0);
    else
        parseBlocks(handle, flowDocument, id);
    // Unlike a refused style, a refused size or location ends the conversion, and the caller gets
    // the status instead of the handle.
    if (int status = IWB_ElementSetSize(handle, facts.width, facts.height))
        return status;
    if (int status = IWB_ElementSetLocation(handle, facts.left, facts.top))
        return status;
    return handle;
}

void QLCFFExport::parseBlocks(IWBHandle textArea, QLFlowDocument* flowDocument, const std::string& elementId)
{
    // Counted in code points, not in the bytes of the UTF-8 text: "né" is 2 long, not 3.
    int length = QLCFFUtility::CodePointCount(flowDocument->flowDocumentText());
    int position = 0;
    auto lineBreak = [&](int at) {
        if (int status = IWB_TextAreaAddLineBreak(textArea, at))
            refused(elementId, "a line break", status);
    };
    for (QLElement* block : *flowDocument->elementContainer()) {
        // `position` is the end of the last list or paragraph handled. With a text of 10, a block
        // ending at 10 lets the next one through, while one ending at 11 stops the walk.
        if (position > length)
            return;
        // The name alone decides the static_cast, so an element's name must agree with its class.
        if (block->name() == QLElementNameSpace::textList) {
            auto* list = static_cast<QLTextList*>(block);
            // The list's style is set over its whole range before the styles of its items, which
            // cover parts of the same range.
            if (int status = textSetListStyle(textArea, list, flowDocument))
                refused(elementId, "a list style", status);
            const QLList<QLListItem*>& items = *list->elementContainer();
            for (int index = 0; index < items.Count(); ++index) {
                QLParagraph* paragraph = items.ElementAtIndex(index)->paragraph();
                if (!paragraph)
                    continue;
                // A paragraph without a string gets no styles, but its line break is still added,
                // so that blank lines survive.
                if (QLCFFUtility::HasParagraphString(paragraph))
                    parseParagraph(paragraph, paragraph->paragraphStartPosition(), paragraph->paragraphEndPosition(),
                                   textArea, elementId);
                // The last item gets no break here because the list's end gets one below: three
                // items with paragraphs make two breaks here and one there.
                if (index + 1 < items.Count())
                    lineBreak(paragraph->paragraphEndPosition());
            }
            position = list->textListEndPosition();
            lineBreak(position);
        } else if (block->name() == QLElementNameSpace::paragraph) {
            auto* paragraph = static_cast<QLParagraph*>(block);
            if (QLCFFUtility::HasParagraphString(paragraph))
                parseParagraph(paragraph, paragraph->paragraphStartPosition(), paragraph->paragraphEndPosition(),
                               textArea, elementId);
            lineBreak(paragraph->paragraphEndPosition());
            position = paragraph->paragraphEndPosition();
        }
    }
}

int QLCFFExport::textSetListStyle(IWBHandle textArea, QLTextList* list, QLFlowDocument* flowDocument)
{
    QLParagraph* paragraph = firstItemParagraph(list);
    const QLRun* run = firstRun(paragraph);
    IWBHandle font = fontOf(run, kListFont, flowDocument);
    // The run's colour comes first, then the flow document's, then the default; a list is thus
    // never left without a colour text.
    const QLForeground* foreground = run && run->foreground() ? run->foreground() : flowDocument->foreground();
    IWBHandle colour = QLCFFUtility::GetIWBColorFromColorAsString(foreground ? foreground->foreground()
                                                                             : kDefaultListColour);
    int alignment = codeFor(kAlignmentCodes, paragraph ? paragraph->textAlignment() : nullptr, 1, 1);
    // An absent or unknown marker style gives 0, which differs from the 1 of a stated "None".
    IWBHandle listStyle = IWB_TextListStyleCreate(kListKind, codeFor(kMarkerStyleCodes, list->markerStyle(), 0, 0), 0);
    return IWB_TextSetStyle(textArea, list->textListStartPosition(), list->textListEndPosition(), font, colour, 0, 0,
                            alignment, 0, listStyle);
}

void QLCFFExport::parseParagraph(QLParagraph* paragraph, int start, int end, IWBHandle textArea,
                                 const std::string& elementId)
{
    // The paragraph's style goes over the full range first, and the runs' styles follow, so that a
    // run's call is the later one for its part.
    if (int status = textSetStyle(textArea, nullptr, paragraph, start, end, 0))
        refused(elementId, "a paragraph style", status);
    for (QLRun* run : *paragraph->elementContainer())
        if (int status = textSetStyle(textArea, paragraph, run, run->runStartPosition(), run->runEndPosition(), 0))
            refused(elementId, "a run style", status);
}

// Sets one range's style for a paragraph or a run. `parent` is the run's paragraph, consulted for
// alignment, and null when the paragraph itself is styled.
int QLCFFExport::textSetStyle(IWBHandle textArea, QLParagraph* parent, QLElement* styled, int start, int end,
                              IWBHandle listStyle)
{
    IWBHandle font = createFont(styled);
    IWBHandle colour = 0;
    int alignment = 0;
    int decoration = 0;
    if (styled->name() == QLElementNameSpace::paragraph) {
        auto* paragraph = static_cast<QLParagraph*>(styled);
        QLRun* run = firstRun(paragraph);
        colour = colourOf(run ? run->foreground() : nullptr);
        // A paragraph without a known alignment gets 0, whereas a run in the same case gets 1.
        alignment = codeFor(kAlignmentCodes, paragraph->textAlignment(), 0, 0);
    } else if (styled->name() == QLElementNameSpace::run) {
        auto* run = static_cast<QLRun*>(styled);
        colour = colourOf(run->foreground());
        const QLAttribute* aligning = run->baselineAlignment();
        if (!aligning && parent)
            aligning = parent->textAlignment();
        alignment = codeFor(kAlignmentCodes, aligning, 1, 1);
        const QLTextDecoration* underline =
            run->runtextdecoration() ? run->runtextdecoration()->textDecoration() : nullptr;
        // Only the exact text "Underline" sets the decoration; another location leaves it at 0.
        if (underline && underline->location() && underline->location()->text() == "Underline")
            decoration = kUnderlineCode;
    } else {
        return 0;
    }
    return IWB_TextSetStyle(textArea, start, end, font, colour, 0, 0, alignment, decoration, listStyle);
}

// No flow document is handed to fontOf() here, so its defaults reach lists only: where a document
// states size 14 and the run none, the list's font is 14 and the run's 20.
IWBHandle QLCFFExport::createFont(QLElement* styled)
{
    if (styled->name() == QLElementNameSpace::run)
        return fontOf(static_cast<QLRun*>(styled), kRunFont, nullptr);
    return fontOf(firstRun(static_cast<QLParagraph*>(styled)), kParagraphFont, nullptr);
}
