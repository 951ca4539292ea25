/*
 * Checks the conversions between background image options and the words that stand for them, for
 * stretch modes and for positions. Each table row is tested in both directions, so number and
 * words must map to each other. Separate tests fix the results for input outside the tables, which
 * differ between the conversions.
 */
#include "model/QLBackgroundImageOptions.h"

#include <gtest/gtest.h>

namespace {

struct StretchCase {
    // Kept as a plain int and cast in the test, which ties each word to the enum's numeric value
    // and not just to its constant.
    int option;
    const char* name;
};

class StretchNames : public testing::TestWithParam<StretchCase> {};

}  // namespace

TEST_P(StretchNames, BothWays)
{
    const auto option = QLPageBackgroundImageStretchOptions(GetParam().option);
    EXPECT_EQ(QLUtility::GetImageStretchOptionString(option), GetParam().name);
    EXPECT_EQ(QLUtility::GetImageStretchOption(GetParam().name), option);
}

INSTANTIATE_TEST_SUITE_P(Options, StretchNames,
                         testing::Values(StretchCase{0, "None"}, StretchCase{1, "Fill"}, StretchCase{2, "Uniform"},
                                         StretchCase{3, "UniformToFill"}));

TEST(StretchNames, UnknownValuesAreUniformToFill)
{
    EXPECT_EQ(QLUtility::GetImageStretchOptionString(QLPageBackgroundImageStretchOptions(7)), "UniformToFill");
    EXPECT_EQ(QLUtility::GetImageStretchOptionString(QLPageBackgroundImageStretchOptions(-1)), "UniformToFill");
    // Matching is case-sensitive: "fill" isn't "Fill" and ends up at the fallback.
    EXPECT_EQ(QLUtility::GetImageStretchOption("fill"), kStretchUniformToFill);
    EXPECT_EQ(QLUtility::GetImageStretchOption(""), kStretchUniformToFill);
}

namespace {

// The vertical word comes first here, whereas the conversion functions take the horizontal one
// first; keep this in mind when adding rows.
struct PositionCase {
    int position;
    const char* vertical;
    const char* horizontal;
};

class PositionNames : public testing::TestWithParam<PositionCase> {};

}  // namespace

TEST_P(PositionNames, BothWays)
{
    const auto position = QLBackgroundImagePosition(GetParam().position);
    std::string horizontal;
    std::string vertical;
    // Both strings are output parameters, filled by the call.
    QLUtility::ImagePositionToString(position, horizontal, vertical);
    EXPECT_EQ(vertical, GetParam().vertical);
    EXPECT_EQ(horizontal, GetParam().horizontal);
    EXPECT_EQ(QLUtility::ImagePositionFromString(GetParam().horizontal, GetParam().vertical), position);
}

// Positions count row by row, three to a row: 5 is 1 * 3 + 2, the middle row and the last column,
// so "Center" and "Right".
INSTANTIATE_TEST_SUITE_P(Positions, PositionNames,
                         testing::Values(PositionCase{0, "Top", "Left"}, PositionCase{1, "Top", "Center"},
                                         PositionCase{2, "Top", "Right"}, PositionCase{3, "Center", "Left"},
                                         PositionCase{4, "Center", "Center"}, PositionCase{5, "Center", "Right"},
                                         PositionCase{6, "Bottom", "Left"}, PositionCase{7, "Bottom", "Center"},
                                         PositionCase{8, "Bottom", "Right"}));

TEST(PositionNames, UnknownWordsGiveTopLeft)
{
    // One unknown word is enough to lose the other: the result is the top left, not the top
    // centre.
    EXPECT_EQ(QLUtility::ImagePositionFromString("Middle", "Top"), kPositionTopLeft);
    EXPECT_EQ(QLUtility::ImagePositionFromString("Bottom", "Right"), kPositionTopLeft);  // words swapped
    EXPECT_EQ(QLUtility::ImagePositionFromString("right", "bottom"), kPositionTopLeft);
}

TEST(PositionNames, ValuesOutsideTheTableLeaveTheTextsAlone)
{
    // Non-empty starting texts show that an unknown position writes nothing; with empty ones,
    // clearing would go unnoticed.
    std::string horizontal = "h";
    std::string vertical = "v";
    QLUtility::ImagePositionToString(QLBackgroundImagePosition(9), horizontal, vertical);
    EXPECT_EQ(horizontal, "h");
    EXPECT_EQ(vertical, "v");
}
