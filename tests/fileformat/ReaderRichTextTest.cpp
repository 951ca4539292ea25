// Reading text boxes with their flow documents.

#include "ReaderTestSupport.h"

#include "model/QLContent.h"
#include "model/QLFlowDocument.h"
#include "model/QLPage.h"
#include "model/QLParagraph.h"
#include "model/QLReadOnly.h"
#include "model/QLRun.h"
#include "model/QLText.h"
#include "model/QLTextDecoration.h"
#include "model/QLTextList.h"

#include <gtest/gtest.h>

namespace {

using namespace fileformattest;

// A page holding one text box with the given blocks.
std::string textBox(const std::string& blocks)
{
    // The blocks sit in a CDATA section, so the outer parse leaves them alone and references in
    // them are decoded only when the flow document is read. The blocks must not contain the
    // section's end mark. The line breaks around FlowDocument check that white space there does no
    // harm.
    return onePage("<Text><ReadOnly>true</ReadOnly><Content><![CDATA[\n<FlowDocument>" + blocks +
                   "</FlowDocument>\n]]></Content></Text>");
}

// Returns null when the first object on the page is not a text box.
QLFlowDocument* flowDocumentOf(const QLDocument& document)
{
    auto* text = dynamic_cast<QLText*>(elementAt(pageAt(document, 0), 0));
    return text ? text->content()->flowDocument() : nullptr;
}

// Each run's text, "|" between runs.
std::string runTexts(QLParagraph* paragraph)
{
    std::string texts;
    // The separator depends on the text collected so far, not on the position: "a" and "b" give
    // "a|b", but an empty first run leaves no bar, so "" and "b" give just "b".
    for (QLRun* run : *paragraph->elementContainer())
        texts += (texts.empty() ? "" : "|") + run->characters();
    return texts;
}

// Gives null when the block at that index is something else, such as a list.
QLParagraph* paragraphAt(QLFlowDocument* flowDocument, int index)
{
    return dynamic_cast<QLParagraph*>(flowDocument->elementContainer()->ElementAtIndex(index));
}

TEST(ReaderRichText, ReadsParagraphsOfRunsInOrder)
{
    QLDocument document;
    // The first paragraph is indented and the second is not. Both must yield exactly two runs, so
    // the white space between runs may neither become a run nor be added to one.
    parseQuietly(document, textBox("\n  <Paragraph>\n    <Run>a</Run>\n    <Run>b</Run>\n  </Paragraph>\n"
                                   "  <Paragraph><Run>c</Run><Run>d</Run></Paragraph>"));
    QLFlowDocument* flow = flowDocumentOf(document);
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(namesOf(flow->elementContainer()), (std::vector<std::string>{"Paragraph", "Paragraph"}));
    EXPECT_EQ(runTexts(paragraphAt(flow, 0)), "a|b");
    EXPECT_EQ(runTexts(paragraphAt(flow, 1)), "c|d");
    auto* text = dynamic_cast<QLText*>(elementAt(pageAt(document, 0), 0));
    EXPECT_EQ(text->readOnly()->characters(), "true");
    // After the whole flow document the text box is current again, not a paragraph or run from
    // inside it.
    EXPECT_EQ(pageAt(document, 0)->currentElement(), text);
}

TEST(ReaderRichText, PutsOneParagraphInEachListItemAndTheNextParagraphAfterTheList)
{
    QLDocument document;
    parseQuietly(document, textBox("<List><ListItem><Paragraph><Run>1</Run></Paragraph></ListItem>"
                                   "<ListItem><Paragraph><Run>2</Run></Paragraph></ListItem>"
                                   "<ListItem><Paragraph><Run>3</Run></Paragraph></ListItem></List>"
                                   "<Paragraph><Run>after</Run></Paragraph>"));
    QLFlowDocument* flow = flowDocumentOf(document);
    EXPECT_EQ(namesOf(flow->elementContainer()), (std::vector<std::string>{"List", "Paragraph"}));
    auto* list = dynamic_cast<QLTextList*>(flow->elementContainer()->ElementAtIndex(0));
    // Asserted before the loop, which reads the items by fixed index.
    ASSERT_EQ(list->elementContainer()->Count(), 3);
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(runTexts(list->elementContainer()->ElementAtIndex(index)->paragraph()), std::to_string(index + 1));
    // The paragraph after the list must be the second block of the flow document and not land in
    // the last list item, although that item's paragraph was the last one read.
    EXPECT_EQ(runTexts(paragraphAt(flow, 1)), "after");
}

TEST(ReaderRichText, GivesARunTheDecorationLocationOfTheFile)
{
    QLDocument document;
    // The decoration stands inside the run before its text. The text that follows its end tag must
    // still reach the run, and each decoration must stay with its own run.
    parseQuietly(document, textBox("<Paragraph><Run><Run.TextDecorations><TextDecoration Location=\"Underline\"/>"
                                   "</Run.TextDecorations>u</Run><Run><Run.TextDecorations><TextDecoration "
                                   "Location=\"Strikethrough\"/></Run.TextDecorations>s</Run></Paragraph>"));
    QLParagraph* paragraph = paragraphAt(flowDocumentOf(document), 0);
    std::vector<std::string> locations;
    for (QLRun* run : *paragraph->elementContainer())
        locations.push_back(run->characters() + ":" + run->runtextdecoration()->textDecoration()->location()->location());
    EXPECT_EQ(locations, (std::vector<std::string>{"u:Underline", "s:Strikethrough"}));
}

TEST(ReaderRichText, DecodesEveryReferenceInARunsText)
{
    struct Case {
        const char* written;
        const char* read;
    };
    // The escaped ampersand followed by "lt;" must come out as a visible reference and not as "<",
    // which shows that the text is decoded only once. The carriage return written as a reference
    // survives, whereas a literal one would be normalised to a line feed by XML's rules.
    for (const Case& run : {Case{"fish &amp; chips", "fish & chips"}, Case{"&lt;x&gt;", "<x>"},
                            Case{"&lt;&lt;", "<<"}, Case{"&amp;lt;", "&lt;"}, Case{"&#13;&quot;&#x41;", "\r\"A"}}) {
        QLDocument document;
        parseQuietly(document, textBox(std::string("<Paragraph><Run>") + run.written + "</Run></Paragraph>"));
        EXPECT_EQ(runTexts(paragraphAt(flowDocumentOf(document), 0)), run.read) << run.written;
    }
}

TEST(ReaderRichText, GivesTextDirectlyInAParagraphToItsCurrentRunOrANewOne)
{
    struct Case {
        const char* paragraph;
        const char* runs;
    };
    // Text after a run joins that run, so "ab" followed by "cd" gives "abcd". With no run before
    // it, the text gets a run of its own. Stretches of only white space are dropped, but the line
    // break after "x" stays because its stretch has a visible character.
    for (const Case& text : {Case{"plain &amp; simple", "plain & simple"},
                             Case{"\n  <Run>a</Run>\n  <Run>b</Run>\n", "a|b"},
                             Case{"<Run>ab</Run>cd<Run>e</Run>", "abcd|e"},
                             // Text the run holds already would be merged away.
                             Case{"<Run>abc</Run>b", "abc|b"},
                             Case{"x\n<Run>y</Run>", "x\n|y"}}) {
        QLDocument document;
        parseQuietly(document, textBox(std::string("<Paragraph>") + text.paragraph + "</Paragraph>"));
        EXPECT_EQ(runTexts(paragraphAt(flowDocumentOf(document), 0)), text.runs) << text.paragraph;
    }
}

}  // namespace
