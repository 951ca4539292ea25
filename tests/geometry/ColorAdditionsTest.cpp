/*
 * Checks conversion between hex text and colours, the choice of a colour for a new object,
 * luminosity and contrast, blending, and colours of wavelengths. Two readers of hex text are
 * tested apart. colorWithHexColorString gives a colour for each text tried here, black when it
 * finds no digits, while colorWithHexString gives an empty result when the text does not have its
 * form.
 */
#include "geometry/ColorAdditions.h"

#include <gtest/gtest.h>

namespace {

using platform::Color;

struct HexCase {
    const char* name;
    QString text;
    Color expected;
};

// Divided in float, because the cases below compare colours for exact equality.
const Color k123456(0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f, 1.0f);

class HexColorStringTest : public testing::TestWithParam<HexCase> {};

TEST_P(HexColorStringTest, Reads)
{
    EXPECT_EQ(colorWithHexColorString(GetParam().text), GetParam().expected) << GetParam().name;
}

// The digits form one number whose low three bytes are red, green and blue. A short text therefore
// fills from the blue end: "#12g" stops after 0x12 and gives only blue. A number that is too large
// counts as the largest one, whose low bytes are all ones, hence white.
INSTANTIATE_TEST_SUITE_P(
    Cases, HexColorStringTest,
    testing::Values(HexCase{"alpha byte ignored", "#FF123456", k123456},
                    HexCase{"no hash", "123456", k123456},
                    HexCase{"clear text ignores alpha", "#00123456", k123456},
                    HexCase{"lower case", "#ff123456", k123456},
                    HexCase{"empty", QString(""), Color::blackColor()},
                    HexCase{"lone hash", "#", Color::blackColor()},
                    HexCase{"null", QString(), Color::blackColor()},
                    HexCase{"no digits", "#zz", Color::blackColor()},
                    HexCase{"stops at the first non-digit", "#12g", Color(0, 0, 0x12 / 255.0f, 1)},
                    HexCase{"too large reads as the largest", "#123456789", Color::whiteColor()},
                    HexCase{"leading 0x", "0x0000ff", Color::blueColor()}),
    [](const auto& info) {
        // Google Test takes only letters, digits and underscores in these names, so "leading 0x"
        // becomes "leading_0x". The names must also stay distinct after the change. The cast is
        // needed because isalnum is undefined for negative char values.
        std::string name = info.param.name;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(ColorAdditions, HexStringWritesOpaqueUpperCaseBytes)
{
    EXPECT_EQ(hexString(Color(1, 0, 0, 1)), "#FFFF0000");
    // 0.5 * 255 = 127.5 is rounded up to 128, which is 0x80. The alpha of 0.5 is not written; the
    // first byte is FF.
    EXPECT_EQ(hexString(Color(0.5f, 0.5f, 0.5f, 0.5f)), "#FF808080");
    EXPECT_EQ(hexString(k123456), "#FF123456");
    EXPECT_EQ(hexString(Color::clearColor()), "#FF000000");
    // Out-of-range components are clamped to a byte.
    EXPECT_EQ(hexString(Color(2, -1, 0.2f, 1)), "#FFFF0033");
}

TEST(ColorAdditions, HexRoundTripKeepsComponentsWithinOneStep)
{
    for (float r : {0.0f, 0.1f, 0.33f, 0.5f, 0.999f, 1.0f}) {
        const Color original(r, 1.0f - r, r * 0.5f, 0.25f);
        const Color back = colorWithHexColorString(hexString(original));
        // Rounding to a byte moves a component by at most half a step, so one step is a sufficient
        // tolerance. The alpha of 0.25 is lost on the way and comes back as 1.
        EXPECT_NEAR(back.red(), original.red(), 1.0 / 255);
        EXPECT_NEAR(back.green(), original.green(), 1.0 / 255);
        EXPECT_NEAR(back.blue(), original.blue(), 1.0 / 255);
        EXPECT_EQ(back.alpha(), 1.0f);
    }
}

TEST(ColorAdditions, OnlyTheClearColourIsClear)
{
    EXPECT_TRUE(isClearColor(Color::clearColor()));
    // Just as invisible, but its other components differ, so alpha alone does not decide.
    EXPECT_FALSE(isClearColor(Color(1, 1, 1, 0)));
    EXPECT_FALSE(isClearColor(Color::blackColor()));
}

TEST(ColorAdditions, ANewObjectTakesTheCurrentColourOrThePreviousOneOrBlack)
{
    using Optional = std::optional<Color>;
    const Color red(1, 0, 0, 1);
    const Color blue(0, 0, 1, 1);
    const Color seeThroughWhite(1, 1, 1, 0);
    struct Row {
        Optional current;
        Optional previous;
        Optional taken;
        Color shown;
    };
    // The current colour is passed over when it is absent or clear. The previous one is then taken
    // as it stands, even if it is clear or absent too, and only shownColorOrBlack turns those two
    // into black. White with alpha 0 counts as a real choice and is kept.
    const Row rows[] = {
        {red, blue, red, red},
        {seeThroughWhite, blue, seeThroughWhite, seeThroughWhite},
        {std::nullopt, blue, blue, blue},
        {Color::clearColor(), blue, blue, blue},
        {Color::clearColor(), std::nullopt, std::nullopt, Color::blackColor()},
        {std::nullopt, Color::clearColor(), Color::clearColor(), Color::blackColor()},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(currentOrPreviousColor(row.current, row.previous), row.taken);
        EXPECT_EQ(shownColorOrBlack(row.current, row.previous), row.shown);
    }
}

TEST(ColorAdditions, LuminosityAndContrast)
{
    EXPECT_EQ(contrastingColor(Color::greyColor(0.5f)), Color::blackColor());
    EXPECT_EQ(contrastingColor(Color::greyColor(0.2f)), Color::whiteColor());
    // Pure green leaves the green weight on its own.
    EXPECT_NEAR(luminosity(Color(0, 1, 0)), 0.71516f, 1e-6);
    EXPECT_EQ(colorWithLuminosity(Color::whiteColor()), Color::greyColor(luminosity(Color::whiteColor())));
}

TEST(ColorAdditions, Blends)
{
    const float amounts[4] = {0.0f, 0.5f, 1.0f, 0.25f};
    // Each amount is the second colour's share in one channel, in the order red, green, blue,
    // alpha. Alpha becomes 1 + (0 - 1) * 0.25 = 0.75.
    EXPECT_EQ(colorWithRGBBlendFrom(Color(1, 1, 1, 1), Color(0, 0, 0, 0), amounts), Color(1, 0.5f, 0, 0.75f));
    EXPECT_EQ(colorWithRGBAverageFrom(Color::blackColor(), Color::whiteColor()), Color(0.5f, 0.5f, 0.5f, 1));
    // The largest component stays 0.5 and the smallest 0.25; the new hue only moves the largest
    // from red to blue.
    const Color hue = colorWithHueFrom(Color(0.5f, 0.25f, 0.25f), Color(0, 0, 1));
    EXPECT_NEAR(hue.blue(), 0.5f, 1e-3);
    EXPECT_NEAR(hue.red(), 0.25f, 1e-3);
}

TEST(ColorAdditions, HexStringWithHash)
{
    EXPECT_EQ(colorWithHexString("#123456"), k123456);
    // Here the colour is in the first six digits and the last two are ignored, whereas
    // colorWithHexColorString takes the last six.
    EXPECT_EQ(colorWithHexString("#ABCDEF00"), Color(0xab / 255.0f, 0xcd / 255.0f, 0xef / 255.0f, 1));
    EXPECT_FALSE(colorWithHexString("123456"));
    EXPECT_FALSE(colorWithHexString("#12345"));
    EXPECT_FALSE(colorWithHexString("#12 456"));
}

TEST(ColorAdditions, Wavelengths)
{
    const Color violet = colorWithWavelength(400);
    EXPECT_GT(violet.blue(), violet.red());
    EXPECT_GT(violet.red(), 0.0f);
    EXPECT_EQ(violet.green(), 0.0f);
    // 379 and 781 are rejected at either end of the range. NaN compares false with any bound, so
    // it needs a case of its own.
    EXPECT_EQ(colorWithWavelength(379), Color::blackColor());
    EXPECT_EQ(colorWithWavelength(781), Color::blackColor());
    EXPECT_EQ(colorWithWavelength(std::numeric_limits<float>::quiet_NaN()), Color::blackColor());
    EXPECT_EQ(colorWithWavelength(650), Color(1, 0, 0, 1));
}

}  // namespace
