/*
 * Exercises the text model: runs, paragraphs, decorations and lists, read from start tags or built
 * in memory and then written as XML. Formats that were not given stay null and are not written,
 * with the language as the exception. Text arrives in pieces, and each class has its own rule for
 * merging them. Setters for formats and decorations copy their argument, while child elements and
 * a list item's paragraph are taken over as pointers.
 */
#include "ElementTestSupport.h"
#include "ModelTestSupport.h"

#include "model/QLParagraph.h"
#include "model/QLRun.h"
#include "model/QLTextDecoration.h"
#include "model/QLTextList.h"

#include <gtest/gtest.h>

using modeltest::readFirst;
using modeltest::xmlOf;

TEST(Run, ADefaultRunWritesOnlyItsLanguage)
{
    QLRun run;
    EXPECT_EQ(xmlOf(run), "<Run xml:lang=\"en-gb\"/>");
}

TEST(Run, WritesEveryFormatInOrderThenTheDecorationThenTheText)
{
    // The attributes are given in the reverse of the order in which they are written, so the
    // expected text proves that the order comes from the run and not from the input.
    auto run = readFirst<QLRun>(
        "<Run xml:lang=\"fr\" BaselineAlignment=\"Superscript\" Foreground=\"#FF0000FF\" "
        "FontSize=\"24\" FontFamily=\"Arial\" FontWeight=\"Bold\" FontStyle=\"Italic\"/>");
    ASSERT_TRUE(run);
    // A new run decoration already has the location Underline. It lives on the stack, so the run
    // has to copy it.
    QLRunTextDecoration underline;
    run->setRunTextDecoration(&underline);
    run->setCharacters("word");
    EXPECT_EQ(xmlOf(*run),
              "<Run FontStyle=\"Italic\" FontWeight=\"Bold\" FontFamily=\"Arial\" FontSize=\"24\" "
              "Foreground=\"#FF0000FF\" BaselineAlignment=\"Superscript\" xml:lang=\"fr\">"
              "<Run.TextDecorations><TextDecoration Location=\"Underline\"/>"
              "</Run.TextDecorations>word</Run>");
}

TEST(Run, ReadsOnlyTheFormatsItsTagCarries)
{
    // Attribute names are case-sensitive, so fontweight sets nothing, and Left is not read for a
    // run. The language is absent from the tag but still written, with its default.
    auto run = readFirst<QLRun>("<Run FontSize=\"12\" fontweight=\"Bold\" Left=\"3\"/>");
    ASSERT_TRUE(run);
    EXPECT_EQ(run->fontSize()->fontSize(), "12");
    EXPECT_EQ(run->fontWeight(), nullptr);
    EXPECT_EQ(run->fontStyle(), nullptr);
    EXPECT_EQ(run->foreground(), nullptr);
    EXPECT_EQ(run->leftElement()->left(), "0.0");
    EXPECT_EQ(run->runStartPosition(), 0);
    EXPECT_EQ(xmlOf(*run), "<Run FontSize=\"12\" xml:lang=\"en-gb\"/>");
}

TEST(Run, AnyPrefixBeforeLangSetsTheLanguage)
{
    // The parser reports prefix and local name separately. The xml prefix is built into XML,
    // whereas q has to be declared, and both spellings set the language.
    for (const char* xml : {"<Run xml:lang=\"de\"/>", "<Run xmlns:q=\"urn:q\" q:lang=\"de\"/>"}) {
        auto run = readFirst<QLRun>(xml);
        ASSERT_TRUE(run) << xml;
        EXPECT_EQ(run->xmllang()->xmllang(), "de") << xml;
    }
}

TEST(Run, CopyingSettersKeepAbsentValuesAbsentAndCopyGivenOnes)
{
    QLRun run;
    run.setFontSize(nullptr);
    EXPECT_EQ(run.fontSize(), nullptr);
    run.setRunTextDecoration(nullptr);
    EXPECT_EQ(run.runtextdecoration(), nullptr);

    auto size = std::make_unique<QLFontSize>("18");
    run.setFontSize(size.get());
    // The original is freed before the run is read, so the value can come from a copy alone.
    size.reset();
    ASSERT_NE(run.fontSize(), nullptr);
    EXPECT_EQ(run.fontSize()->fontSize(), "18");
    // Setting the run's own object again must not free it before it has been copied.
    run.setFontSize(run.fontSize());
    EXPECT_EQ(run.fontSize()->fontSize(), "18");
}

struct ChunkCase {
    const char* label;
    std::vector<std::string> chunks;
    // State of the marker flag before the first piece; it decides whether a markup character that
    // the text already contains is appended again.
    bool firstText;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the label instead of the raw bytes
// of the struct.
void PrintTo(const ChunkCase& c, std::ostream* os)
{
    *os << c.label;
}

class RunText : public testing::TestWithParam<ChunkCase> {};

TEST_P(RunText, MergesTheReadersPieces)
{
    QLRun run;
    // Must precede the pieces, since setCharacters looks at the flag while merging.
    run.setParsingXMLMarkerChrStateFirst(GetParam().firstText);
    for (const std::string& chunk : GetParam().chunks)
        run.setCharacters(chunk);
    EXPECT_EQ(run.characters(), GetParam().expected);
}

// A piece is appended unless the text already contains it: abc then de gives abcde, abc then b
// stays abc. The flag makes an exception for markup: with a< in place, another < is dropped when
// the flag is false but gives a<< when it is true. An ordinary piece is dropped either way, as ab
// then b shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunText,
    testing::Values(ChunkCase{"First", {"abc"}, false, "abc"},
                    ChunkCase{"RepeatedDeliveryDropped", {"abc", "abc"}, false, "abc"},
                    ChunkCase{"ContainedLetterDropped", {"abc", "b"}, false, "abc"},
                    ChunkCase{"NewPieceAppended", {"abc", "de"}, false, "abcde"},
                    ChunkCase{"NewMarkupAppended", {"a", "<"}, false, "a<"},
                    ChunkCase{"ContainedMarkupDroppedAfterFirst", {"a<", "<"}, false, "a<"},
                    ChunkCase{"ContainedMarkupKeptWhileFirst", {"a<", "<"}, true, "a<<"},
                    ChunkCase{"ContainedWordDroppedWhileFirst", {"ab", "b"}, true, "ab"}),
    [](const testing::TestParamInfo<ChunkCase>& info) { return info.param.label; });

TEST(Paragraph, WritesItsFourAttributesThenTheRunsThenItsText)
{
    // The order is alignment, family, style, decoration, size, foreground, weight, language and
    // text. The empty language falls back to en-gb. Style, decoration, foreground and weight are
    // kept in the object but not written.
    QLParagraph paragraph("Center", "Arial", "Italic", "Underline", "24", "#FF00FF00", "Bold",
                          "", "tail");
    auto* run = new QLRun;
    run->setCharacters("x");
    paragraph.addElement(run);
    EXPECT_EQ(xmlOf(paragraph),
              "<Paragraph TextAlignment=\"Center\" FontFamily=\"Arial\" FontSize=\"24\" "
              "xml:lang=\"en-gb\"><Run xml:lang=\"en-gb\">x</Run>tail</Paragraph>");
    EXPECT_EQ(paragraph.foreground()->foreground(), "#FF00FF00");
    EXPECT_EQ(paragraph.textDecoration()->location()->location(), "Underline");
    // Adding a run does not make it the current one.
    EXPECT_EQ(paragraph.currentRun(), nullptr);
}

TEST(Paragraph, TheNineValueConstructorLeavesEmptyValuesAbsent)
{
    QLParagraph paragraph("", "", "", "", "", "", "", "cy", "");
    EXPECT_EQ(paragraph.textAlignment(), nullptr);
    EXPECT_EQ(paragraph.textDecoration(), nullptr);
    EXPECT_EQ(paragraph.fontWeight(), nullptr);
    EXPECT_EQ(paragraph.xmllang()->xmllang(), "cy");
    EXPECT_EQ(xmlOf(paragraph), "<Paragraph xml:lang=\"cy\"/>");
}

TEST(Paragraph, ReadsItsFormatsAndLosesTheUnwrittenOnesOnWriting)
{
    // Foreground, weight and style are read into the paragraph but have no place in its written
    // form, so a read followed by a write drops them.
    auto paragraph = readFirst<QLParagraph>(
        "<Paragraph FontFamily=\"Arial\" FontSize=\"24\" TextAlignment=\"Right\" "
        "Foreground=\"#FF000000\" FontWeight=\"Bold\" FontStyle=\"Italic\" xml:lang=\"nl\"/>");
    ASSERT_TRUE(paragraph);
    EXPECT_EQ(paragraph->fontWeight()->fontWeight(), "Bold");
    EXPECT_EQ(paragraph->fontStyle()->fontStyle(), "Italic");
    EXPECT_EQ(xmlOf(*paragraph), "<Paragraph TextAlignment=\"Right\" FontFamily=\"Arial\" "
                                 "FontSize=\"24\" xml:lang=\"nl\"/>");
}

TEST(Paragraph, ANewPieceReplacesItsTextAndAContainedOneIsDropped)
{
    QLParagraph paragraph;
    paragraph.setParsingXMLMarkerChrStateFirst(false);
    paragraph.setCharacters("first");
    // Unlike a run, which would append, a paragraph replaces its text with a new piece. The later
    // cond is contained in second and is therefore ignored.
    paragraph.setCharacters("second");
    EXPECT_EQ(paragraph.characters(), "second");
    paragraph.setCharacters("cond");
    EXPECT_EQ(paragraph.characters(), "second");
}

TEST(Paragraph, CountsOnlyLineBreaksAtItsEnd)
{
    QLParagraph paragraph;
    paragraph.setParagraphEndPosition(5);
    paragraph.addLineBreak(5, 5);
    // Both calls pass 5 as the second argument, so it is the first one that must match the
    // paragraph's end position to be counted.
    paragraph.addLineBreak(4, 5);
    EXPECT_EQ(paragraph.lineBreakCount(), 1);
}

TEST(Paragraph, CopiesADecorationsLocationAndLeavesTheArgumentToTheCaller)
{
    QLParagraph paragraph;
    auto decoration = std::make_unique<QLTextDecoration>("Strikethrough");
    paragraph.setTextDecoration(decoration.get());
    // Freed before the check, so the paragraph must have its own copy of the location.
    decoration.reset();
    EXPECT_EQ(paragraph.textDecoration()->location()->location(), "Strikethrough");
}

TEST(TextDecoration, ReadsItsLocationOnlyWhenGiven)
{
    auto without = readFirst<QLTextDecoration>("<TextDecoration/>");
    ASSERT_TRUE(without);
    // A plain decoration has no location until its tag gives one, whereas a run decoration starts
    // with Underline.
    EXPECT_EQ(without->location(), nullptr);
    EXPECT_EQ(xmlOf(*without), "<TextDecoration/>");
    auto with = readFirst<QLTextDecoration>("<TextDecoration Location=\"OverLine\"/>");
    ASSERT_TRUE(with);
    EXPECT_EQ(with->location()->location(), "OverLine");
}

TEST(RunTextDecoration, CopiesALocationAndKeepsItsOwnWhenGivenNone)
{
    QLRunTextDecoration decoration;
    QLTextDecoration overline("OverLine");
    decoration.setTextDecoration(&overline);
    EXPECT_EQ(decoration.textDecoration()->location()->location(), "OverLine");
    auto bare = readFirst<QLTextDecoration>("<TextDecoration/>");
    // The argument has no location to copy, so the earlier OverLine stays rather than being
    // cleared.
    decoration.setTextDecoration(bare.get());
    EXPECT_EQ(decoration.textDecoration()->location()->location(), "OverLine");
}

TEST(TextList, WritesItsDefaultsAndItsItemsInOrder)
{
    QLTextList list;
    for (const char* text : {"one", "two"}) {
        auto* item = new QLListItem;
        auto* run = new QLRun;
        run->setCharacters(text);
        // A new list item comes with a paragraph, so the run can be added without creating one.
        item->paragraph()->addElement(run);
        list.addElement(item);
    }
    EXPECT_EQ(xmlOf(list),
              "<List MarkerStyle=\"Decimal\" FontSize=\"10\">"
              "<ListItem><Paragraph xml:lang=\"en-gb\"><Run xml:lang=\"en-gb\">one</Run>"
              "</Paragraph></ListItem>"
              "<ListItem><Paragraph xml:lang=\"en-gb\"><Run xml:lang=\"en-gb\">two</Run>"
              "</Paragraph></ListItem></List>");
}

TEST(TextList, ReadsItsTwoAttributes)
{
    auto list = readFirst<QLTextList>("<List MarkerStyle=\"Disc\" FontSize=\"24\" Top=\"1\"/>");
    ASSERT_TRUE(list);
    EXPECT_EQ(xmlOf(*list), "<List MarkerStyle=\"Disc\" FontSize=\"24\"/>");
}

TEST(ListItem, TakingAParagraphFreesTheOneHeldAndAnAbsentOneIsLeftOut)
{
    QLListItem item;
    auto* read = new QLParagraph;
    // The item takes this pointer over and frees the paragraph it was created with. The second
    // call passes the same pointer, which must not be freed. Null removes the paragraph, and the
    // item then writes an empty element.
    item.setParagraph(read);
    EXPECT_EQ(item.paragraph(), read);
    item.setParagraph(read);
    EXPECT_EQ(item.paragraph(), read);
    item.setParagraph(nullptr);
    EXPECT_EQ(xmlOf(item), "<ListItem/>");
}

TEST(TextList, ALineBreakInsideGoesToTheItemsAndOneAtTheEndToTheList)
{
    // The list spans 0 to 10 and its item's paragraph ends at 4. A break at 4 goes to that
    // paragraph and one at 10 to the list itself. Position 11 lies outside and 0 is the start, so
    // neither changes a count.
    QLTextList list;
    list.setTextListStartPosition(0);
    list.setTextListEndPosition(10);
    auto* item = new QLListItem;
    item->paragraph()->setParagraphEndPosition(4);
    list.addElement(item);

    list.addLineBreak(4, 4);
    EXPECT_EQ(item->paragraph()->lineBreakCount(), 1);
    list.addLineBreak(10, 10);
    EXPECT_EQ(list.lineBreakCount(), 1);
    list.addLineBreak(11, 11);
    list.addLineBreak(0, 0);
    EXPECT_EQ(list.lineBreakCount(), 1);
    EXPECT_EQ(item->paragraph()->lineBreakCount(), 1);
}
