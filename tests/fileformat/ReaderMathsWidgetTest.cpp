// Reading maths widgets with their children and labels.

#include "ReaderTestSupport.h"

#include "model/QLChildren.h"
#include "model/QLData.h"
#include "model/QLFont.h"
#include "model/QLGraph.h"
#include "model/QLLabel.h"
#include "model/QLNumberGrid.h"
#include "model/QLNumberLine.h"
#include "model/QLPage.h"
#include "model/QLText.h"

#include <gtest/gtest.h>

namespace {

using namespace fileformattest;

// The first label has no widget before it and gets no parent. The second follows the NumberLine,
// which also lists its id, and gets the line as parent, while the line's own parent is the page.
TEST(ReaderMathsWidgets, GivesALabelTheWidgetReadBeforeItAndItsFontAndText)
{
    QLDocument document;
    parseQuietly(document, onePage("<Label Id=\"first\"/><NumberLine Id=\"line\"><Children>l1</Children></NumberLine>"
                                   "<Label Id=\"l1\"><Font Name=\"Arial\"/><Text>7 &amp; 8</Text></Label>"));
    QLPage* page = pageAt(document, 0);
    auto* first = dynamic_cast<QLLabel*>(elementAt(page, 0));
    auto* line = dynamic_cast<QLNumberLine*>(elementAt(page, 1));
    auto* label = dynamic_cast<QLLabel*>(elementAt(page, 2));
    // A failed cast gives null, so all three are checked before anything is read through them.
    ASSERT_TRUE(first && line && label);
    EXPECT_EQ(first->parentElement(), nullptr);
    EXPECT_EQ(line->parentElement(), page);
    EXPECT_EQ(line->childrenContainer()->ElementAtIndex(0)->characters(), "l1");
    EXPECT_EQ(label->parentElement(), line);
    ASSERT_NE(label->fontElement(), nullptr);
    ASSERT_NE(label->textElement(), nullptr);
    EXPECT_TRUE(label->textElement()->isInsideLabelState());
    EXPECT_EQ(label->textElement()->characters(), "7 & 8");
    // The font and text read inside the label do not become the page's current element; the label
    // stays current after them.
    EXPECT_EQ(page->currentElement(), label);
}

// Children can be written in two ways, and both must fill the container: the graph has one guid
// element for each child, while the number grid has the id as bare text, which becomes a single
// entry.
TEST(ReaderMathsWidgets, GivesAGraphItsChildrenWithTheirGuidsAndItsData)
{
    QLDocument document;
    parseQuietly(document, onePage("<Graph><Children>\n  <guid>a</guid>\n  <guid>b</guid>\n</Children>"
                                   "<Data EndValueX=\"5\"/></Graph><NumberGrid><Children>g1</Children></NumberGrid>"));
    auto* graph = dynamic_cast<QLGraph*>(elementAt(pageAt(document, 0), 0));
    ASSERT_NE(graph, nullptr);
    std::vector<std::string> guids;
    for (QLGuid* guid : *graph->childrenElement()->elementContainer())
        guids.push_back(guid->characters());
    EXPECT_EQ(guids, (std::vector<std::string>{"a", "b"}));
    // The line breaks and spaces between the guid elements must not end up as an id of the
    // Children element itself.
    EXPECT_EQ(graph->childrenElement()->characters(), "");
    ASSERT_NE(graph->dataElement(), nullptr);
    EXPECT_EQ(graph->dataElement()->endValueXElement()->text(), "5");
    auto* grid = dynamic_cast<QLNumberGrid*>(elementAt(pageAt(document, 0), 1));
    ASSERT_EQ(grid->childrenContainer()->Count(), 1);
    EXPECT_EQ(grid->childrenContainer()->ElementAtIndex(0)->characters(), "g1");
    EXPECT_EQ(grid->parentElement(), pageAt(document, 0));
}

}  // namespace
