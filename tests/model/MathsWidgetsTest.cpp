/*
 * Checks the XML that labels, number lines, number grids, graphs, fractions and their child lists
 * write, and what they take from a start tag. Objects come from two paths: a plain constructor,
 * which fills in default settings, and readFirst, which runs the reading constructor on a tag and
 * leaves settings that were not given null. A null setting is left out when xmlOf writes the
 * object. Child objects such as fonts, texts and data are not read from the parent's tag; they are
 * handed over through setters afterwards.
 */
#include "ElementTestSupport.h"
#include "ModelTestSupport.h"

#include "model/QLChildren.h"
#include "model/QLColor.h"
#include "model/QLData.h"
#include "model/QLFont.h"
#include "model/QLFraction.h"
#include "model/QLGraph.h"
#include "model/QLLabel.h"
#include "model/QLNumberGrid.h"
#include "model/QLNumberLine.h"
#include "model/QLText.h"

#include <gtest/gtest.h>

using modeltest::openTagOf;
using modeltest::readFirst;
using modeltest::xmlOf;

TEST(Children, WritesItsGuidsThenItsTextOnlyWhenNotEmpty)
{
    QLChildren empty;
    EXPECT_EQ(xmlOf(empty), "<Children/>");
    QLChildren children;
    children.elementContainer()->AddElement(new QLGuid("a-1"));
    // A guid without text still gets an opening and a closing tag, whereas an empty Children is
    // written as a single closed tag.
    children.elementContainer()->AddElement(new QLGuid);
    EXPECT_EQ(xmlOf(children), "<Children><guid>a-1</guid><guid></guid></Children>");
    // The constructor's text becomes the content of Children itself, not a guid inside it.
    QLChildren named("label-id");
    EXPECT_EQ(xmlOf(named), "<Children>label-id</Children>");
}

TEST(Label, ADefaultLabelWritesFillBehaviorsAnEmptyFontAndAnInsideLabelText)
{
    QLLabel label;
    ASSERT_TRUE(label.textElement()->isInsideLabelState());
    // openTagOf leaves the tag open, so the expected text adds the element's own attributes and
    // the closing bracket.
    EXPECT_EQ(xmlOf(label), openTagOf(label, "Label") +
                                " Fill=\"#FFFFFFFF\"><Behaviors/><Font/>" +
                                openTagOf(*label.textElement(), "Text") +
                                " AutoResize=\"false\"></Text></Label>");
}

TEST(Label, ReadsTheCommonAttributesAndFillAndLeavesOutWhatItWasNotGiven)
{
    // Both spellings of the lock attribute fill the same lock state. The lower-case fill is
    // ignored because attribute names match by exact case, so no fill element exists afterwards.
    for (const char* lock : {"LockState", "LockStateValue"}) {
        auto label = readFirst<QLLabel>(std::string("<Label ") + lock +
                                        "=\"Lock\" fill=\"#FF111111\"/>");
        ASSERT_TRUE(label);
        EXPECT_EQ(label->lockStateElement()->lockState(), "Lock");
        EXPECT_EQ(label->fillElement(), nullptr);
        EXPECT_EQ(label->fontElement(), nullptr);
        EXPECT_EQ(xmlOf(*label), openTagOf(*label, "Label") + "><Behaviors/></Label>");
    }
    auto label = readFirst<QLLabel>("<Label Fill=\"#FF000000\"/>");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->fillElement()->color(), "#FF000000");
}

TEST(Label, TakesTheFontAndTextTheReaderBuilt)
{
    auto label = readFirst<QLLabel>("<Label Fill=\"#FF000000\"/>");
    ASSERT_TRUE(label);
    // release gives up the pointer that readFirst returned, so the label is the one left holding
    // the font.
    label->setFontElement(
        readFirst<QLFont>("<Font Size=\"14.0\" Style=\"Normal\" Name=\"Arial\"/>").release());
    auto* text = new QLText;
    text->setIsInsideLabelState(true);
    text->setCharacters("7");
    label->setTextElement(text);
    // The parent is a stack object that the label merely points to; the label must not delete it.
    QLNumberLine line;
    label->setParentElement(&line);
    EXPECT_EQ(label->parentElement(), &line);
    std::string xml = xmlOf(*label);
    // The text's own attributes lie between the two pieces searched for, so they are not checked
    // here.
    EXPECT_NE(xml.find("<Behaviors/><Font Size=\"14.0\" Style=\"Normal\" Name=\"Arial\"/><Text "),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find(">7</Text></Label>"), std::string::npos) << xml;
}

TEST(NumberLine, WritesItsSettingsThenBehaviorsThenOneChildrenPerLabel)
{
    QLNumberLine line;
    // Each label of the line is one QLChildren carrying an id as its text, and they are written in
    // the order they were added.
    line.childrenContainer()->AddElement(new QLChildren("id-0"));
    line.childrenContainer()->AddElement(new QLChildren("id-1"));
    EXPECT_EQ(xmlOf(line), openTagOf(line, "NumberLine") +
                               " Start=\"0\" End=\"0\" Step=\"1\" HideNumbers=\"false\">"
                               "<Behaviors/><Children>id-0</Children><Children>id-1</Children>"
                               "</NumberLine>");
}

TEST(NumberLine, AReadLineWritesOnlyTheSettingsItWasGiven)
{
    // The lower-case step does not match, so the step stays null and is not written, although a
    // line built without a tag writes Step="1".
    auto line = readFirst<QLNumberLine>("<NumberLine Start=\"-1\" End=\"1\" step=\"2\"/>");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->stepElement(), nullptr);
    EXPECT_EQ(xmlOf(*line), openTagOf(*line, "NumberLine") +
                                " Start=\"-1\" End=\"1\"><Behaviors/></NumberLine>");
    // The setter also works when the line held no step before.
    line->setStepElement(new QLStep("0.5"));
    EXPECT_EQ(line->stepElement()->stepValue(), "0.5");
}

TEST(NumberGrid, CopiesGivenSettingsIntoItsOwnObjects)
{
    auto grid = readFirst<QLNumberGrid>("<NumberGrid RowNumbers=\"10\" ColumnNumbers=\"10\"/>");
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->startNumber(), nullptr);
    auto start = std::make_unique<QLStartNumber>("1");
    grid->setStartNumber(start.get());
    // The original is destroyed before the grid is written, so StartNumber="1" can appear only if
    // the grid copied the value instead of keeping the pointer.
    start.reset();
    // The grid gets its own object back as the argument. A setter that freed the old value before
    // copying would read freed memory; the row number must stay 10.
    grid->setRowNumbers(grid->rowNumbers());
    EXPECT_EQ(xmlOf(*grid), openTagOf(*grid, "NumberGrid") +
                                " StartNumber=\"1\" RowNumbers=\"10\" ColumnNumbers=\"10\">"
                                "<Behaviors/></NumberGrid>");
}

TEST(NumberGrid, ADefaultGridWritesItsFiveSettings)
{
    QLNumberGrid grid;
    EXPECT_EQ(xmlOf(grid), openTagOf(grid, "NumberGrid") +
                               " StartNumber=\"0\" StepNumber=\"0\" RowNumbers=\"0\""
                               " ColumnNumbers=\"0\" HideNumbers=\"false\"><Behaviors/>"
                               "</NumberGrid>");
}

TEST(Graph, ADefaultGraphWritesBehaviorsChildrenAndDefaultData)
{
    QLGraph graph;
    EXPECT_EQ(xmlOf(graph), openTagOf(graph, "Graph") +
                                "><Behaviors/><Children/><Data StartValueX=\"0\" StartValueY=\"0\""
                                " EndValueX=\"10\" EndValueY=\"10\" StepValueX=\"1\""
                                " StepValueY=\"1\" DivisionsX=\"1\" DivisionsY=\"1\""
                                " HideNumbers=\"false\" HideLabels=\"false\"/></Graph>");
}

TEST(Graph, ReadsTheCommonAttributesOnlyAndTakesTheChildrenAndDataTheReaderBuilt)
{
    // StartValueX belongs to Data, so on the Graph tag it creates nothing. Children is written
    // even for a graph that was read, while Data is left out until one is set.
    auto graph = readFirst<QLGraph>("<Graph Left=\"3\" StartValueX=\"2\"/>");
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->leftElement()->left(), "3");
    EXPECT_EQ(graph->dataElement(), nullptr);
    EXPECT_EQ(xmlOf(*graph), openTagOf(*graph, "Graph") + "><Behaviors/><Children/></Graph>");

    auto* children = new QLChildren;
    children->elementContainer()->AddElement(new QLGuid("g-1"));
    graph->setChildrenElement(children);
    graph->setDataElement(readFirst<QLData>("<Data EndValueX=\"5\" Left=\"1\"/>").release());
    EXPECT_EQ(graph->dataElement()->startValueXElement(), nullptr);
    // Data skips the common attributes: Left="1" was in its tag, yet the value stays at "0.0" and
    // is not written.
    EXPECT_EQ(graph->dataElement()->leftElement()->left(), "0.0");
    EXPECT_EQ(xmlOf(*graph), openTagOf(*graph, "Graph") +
                                 "><Behaviors/><Children><guid>g-1</guid></Children>"
                                 "<Data EndValueX=\"5\"/></Graph>");
}

TEST(Fraction, WritesEmptyNumbersWhenBuiltAndOnlyReadOnesWhenRead)
{
    // A built fraction holds all three numbers, so those left unset are written as empty
    // attributes rather than dropped.
    QLFraction fraction;
    fraction.numeratorElement()->setNumerator("1");
    EXPECT_EQ(xmlOf(fraction), openTagOf(fraction, "Fraction") +
                                   " Numerator=\"1\" Denominator=\"\" WholeNumber=\"\">"
                                   "<Behaviors/></Fraction>");
    // Whole is not the attribute's name, which is WholeNumber, so that element stays null. The
    // output puts the numerator first although the tag gave the denominator first: the writing
    // order is fixed.
    auto read = readFirst<QLFraction>(
        "<Fraction Denominator=\"4\" Numerator=\"3\" Whole=\"1\" Id=\"f\"/>");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->wholeNumberElement(), nullptr);
    EXPECT_EQ(xmlOf(*read), openTagOf(*read, "Fraction") +
                                " Numerator=\"3\" Denominator=\"4\"><Behaviors/></Fraction>");
}
