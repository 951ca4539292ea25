/*
 * Checks the small conversions that the lesson reader and writer share: colour texts to library
 * colours and back, error codes to names, positions counted in code points, paragraph texts and
 * joined paths. The colour tests open a `QLIWBSession` on a temporary folder first, because they
 * create and read library colours. The other tests call the static helpers directly.
 */
#include "cff/QLCFFUtility.h"
#include "cff/QLIWBException.h"
#include "cff/QLIWBSession.h"
#include "iwb/IWBColour.h"
#include "model/QLParagraph.h"
#include "model/QLRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

struct HexColourRow {
    const char* text;
    int red;
    int green;
    int blue;
    float alpha;
};

// The quotes keep the row with an empty text visible in the output.
void PrintTo(const HexColourRow& row, std::ostream* out)
{
    *out << '"' << row.text << '"';
}

class ColourTextTest : public testing::TestWithParam<HexColourRow> {
protected:
    void SetUp() override { ASSERT_EQ(mSession.status(), 0); }
    // The folder is declared before the session, which is built from its path, so it also outlives
    // the session.
    testsupport::TempDir mFolder;
    QLIWBSession mSession{mFolder.str()};
};

}  // namespace

// The digits are read in pairs with alpha first, so #80FF0000 is red with alpha 128 / 255. A pair
// that is not hexadecimal counts 0, and a lone digit is the high one of its pair: "#F" gives 0xF0,
// which is 240.
TEST_P(ColourTextTest, BecomesALibraryColour)
{
    const HexColourRow& row = GetParam();
    IWBHandle colour = QLCFFUtility::GetIWBColorFromColorAsString(row.text);
    EXPECT_EQ(IWB_ColourGetRed(colour), row.red);
    EXPECT_EQ(IWB_ColourGetGreen(colour), row.green);
    EXPECT_EQ(IWB_ColourGetBlue(colour), row.blue);
    EXPECT_FLOAT_EQ(IWB_ColourGetAlpha(colour), row.alpha);
}

// Digit pairs missing from a short text count 0.
INSTANTIATE_TEST_SUITE_P(Texts, ColourTextTest,
                         testing::Values(HexColourRow{"#FF112233", 17, 34, 51, 1.0f},
                                         HexColourRow{"#80FF0000", 255, 0, 0, 128 / 255.0f},
                                         HexColourRow{"#ff8a8a8a", 138, 138, 138, 1.0f},
                                         HexColourRow{"#FFzz0000", 0, 0, 0, 1.0f}, HexColourRow{"#FF12", 18, 0, 0, 1.0f},
                                         HexColourRow{"#F", 0, 0, 0, 240 / 255.0f}, HexColourRow{"", 0, 0, 0, 0.0f}));

TEST(ColourRefTest, WritesAlphaFirstAndOpaqueWhenAlphaIsNotSet)
{
    testsupport::TempDir folder;
    QLIWBSession session(folder.str());
    // An alpha of -100 stands for one that is not set and is written as FF.
    EXPECT_EQ(QLCFFUtility::GetColorFromRef(IWB_ColourCreate(255, 0, 0, -100)), "#FFFF0000");
    // Half of 255 is 127.5, which rounds up to 128, written 80.
    EXPECT_EQ(QLCFFUtility::GetColorFromRef(IWB_ColourCreate(0, 0, 0, 0.5f)), "#80000000");
    EXPECT_EQ(QLCFFUtility::GetColorFromRef(IWB_ColourCreate(1, 2, 3, 1.0f)), "#FF010203");
}

TEST(ErrorNameTest, NamesEveryCodeAndNothingElse)
{
    EXPECT_EQ(QLIWBException::message(-8), "IWBErrorInvalidIndex");
    EXPECT_EQ(QLIWBException::message(-45), "IWBErrorMultipleThumbnails");
    // These values lie in a gap between the codes, at zero, above zero and just past -45.
    for (int other : {-12, -13, 0, 5, -46})
        EXPECT_EQ(QLIWBException::message(other), "IWBUnexpectedError") << other;
}

TEST(TextPositionTest, CountsCodePoints)
{
    // The literal is split after \x80 because the following b would otherwise be read as another
    // hexadecimal digit of that escape. The text has four code points, of one, four, one and two
    // bytes.
    const std::string text = "a\xF0\x9F\x98\x80" "b\xC3\xA9";
    EXPECT_EQ(QLCFFUtility::CodePointCount(text), 4);
    EXPECT_EQ(QLCFFUtility::CodePointSubString(text, 1, 3), "\xF0\x9F\x98\x80" "b");
    // The second number is an end position that is not included. An end past the text stops at its
    // last code point, and an end before the start gives an empty string.
    EXPECT_EQ(QLCFFUtility::CodePointSubString(text, 3, 9), "\xC3\xA9");
    EXPECT_EQ(QLCFFUtility::CodePointSubString(text, 3, 1), "");
}

// A paragraph has a text when it or any of its runs holds characters.
TEST(ParagraphStringTest, HasATextWhereItsStringIsNotEmpty)
{
    EXPECT_FALSE(QLCFFUtility::HasParagraphString(nullptr));
    QLParagraph paragraph;
    EXPECT_FALSE(QLCFFUtility::HasParagraphString(&paragraph));
    paragraph.addElement(new QLRun);
    EXPECT_FALSE(QLCFFUtility::HasParagraphString(&paragraph));
    auto* run = new QLRun;
    run->setCharacters("x");
    paragraph.addElement(run);
    EXPECT_TRUE(QLCFFUtility::HasParagraphString(&paragraph));
    QLParagraph own;
    own.setCharacters("y");
    EXPECT_TRUE(QLCFFUtility::HasParagraphString(&own));
    EXPECT_EQ(QLCFFUtility::HasParagraphString(&paragraph), !QLCFFUtility::GetParagraphString(&paragraph).empty());
}

TEST(PathCombineTest, JoinsWithoutTrimming)
{
    EXPECT_EQ(QLCFFUtility::PathCombine("/lesson/", "a.png"), "/lesson//a.png");
    EXPECT_EQ(QLCFFUtility::PointsCombine("1", "2"), "1,2");
}
