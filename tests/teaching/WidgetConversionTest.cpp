// The page factory's converters of maths widgets, labels and cards, with the teaching tools'
// maker registered.

#include "../factory/FakeBehaviorConversion.h"
#include "factory/QLPageFactory.h"
#include "model/QLCard.h"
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
#include "platform/ArchiveRegistry.h"
#include "teaching/QLBankShape.h"
#include "teaching/QLDrawableFractions.h"
#include "teaching/QLDrawableGraph.h"
#include "teaching/QLDrawableNumberGrid.h"
#include "teaching/QLDrawableNumberLine.h"
#include "teaching/QLTeachingObjects.h"
#include "teaching/QLTextLabel.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

namespace {

// Feeds hand-built lesson elements through QLPageFactory::parseElement, checks the drawable that
// comes out, then hands that drawable to the matching writer and checks the texts of the new
// element. Two template helpers carry the two directions: read casts the parsed object to the
// expected drawable, and written picks a writer by the object's element type. SetUp has to
// register the teaching subsystem first, because a number grid parses to null without the shared
// maker. TearDown clears that maker, which is static state and would otherwise outlive the test.
class WidgetConversion : public ::testing::Test {
protected:
    void SetUp() override { registerTeachingSubsystem(registry); }
    void TearDown() override { QLTeachingObjectMaker::setShared(nullptr); }

    // Gives null both when the factory makes nothing and when it makes an object of another class,
    // so a failed ASSERT_NE on the result can mean either.
    template <class Object>
    std::shared_ptr<Object> read(const QLElement& element)
    {
        return std::dynamic_pointer_cast<Object>(QLPageFactory::parseElement(element, nullptr, QRectF()));
    }
    // The object written and read back.
    template <class Element>
    std::unique_ptr<Element> written(const QLDrawableElement& object)
    {
        // The writer is chosen by the object's own type, not by the template argument. The last
        // branch takes every type not named above it as a bank shape, so a further widget type
        // needs its own branch before it.
        std::unique_ptr<QLElement> element;
        if (object.elementType() == kQLElementTypeNumberGrid)
            element = QLPageFactory::numberGridFromShapeNumberGrid(object, object.elementType());
        else if (object.elementType() == kQLElementTypeNumberLine)
            element = QLPageFactory::numberLineFromShapeNumberLine(object, object.elementType());
        else if (object.elementType() == kQLElementTypeGraph)
            element = QLPageFactory::graphFromShapeGraph(object, object.elementType());
        else if (object.elementType() == kQLElementTypeFraction)
            element = QLPageFactory::fractionFromShapeFraction(object, object.elementType());
        else if (object.elementType() == kQLElementTypeWidgetLabel)
            element = QLPageFactory::labelFromShapeLabel(object, object.elementType());
        else
            element = QLPageFactory::bankFromShapeBank(object, object.elementType());
        // Ownership passes from the base pointer to the typed one. A writer that returned null
        // stays null through the release and the cast, and the card test relies on this to see
        // that no card was written.
        return std::unique_ptr<Element>(dynamic_cast<Element*>(element.release()));
    }

    // gtest builds a new fixture for each test, so each one registers into a registry of its own.
    platform::ArchiveRegistry registry;
};

// Only the style and the font name vary. The text "3", the size "14.0" and the opaque black fill
// are fixed, which is why the label tests can compare them with constants. The size has a decimal
// so that its change to "14" on writing shows.
std::unique_ptr<QLLabel> labelElement(const std::string& style, const std::string& name = "Arial")
{
    auto label = std::make_unique<QLLabel>();
    label->textElement()->setCharacters("3");
    label->fontElement()->setLabelFontName(new QLLabelFontName(name));
    label->fontElement()->setLabelFontStyle(new QLLabelFontStyle(style));
    label->fontElement()->setLabelFontSize(new QLLabelFontSize("14.0"));
    label->fillElement()->setColor("#FF000000");
    return label;
}

// The texts turn into integers and a flag and are then formatted again: "10" is read as 10 and
// written as "10", "true" as true and back. Checking the values in the middle keeps a text that
// was merely passed along from satisfying the test.
TEST_F(WidgetConversion, NumberGridRoundTripsItsNumbersAndHiddenFlag)
{
    QLNumberGrid element;
    element.startNumber()->setText("1");
    element.stepNumber()->setText("2");
    element.rowNumbers()->setText("10");
    element.columnNumbers()->setText("10");
    element.hideNumbers()->setText("true");
    const auto grid = read<QLDrawableNumberGrid>(element);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->values().startNumber, 1);
    EXPECT_EQ(grid->values().stepNumber, 2);
    EXPECT_EQ(grid->values().rows, 10);
    EXPECT_EQ(grid->values().columns, 10);
    EXPECT_TRUE(grid->values().hideNumbers);
    const auto back = written<QLNumberGrid>(*grid);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->startNumber()->text(), "1");
    EXPECT_EQ(back->stepNumber()->text(), "2");
    EXPECT_EQ(back->rowNumbers()->text(), "10");
    EXPECT_EQ(back->columnNumbers()->text(), "10");
    EXPECT_EQ(back->hideNumbers()->text(), "true");
}

TEST_F(WidgetConversion, NumberLineReadsExactlyAndWritesSixDecimals)
{
    QLNumberLine element;
    element.setStartElement(new QLStart("-5"));
    element.setEndElement(new QLEnd("5"));
    element.setStepElement(new QLStep("0.5"));
    const auto line = read<QLDrawableNumberLine>(element);
    ASSERT_NE(line, nullptr);
    // -5, 5 and 0.5 have exact binary forms, so plain equality holds here without a tolerance.
    EXPECT_EQ(line->startNumber(), -5);
    EXPECT_EQ(line->endNumber(), 5);
    EXPECT_EQ(line->stepCount(), 0.5);
    const auto back = written<QLNumberLine>(*line);
    EXPECT_EQ(back->startElement()->text(), "-5.000000");
    EXPECT_EQ(back->endElement()->text(), "5.000000");
    EXPECT_EQ(back->stepElement()->text(), "0.500000");
    // The element was given no hide flag, yet one is written: a line that shows its numbers says
    // "false" outright.
    EXPECT_EQ(back->hideNumbersElement()->text(), "false");
}

TEST_F(WidgetConversion, GraphReadsNegativeDivisionsAsNoneAndWritesShortNumbers)
{
    QLGraph element;
    // The division count is unsigned in the drawable. "-3" is read as 0 and written back as "0",
    // so the negative text does not survive a round trip.
    element.dataElement()->divisionsXElement()->setText("-3");
    element.dataElement()->stepValueYElement()->setText("0.5");
    const auto graph = read<QLDrawableGraph>(element);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->values().divisionsX, 0u);
    // Nothing above sets an end value, so this 10 is a default. It is written as "10", without the
    // six decimals of a number line.
    EXPECT_EQ(graph->values().endX, 10);
    const auto back = written<QLGraph>(*graph);
    EXPECT_EQ(back->dataElement()->endValueXElement()->text(), "10");
    EXPECT_EQ(back->dataElement()->stepValueYElement()->text(), "0.5");
    EXPECT_EQ(back->dataElement()->divisionsXElement()->text(), "0");
}

// Both widgets hold the same flat list of ids, but their elements nest it differently. A grid has
// one QLChildren for each id in its container, while a graph has a single children element whose
// container holds one QLGuid for each id. The order must be kept in both.
TEST_F(WidgetConversion, LabelIdsBecomeOneChildrenEachOrOneGuidEachForAGraph)
{
    const QStringList ids = {"label-a", "label-b", "label-c"};
    QLNumberGrid gridElement;
    for (const QString& id : ids)
        gridElement.childrenContainer()->AddElement(new QLChildren(id.toStdString()));
    const auto grid = read<QLDrawableNumberGrid>(gridElement);
    EXPECT_EQ(grid->childerenIDArray(), ids);
    const auto gridBack = written<QLNumberGrid>(*grid);
    ASSERT_EQ(gridBack->childrenContainer()->Count(), 3);
    // Index 2 is the last of the three ids; the graph below is checked at index 0. Together with
    // the counts this catches a reversed or shortened list.
    EXPECT_EQ(gridBack->childrenContainer()->ElementAtIndex(2)->characters(), "label-c");

    QLGraph graphElement;
    for (const QString& id : ids)
        graphElement.childrenElement()->elementContainer()->AddElement(new QLGuid(id.toStdString()));
    const auto graph = read<QLDrawableGraph>(graphElement);
    EXPECT_EQ(graph->childerenIDArray(), ids);
    const auto graphBack = written<QLGraph>(*graph);
    ASSERT_EQ(graphBack->childrenElement()->elementContainer()->Count(), 3);
    EXPECT_EQ(graphBack->childrenElement()->elementContainer()->ElementAtIndex(0)->characters(), "label-a");
}

TEST_F(WidgetConversion, FractionNumbersReadAndWriteAsIntegers)
{
    // Stands for two and three quarters; three different digits make a mix-up of the parts
    // visible.
    QLFraction element;
    element.wholeNumberElement()->setText("2");
    element.numeratorElement()->setText("3");
    element.denominatorElement()->setText("4");
    const auto fraction = read<QLDrawableFractions>(element);
    ASSERT_NE(fraction, nullptr);
    EXPECT_EQ(fraction->values().wholeNumber, 2);
    const auto back = written<QLFraction>(*fraction);
    EXPECT_EQ(back->wholeNumberElement()->text(), "2");
    EXPECT_EQ(back->numeratorElement()->text(), "3");
    EXPECT_EQ(back->denominatorElement()->text(), "4");
}

// Reading and writing have separate texts because the words do not come back unchanged: "Normal"
// returns as "Regular", and "Italic Underline" returns with a space in front. The flags between
// them are what the label holds after reading.
struct StyleCase {
    const char* read;
    bool bold, italic, underline;
    const char* written;
};

TEST_F(WidgetConversion, LabelStyleWordsReadAndWrite)
{
    const StyleCase cases[] = {
        {"Italic Underline", false, true, true, " Italic Underline"},
        {"Normal", false, false, false, "Regular"},
        {"Bold Italic Underline", true, true, true, "Bold Italic Underline"},
        {"Bold", true, false, false, "Bold"},
    };
    for (const StyleCase& each : cases) {
        // The label element lives until the end of this full expression, long enough for the parse
        // that reads it.
        const auto label = read<QLTextLabel>(*labelElement(each.read, "Liberation Sans"));
        ASSERT_NE(label, nullptr) << each.read;
        EXPECT_EQ(label->bold(), each.bold) << each.read;
        EXPECT_EQ(label->italic(), each.italic) << each.read;
        EXPECT_EQ(label->underline(), each.underline) << each.read;
        EXPECT_EQ(label->fontSize(), 14);
        EXPECT_EQ(label->text(), "3");
        const auto back = written<QLLabel>(*label);
        EXPECT_EQ(back->fontElement()->labelFontStyle()->text(), each.written) << each.read;
        EXPECT_EQ(back->fontElement()->labelFontSize()->text(), "14");
        EXPECT_EQ(back->fillElement()->color(), "#FF000000");
        EXPECT_EQ(back->textElement()->characters(), "3");
        EXPECT_TRUE(back->textElement()->isInsideLabelState());
    }
}

TEST_F(WidgetConversion, ALabelFaceNameReadsAsItsFamily)
{
    // The face name below can be split into family and style only if the family is installed.
    // Stopping here shows a missing font as the cause instead of a wrong name.
    ASSERT_TRUE(QFontDatabase::families().contains("DejaVu Sans"));
    EXPECT_EQ(read<QLTextLabel>(*labelElement("Bold", "DejaVu Sans Bold"))->fontName(), "DejaVu Sans");
    // A family the system does not have falls back to "Arial", whatever the style.
    EXPECT_EQ(read<QLTextLabel>(*labelElement("Bold", "No Such Family"))->fontName(), "Arial");
}

// A card's class is held in the drawable as a pair of numbers: a middle card is type 1 with
// subtype 2, a place value card type 2 with subtype 0. Writing goes from the pair back to a card.
TEST_F(WidgetConversion, CardKindsMapToBankTypesAndBack)
{
    QLMiddleCard middle;
    middle.setText("e");
    const auto card = read<QLBankShape>(middle);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->bankType(), 1);
    EXPECT_EQ(card->bankSubType(), 2);
    EXPECT_EQ(card->data(), "e");
    const auto back = written<QLCard>(*card);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->name(), "MiddleCard");
    EXPECT_EQ(back->cardTextElement()->text(), "e");

    QLPlaceValueCard placeValue;
    const auto value = read<QLBankShape>(placeValue);
    EXPECT_EQ(value->bankType(), 2);
    EXPECT_EQ(value->bankSubType(), 0);

    // The object was read as type 2 with subtype 0. With its type changed to 1 the writer finds no
    // card for it and returns null instead of a near match.
    value->setBankType(1);
    EXPECT_EQ(written<QLCard>(*value), nullptr);
}

TEST_F(WidgetConversion, ACardKeepsItsActionLikeEveryOtherObject)
{
    FakeBehaviorConversion conversion;
    QLBeginCard card;
    giveEffectAndAction(card);
    ASSERT_NE(read<QLBankShape>(card), nullptr);
    // The counter adds up over the whole test: 1 after the card, 2 after the fraction. Each object
    // must therefore have its action read exactly once.
    EXPECT_EQ(conversion.actionsRead, 1);
    QLFraction fraction;
    giveEffectAndAction(fraction);
    // The returned drawable is dropped on purpose, as only the counter matters.
    read<QLDrawableFractions>(fraction);
    EXPECT_EQ(conversion.actionsRead, 2);
}

TEST_F(WidgetConversion, WithoutTheMakerWidgetsAreLeftOut)
{
    // SetUp has already installed a maker, so it must be taken away before parsing.
    QLTeachingObjectMaker::setShared(nullptr);
    QLNumberGrid element;
    EXPECT_EQ(QLPageFactory::parseElement(element, nullptr, QRectF()), nullptr);
}

}  // namespace
