/*
 * Turns an IWB text area into a QLText whose flow document holds paragraphs, lists and runs. Line
 * breaks are gathered and sorted first, since they decide how far each paragraph reaches; then one
 * pass over the properties builds the blocks and notes which style ranges belong to which
 * paragraph. Characters are filled in after that pass, when the ranges of each paragraph are
 * known, and text that no paragraph holds gets plain paragraphs last. The pass shares its position
 * and the last held-back break with applyLineBreak through members, which are reset at the end.
 */
#include "cff/QLCFFPageImport.h"

#include "cff/QLCFFPointText.h"
#include "cff/QLCFFUtility.h"
#include "iwb/IWBArray.h"
#include "iwb/IWBColour.h"
#include "iwb/IWBFont.h"
#include "iwb/IWBText.h"
#include "iwb/IWBTextProperties.h"
#include "iwb/IWBTextStyle.h"
#include "model/QLContent.h"
#include "model/QLElementNameSpace.h"
#include "model/QLFlowDocument.h"
#include "model/QLParagraph.h"
#include "model/QLReadOnly.h"
#include "model/QLRun.h"
#include "model/QLText.h"
#include "model/QLTextDecoration.h"
#include "model/QLTextList.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

struct CodeText {
    int code;
    const char* text;
};

// Font weight codes: normal, bold, bolder, lighter, inherit, then 100 to 900.
const char* const kFontWeights[] = {"",      "Normal", "Bold",       "Heavy",    "ExtraLight",
                                    "Normal", "Thin",   "ExtraLight", "Light",    "Normal",
                                    "Medium", "DemiBold", "Bold",     "ExtraBold", "Heavy"};
const CodeText kFontStyles[] = {{1, "Normal"}, {2, "Italic"}, {3, "Oblique"}};
const CodeText kAlignments[] = {{1, "Left"}, {2, "Right"}, {3, "Center"}, {4, "Justify"}};
// List-style-type codes; any higher code is "Decimal".
const char* const kMarkerStyles[] = {"Disc",       "None",       "Disc",       "Circle",     "Square",
                                     "Decimal",    "Decimal",    "LowerRoman", "UpperRoman", "LowerLatin",
                                     "UpperLatin", "Decimal",    "LowerLatin", "UpperLatin"};
constexpr int kUnderline = 2;
constexpr int kPlainList = 1;

// Null for a code that is not in the table, which leaves the fallback to the caller: a font style
// then stays unset, while an alignment becomes "Left".
template <std::size_t N>
const char* textFor(const CodeText (&table)[N], int code)
{
    auto found = std::find_if(std::begin(table), std::end(table), [code](const CodeText& entry) { return entry.code == code; });
    return found == std::end(table) ? nullptr : found->text;
}

// The formats a paragraph and a run share.
template <typename Target>
void applyCharacterStyle(IWBHandle style, Target* target)
{
    IWBHandle foreground = IWB_TextStyleGetForegroundColour(style);
    // A foreground whose red part equals getColorValue() is treated as no colour, and the target
    // keeps what it had.
    if (foreground > 0 && IWB_ColourGetRed(foreground) != QLCFFUtility::getColorValue()) {
        QLForeground colour(QLCFFUtility::GetColorFromRef(foreground));
        target->setForeground(&colour);
    }
    IWBHandle font = IWB_TextStyleGetFont(style);
    if (font > 0) {
        if (IWBHandle name = IWB_FontGetName(font); name > 0) {
            QLFontFamily family(QLCFFUtility::GetString(name));
            target->setFontFamily(&family);
        }
        if (const char* text = textFor(kFontStyles, IWB_FontGetStyle(font))) {
            QLFontStyle fontStyle(text);
            target->setFontStyle(&fontStyle);
        }
        if (float size = IWB_FontGetSize(font); size > 0) {
            QLFontSize fontSize(QLCFFPointText::text(size));
            target->setFontSize(&fontSize);
        }
        if (int weight = IWB_FontGetWeight(font); weight > 0) {
            // The weight is the index into the table, so code 11, which stands for 600, gives
            // "DemiBold". Code 0 has been ruled out above, and codes from 15 on give "Normal".
            QLFontWeight fontWeight(weight < int(std::size(kFontWeights)) ? kFontWeights[weight] : "Normal");
            target->setFontWeight(&fontWeight);
        }
    }
}

// A paragraph's extent: from a line break (or the text's start) to the next break (or the
// text's end). Only breaks start paragraphs; ranges side by side share one.
struct Extent {
    // Positions count code points, and the end is exclusive: 0 to 5 and 5 to 9 touch without
    // overlapping.
    int start;
    int end;
};

// Whether a break lies after `after` and no later than `upTo`; the breaks must be sorted. A break
// exactly at `after` does not count, because it is the one that opened the paragraph starting
// there.
bool breakBetween(const std::vector<int>& breaks, int after, int upTo)
{
    auto found = std::upper_bound(breaks.begin(), breaks.end(), after);
    return found != breaks.end() && *found <= upTo;
}

bool isListRange(IWBHandle property)
{
    return IWB_TextGetTextListStyle(IWB_TextGetPropertyReference(property)) > 0;
}

// The paragraphs' extents, in the order the ranges open them, and the extent each style
// range opens (-1 for none). List ranges open none; a paragraph does not reach across a
// list's edge. Extents grow to the breaks around them, so that text outside every range
// stays in its paragraph.
std::vector<Extent> paragraphExtents(IWBHandle properties, int count, const std::vector<int>& breaks, int length,
                                     std::vector<int>& opens)
{
    std::vector<Extent> extents;
    std::vector<Extent> lists;
    opens.assign(std::size_t(count), -1);
    bool currentInList = false;
    for (int index = 0; index < count; ++index) {
        IWBHandle property = IWB_ArrayGetAtIndex(properties, index);
        int start = IWB_TextPropertyGetStart(property);
        // Despite the getter's name, the value is used as an end position, here and in
        // convertFromCFFTextArea.
        int end = IWB_TextPropertyGetLength(property);
        if (IWB_TextGetPropertyType(property) != IWBTextPropertyStyle || end <= start)
            continue;
        if (isListRange(property)) {
            // A list range that ends within the last list is nested in it and adds nothing.
            // convertFromCFFTextArea skips the same ranges, and the two must agree, or paragraphs
            // would be measured against other lists than they are put in.
            if (lists.empty() || end > lists.back().end)
                lists.push_back({start, end});
            continue;
        }
        // The range's end decides, so one that starts before the list but ends inside it counts as
        // in the list.
        bool inList = !lists.empty() && lists.back().start <= end && end <= lists.back().end;
        Extent* current = extents.empty() ? nullptr : &extents.back();
        // A new paragraph opens for the first range, on crossing into or out of a list, or when
        // the range reaches past the current extent with a break in between. With a break at 5,
        // ranges 0 to 5 and 5 to 9 give two paragraphs; without it they share one from 0 to 9.
        if (!current || inList != currentInList
            || (end > current->end && breakBetween(breaks, current->start, start))) {
            opens[std::size_t(index)] = int(extents.size());
            extents.push_back({start, end});
            currentInList = inList;
        } else {
            current->end = std::max(current->end, end);
        }
    }
    // Each extent grows to the last break at or before its start and the first one at or after its
    // end. With breaks at 2 and 9, an extent from 4 to 7 becomes 2 to 9. Without such a break, the
    // text's start or end is the limit.
    for (std::size_t index = 0; index < extents.size(); ++index) {
        Extent& extent = extents[index];
        auto before = std::upper_bound(breaks.begin(), breaks.end(), extent.start);
        int floor = before == breaks.begin() ? 0 : *std::prev(before);
        auto after = std::lower_bound(breaks.begin(), breaks.end(), extent.end);
        int ceiling = after == breaks.end() ? length : *after;
        // The previous extent has already grown while the next has not, so a gap between two
        // extents goes to the earlier one unless a break or a list's edge divides it.
        if (index > 0)
            floor = std::max(floor, extents[index - 1].end);
        if (index + 1 < extents.size())
            ceiling = std::min(ceiling, extents[index + 1].start);
        for (const Extent& list : lists) {
            if (list.end <= extent.start)
                floor = std::max(floor, list.end);
            if (list.start >= extent.end)
                ceiling = std::min(ceiling, list.start);
        }
        // The limits can only widen an extent: one that falls inside it leaves that edge where the
        // ranges put it.
        extent.start = std::min(extent.start, std::max(floor, 0));
        extent.end = std::max(extent.end, std::min(ceiling, length));
    }
    return extents;
}

// The positions count code points, so the characters are cut out by code points too; byte offsets
// would split or shift text outside ASCII.
QLRun* newRun(const std::string& text, int from, int to)
{
    auto* run = new QLRun;
    run->setRunStartPosition(from);
    run->setRunEndPosition(to);
    run->setCharacters(QLCFFUtility::CodePointSubString(text, from, to));
    return run;
}

}  // namespace

// A paragraph's text lies either in the paragraph itself or in its runs, never in both.
// With ranges, the paragraph is cut at every range's edges into runs that each hold their
// characters once, with the styles of the ranges around them applied from the outermost
// in (so the innermost wins); stretches no range covers are plain runs.
void QLCFFPageImport::settleCharacters(QLParagraph* paragraph, const std::vector<StyleRun>& ranges,
                                       const std::string& text)
{
    int start = paragraph->paragraphStartPosition();
    int end = paragraph->paragraphEndPosition();
    if (ranges.empty()) {
        paragraph->setCharacters(QLCFFUtility::CodePointSubString(text, start, end));
        return;
    }
    // In a paragraph from 0 to 10, ranges 2 to 6 and 4 to 10 give the edges 0, 2, 4, 6 and 10. The
    // runs are then 0 to 2 plain, 2 to 4 with the first style, 4 to 6 with both and 6 to 10 with
    // the second.
    std::vector<int> edges{start, end};
    for (const StyleRun& range : ranges) {
        // Clamped, so that a range reaching past the paragraph does not pull in its neighbour's
        // characters.
        edges.push_back(std::clamp(range.start, start, end));
        edges.push_back(std::clamp(range.end, start, end));
    }
    std::sort(edges.begin(), edges.end());
    // Ranges often share edges; without this, equal neighbours would make empty runs.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    for (std::size_t index = 0; index + 1 < edges.size(); ++index) {
        QLRun* run = newRun(text, edges[index], edges[index + 1]);
        // Every range edge is a cut, so a run lies either wholly inside a range or wholly outside
        // it. Styles are applied in the order of the ranges, and a later one overrides what an
        // earlier one set.
        for (const StyleRun& range : ranges)
            if (range.start <= edges[index] && edges[index + 1] <= range.end)
                applyTextStyle(range.style, run);
        paragraph->addElement(run);
    }
}

QLElement* QLCFFPageImport::convertFromCFFTextArea(IWBHandle handle)
{
    const std::string text = QLCFFUtility::GetString(IWB_TextGetString(handle));
    auto* textElement = new QLText;
    textElement->setStroke(nullptr);
    QLFlowDocument* flowDocument = textElement->content()->flowDocument();
    flowDocument->setFlowDocumentText(text);
    flowDocument->fontFamily()->setFontFamily(mFontFamily);
    flowDocument->fontSize()->setFontSize(QLCFFPointText::text(mFontSize));
    if (IWB_TextGetReadOnly(handle) == IWBTriStateTrue)
        textElement->readOnly()->setCharacters("true");

    IWBHandle properties = IWB_TextGetProperties(handle);
    // A member rather than a local, because applyLineBreak compares it with pCounter to recognise
    // the last property. A negative count is taken as no properties.
    pCount = std::max(IWB_ArrayGetCount(properties), 0);
    const int length = QLCFFUtility::CodePointCount(text);
    mTextLength = length;
    std::vector<int> breaks;
    for (int index = 0; index < pCount; ++index) {
        IWBHandle property = IWB_ArrayGetAtIndex(properties, index);
        if (IWB_TextGetPropertyType(property) == IWBTextPropertyLineBreak)
            breaks.push_back(IWB_TextPropertyGetStart(property));
    }
    // The binary searches in paragraphExtents and breakBetween depend on this order.
    std::sort(breaks.begin(), breaks.end());
    std::vector<int> opens;
    const std::vector<Extent> extents = paragraphExtents(properties, pCount, breaks, length, opens);

    QLParagraph* paragraph = nullptr;
    QLTextList* list = nullptr;
    std::vector<std::pair<QLParagraph*, std::vector<StyleRun>>> paragraphs;
    for (pCounter = 0; pCounter < pCount; ++pCounter) {
        IWBHandle property = IWB_ArrayGetAtIndex(properties, pCounter);
        int start = IWB_TextPropertyGetStart(property);
        int end = IWB_TextPropertyGetLength(property);
        int kind = IWB_TextGetPropertyType(property);
        if (kind == IWBTextPropertyLineBreak) {
            applyLineBreak(flowDocument, start, end);
            continue;
        }
        // The same filter as in paragraphExtents: a range skipped there has no entry in `opens`
        // other than -1.
        if (kind != IWBTextPropertyStyle || end <= start)
            continue;
        IWBHandle style = IWB_TextGetPropertyReference(property);
        if (IWB_TextGetTextListStyle(style) > 0) {
            // A list range that ends within the current list makes no list of its own: after a
            // list from 0 to 20, one from 5 to 12 is passed over.
            if (list && end <= list->textListEndPosition())
                continue;
            list = new QLTextList;
            list->setTextListStartPosition(start);
            list->setTextListEndPosition(end);
            applyTextStyle(style, list);
            flowDocument->addElement(list);
        } else if (int opened = opens[std::size_t(pCounter)]; opened >= 0 || !paragraph) {
            const Extent extent = opened >= 0 ? extents[std::size_t(opened)] : Extent{start, end};
            // The same test as for inList in paragraphExtents, so a paragraph measured as part of
            // a list also becomes one of its items.
            if (list && list->textListStartPosition() <= end && end <= list->textListEndPosition()) {
                auto* item = new QLListItem;
                list->addElement(item);
                paragraph = item->paragraph();
            } else {
                paragraph = new QLParagraph;
                flowDocument->addElement(paragraph);
            }
            paragraph->setParagraphStartPosition(extent.start);
            paragraph->setParagraphEndPosition(extent.end);
            // Kept together with its ranges until the loop is over, since later properties may
            // still add to them.
            paragraphs.push_back({paragraph, {}});
            // A range over the whole paragraph styles the paragraph; a shorter one, a run.
            if (start == extent.start && end == extent.end)
                applyTextStyle(style, paragraph);
            else
                paragraphs.back().second.push_back({start, end, style});
        } else {
            // A range that opened no extent belongs to the paragraph opened last. When 0 to 5 and
            // 5 to 9 share the extent 0 to 9, neither covers it whole, so both end up here as run
            // styles.
            paragraphs.back().second.push_back({start, end, style});
        }
    }
    for (auto& [made, ranges] : paragraphs)
        settleCharacters(made, ranges, text);
    // Must follow the loop, as it fills just the stretches that the paragraphs made so far leave
    // free.
    addUnstyledParagraphs(flowDocument, breaks, text);
    applyElementProperties({textElement}, handle);
    pCount = pCounter = tBreakStart = tBreakEnd = 0;
    return textElement;
}

// Chooses the formats by the target's name and casts without a check, so the name must match the
// class. Targets with other names are left as they are. Alignment applies to paragraphs and marker
// styles to lists, while runs and paragraphs share the character formats.
void QLCFFPageImport::applyTextStyle(IWBHandle style, QLElement* target)
{
    const std::string kind = target->name();
    if (kind == QLElementNameSpace::run) {
        auto* run = static_cast<QLRun*>(target);
        applyCharacterStyle(style, run);
        if (IWB_TextStyleGetDecoration(style) == kUnderline) {
            QLRunTextDecoration underline;
            run->setRunTextDecoration(&underline);
        }
    } else if (kind == QLElementNameSpace::paragraph) {
        auto* paragraph = static_cast<QLParagraph*>(target);
        applyCharacterStyle(style, paragraph);
        if (int alignment = IWB_TextStyleGetAlignment(style); alignment > 0) {
            const char* text = textFor(kAlignments, alignment);
            QLTextAlignment textAlignment(text ? text : "Left");
            paragraph->setTextAlignment(&textAlignment);
        }
        if (IWB_TextStyleGetDecoration(style) == kUnderline) {
            QLTextDecoration underline;
            paragraph->setTextDecoration(&underline);
        }
    } else if (kind == QLElementNameSpace::textList) {
        IWBHandle listStyle = IWB_TextGetTextListStyle(style);
        if (listStyle <= 0)
            return;
        int code = IWB_TextListStyleGetStyleType(listStyle);
        // A plain list has no marker, whatever its style type says. Otherwise the code is the
        // index, so 7 gives "LowerRoman"; negative codes and those from 14 on give "Decimal".
        const char* marker = IWB_TextListStyleGetType(listStyle) == kPlainList ? "None"
                             : code >= 0 && code < int(std::size(kMarkerStyles)) ? kMarkerStyles[code]
                                                                                  : "Decimal";
        QLMarkerStyle markerStyle(marker);
        static_cast<QLTextList*>(target)->setMarkerStyle(&markerStyle);
    }
}

void QLCFFPageImport::applyLineBreak(QLFlowDocument* flowDocument, int start, int end)
{
    // A break with the same start and end as the one last held back goes through, wherever it
    // stands among the properties.
    bool heldBack = start == tBreakStart && end == tBreakEnd;
    // Only a last break at the text's end adds a paragraph: before characters, it just parts them.
    if (!heldBack && (pCounter + 1 < pCount || start < mTextLength)) {
        tBreakStart = start;
        tBreakEnd = end;
        return;
    }
    QLElement* current = flowDocument->currentElement();
    if (!current)
        return;
    QLParagraph* source = nullptr;
    int blockStart = 0;
    int blockEnd = 0;
    if (current->name() == QLElementNameSpace::paragraph) {
        source = static_cast<QLParagraph*>(current);
        blockStart = source->paragraphStartPosition();
        blockEnd = source->paragraphEndPosition();
    } else if (current->name() == QLElementNameSpace::textList) {
        // A list lends the format of its first item, but the break is compared with the extent of
        // the whole list.
        auto* list = static_cast<QLTextList*>(current);
        QLListItem* first = list->elementContainer()->ElementAtIndex(0);
        source = first ? first->paragraph() : nullptr;
        blockStart = list->textListStartPosition();
        blockEnd = list->textListEndPosition();
    }
    auto text = [](const QLAttribute* attribute) { return attribute ? attribute->text() : std::string(); };
    const QLTextDecoration* decoration = source ? source->textDecoration() : nullptr;
    // The empty paragraph copies the source's formats, so that the blank line keeps the font and
    // size of the text beside it. Missing attributes are passed as empty strings.
    auto* empty = source ? new QLParagraph(text(source->textAlignment()), text(source->fontFamily()),
                                           text(source->fontStyle()),
                                           decoration ? text(decoration->location()) : std::string(),
                                           text(source->fontSize()), text(source->foreground()),
                                           text(source->fontWeight()), "", "")
                         : new QLParagraph;
    empty->setParagraphStartPosition(start);
    empty->setParagraphEndPosition(end);
    QLList<QLElement*>* blocks = flowDocument->elementContainer();
    // A break at the block's start puts the blank line before the block, one at its end puts it
    // last in the document. For a paragraph from 0 to 8, a break at 8 appends.
    if (start == blockStart) {
        auto at = std::find(blocks->begin(), blocks->end(), current);
        blocks->InsertElementAtIndex(empty, int(at - blocks->begin()));
    } else if (start == blockEnd) {
        blocks->AddElement(empty);
    } else {
        // No block took the paragraph over, so it is freed here.
        delete empty;
    }
}

// Cuts the text at the edges of blocks, list items and breaks, and makes a plain paragraph of each
// piece that no paragraph holds. With length 12, a paragraph from 0 to 5 and breaks at 5 and 8,
// the pieces 5 to 8 and 8 to 12 are added. Empty text has a single edge and adds nothing.
void QLCFFPageImport::addUnstyledParagraphs(QLFlowDocument* flowDocument, const std::vector<int>& breaks,
                                            const std::string& text)
{
    const int length = QLCFFUtility::CodePointCount(text);
    QLList<QLElement*>* blocks = flowDocument->elementContainer();
    std::vector<Extent> held;
    std::vector<int> edges{0, length};
    for (QLElement* block : *blocks) {
        if (auto* list = dynamic_cast<QLTextList*>(block)) {
            // A list's own extent is an edge but is not held: text inside the list that none of
            // its items covers still needs a paragraph, and no piece may straddle the list's edge.
            edges.insert(edges.end(), {list->textListStartPosition(), list->textListEndPosition()});
            for (QLListItem* item : *list->elementContainer())
                held.push_back({item->paragraph()->paragraphStartPosition(), item->paragraph()->paragraphEndPosition()});
        } else if (auto* paragraph = dynamic_cast<QLParagraph*>(block)) {
            held.push_back({paragraph->paragraphStartPosition(), paragraph->paragraphEndPosition()});
        }
    }
    for (const Extent& extent : held)
        edges.insert(edges.end(), {extent.start, extent.end});
    for (int position : breaks)
        edges.push_back(position);
    for (int& edge : edges)
        edge = std::clamp(edge, 0, length);
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    for (std::size_t index = 0; index + 1 < edges.size(); ++index) {
        int from = edges[index];
        int to = edges[index + 1];
        // Touching does not count as overlap, so an empty paragraph from applyLineBreak, whose
        // start equals its end, holds no text back.
        if (std::any_of(held.begin(), held.end(), [&](const Extent& extent) { return extent.start < to && extent.end > from; }))
            continue;
        auto* paragraph = new QLParagraph;
        paragraph->setParagraphStartPosition(from);
        paragraph->setParagraphEndPosition(to);
        paragraph->setCharacters(QLCFFUtility::CodePointSubString(text, from, to));
        placeParagraph(blocks, paragraph);
    }
}

// Keeps the blocks in text order: the paragraph goes before the first block that starts at or
// after its end, or last if there is none. A list that encloses it takes it as an item instead.
void QLCFFPageImport::placeParagraph(QLList<QLElement*>* blocks, QLParagraph* paragraph)
{
    int from = paragraph->paragraphStartPosition();
    int to = paragraph->paragraphEndPosition();
    for (int index = 0; index < blocks->Count(); ++index) {
        QLElement* block = blocks->ElementAtIndex(index);
        if (auto* list = dynamic_cast<QLTextList*>(block)) {
            if (list->textListStartPosition() <= from && to <= list->textListEndPosition()) {
                QLList<QLListItem*>* items = list->elementContainer();
                // With items 0 to 4 and 9 to 12, a paragraph from 4 to 9 goes in at index 1,
                // between them. If no item follows, the index equals the item count and the new
                // item comes last.
                auto following = std::find_if(items->begin(), items->end(), [to](const QLListItem* item) {
                    return item->paragraph()->paragraphStartPosition() >= to;
                });
                auto* item = new QLListItem;
                item->setParagraph(paragraph);
                items->InsertElementAtIndex(item, int(following - items->begin()));
                return;
            }
            if (list->textListStartPosition() >= to) {
                blocks->InsertElementAtIndex(paragraph, index);
                return;
            }
        } else if (static_cast<QLParagraph*>(block)->paragraphStartPosition() >= to) {
            blocks->InsertElementAtIndex(paragraph, index);
            return;
        }
    }
    blocks->AddElement(paragraph);
}
