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
            QLFontWeight fontWeight(weight < int(std::size(kFontWeights)) ? kFontWeights[weight] : "Normal");
            target->setFontWeight(&fontWeight);
        }
    }
}

// A paragraph's text lies either in the paragraph itself or in its runs, never in both:
// with runs, the stretches no run covers become plain runs.
void settleCharacters(QLParagraph* paragraph, const std::string& text)
{
    QLList<QLRun*>& runs = *paragraph->elementContainer();
    int start = paragraph->paragraphStartPosition();
    int end = paragraph->paragraphEndPosition();
    if (runs.Count() == 0) {
        paragraph->setCharacters(QLCFFUtility::CodePointSubString(text, start, end));
        return;
    }
    auto plainRun = [&text](int from, int to) {
        auto* run = new QLRun;
        run->setRunStartPosition(from);
        run->setRunEndPosition(to);
        run->setCharacters(QLCFFUtility::CodePointSubString(text, from, to));
        return run;
    };
    int covered = start;
    for (int index = 0; index < runs.Count(); ++index) {
        QLRun* run = runs.ElementAtIndex(index);
        if (run->runStartPosition() > covered)
            runs.InsertElementAtIndex(plainRun(covered, run->runStartPosition()), index++);
        covered = std::max(covered, run->runEndPosition());
    }
    if (covered < end)
        runs.AddElement(plainRun(covered, end));
}

}  // namespace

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
    pCount = std::max(IWB_ArrayGetCount(properties), 0);
    QLParagraph* paragraph = nullptr;
    QLTextList* list = nullptr;
    std::vector<QLParagraph*> paragraphs;
    for (pCounter = 0; pCounter < pCount; ++pCounter) {
        IWBHandle property = IWB_ArrayGetAtIndex(properties, pCounter);
        int start = IWB_TextPropertyGetStart(property);
        int end = IWB_TextPropertyGetLength(property);
        int kind = IWB_TextGetPropertyType(property);
        if (kind == IWBTextPropertyLineBreak) {
            applyLineBreak(flowDocument, start, end);
            continue;
        }
        if (kind != IWBTextPropertyStyle)
            continue;
        std::string segment = QLCFFUtility::CodePointSubString(text, start, end);
        if (segment.empty())
            continue;
        IWBHandle style = IWB_TextGetPropertyReference(property);
        if (IWB_TextGetTextListStyle(style) > 0) {
            if (list && end <= list->textListEndPosition())
                continue;
            list = new QLTextList;
            list->setTextListStartPosition(start);
            list->setTextListEndPosition(end);
            applyTextStyle(style, list);
            flowDocument->addElement(list);
        } else if (!paragraph || end > paragraph->paragraphEndPosition()) {
            if (list && list->textListStartPosition() <= end && end <= list->textListEndPosition()) {
                auto* item = new QLListItem;
                list->addElement(item);
                paragraph = item->paragraph();
            } else {
                paragraph = new QLParagraph;
                flowDocument->addElement(paragraph);
            }
            paragraph->setParagraphStartPosition(start);
            paragraph->setParagraphEndPosition(end);
            paragraphs.push_back(paragraph);
            applyTextStyle(style, paragraph);
        } else {
            auto* run = new QLRun;
            run->setRunStartPosition(start);
            run->setRunEndPosition(end);
            run->setCharacters(segment);
            applyTextStyle(style, run);
            paragraph->addElement(run);
        }
    }
    for (QLParagraph* made : paragraphs)
        settleCharacters(made, text);
    // A text without style ranges still shows its characters.
    if (flowDocument->elementContainer()->Count() == 0 && !text.empty()) {
        auto* whole = new QLParagraph;
        whole->setParagraphEndPosition(QLCFFUtility::CodePointCount(text));
        whole->setCharacters(text);
        flowDocument->addElement(whole);
    }
    applyElementProperties({textElement}, handle);
    pCount = pCounter = tBreakStart = tBreakEnd = 0;
    return textElement;
}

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
        const char* marker = IWB_TextListStyleGetType(listStyle) == kPlainList ? "None"
                             : code >= 0 && code < int(std::size(kMarkerStyles)) ? kMarkerStyles[code]
                                                                                  : "Decimal";
        QLMarkerStyle markerStyle(marker);
        static_cast<QLTextList*>(target)->setMarkerStyle(&markerStyle);
    }
}

void QLCFFPageImport::applyLineBreak(QLFlowDocument* flowDocument, int start, int end)
{
    bool heldBack = start == tBreakStart && end == tBreakEnd;
    if (!heldBack && pCounter + 1 < pCount) {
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
        auto* list = static_cast<QLTextList*>(current);
        QLListItem* first = list->elementContainer()->ElementAtIndex(0);
        source = first ? first->paragraph() : nullptr;
        blockStart = list->textListStartPosition();
        blockEnd = list->textListEndPosition();
    }
    auto text = [](const QLAttribute* attribute) { return attribute ? attribute->text() : std::string(); };
    const QLTextDecoration* decoration = source ? source->textDecoration() : nullptr;
    auto* empty = source ? new QLParagraph(text(source->textAlignment()), text(source->fontFamily()),
                                           text(source->fontStyle()),
                                           decoration ? text(decoration->location()) : std::string(),
                                           text(source->fontSize()), text(source->foreground()),
                                           text(source->fontWeight()), "", "")
                         : new QLParagraph;
    empty->setParagraphStartPosition(start);
    empty->setParagraphEndPosition(end);
    QLList<QLElement*>* blocks = flowDocument->elementContainer();
    if (start == blockStart) {
        auto at = std::find(blocks->begin(), blocks->end(), current);
        blocks->InsertElementAtIndex(empty, int(at - blocks->begin()));
    } else if (start == blockEnd) {
        blocks->AddElement(empty);
    } else {
        delete empty;
    }
}
