/*
 * Checks the lookups between keywords and their indexes, the table of colour names, and the
 * writing and reading of numbers. Several tests run a local array of cases through one function,
 * so a new case is one more row. The keyword tables are tested both ways, from index to keyword
 * and from text to index. The number writers are held to the results of %g and std::to_string, and
 * the prefix parser also to how many characters it uses.
 */
#include "iwb/IWBColourNames.h"
#include "iwb/IWBFormatNames.h"
#include "iwb/IWBKeywordTables.h"
#include "iwb/IWBNumberText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <utility>

namespace {

struct TableSize {
    int table;
    int lastIndex;
};

TEST(KeywordTables, EachTableEndsAtTheLastIndexOfItsProperty)
{
    const TableSize sizes[] = {
        {IWBTableLineCap, kIWBLastLineCap},
        {IWBTableLineJoin, kIWBLastLineJoin},
        {IWBTableLineShape, kIWBLastLineShape},
        {IWBTableTextAlign, kIWBLastTextAlign},
        {IWBTableFontStyle, kIWBLastFontStyle},
        {IWBTableFontWeight, kIWBLastFontWeight},
        {IWBTableFontStretch, kIWBLastFontStretch},
        {IWBTableTransformation, 2},
        {IWBTableLink, kIWBLastLinkType},
        {IWBTableFlip, kIWBLastFlip},
        {IWBTableBackgroundPosture, kIWBLastBackgroundPosture},
        {IWBTableListType, kIWBLastListType},
        {IWBTableListStyleType, kIWBLastListStyleType},
        {IWBTableTriState, kIWBLastTriState},
        {IWBTableFolderType, kIWBLastFileKind},
        {IWBTableTextDecoration, kIWBLastTextDecoration},
        {IWBTableRequiredExtension, kIWBLastRequiredExtension},
    };
    for (const TableSize& size : sizes) {
        // Index 0 holds the empty keyword and counts too, so a last index of 2, as for
        // transformations, means 3 entries, with index 3 the first to give null.
        EXPECT_EQ(IWBP_EnumArrayGetCount(size.table), size.lastIndex + 1) << size.table;
        EXPECT_STREQ(IWBP_EnumArrayGetKeyword(size.table, 0), "") << size.table;
        EXPECT_EQ(IWBP_EnumArrayGetKeyword(size.table, size.lastIndex + 1), nullptr) << size.table;
    }
}

struct Lookup {
    int table;
    const char* text;
    int index;
};

TEST(KeywordTables, LookupComparesTheWholeTextWithCase)
{
    // A text without a match gives -1, while the empty text finds index 0. The failing rows differ
    // by a capital, a trailing space or a missing namespace prefix, and table number 17 gives -1
    // even for "true".
    const Lookup lookups[] = {
        {IWBTableLineCap, "square", 3},
        {IWBTableLineJoin, "bevel", 3},
        {IWBTableLineShape, "arrow", 2},
        {IWBTableTextAlign, "justify", 4},
        {IWBTableFontWeight, "900", 14},
        {IWBTableFontStretch, "ultra-expanded", 11},
        {IWBTableTransformation, "translate", 2},
        {IWBTableLink, "external", 2},
        {IWBTableFlip, "both", 4},
        {IWBTableBackgroundPosture, "repeated", 3},
        {IWBTableListType, "list", 2},
        {IWBTableListStyleType, "katakana-iroha", 21},
        {IWBTableTriState, "false", 2},
        {IWBTableFolderType, "additional", 5},
        {IWBTableTextDecoration, "underline", 2},
        {IWBTableRequiredExtension, IWB_CFF_NAMESPACE_NAME "/png", 6},
        {IWBTableTriState, "", 0},
        {IWBTableTriState, "True", -1},
        {IWBTableLineCap, "butt ", -1},
        {IWBTableRequiredExtension, "png", -1},
        {17, "true", -1},
    };
    for (const Lookup& lookup : lookups)
        EXPECT_EQ(IWBP_EnumArrayGetIndex(lookup.table, lookup.text), lookup.index) << lookup.text;
}

TEST(ColourNames, AreSortedAndHoldNone)
{
    // Strictly less also rules out a name that appears twice.
    for (int index = 1; index < kIWBColourNameCount; ++index)
        EXPECT_LT(std::strcmp(gColournames[index - 1].name, gColournames[index].name), 0) << gColournames[index].name;
    const IWBColourName* none = IWBP_ColourNameFind("none");
    ASSERT_NE(none, nullptr);
    // Red 300 lies beyond the 0 to 255 of a colour channel, so the entry for none cannot be mixed
    // up with a real colour.
    EXPECT_EQ(none->red, 300);
    const IWBColourName* lightBlue = IWBP_ColourNameFind("lightblue");
    ASSERT_NE(lightBlue, nullptr);
    EXPECT_EQ(lightBlue->red, 173);
    EXPECT_EQ(lightBlue->green, 216);
    EXPECT_EQ(lightBlue->blue, 230);
    EXPECT_NE(IWBP_ColourNameFind("aliceblue"), nullptr);
    EXPECT_NE(IWBP_ColourNameFind("yellowgreen"), nullptr);
    // The lookup is exact about case; IWBP_StringNormalise is what turns LightBlue into lightblue.
    EXPECT_EQ(IWBP_ColourNameFind("LightBlue"), nullptr);
    EXPECT_EQ(IWBP_ColourNameFind("transparent"), nullptr);
}

TEST(NumberText, FormatsAsPercentG)
{
    // Six significant digits are kept: 123.4567 is rounded to 123.457, and 1234567 has seven
    // digits before the point, so it gets an exponent.
    EXPECT_EQ(IWBP_FormatNumber(0), "0");
    EXPECT_EQ(IWBP_FormatNumber(12.5f), "12.5");
    EXPECT_EQ(IWBP_FormatNumber(123.4567f), "123.457");
    EXPECT_EQ(IWBP_FormatNumber(-0.25f), "-0.25");
    EXPECT_EQ(IWBP_FormatNumber(1234567), "1.23457e+06");
    EXPECT_EQ(IWBP_FormatNumber(0.00001f), "1e-05");
}

TEST(NumberText, WholeNumbersAsPercentG)
{
    // Several rows sit around the change to exponents: 999999 still fits six digits, 1e6 does not,
    // and 999999.5 is rounded up to 1e+06. Negative zero keeps its sign.
    const std::pair<double, const char*> cases[] = {
        {1, "1"},           {-7, "-7"},           {10, "10"},         {4096, "4096"},     {-65535, "-65535"},
        {999999, "999999"}, {-999999, "-999999"}, {1e6, "1e+06"},     {-1e6, "-1e+06"},   {-0.0, "-0"},
        {0.5, "0.5"},       {999999.5, "1e+06"},  {1e-7, "1e-07"},
    };
    for (const auto& [value, expected] : cases) {
        // The x already in the string must survive, since the function appends.
        std::string text = "x";
        IWBP_AppendNumber(text, value);
        EXPECT_EQ(text, std::string("x") + expected) << value;
    }
}

TEST(NumberText, IntegersAtTheEndsOfTheirRange)
{
    // LONG_MIN has no positive counterpart in a long, so a writer that simply negated it would
    // overflow; LONG_MIN + 1 is the lowest value that can be negated.
    const long cases[] = {0, 9, -10, 99, 100, -101, 65536, LONG_MAX, LONG_MIN, LONG_MIN + 1};
    for (long value : cases) {
        char text[kIWBMostNumberBytes];
        // The return value tells where the digits end, so the buffer needs no ending zero.
        EXPECT_EQ(std::string(text, IWBP_WriteInteger(text, value)), std::to_string(value));
    }
}

TEST(NumberText, EveryIntegerOfOneToFiveDigits)
{
    // Up to five digits %g uses no exponent, so both writers must agree with std::to_string.
    // ASSERT stops at the first mismatch instead of reporting thousands.
    for (long value = -12000; value <= 12000; ++value) {
        char text[kIWBMostNumberBytes];
        ASSERT_EQ(std::string(text, IWBP_WriteInteger(text, value)), std::to_string(value));
        ASSERT_EQ(std::string(text, IWBP_WriteNumber(text, double(value))), std::to_string(value));
    }
}

struct NumberCase {
    const char* text;
    std::size_t used;
    float value;
};

TEST(NumberText, ReadsADecimalNumberFromTheStart)
{
    // The count includes leading white space and the sign: " -3.5e2x" uses 7 characters and gives
    // -350. An e without digits is left unread, so "1e" uses 1, and "0x10" stops after its 0.
    // 16777217 is one above 2 to the power 24, which a float cannot hold, so it reads as 16777216.
    const NumberCase cases[] = {
        {"12", 2, 12},   {"12px", 2, 12},    {" -3.5e2x", 7, -350}, {"+.5", 3, 0.5f}, {"5.", 2, 5},
        {"1e", 1, 1},    {"", 0, 0},         {"px", 0, 0},          {".", 0, 0},      {"-", 0, 0},
        {"inf", 0, 0},   {"nan", 0, 0},      {"1e999", 0, 0},       {"0x10", 1, 0},
        {"-42,7", 3, -42}, {"+16777217", 9, 16777216}, {"123456789012345678", 18, 123456789012345678.0f},
        {"1234567890123456789", 19, 1234567890123456789.0f},
    };
    for (const NumberCase& check : cases) {
        float value = -1;
        EXPECT_EQ(IWBP_ParseNumberPrefix(check.text, &value), check.used) << check.text;
        // A count of 0 means that no number was read, also for inf, nan and the too large 1e999;
        // the value is then not checked.
        if (check.used) {
            EXPECT_EQ(value, check.value) << check.text;
        }
    }
    float value = 0;
    EXPECT_TRUE(IWBP_ParseWholeNumber("0.5", &value));
    EXPECT_EQ(value, 0.5f);
    // One trailing space is enough to fail here, because the number must fill the whole text.
    EXPECT_FALSE(IWBP_ParseWholeNumber("0.5 ", &value));
    EXPECT_FALSE(IWBP_ParseWholeNumber("", &value));
}

TEST(NumberText, NormalisingLowersAndDropsWhiteSpace)
{
    EXPECT_EQ(IWBP_StringNormalise(" Light\tBlue\n"), "lightblue");
    // The space between the two functions goes as well, so the second name follows the closing
    // bracket directly.
    EXPECT_EQ(IWBP_StringNormalise("translate(1, 2) ROTATE(3)"), "translate(1,2)rotate(3)");
}

}  // namespace
