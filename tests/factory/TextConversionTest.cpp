// Text boxes to and from the lesson model's flow documents.

#include "PageFactoryFixture.h"

#include "drawables/QLAutoResizableTextShape.h"
#include "drawables/QLTextAttributes.h"
#include "drawables/QLTextMarkers.h"
#include "drawables/QLTextParagraphs.h"
#include "drawables/QLRichText.h"
#include "factory/QLTextFonts.h"
#include "factory/QLTextParserMaker.h"
#include "model/QLContent.h"
#include "model/QLFlowDocument.h"
#include "model/QLParagraph.h"
#include "model/QLRun.h"
#include "model/QLText.h"
#include "model/QLTextDecoration.h"
#include "model/QLTextList.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// One run in the model's own spelling. An empty string leaves that attribute off the run, so its
// value has to come from the paragraph or the document. Tests fill the fields by position, so
// their order matters.
struct RunSpec {
    std::string text;
    std::string family;
    std::string size;
    std::string weight;
    std::string style;
    std::string foreground;
    std::string baseline;
    bool underline = false;
};

// The attribute lives on the stack for this call only, so the setter has to copy it and must not
// keep the pointer.
template <class Attribute, class Owner>
void setIfGiven(Owner& owner, void (Owner::*setter)(const Attribute*), const std::string& value)
{
    // Nothing is set for an empty value: a missing attribute inherits, which an empty one need not
    // do.
    if (value.empty())
        return;
    const Attribute attribute(value);
    (owner.*setter)(&attribute);
}

QLRun* makeRun(const RunSpec& spec)
{
    auto* run = new QLRun();
    setIfGiven<QLFontFamily>(*run, &QLRun::setFontFamily, spec.family);
    setIfGiven<QLFontSize>(*run, &QLRun::setFontSize, spec.size);
    setIfGiven<QLFontWeight>(*run, &QLRun::setFontWeight, spec.weight);
    setIfGiven<QLFontStyle>(*run, &QLRun::setFontStyle, spec.style);
    setIfGiven<QLForeground>(*run, &QLRun::setForeground, spec.foreground);
    setIfGiven<QLBaselineAlignment>(*run, &QLRun::setBaselineAlignment, spec.baseline);
    if (spec.underline) {
        // Both decoration objects are locals too, so the run must hold its own copy.
        QLRunTextDecoration decoration;
        const QLTextDecoration underline("Underline");
        decoration.setTextDecoration(&underline);
        run->setRunTextDecoration(&decoration);
    }
    run->setCharacters(spec.text);
    return run;
}

// The alignment is "Left" unless a test says otherwise. The style is a level of its own between
// document and run, and is left off by default.
QLParagraph* makeParagraph(std::initializer_list<RunSpec> runs, const std::string& alignment = "Left",
                           const std::string& style = {})
{
    auto* paragraph = new QLParagraph();
    setIfGiven<QLTextAlignment>(*paragraph, &QLParagraph::setTextAlignment, alignment);
    setIfGiven<QLFontStyle>(*paragraph, &QLParagraph::setFontStyle, style);
    for (const RunSpec& run : runs)
        paragraph->addElement(makeRun(run));
    return paragraph;
}

QLTextList* makeList(const std::string& markerStyle, std::initializer_list<std::string> items)
{
    auto* list = new QLTextList();
    // Set even when the text is empty, unlike setIfGiven, so that a list with an empty marker
    // style can be built. It is deleted right after the call, so the list must have copied it.
    auto* style = new QLMarkerStyle(markerStyle);
    list->setMarkerStyle(style);
    delete style;
    for (const std::string& text : items) {
        auto* item = new QLListItem();
        // The outer braces are the list of runs; the inner pair is one RunSpec with only its text
        // given.
        item->setParagraph(makeParagraph({{text}}));
        list->addElement(item);
    }
    return list;
}

// A text element whose document is in Arial 24, black.
std::unique_ptr<QLText> makeText(std::initializer_list<QLElement*> blocks, bool autoResize = false)
{
    auto text = std::make_unique<QLText>();
    placeElement(*text, 10, 20, 300, 100);
    text->resize()->setAutoResize(autoResize);
    auto* flow = new QLFlowDocument();
    // The outermost level: runs and paragraphs without their own font, size or colour end up with
    // these.
    flow->fontFamily()->setFontFamily("Arial");
    flow->fontSize()->setFontSize("24");
    flow->foreground()->setForeground("#FF000000");
    for (QLElement* block : blocks)
        flow->addElement(block);
    text->content()->setFlowDocument(flow);
    return text;
}

// Null when the element is dropped or read as something other than a text box.
std::shared_ptr<QLTextShape> readText(const QLElement& element)
{
    return std::dynamic_pointer_cast<QLTextShape>(QLPageFactory::parseElement(element, nullptr, QRectF()));
}

// Lines are joined by U+2029, and list markers are part of the characters.
QString textOf(const QLTextShape& shape)
{
    return QLTextParagraphs::characters(shape.text());
}

// A cursor reports the format of the character before it, hence the + 1. Without it, position 2 in
// "upmid" would give the format of "up". Positions count the break between two lines as one
// character.
QTextCharFormat formatAt(const QLTextShape& shape, int position)
{
    QTextCursor cursor(&shape.text());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

// The cast is unchecked, so the element must be a text.
QLFlowDocument& flowOf(QLElement* element)
{
    return *static_cast<QLText*>(element)->content()->flowDocument();
}

QLElement* block(QLFlowDocument& flow, int index)
{
    return flow.elementContainer()->ElementAtIndex(index);
}

// Only for blocks known to be paragraphs. Lists are taken from block() with a checked cast.
QLParagraph& paragraph(QLFlowDocument& flow, int index)
{
    return *static_cast<QLParagraph*>(block(flow, index));
}

QLRun& run(QLParagraph& paragraph, int index)
{
    return *paragraph.elementContainer()->ElementAtIndex(index);
}

// Tells an attribute that is absent from one that is present but empty.
std::string valueOf(const QLAttribute* attribute)
{
    return attribute != nullptr ? attribute->text() : "<none>";
}

// A text box whose text is the lines in one font; list lines are given with their marker
// format.
std::shared_ptr<QLTextShape> shapeWithLines(const QList<std::pair<QString, QString>>& lines,
                                            const QTextCharFormat& format = {})
{
    auto shape = std::make_shared<QLTextShape>();
    QTextDocument& text = shape->text();
    text.clear();
    QTextCursor cursor(&text);
    QTextCharFormat font = format;
    // Fills in only what the caller left out, so a format with its own family or size keeps it.
    if (!font.hasProperty(QTextFormat::FontFamilies))
        QLTextAttributes::setFamily(font, "Arial");
    if (!font.hasProperty(QTextFormat::FontPointSize))
        font.setFontPointSize(24);
    for (int i = 0; i < lines.size(); ++i) {
        QTextBlockFormat block;
        // Marks the block as a list line but adds no characters; the caller's text has to carry
        // the tab, marker and tab itself.
        QLTextAttributes::setListMarkerFormat(block, lines[i].second);
        // A cleared document still has one block. The first line takes it over; inserting a block
        // here would leave an empty line on top.
        if (i == 0)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block, font);
        cursor.insertText(lines[i].first, font);
    }
    return shape;
}

// The box as its page's archive gives it back.
std::shared_ptr<QLTextShape> throughArchive(const QLTextShape& shape)
{
    auto copy = std::make_shared<QLTextShape>();
    const std::optional<QLRichText> text = QLRichText::fromArchive(shape.richText().toArchive());
    // An unreadable archive is reported, and the test goes on with empty text instead of reading a
    // missing value.
    EXPECT_TRUE(text.has_value());
    copy->setTextData(text.value_or(QLRichText()));
    return copy;
}

}  // namespace

TEST(TextConversion, LinesBecomeParagraphsWithPositionsIntoTheRunText)
{
    const auto shape = shapeWithLines({{"Hello world", {}}, {"Second", {}}});
    ModelOutput out;
    QLFlowDocument& flow = flowOf(out.write(*shape));
    ASSERT_EQ(flow.elementContainer()->Count(), 2);
    QLRun& first = run(paragraph(flow, 0), 0);
    QLRun& second = run(paragraph(flow, 1), 0);
    EXPECT_EQ(first.characters(), "Hello world");
    EXPECT_EQ(first.runStartPosition(), 0);
    EXPECT_EQ(first.runEndPosition(), 11);
    EXPECT_EQ(second.characters(), "Second");
    // The line break takes up no position: "Second" starts at 11, where "Hello world" ends, and
    // its end is 11 + 6 = 17. Ends are exclusive.
    EXPECT_EQ(second.runStartPosition(), 11);
    EXPECT_EQ(second.runEndPosition(), 17);
    EXPECT_EQ(paragraph(flow, 1).paragraphStartPosition(), 11);
    EXPECT_EQ(paragraph(flow, 1).paragraphEndPosition(), 17);
    EXPECT_EQ(flow.flowDocumentText(), "Hello worldSecond");
    EXPECT_EQ(valueOf(paragraph(flow, 0).fontFamily()), "Arial");
    EXPECT_EQ(valueOf(paragraph(flow, 0).fontSize()), "24");
}

TEST(TextConversion, ParagraphsReadAsLinesWithoutABreakAfterTheLast)
{
    const auto text = makeText({makeParagraph({{"first"}}), makeParagraph({{"second"}})});
    const auto shape = readText(*text);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->elementType(), 25);
    // One break between two paragraphs and none after the last; a trailing one would show as an
    // extra empty line.
    EXPECT_EQ(textOf(*shape), QString("first") + QChar(0x2029) + "second");
    EXPECT_FALSE(shape->fillColor().has_value());
}

TEST(TextConversion, BoldItalicRunWritesItsTraitsAndSize)
{
    QTextCharFormat format;
    QLTextAttributes::setFamily(format, "Arial");
    format.setFontPointSize(18);
    QLTextAttributes::setBold(format, true);
    format.setFontItalic(true);
    const auto shape = shapeWithLines({{"Both", {}}}, format);
    ModelOutput out;
    QLRun& written = run(paragraph(flowOf(out.write(*shape)), 0), 0);
    EXPECT_EQ(valueOf(written.fontWeight()), "Bold");
    EXPECT_EQ(valueOf(written.fontStyle()), "Italic");
    EXPECT_EQ(valueOf(written.fontSize()), "18");
    EXPECT_EQ(valueOf(written.fontFamily()), "Arial");
}

TEST(TextConversion, RunFormattingComesFromTheNearestLevel)
{
    // Three levels meet here. The paragraph is italic and the document has size 24; "mid" switches
    // the italics off with "Normal" and takes its size from the document, while "down" brings its
    // own size, weight and colour.
    const auto text = makeText({makeParagraph({{"up", "", "", "", "", "", "Superscript", true},
                                               {"mid", "", "", "", "Normal", "", "Center"},
                                               {"down", "", "30", "Bold", "", "#FF0000FF", "Subscript"}},
                                              "Left", "Italic")});
    const auto shape = readText(*text);
    ASSERT_TRUE(shape);
    // "up" covers positions 0 and 1, "mid" 2 to 4, and "down" starts at 5.
    const QTextCharFormat up = formatAt(*shape, 0), mid = formatAt(*shape, 2), down = formatAt(*shape, 5);
    EXPECT_EQ(QLTextAttributes::superscript(up), 2);
    EXPECT_TRUE(up.fontUnderline());
    EXPECT_EQ(QLTextAttributes::superscript(mid), 0);
    EXPECT_FALSE(mid.fontItalic());
    EXPECT_FALSE(mid.fontUnderline());
    EXPECT_EQ(mid.fontPointSize(), 24);
    EXPECT_EQ(QLTextAttributes::superscript(down), -2);
    EXPECT_EQ(down.fontPointSize(), 30);
    EXPECT_TRUE(QLTextAttributes::isBold(down));
    EXPECT_EQ(down.foreground().color(), QColor(0, 0, 255));

    ModelOutput out;
    QLParagraph& written = paragraph(flowOf(out.write(*shape)), 0);
    ASSERT_EQ(written.elementContainer()->Count(), 3);
    EXPECT_EQ(valueOf(run(written, 0).baselineAlignment()), "Superscript");
    EXPECT_NE(run(written, 0).runtextdecoration(), nullptr);
    // Values that equal the plain state are not written: "Center" and "Normal" were read, yet
    // neither attribute comes back.
    EXPECT_EQ(valueOf(run(written, 1).baselineAlignment()), "<none>");
    EXPECT_EQ(valueOf(run(written, 1).fontStyle()), "<none>");
    EXPECT_EQ(valueOf(run(written, 2).baselineAlignment()), "Subscript");
    EXPECT_EQ(valueOf(run(written, 2).foreground()), "#FF0000FF");
    EXPECT_EQ(valueOf(run(written, 2).fontSize()), "30");
}

TEST(TextConversion, ForegroundClearAndOpaque)
{
    const auto text = makeText({makeParagraph({{"clear", "", "", "", "", "#00FFFFFF"}, {"blue", "", "", "", "", "#800000FF"}})});
    const auto shape = readText(*text);
    ASSERT_TRUE(shape);
    EXPECT_EQ(formatAt(*shape, 0).foreground().color().alpha(), 0);
    // "clear" is five characters long, so position 6 lies inside "blue". Its alpha 80 reads as
    // opaque and is written as FF below.
    EXPECT_EQ(formatAt(*shape, 6).foreground().color(), QColor(0, 0, 255));
    ModelOutput out;
    QLParagraph& written = paragraph(flowOf(out.write(*shape)), 0);
    EXPECT_EQ(valueOf(run(written, 0).foreground()), "#00FFFFFF");
    EXPECT_EQ(valueOf(run(written, 1).foreground()), "#FF0000FF");
}

TEST(TextConversion, DecimalListsNumberFromOneAndWriteBackAsTwoLists)
{
    const auto text = makeText({makeList("Decimal", {"sand", "shells"}), makeParagraph({{"between"}}),
                                makeList("Decimal", {"rock"})});
    const auto shape = readText(*text);
    ASSERT_TRUE(shape);
    const QStringList lines = textOf(*shape).split(QChar(0x2029));
    // The marker is ordinary text, a tab, the number and a tab, and counting starts again after
    // the paragraph in between.
    EXPECT_EQ(lines, QStringList({"\t1\tsand", "\t2\tshells", "between", "\t1\trock"}));
    EXPECT_EQ(QLTextParagraphs::markerFormatAt(shape->text(), 0), QLTextMarkers::kDecimal);
    // The first two lines have 7 and 9 characters and two breaks follow them, so "between" starts
    // at 18 and position 19 falls on its second letter.
    EXPECT_TRUE(QLTextParagraphs::markerFormatAt(shape->text(), lines[0].size() + lines[1].size() + 3).isEmpty());

    ModelOutput out;
    QLFlowDocument& flow = flowOf(out.write(*shape));
    ASSERT_EQ(flow.elementContainer()->Count(), 3);
    auto* first = dynamic_cast<QLTextList*>(block(flow, 0));
    auto* second = dynamic_cast<QLTextList*>(block(flow, 2));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(valueOf(first->markerStyle()), "Decimal");
    EXPECT_EQ(first->elementContainer()->Count(), 2);
    EXPECT_EQ(run(*first->elementContainer()->ElementAtIndex(1)->paragraph(), 0).characters(), "shells");
    EXPECT_EQ(first->textListStartPosition(), 0);
    // Model positions leave out the markers and the breaks: "sand" and "shells" make 4 + 6 = 10.
    // With the 7 of "between", the second list starts at 17.
    EXPECT_EQ(first->textListEndPosition(), 10);
    EXPECT_EQ(second->textListStartPosition(), 17);
    EXPECT_EQ(flow.flowDocumentText(), "sandshellsbetweenrock");
}

TEST(TextConversion, EveryMarkerStyleReadsItsMarkerAndWritesItsStyle)
{
    const std::pair<std::string, QString> styles[] = {
        {"Decimal", "1"}, {"Disc", QString(QChar(0x2022))}, {"Circle", QString(QChar(0x25E6))},
        {"Square", QString(QChar(0x25AA))}, {"Box", QString(QChar(0x25A1))}};
    for (const auto& [style, marker] : styles) {
        SCOPED_TRACE(style);
        const auto text = makeText({makeList(style, {"Apples"})});
        const auto shape = readText(*text);
        ASSERT_TRUE(shape);
        EXPECT_EQ(textOf(*shape), "\t" + marker + "\tApples");
        ModelOutput out;
        auto* list = dynamic_cast<QLTextList*>(block(flowOf(out.write(*shape)), 0));
        ASSERT_NE(list, nullptr);
        // Each sign has to lead back to its own style name, so two styles sharing a sign would
        // fail here.
        EXPECT_EQ(valueOf(list->markerStyle()), style);
        EXPECT_EQ(valueOf(list->fontSize()), "24");
    }
}

TEST(TextConversion, DiscListWritesItemsWithoutMarkersFromItsFirstItem)
{
    const QString disc = QString("\t") + QChar(0x2022) + "\t";
    const auto shape = shapeWithLines({{"Fruit", {}}, {disc + "Apples", QLTextMarkers::kDisc},
                                       {disc + "Pears", QLTextMarkers::kDisc}});
    ModelOutput out;
    QLFlowDocument& flow = flowOf(out.write(*shape));
    // Neighbouring lines with the same marker format are gathered into one list: a paragraph and a
    // list, not three blocks.
    ASSERT_EQ(flow.elementContainer()->Count(), 2);
    auto* list = dynamic_cast<QLTextList*>(block(flow, 1));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(valueOf(list->markerStyle()), "Disc");
    QLParagraph& apples = *list->elementContainer()->ElementAtIndex(0)->paragraph();
    EXPECT_EQ(run(apples, 0).characters(), "Apples");
    EXPECT_EQ(run(*list->elementContainer()->ElementAtIndex(1)->paragraph(), 0).characters(), "Pears");
    // "Fruit" takes 0 to 5, so the list starts at 5. "Apples" ends at 11 and "Pears" at 16, with
    // the three marker characters of each line not counted.
    EXPECT_EQ(list->textListStartPosition(), 5);
    EXPECT_EQ(apples.paragraphStartPosition(), 5);
    EXPECT_EQ(run(apples, 0).runStartPosition(), 5);
    EXPECT_EQ(list->textListEndPosition(), 16);
    EXPECT_EQ(flow.flowDocumentText(), "FruitApplesPears");
}

TEST(TextConversion, AListWithoutAMarkerIsPlainParagraphs)
{
    // Without a marker style the items turn into plain lines, with no marker characters and no
    // list format left on the block.
    const auto text = makeText({makeList("", {"one", "two"})});
    const auto shape = readText(*text);
    ASSERT_TRUE(shape);
    EXPECT_EQ(textOf(*shape), QString("one") + QChar(0x2029) + "two");
    EXPECT_TRUE(QLTextParagraphs::markerFormatAt(shape->text(), 0).isEmpty());

    // A list line whose marker was cut keeps all of its text.
    const auto cut = shapeWithLines({{"\tonly one tab", QLTextMarkers::kDisc}});
    ModelOutput out;
    QLFlowDocument& flow = flowOf(out.write(*cut));
    ASSERT_EQ(flow.elementContainer()->Count(), 1);
    // A complete marker ends with a second tab. Here that tab is absent, so nothing is taken off,
    // not even the leading tab.
    EXPECT_EQ(flow.flowDocumentText(), "\tonly one tab");
}

TEST(TextConversion, AlignmentsReadAndWrite)
{
    // AlignAbsolute keeps left and right fixed to their side in right-to-left text too. "Centre"
    // is not a known name: it falls back to the leading edge and is written as "Left".
    const std::pair<std::string, Qt::Alignment> cases[] = {
        {"Left", Qt::AlignLeft | Qt::AlignAbsolute}, {"Right", Qt::AlignRight | Qt::AlignAbsolute},
        {"Center", Qt::AlignHCenter}, {"Justify", Qt::AlignJustify}, {"Centre", Qt::AlignLeading}};
    for (const auto& [name, alignment] : cases) {
        SCOPED_TRACE(name);
        const auto text = makeText({makeParagraph({{"words"}}, name)});
        const auto shape = readText(*text);
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->text().begin().blockFormat().alignment(), alignment);
        ModelOutput out;
        EXPECT_EQ(valueOf(paragraph(flowOf(out.write(*shape)), 0).textAlignment()), name == "Centre" ? "Left" : name);
    }
}

TEST(TextConversion, EmptyLineIsAnEmptyParagraph)
{
    const auto shape = shapeWithLines({{"one", {}}, {"", {}}, {"two", {}}});
    ModelOutput out;
    QLFlowDocument& flow = flowOf(out.write(*shape));
    ASSERT_EQ(flow.elementContainer()->Count(), 3);
    EXPECT_EQ(paragraph(flow, 1).paragraphStartPosition(), 3);
    // An empty paragraph keeps its place but takes up no position: it starts and ends at 3, and
    // "two" starts at 3 as well.
    EXPECT_EQ(paragraph(flow, 1).paragraphEndPosition(), 3);
    EXPECT_EQ(paragraph(flow, 2).paragraphStartPosition(), 3);
}

TEST(TextConversion, NoStrokeWritesClearAndEveryTextStartsAtZero)
{
    const auto first = shapeWithLines({{"abc", {}}});
    const auto second = shapeWithLines({{"de", {}}});
    first->setStrokeColor(std::nullopt);
    ModelOutput out;
    auto* written = static_cast<QLText*>(out.write(*first));
    // A missing stroke colour is written as the clear text, not left out.
    EXPECT_EQ(written->stroke()->colorElement()->color(), "#00FFFFFF");
    // After a write, the document's current text is the element just written.
    EXPECT_EQ(out.document.currentText(), written);
    QLFlowDocument& again = flowOf(out.write(*second));
    // The positions belong to one text box. If they ran on across the page, "de" would start at 3
    // after "abc".
    EXPECT_EQ(run(paragraph(again, 0), 0).runStartPosition(), 0);
    EXPECT_EQ(again.flowDocumentText(), "de");
}

TEST(TextConversion, AutoResizeChoosesTheBoxKind)
{
    // The model's flag picks the drawable class on reading, and the class must give the flag back
    // on writing.
    for (const bool grows : {true, false}) {
        const auto text = makeText({makeParagraph({{"x"}})}, grows);
        const auto shape = readText(*text);
        ASSERT_TRUE(shape);
        EXPECT_EQ(dynamic_cast<QLAutoResizableTextShape*>(shape.get()) != nullptr, grows);
        ModelOutput out;
        EXPECT_EQ(static_cast<QLText*>(out.write(*shape))->resize()->getAutoResize(), grows);
    }
}

TEST(TextConversion, FontsAreDrawnWhenInstalledElseInArialAndKeepTheirNames)
{
    // Covers a family that is not installed, a full face name, an installed family, and a missing
    // family with a trait in its name. Needs Arial, or a font that answers for it, and DejaVu
    // Serif on the machine.
    const auto text = makeText({makeParagraph({{"a", "Quillora Missing Sans"}, {"b", "Arial Bold Italic"},
                                               {"c", "DejaVu Serif"}, {"d", "Quillora Missing Sans Bold"}})});
    const auto shape = readText(*text);
    ASSERT_TRUE(shape);
    // Every run is one letter, so the position equals the run's index.
    EXPECT_EQ(QLTextAttributes::family(formatAt(*shape, 0)), "Arial");
    EXPECT_EQ(QLTextAttributes::family(formatAt(*shape, 1)), "Arial");
    EXPECT_TRUE(QLTextAttributes::isBold(formatAt(*shape, 1)));
    EXPECT_TRUE(formatAt(*shape, 1).fontItalic());
    EXPECT_EQ(QLTextAttributes::family(formatAt(*shape, 2)), "DejaVu Serif");
    ModelOutput out;
    // Goes through the archive, so the name of a font drawn in Arial must be stored with the text
    // and not only held in memory.
    QLParagraph& written = paragraph(flowOf(out.write(*throughArchive(*shape))), 0);
    EXPECT_EQ(valueOf(run(written, 0).fontFamily()), "Quillora Missing Sans");
    EXPECT_EQ(valueOf(run(written, 1).fontFamily()), "Arial");
    EXPECT_EQ(valueOf(run(written, 1).fontWeight()), "Bold");
    EXPECT_EQ(valueOf(run(written, 1).fontStyle()), "Italic");
    EXPECT_EQ(valueOf(run(written, 2).fontFamily()), "DejaVu Serif");
    // The trait is split off even though the family is missing: "Bold" becomes the weight and the
    // rest stays the name.
    EXPECT_EQ(valueOf(run(written, 3).fontFamily()), "Quillora Missing Sans");
    EXPECT_EQ(valueOf(run(written, 3).fontWeight()), "Bold");
    // Lookups are kept by name and size.
    EXPECT_EQ(&QLTextFonts::faceForName("DejaVu Serif", 24), &QLTextFonts::faceForName("DejaVu Serif", 24));
}

TEST(TextConversion, SizesAreDrawnClampedAndWrittenAsRead)
{
    const auto text = makeText({makeParagraph({{"huge", "", "5000"}, {"tiny", "", "0.25"}, {"half", "", "10.5"}})});
    const auto shape = readText(*text);
    ASSERT_TRUE(shape);
    // Drawn sizes are held between 1 and 1000, so 5000 is drawn at 1000 and 0.25 at 1. Each word
    // has four letters, hence positions 0, 4 and 8.
    EXPECT_EQ(formatAt(*shape, 0).fontPointSize(), 1000);
    EXPECT_EQ(formatAt(*shape, 4).fontPointSize(), 1);
    EXPECT_EQ(formatAt(*shape, 8).fontPointSize(), 10.5);
    ModelOutput out;
    QLParagraph& written = paragraph(flowOf(out.write(*throughArchive(*shape))), 0);
    // The size as read is written back, not the clamped one, so opening and saving a lesson does
    // not change it.
    EXPECT_EQ(valueOf(run(written, 0).fontSize()), "5000");
    EXPECT_EQ(valueOf(run(written, 1).fontSize()), "0.25");
    EXPECT_EQ(valueOf(run(written, 2).fontSize()), "10.5");
}

TEST(TextConversion, AnyCharactersSurvive)
{
    std::string control;
    // Every control character from 1 to 31, tab and both line-end characters included; zero is
    // left out.
    for (char c = 1; c < 32; ++c)
        control += c;
    const std::string rtl = "\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627";
    // Characters that can end a line or block, and U+FDD0, which QTextDocument uses itself to mark
    // the start of a frame. As run text they have to stay inside their run.
    const std::string separators = "a\u2028b\u2029c\u0085d\r\ne\uFDD0f";
    const std::string longRun(10 * 1024, 'x');
    const auto text = makeText({makeParagraph({{control}, {rtl, "", "", "Bold"}}), makeParagraph({{separators}}),
                                makeParagraph({{longRun}})});
    const auto shape = readText(*text);
    ASSERT_TRUE(shape);
    // Only the model's three paragraphs make blocks; a separator treated as a break would raise
    // this count.
    EXPECT_EQ(shape->text().blockCount(), 3);
    ModelOutput out;
    QLFlowDocument& flow = flowOf(out.write(*throughArchive(*shape)));
    ASSERT_EQ(flow.elementContainer()->Count(), 3);
    EXPECT_EQ(run(paragraph(flow, 0), 0).characters(), control);
    EXPECT_EQ(run(paragraph(flow, 0), 1).characters(), rtl);
    EXPECT_EQ(run(paragraph(flow, 1), 0).characters(), separators);
    EXPECT_EQ(run(paragraph(flow, 2), 0).characters(), longRun);
    EXPECT_EQ(flow.flowDocumentText(), control + rtl + separators + longRun);
    // Positions count UTF-16 units, not bytes. The Hebrew and Arabic run is 10 units but 19 bytes,
    // so with the 31 control characters the next paragraph starts at 41.
    const int controlLength = int(QString::fromStdString(control + rtl).size());
    EXPECT_EQ(paragraph(flow, 1).paragraphStartPosition(), controlLength);
}

namespace {

// Groups every line alone and counts its walks.
class LineByLineParser : public QLTextParserMaker {
public:
    // Mutable because parserForText is const and still has to count.
    mutable int walks = 0;
    std::unique_ptr<QLTextGroupWalk> parserForText(const QTextDocument& text) const override
    {
        ++walks;
        class Walk : public QLTextGroupWalk {
        public:
            // The line ranges are collected at once, so the walk keeps no reference to the
            // document.
            explicit Walk(const QTextDocument& text)
                : mLines(QLTextParagraphs::lineRanges(text, QLTextAttributes::wholeRange(text)))
            {
            }
            bool hasMoreData() const override { return mNext < mLines.size(); }
            // Takes the next line without a bounds check, so hasMoreData must have been true just
            // before.
            QList<QLTextRange> nextRangeGroup() override { return {mLines[mNext++]}; }

        private:
            QList<QLTextRange> mLines;
            qsizetype mNext = 0;
        };
        return std::make_unique<Walk>(text);
    }
};

}  // namespace

TEST(TextConversion, TheRegisteredParserGroupsTheLines)
{
    LineByLineParser parser;
    // The shared parser is a plain pointer to a local. It has to be reset before the test ends, so
    // keep anything that returns early, such as an ASSERT, out of the lines up to the reset.
    QLTextParserMaker::setShared(&parser);
    const QString disc = QString("\t") + QChar(0x2022) + "\t";
    const auto shape = shapeWithLines({{disc + "Apples", QLTextMarkers::kDisc}, {disc + "Pears", QLTextMarkers::kDisc}});
    ModelOutput out;
    QLFlowDocument& flow = flowOf(out.write(*shape));
    QLTextParserMaker::setShared(nullptr);
    // Writing one text box asks for exactly one walk.
    EXPECT_EQ(parser.walks, 1);
    // The two disc lines would normally share one list. Grouped one by one they become two blocks,
    // which shows that the registered parser was used.
    EXPECT_EQ(flow.elementContainer()->Count(), 2);
}
