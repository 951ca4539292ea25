// Texts as SVG files write them: characters inside and outside style ranges, ranges nested
// or side by side, blanks between them and explicit line breaks.

#include "CFFLessonFixture.h"

#include "cff/QLCFFUtility.h"
#include "iwb/IWBColour.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBPage.h"
#include "iwb/IWBString.h"
#include "iwb/IWBText.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBTextStyle.h"
#include "model/QLContent.h"
#include "model/QLFlowDocument.h"
#include "model/QLParagraph.h"
#include "model/QLRun.h"
#include "model/QLText.h"
#include "model/QLTextDecoration.h"
#include "model/QLTextList.h"

#include <string>
#include <vector>

namespace {

// One row of the parameterised test. `name` becomes the suffix of the generated test's name, and
// `paragraphs` holds the expected texts in reading order.
struct TextForm {
    const char* name;
    const char* content;  // the content of an "svg:textarea"
    std::vector<std::string> paragraphs;
};

// googletest finds this overload through the argument's namespace and prints the markup in failure
// messages and parameter listings, where it would otherwise dump the struct's bytes.
void PrintTo(const TextForm& form, std::ostream* out)
{
    *out << form.content;
}

// Blanks matter in these rows. The single blank between two ranges is text and stays, and so does
// the one after `svg:tbreak`, hence " and second". In IndentedRanges the line break and
// indentation between the ranges shrink to one blank, while those before the first range and after
// the last leave nothing.
const TextForm kTextForms[] = {
    {"Plain", "Hello IWB world", {"Hello IWB world"}},
    {"OneRange", R"x(Hello <svg:tspan font-weight="bold">IWB</svg:tspan> world)x", {"Hello IWB world"}},
    {"NestedThreeDeep",
     R"x(<svg:tspan>one <svg:tspan fill="red">two <svg:tspan text-decoration="underline">three</svg:tspan></svg:tspan> four</svg:tspan>)x",
     {"one two three four"}},
    {"BlankBetweenRanges", R"x(<svg:tspan>Hello</svg:tspan> <svg:tspan>IWB world</svg:tspan>)x", {"Hello IWB world"}},
    {"RangesSideBySide", R"x(<svg:tspan fill="red">Hello </svg:tspan><svg:tspan>IWB world</svg:tspan>)x",
     {"Hello IWB world"}},
    {"ExplicitBreak", R"x(First line <svg:tspan font-weight="bold">bold</svg:tspan><svg:tbreak/> and second)x",
     {"First line bold", " and second"}},
    {"BreakWithoutRanges", "one<svg:tbreak/>two", {"one", "two"}},
    {"IndentedRanges", "\n    <svg:tspan>one</svg:tspan>\n    <svg:tspan>two</svg:tspan>\n  ", {"one two"}},
};

// The paragraphs' texts, list items' among them, in order.
std::vector<std::string> paragraphTexts(const QLText& text)
{
    std::vector<std::string> texts;
    // Blocks that are neither a paragraph nor a list add nothing, so a text in any other block
    // would show up here as a missing entry.
    for (QLElement* block : *text.content()->flowDocument()->elementContainer()) {
        if (auto* paragraph = dynamic_cast<QLParagraph*>(block))
            texts.push_back(QLCFFUtility::GetParagraphString(paragraph));
        else if (auto* list = dynamic_cast<QLTextList*>(block))
            for (QLListItem* item : *list->elementContainer())
                texts.push_back(QLCFFUtility::GetParagraphString(item->paragraph()));
    }
    return texts;
}

// The run of the text whose characters are `characters`, or null.
const QLRun* runOf(const QLText& text, const std::string& characters)
{
    // The match is on the whole run, so a run that was split or merged differently is not found.
    // Only paragraphs directly in the flow document are searched, not list items, and the first
    // match wins.
    for (QLElement* block : *text.content()->flowDocument()->elementContainer())
        if (auto* paragraph = dynamic_cast<QLParagraph*>(block))
            for (QLRun* run : *paragraph->elementContainer())
                if (run->characters() == characters)
                    return run;
    return nullptr;
}

// A missing attribute and one with an empty text both give "", so comparing with "" checks that no
// value is set, not which of the two forms it takes.
std::string textOf(const QLAttribute* attribute)
{
    return attribute ? attribute->text() : "";
}

}  // namespace

class TextFormsTest : public CFFLessonTest {
protected:
    const QLText* openText(const std::string& content)
    {
        // The member keeps the document alive for as long as the test uses the returned text. A
        // second call replaces the document, so a pointer from an earlier call must not be used
        // after it.
        mDocument = openContent(R"x(<svg:textarea x="0" y="0" width="400" height="100">)x" + content + "</svg:textarea>");
        // Null stands for both a document that did not open and a first element that is not a
        // text. Callers assert on the result before using it.
        return mDocument ? dynamic_cast<QLText*>(elementAt(pageAt(*mDocument, 0), 0)) : nullptr;
    }
    std::unique_ptr<QLDocument> mDocument;
};

// `TextFormsTest` already brings in the googletest base class, so the parameter comes from
// `WithParamInterface`; `TestWithParam` would bring in that base a second time.
class TextFormTest : public TextFormsTest, public testing::WithParamInterface<TextForm> {};

TEST_P(TextFormTest, KeepsEveryCharacterOnceInTheParagraphsTheBreaksMake)
{
    const QLText* text = openText(GetParam().content);
    ASSERT_TRUE(text);
    EXPECT_EQ(paragraphTexts(*text), GetParam().paragraphs);
}

// googletest requires these suffixes to be unique and made of letters, digits and underscores, so
// a new row needs such a `name`.
INSTANTIATE_TEST_SUITE_P(Forms, TextFormTest, testing::ValuesIn(kTextForms),
                         [](const testing::TestParamInfo<TextForm>& info) { return std::string(info.param.name); });

// Follows three levels of nesting: bold outside, red inside it, then underline with blue. Each
// level must add to or replace what it inherits, and closing a level must bring back the one
// around it.
TEST_F(TextFormsTest, NestedRangesGiveEachRunTheInnermostStyleOverTheOuter)
{
    const QLText* text = openText(R"x(<svg:tspan font-weight="bold">one <svg:tspan fill="red">two )x"
                                  R"x(<svg:tspan text-decoration="underline" fill="blue">three</svg:tspan></svg:tspan> four</svg:tspan> five)x");
    ASSERT_TRUE(text);
    // The runs keep their blanks, so the search strings need them too: "two " ends with one and "
    // four" begins with one.
    const QLRun* two = runOf(*text, "two ");
    const QLRun* three = runOf(*text, "three");
    const QLRun* four = runOf(*text, " four");
    ASSERT_TRUE(two && three && four);
    EXPECT_EQ(textOf(two->foreground()), "#FFFF0000");
    EXPECT_EQ(textOf(two->fontWeight()), "Bold");
    // The innermost fill, blue, replaces the red around it, while the bold of the outermost range
    // still applies. The colour texts put alpha first, so opaque blue is #FF0000FF.
    EXPECT_EQ(textOf(three->foreground()), "#FF0000FF");
    EXPECT_EQ(textOf(three->fontWeight()), "Bold");
    EXPECT_TRUE(three->runtextdecoration());
    EXPECT_FALSE(two->runtextdecoration());
    EXPECT_EQ(textOf(four->fontWeight()), "Bold");
    // " four" follows the close of the red range, so it has the bold of the outer range and no
    // colour of its own.
    EXPECT_EQ(textOf(four->foreground()), "");
    EXPECT_TRUE(runOf(*text, " five"));
}

TEST_F(TextFormsTest, ATextAreaOfAnotherProgramKeepsItsTextOutsideRangesAndItsBoldRange)
{
    const QLText* text = openText("\n  First line <svg:tspan font-weight=\"bold\">in bold</svg:tspan> and\n"
                                  "  <svg:tspan fill=\"#008000\">green</svg:tspan>\n");
    ASSERT_TRUE(text);
    std::vector<std::string> paragraphs = paragraphTexts(*text);
    ASSERT_EQ(paragraphs.size(), 1u);
    // Each stretch of blanks and line breaks becomes one blank: the opening "\n  " gives the
    // leading one, and " and\n  " gives " and ". The final line break after the last range leaves
    // nothing.
    EXPECT_EQ(paragraphs[0], " First line in bold and green");
    const QLRun* bold = runOf(*text, "in bold");
    ASSERT_TRUE(bold);
    EXPECT_EQ(textOf(bold->fontWeight()), "Bold");
    EXPECT_EQ(textOf(runOf(*text, " and ")->fontWeight()), "");
}

TEST_F(TextFormsTest, NestedRangesWrittenByThisLibraryComeBackOnce)
{
    std::unique_ptr<QLDocument> opened = openBuilt([] {
        IWBHandle area = IWB_TextAreaCreate(IWB_StringFromUTF8("one two three four"));
        IWB_ElementSetSize(area, 200, 50);
        // The two numbers are a start and an end that is not included: 4 to 13 covers "two three",
        // and 8 to 13 below covers "three".
        IWB_TextSetStyle(area, 4, 13, 0, IWB_ColourCreate(255, 0, 0, -100), 0, 0, 0, 0, 0);
        // This inner range passes 0 for the colour, so "three" must still show the red of the
        // range around it when the file is opened again.
        IWB_TextSetStyle(area, 8, 13, 0, 0, 0, 0, 0, 2, 0);
        IWB_ContainerAddChild(IWB_PageCreate(), area);
    });
    ASSERT_TRUE(opened);
    auto* text = dynamic_cast<QLText*>(elementAt(pageAt(*opened, 0), 0));
    ASSERT_TRUE(text);
    EXPECT_EQ(paragraphTexts(*text), std::vector<std::string>{"one two three four"});
    ASSERT_TRUE(runOf(*text, "three"));
    EXPECT_TRUE(runOf(*text, "three")->runtextdecoration());
    EXPECT_EQ(textOf(runOf(*text, "three")->foreground()), "#FFFF0000");
}
