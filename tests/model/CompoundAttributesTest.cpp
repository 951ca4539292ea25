/*
 * Checks elements that are made up of other attribute objects: what they write, what they read,
 * and who owns the parts. Setters fall into two kinds that the tests keep apart: some take over
 * the pointer they are given and free the one they replace, while those of the font's rich text
 * members copy their argument. The rectangle union at the end is plain arithmetic and is checked
 * from a table.
 */
#include "ModelTestSupport.h"

#include "model/QLBehaviorModel.h"
#include "model/QLBehaviors.h"
#include "model/QLFont.h"
#include "model/QLReadOnly.h"
#include "model/QLRect.h"
#include "model/QLSize.h"
#include "model/QLStroke.h"
#include "model/QLXmlNodes.h"

#include <gtest/gtest.h>

using modeltest::readFirst;
using modeltest::serialize;

namespace {

// An action that counts how often it is destroyed.
class CountedBehavior : public QLBehaviorModel {
public:
    // The counter belongs to the test and must outlive the object, because the destructor writes
    // to it.
    explicit CountedBehavior(int* destroyed) : mDestroyed(destroyed) {}
    ~CountedBehavior() override { ++*mDestroyed; }
    std::string name() const override { return "Link"; }
    xmlNodePtr createNode() override { return createElementNode(name()); }

private:
    int* mDestroyed;
};

}  // namespace

TEST(Stroke, WritesColorAndWidthOnly)
{
    QLStroke stroke;
    EXPECT_EQ(serialize(stroke.createNode()), "<Stroke Color=\"#FFFFFFFF\" Width=\"0.0\"/>");
}

TEST(Stroke, ReadsItsOwnWidthAndIgnoresTheCommonAttributes)
{
    // The stroke has a width of its own beside the one inherited from QLElement. "Width" must
    // reach the stroke's own, so the inherited one, called with its qualified name below, still
    // holds the default. Id and Left are ignored, as is the misspelt "Colour".
    auto stroke = readFirst<QLStroke>(
        "<Stroke Id=\"keep\" Color=\"#FF112233\" Width=\"2.5\" Left=\"9\" Colour=\"x\"/>");
    ASSERT_TRUE(stroke);
    EXPECT_EQ(stroke->colorElement()->color(), "#FF112233");
    EXPECT_EQ(stroke->widthElement()->width(), "2.5");
    EXPECT_EQ(stroke->QLElement::widthElement()->width(), "0.0");
    EXPECT_EQ(stroke->leftElement()->left(), "0.0");
    EXPECT_NE(stroke->idElement()->value(), "keep");
}

TEST(Stroke, ACopyHasANewIdAndTheColourAndWidthValue)
{
    QLStroke original;
    original.colorElement()->setColor("#FF000000");
    original.widthElement()->setWidth("3");
    original.widthElement()->setCharacters("7");
    // The copy takes the width's value "3" but not its characters "7", which go back to "0.0".
    QLStroke copy(&original);
    EXPECT_NE(copy.idElement()->value(), original.idElement()->value());
    EXPECT_EQ(copy.colorElement()->color(), "#FF000000");
    EXPECT_EQ(copy.widthElement()->width(), "3");
    EXPECT_EQ(copy.widthElement()->characters(), "0.0");
}

TEST(Stroke, ReplacingSettersFreeTheOldObjectButNotTheSameOneGivenAgain)
{
    QLStroke stroke;
    QLColor* color = new QLColor;
    EXPECT_EQ(stroke.setColor(color), color);
    // Handing a setter the object it already holds must not free it; otherwise the checks that
    // follow would read freed memory.
    stroke.setColor(stroke.colorElement());
    stroke.setWidth(stroke.widthElement());
    EXPECT_EQ(stroke.colorElement(), color);
    EXPECT_EQ(stroke.colorElement()->color(), "#FFFFFFFF");
    stroke.setWidth(new QLWidth("4", "0.0"));
    EXPECT_EQ(stroke.widthElement()->width(), "4");
}

TEST(Size, WritesWidthAndHeightAsTextChildren)
{
    // The second and fourth arguments are the characters, and these are what is written between
    // the tags; the values "1" and "2" don't show up.
    QLSize size("1", "1024", "2", "768");
    EXPECT_EQ(serialize(size.createNode()), "<Size><Width>1024</Width><Height>768</Height></Size>");
    // A new height replaces the old one and brings its default text, so 768 turns into 0.0. The
    // width is set to itself and keeps 1024.
    size.setHeight(new QLHeight);
    size.setWidth(size.width());
    EXPECT_EQ(serialize(size.createNode()), "<Size><Width>1024</Width><Height>0.0</Height></Size>");
}

TEST(DimensionAndReadOnly, WriteBareTextElements)
{
    EXPECT_EQ(serialize(QLHeight().createNode()), "<Height>0.0</Height>");
    QLReadOnly readOnly;
    EXPECT_EQ(serialize(readOnly.createNode()), "<ReadOnly>false</ReadOnly>");
    readOnly.setCharacters("true");
    EXPECT_EQ(serialize(readOnly.createNode()), "<ReadOnly>true</ReadOnly>");
    EXPECT_EQ(QLReadOnly::endTagName(), "</ReadOnly>");
}

TEST(Behaviors, WithoutActionWritesAnEmptyElement)
{
    QLBehaviors behaviors;
    EXPECT_EQ(behaviors.action(), nullptr);
    EXPECT_EQ(serialize(behaviors.createNode()), "<Behaviors/>");
}

// The counter tells freeing apart from leaking and from freeing twice. Setting the first action
// again leaves it alive, replacing it brings the count to 1, and the end of the inner block frees
// the second action for a total of 2.
TEST(Behaviors, OwnsItsActionAndFreesItOnce)
{
    int destroyed = 0;
    {
        QLBehaviors behaviors;
        auto* first = new CountedBehavior(&destroyed);
        behaviors.setAction(first);
        behaviors.setAction(first);
        EXPECT_EQ(serialize(behaviors.createNode()), "<Behaviors><Link/></Behaviors>");
        behaviors.setAction(new CountedBehavior(&destroyed));
        EXPECT_EQ(destroyed, 1);
    }
    EXPECT_EQ(destroyed, 2);
}

TEST(Font, WritesOnlyTheLabelMembersItHolds)
{
    QLFont empty;
    EXPECT_EQ(serialize(empty.createNode()), "<Font/>");

    QLFont nameOnly;
    nameOnly.setLabelFontName(new QLLabelFontName("Times"));
    EXPECT_EQ(serialize(nameOnly.createNode()), "<Font Name=\"Times\"/>");

    // These parts are on the stack, so the font has to make its own copies; the pointer comparison
    // at the end confirms it for the size.
    QLLabelFontSize size;
    QLLabelFontStyle style;
    QLLabelFontName name;
    QLFont defaults(&size, &style, &name);
    EXPECT_EQ(serialize(defaults.createNode()), "<Font Size=\"12.0\" Style=\"Bold\" Name=\"Arial\"/>");
    EXPECT_NE(defaults.labelFontSize(), &size);
}

TEST(Font, ReadsTheLabelMembersAndKeepsTheRichTextOnesAbsent)
{
    // "Size2" checks that names are compared in full and not by their beginning. FontFamily isn't
    // picked up from the tag, and the label name missing there stays null instead of getting a
    // default.
    auto font = readFirst<QLFont>("<Font Style=\"Italic\" FontFamily=\"X\" Size=\"9\" Size2=\"1\"/>");
    ASSERT_TRUE(font);
    ASSERT_TRUE(font->labelFontSize());
    EXPECT_EQ(font->labelFontSize()->labelFontSize(), "9");
    EXPECT_EQ(font->labelFontStyle()->labelFontStyle(), "Italic");
    EXPECT_EQ(font->labelFontName(), nullptr);
    EXPECT_EQ(font->fontFamily(), nullptr);
}

TEST(Font, CopyingSettersMakeTheirOwnMember)
{
    QLFont font;
    QLFontFamily family("Helvetica");
    font.setFontFamily(&family);
    ASSERT_TRUE(font.fontFamily());
    EXPECT_NE(font.fontFamily(), &family);
    EXPECT_EQ(font.fontFamily()->fontFamily(), "Helvetica");
    // The font family is held in the model but isn't written; the element still comes out empty.
    EXPECT_EQ(serialize(font.createNode()), "<Font/>");
}

// Rectangles are given as left, top, width and height, not as two corners.
struct UnionCase {
    QLRect a;
    QLRect b;
    QLRect expected;
};

class RectUnion : public testing::TestWithParam<UnionCase> {};

// Both orders are tested, as the union must not depend on which rectangle makes the call.
TEST_P(RectUnion, BoundsBoth)
{
    EXPECT_EQ(GetParam().a.rectUnion(GetParam().b), GetParam().expected);
    EXPECT_EQ(GetParam().b.rectUnion(GetParam().a), GetParam().expected);
}

// In the last row the left edge is -10 and the right edge is the larger of -8 and 4, so the width
// is 4 - (-10) = 14; vertically, -5 to 5 gives 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectUnion,
    testing::Values(UnionCase{{0, 0, 10, 10}, {5, 5, 10, 10}, {0, 0, 15, 15}},
                    UnionCase{{5, 5, 1, 1}, {0, 0, 2, 2}, {0, 0, 6, 6}},
                    UnionCase{{0, 0, 4, 4}, {1, 1, 2, 2}, {0, 0, 4, 4}},
                    UnionCase{{-10, -5, 2, 2}, {3, 4, 1, 1}, {-10, -5, 14, 10}}),
    [](const testing::TestParamInfo<UnionCase>& info) {
        return "Union" + std::to_string(info.index);
    });
