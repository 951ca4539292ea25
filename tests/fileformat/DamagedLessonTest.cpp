// Damaged and hostile content.xml files: the reader never crashes, leaks or attaches a part
// where it does not belong, and what it read can be written again.

#include "ReaderTestSupport.h"

#include "support/TempDir.h"
#include "support/ZipBuilder.h"

#include "fileformat/QLXMLManager.h"

#include "model/QLActionModels.h"
#include "model/QLActionSettings.h"
#include "model/QLBackgroundImage.h"
#include "model/QLBehaviors.h"
#include "model/QLChildren.h"
#include "model/QLContent.h"
#include "model/QLEffectModel.h"
#include "model/QLFlowDocument.h"
#include "model/QLGraph.h"
#include "model/QLGroup.h"
#include "model/QLLabel.h"
#include "model/QLPage.h"
#include "model/QLParagraph.h"
#include "model/QLQuillora.h"
#include "model/QLReadOnly.h"
#include "model/QLRun.h"
#include "model/QLShapes.h"
#include "model/QLSize.h"
#include "model/QLSource.h"
#include "model/QLStroke.h"
#include "model/QLText.h"
#include "model/QLTextDecoration.h"
#include "model/QLTextList.h"
#include "model/QLWidget.h"
#include "model/QLWordWallet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using namespace fileformattest;

// Feeds damaged lessons, oversized packages and very deep nesting to the reader and checks which
// model remains. For the damaged lessons, a table pairs a fixture with the expected parse outcome
// and a check function; the test parses the fixture, runs the check, then saves the model and
// parses the saved text again. The checks find elements by their position on the first page
// through elementOf, which gives null when the element there has another type, and turn texts,
// names and colours into strings to compare. The package tests go through QLXMLManager instead,
// and the nesting test builds its input in memory.
template <typename T>
T* elementOf(const QLDocument& document, int index)
{
    return dynamic_cast<T*>(elementAt(pageAt(document, 0), index));
}

// The runs of each paragraph of a text box, "|" between runs and "/" between paragraphs.
std::string flowText(QLText* text)
{
    // A missing or wrongly typed element gets a text of its own, so it cannot be mistaken for a
    // text box without text, which gives an empty string.
    if (!text)
        return "no text box";
    std::string texts;
    for (QLElement* block : *text->content()->flowDocument()->elementContainer()) {
        auto* paragraph = dynamic_cast<QLParagraph*>(block);
        if (!paragraph)
            continue;
        texts += texts.empty() ? "" : "/";
        // A run gets a bar before it unless it opens the text or follows a slash. Runs a and b
        // followed by a paragraph with c give a|b/c. Empty runs at the very start leave no mark.
        for (QLRun* run : *paragraph->elementContainer())
            texts += (texts.empty() || texts.back() == '/' ? "" : "|") + run->characters();
    }
    return texts;
}

// The dash stands for a null element as well as for one without an action, so callers may pass the
// result of elementOf unchecked.
std::string behaviorActionName(QLElementWithBehaviors* element)
{
    return element && element->behaviors()->action() ? element->behaviors()->action()->name() : "-";
}

std::string colorOfStroke(QLStroke* stroke)
{
    return stroke ? stroke->colorElement()->text() : "-";
}

// The fixture is a file name in the damaged folder of the test data. The check also receives the
// folder set as the document's path, since accepted resource paths begin with it.
struct DamagedLesson {
    const char* fixture;
    QLParseOutcome outcome;
    std::function<void(const QLDocument&, const std::string& unpacked)> check;
};

void unknownElements(const QLDocument& document, const std::string&)
{
    EXPECT_EQ(pageIds(document), std::vector<std::string>{"p1"});
    EXPECT_EQ(namesOf(pageAt(document, 0)->elementContainer()), (std::vector<std::string>{"Circle", "Text"}));
    EXPECT_EQ(colorOfStroke(elementOf<QLCircle>(document, 0)->stroke()), "#2");
    // No bar in the expected text means that its letters were not spread over several runs.
    EXPECT_EQ(flowText(elementOf<QLText>(document, 1)), "acd");
}

void secondAction(const QLDocument& document, const std::string&)
{
    EXPECT_EQ(namesOf(pageAt(document, 0)->elementContainer()), std::vector<std::string>{"Circle"});
    auto* circle = elementOf<QLCircle>(document, 0);
    // This also guards the next line: a null circle would have given a dash, and the name Link
    // must hold before the cast result is used.
    ASSERT_EQ(behaviorActionName(circle), "Link");
    EXPECT_EQ(dynamic_cast<QLLinkBehaviorModel*>(circle->behaviors()->action())->url()->url(), "first");
}

void outsidePage(const QLDocument& document, const std::string&)
{
    EXPECT_EQ(pageIds(document), std::vector<std::string>{"p1"});
    // The page itself stays, but with nothing on it and no words in its wallet: parts met outside
    // a page must not end up on the one that was read.
    EXPECT_EQ(pageAt(document, 0)->elementContainer()->Count(), 0);
    EXPECT_EQ(pageAt(document, 0)->wordwalletElement()->wordContainer()->Count(), 0);
}

// Both pages remain, and so do the two text boxes of the first one, but the boxes hold no text.
void secondRoot(const QLDocument& document, const std::string&)
{
    EXPECT_EQ(pageIds(document), (std::vector<std::string>{"p1", "p2"}));
    EXPECT_EQ(namesOf(pageAt(document, 0)->elementContainer()), (std::vector<std::string>{"Text", "Text"}));
    EXPECT_EQ(flowText(elementOf<QLText>(document, 0)), "");
    EXPECT_EQ(flowText(elementOf<QLText>(document, 1)), "");
}

// The table expects this file to be not well formed. What was read before the break must still be
// in place, including the group and the two elements inside it.
void truncated(const QLDocument& document, const std::string&)
{
    EXPECT_EQ(namesOf(pageAt(document, 0)->elementContainer()), (std::vector<std::string>{"Circle", "Group"}));
    auto* group = elementOf<QLGroup>(document, 1);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(namesOf(group->groupedElements()), (std::vector<std::string>{"Star", "Text"}));
}

void stateOutsideWidget(const QLDocument& document, const std::string&)
{
    EXPECT_EQ(namesOf(pageAt(document, 0)->elementContainer()),
              (std::vector<std::string>{"Widget", "Image", "Widget"}));
    EXPECT_EQ(elementOf<QLWidget>(document, 0)->state()->state(), "kept");
    // The last widget has an empty state, so one that stands outside a widget has not slipped into
    // the next.
    EXPECT_EQ(elementOf<QLWidget>(document, 2)->state()->state(), "");
}

std::vector<std::string> guidsOf(QLChildren* children)
{
    std::vector<std::string> guids;
    for (QLGuid* guid : *children->elementContainer())
        guids.push_back(guid->characters());
    return guids;
}

void guidOutsideChildren(const QLDocument& document, const std::string&)
{
    auto* graph = elementOf<QLGraph>(document, 0);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(guidsOf(graph->childrenElement()), std::vector<std::string>{"kept"});
}

void resourcePaths(const QLDocument& document, const std::string& unpacked)
{
    // A refused path becomes an empty string while its element stays on the page, so the indexes
    // of later elements do not shift.
    for (int index : {0, 1})
        EXPECT_EQ(elementAt(pageAt(document, 0), index)->source()->path(), "") << index;
    // An accepted path is resolved below the document's folder. With /tmp/x as that folder it
    // reads /tmp/x/resources/id/ok.mp4.
    EXPECT_EQ(elementAt(pageAt(document, 0), 2)->source()->path(), unpacked + "/resources/id/ok.mp4");
    EXPECT_EQ(pageAt(document, 0)->backgroundImage()->pathElement()->path(), "");
    EXPECT_EQ(document.getQuillora()->documentBackgroundImage()->pathElement()->path(), "");
}

void pageIdsReplaced(const QLDocument& document, const std::string&)
{
    std::vector<std::string> ids = pageIds(document);
    ASSERT_EQ(ids.size(), 4u);
    for (int index = 0; index < 3; ++index) {
        // A GUID written with its hyphens has 36 characters, which is how a newly made id is told
        // from one taken from the file.
        EXPECT_EQ(ids[std::size_t(index)].size(), 36u) << ids[std::size_t(index)];
        EXPECT_EQ(ids[std::size_t(index)].find_first_of("/\\."), std::string::npos) << ids[std::size_t(index)];
    }
    // Each replaced page needs an id of its own; one fixed substitute would pass the checks above
    // but make pages collide. The last id is acceptable and must be kept as it is.
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_EQ(ids[3], "fine-1");
}

void replacedParts(const QLDocument& document, const std::string&)
{
    EXPECT_EQ(namesOf(pageAt(document, 0)->elementContainer()),
              (std::vector<std::string>{"Text", "Label", "Circle", "Graph", "Text", "Text", "Text"}));
    auto* text = elementOf<QLText>(document, 0);
    EXPECT_EQ(flowText(text), "replacing");
    EXPECT_EQ(text->readOnly()->characters(), "false");
    EXPECT_EQ(colorOfStroke(text->stroke()), "#2");
    EXPECT_EQ(elementOf<QLLabel>(document, 1)->textElement()->characters(), "two");
    auto* circle = elementOf<QLCircle>(document, 2);
    EXPECT_EQ(behaviorActionName(circle), "Tool");
    EXPECT_EQ(circle->getEffect()->name(), "BlurEffect");
    EXPECT_EQ(pageAt(document, 0)->pageSize()->height()->characters(), "2");
    auto* graph = elementOf<QLGraph>(document, 3);
    // The count matters as much as the value: a list that added to its old entries instead of
    // replacing them would hold more than one. It also has to be checked before index 0 is used.
    ASSERT_EQ(graph->childrenElement()->elementContainer()->Count(), 1);
    EXPECT_EQ(graph->childrenElement()->elementContainer()->ElementAtIndex(0)->characters(), "b");
    QLWordWallet* wallet = pageAt(document, 0)->wordwalletElement();
    // As with the graph, a single word must be left, and its flag shows which one it is.
    ASSERT_EQ(wallet->wordContainer()->Count(), 1);
    EXPECT_EQ(wallet->wordContainer()->ElementAtIndex(0)->isSymbolElement()->characters(), "false");
    auto* decorated = elementOf<QLText>(document, 4);
    EXPECT_EQ(flowText(decorated), "x");
    auto* paragraph = dynamic_cast<QLParagraph*>(decorated->content()->flowDocument()->elementContainer()->ElementAtIndex(0));
    EXPECT_EQ(paragraph->elementContainer()->ElementAtIndex(0)->runtextdecoration()->textDecoration()->location()->location(),
              "OverLine");
    EXPECT_EQ(flowText(elementOf<QLText>(document, 5)), "");
    // What a broken flow document held before it broke off.
    EXPECT_EQ(flowText(elementOf<QLText>(document, 6)), "broken");
}

void layoutWhiteSpace(const QLDocument& document, const std::string&)
{
    auto* graph = elementOf<QLGraph>(document, 0);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(guidsOf(graph->childrenElement()), (std::vector<std::string>{"a", "b", "c"}));
    // White space between the guids must not be gathered as text of the element that holds them.
    EXPECT_EQ(graph->childrenElement()->characters(), "");
    auto* text = elementOf<QLText>(document, 1);
    // One paragraph with five runs. Blanks and line breaks stay where a run has other characters,
    // as around two lines, but none of the runs consists of white space alone.
    EXPECT_EQ(flowText(text), "under|next |same line| own  text |\n      two lines\n    ");
    auto* paragraph = dynamic_cast<QLParagraph*>(text->content()->flowDocument()->elementContainer()->ElementAtIndex(0));
    ASSERT_NE(paragraph, nullptr);
    EXPECT_EQ(paragraph->elementContainer()->ElementAtIndex(0)->runtextdecoration()->textDecoration()->location()->location(),
              "Underline");
}

class DamagedLessons : public ::testing::TestWithParam<DamagedLesson> {};

TEST_P(DamagedLessons, ReadsWhatFitsAndDropsTheRest)
{
    const DamagedLesson& lesson = GetParam();
    testsupport::TempDir unpacked;
    std::string input = testsupport::readFile(std::filesystem::path(QL_TEST_DATA_DIR) / "damaged" / lesson.fixture);
    ASSERT_FALSE(input.empty());
    auto document = std::make_unique<QLDocument>();
    // The path has to be set before parsing, because resource paths are resolved against it while
    // the file is read.
    document->setDocumentPath(unpacked.str());
    parseQuietly(*document, input, lesson.outcome);
    // The reader's place in the model must be cleared at the end, even when the input stops inside
    // open elements.
    EXPECT_EQ(document->currentElement(), nullptr);
    // An ASSERT that fails inside a check leaves just that function, so the saving and reading
    // below still run.
    lesson.check(*document, unpacked.str());
    // What was read holds together: it is written whole and reads again.
    std::string written = savedContent(*document);
    // The first model is destroyed before the second parse, so the saved text has to stand on its
    // own. No outcome is passed there: even the truncated lesson must save to a file that meets
    // the default expectation.
    document.reset();
    QLDocument again;
    parseQuietly(again, written);
}

// A new fixture needs its file, a check function and an entry here. Only truncated.xml breaks the
// XML syntax itself; the others parse to the end and are damaged in what they contain.
INSTANTIATE_TEST_SUITE_P(
    Corpus, DamagedLessons,
    ::testing::Values(DamagedLesson{"unknown-elements.xml", QLParseOutcome::read, unknownElements},
                      DamagedLesson{"second-action.xml", QLParseOutcome::read, secondAction},
                      DamagedLesson{"outside-page.xml", QLParseOutcome::read, outsidePage},
                      DamagedLesson{"second-root.xml", QLParseOutcome::read, secondRoot},
                      DamagedLesson{"truncated.xml", QLParseOutcome::notWellFormed, truncated},
                      DamagedLesson{"state-outside-widget.xml", QLParseOutcome::read, stateOutsideWidget},
                      DamagedLesson{"guid-outside-children.xml", QLParseOutcome::read, guidOutsideChildren},
                      DamagedLesson{"resource-paths.xml", QLParseOutcome::read, resourcePaths},
                      DamagedLesson{"page-ids.xml", QLParseOutcome::read, pageIdsReplaced},
                      DamagedLesson{"replaced-parts.xml", QLParseOutcome::read, replacedParts},
                      DamagedLesson{"layout-whitespace.xml", QLParseOutcome::read, layoutWhiteSpace}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so the extension and the
        // hyphens go: second-action.xml becomes secondaction. Names must stay distinct after that.
        std::string name = std::filesystem::path(info.param.fixture).stem().string();
        std::erase(name, '-');
        return name;
    });

// What layout white space the reader leaves out stays out through every rewrite.
TEST(LayoutWhiteSpace, StaysOutOfTheTextThroughRewrites)
{
    std::string content = testsupport::readFile(std::filesystem::path(QL_TEST_DATA_DIR) / "damaged" / "layout-whitespace.xml");
    // Each pass reads what the one before it saved, so white space that crept in with a save would
    // be found by the next check.
    for (int rewrite = 0; rewrite < 3; ++rewrite) {
        QLDocument document;
        parseQuietly(document, content);
        layoutWhiteSpace(document, "");
        content = savedContent(document);
    }
}

// The name becomes part of the test's name and must therefore be made of letters and digits. The
// function fills the package before it is written.
struct BombPackage {
    const char* name;
    std::function<void(testsupport::ZipBuilder&)> add;
};

class BombPackages : public ::testing::TestWithParam<BombPackage> {};

// A lesson whose content.xml would inflate without bound is refused before it fills the disk.
TEST_P(BombPackages, AreRefusedWithNothingUnpacked)
{
    testsupport::TempDir folder{privateWorkRoot()};
    const std::string package = (folder / "bomb.qlbk").string();
    const std::string work = (folder / "work").string();
    testsupport::ZipBuilder builder;
    GetParam().add(builder);
    ASSERT_TRUE(builder.write(package));
    // Capturing starts right before the read, and the whole text is compared, so any further
    // message would fail the test.
    CapturedLog log;
    QLPackageReading reading = QLXMLManager::readQLNXFileCreateDocument(package, work);
    EXPECT_EQ(log.text(), "An Error has occured in Quillora");
    EXPECT_EQ(reading.outcome, QLPackageReadOutcome::notUnpacked);
    EXPECT_EQ(reading.document, nullptr);
    // The target is the content file itself; a work folder that was created and left empty does
    // not matter here.
    EXPECT_FALSE(std::filesystem::exists(work + "/content.xml"));
}

// A complete lesson in itself. XML allows blanks after the root element, so the padded files below
// are refused for their size and not for what they say.
const std::string kLessonHead = onePage("<Circle/>");
constexpr std::uint64_t kMegabyte = 1000 * 1000;

INSTANTIATE_TEST_SUITE_P(Kinds, BombPackages, ::testing::Values(
    BombPackage{"FarDenserThanALesson", [](testsupport::ZipBuilder& zip) {
        // A run of one repeated character deflates to about a thousandth of its length, so
        // 150,000,000 blanks fit into a small package.
        zip.addInflating("content.xml", kLessonHead, ' ', 150 * kMegabyte);
    }},
    BombPackage{"InflatesPastItsDeclaredSize", [](testsupport::ZipBuilder& zip) {
        // The declared size covers the lesson alone, while the data goes on for another 1,000,000
        // blanks. A check of declared sizes would let it pass, so the limit has to hold during
        // inflation.
        zip.addMisdeclared("content.xml", kLessonHead + std::string(kMegabyte, ' '), kLessonHead.size());
    }}),
    [](const auto& info) { return std::string(info.param.name); });

// Groups nested 300 deep, directly and inside a text box's flow document.
TEST(DamagedLessonNesting, StopsReadingAtTheDepthBound)
{
    std::string groups;
    std::string lists;
    // Each level adds one element to the groups but two to the lists, which makes 300 and 600
    // nested elements.
    for (int level = 0; level < 300; ++level) {
        groups += "<Group>";
        lists += "<List><ListItem>";
    }
    // A broken flow document leaves the rest of the file to read.
    for (const auto& [body, outcome] :
         {std::pair{groups, QLParseOutcome::notWellFormed},
          std::pair{"<Text><Content><![CDATA[<FlowDocument>" + lists + "]]></Content></Text>", QLParseOutcome::read}}) {
        QLDocument document;
        parseQuietly(document, onePage("<Circle/>" + body), outcome);
        // The circle comes before the deep part, so it shows that stopping does not discard what
        // was already read. With an empty page, at throws and the test fails instead of reading
        // past the end.
        EXPECT_EQ(namesOf(pageAt(document, 0)->elementContainer()).at(0), "Circle");
        // The reader stops with many elements still open and must let go of all of them, and the
        // model must still be fit to save.
        EXPECT_EQ(document.currentElement(), nullptr);
        EXPECT_FALSE(savedContent(document).empty());
    }
}

}  // namespace
