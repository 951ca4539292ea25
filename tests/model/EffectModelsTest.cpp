/*
 * Checks how effect models are written to XML and read back. A table builds each kind of effect
 * with its defaults and compares the text of its node, while the single tests read a short piece
 * of XML into a model and look at its parameters or write it out again. Parameters are kept as
 * text throughout, so values are compared as strings and not as numbers.
 */
#include "ModelTestSupport.h"

#include "model/QLEffectModels.h"

#include <gtest/gtest.h>

#include <functional>

using modeltest::readFirst;
using modeltest::serialize;

namespace {

struct EffectDefaultCase {
    const char* label;
    // Builds a new effect when called, so the table holds recipes and no effect exists before its
    // test runs.
    std::function<std::unique_ptr<QLEffectModel>()> make;
    const char* written;
};

// Gives every effect class the same function type, with the result converted to a pointer to the
// base class, so that one table can hold them all.
template <typename Effect>
std::function<std::unique_ptr<QLEffectModel>()> maker()
{
    return [] { return std::make_unique<Effect>(); };
}

class EffectDefaults : public testing::TestWithParam<EffectDefaultCase> {};

TEST_P(EffectDefaults, WritesItsElementNameAndDefaultsInTableOrder)
{
    EXPECT_EQ(serialize(GetParam().make()->createNode()), GetParam().written);
}

// All thirteen, by effect code.
INSTANTIATE_TEST_SUITE_P(
    Thirteen, EffectDefaults,
    testing::Values(
        EffectDefaultCase{"Swirl", maker<QLSwirlEffectModel>(), R"(<SwirlEffect Strength="0.0"/>)"},
        EffectDefaultCase{"Wave", maker<QLWaveEffectModel>(), R"(<WaveWarpEffect WaveSize="0.0"/>)"},
        EffectDefaultCase{"Ripple", maker<QLRippleEffectModel>(),
                    R"(<RippleEffect Amplitude="0.0" Frequency="0.0"/>)"},
        EffectDefaultCase{"Mosaic", maker<QLMosaicEffectModel>(),
                    R"(<PixelateEffect PixelCounts="0.0"/>)"},
        EffectDefaultCase{"DropShadow", maker<QLDropShadowEffectModel>(),
                    R"(<DropShadowEffect Color="#FFFFFFFF" Distance="0.0" Angle="0.0"/>)"},
        EffectDefaultCase{"StandardBlur", maker<QLStandardBlurEffectModel>(),
                    R"(<BlurEffect Amount="0.0"/>)"},
        EffectDefaultCase{"ZoomBlur", maker<QLZoomBlurEffectModel>(),
                    R"(<ZoomBlurEffect Amount="0.0"/>)"},
        EffectDefaultCase{"DirectionalBlur", maker<QLDirectionalBlurEffectModel>(),
                    R"(<DirectionalBlurEffect Angle="0.0" Amount="0.0"/>)"},
        EffectDefaultCase{"TransparentColor", maker<QLTransparentColorEffectModel>(),
                    R"(<ColourKeyEffect Color="#FFFFFFFF" Tolerance="0.0"/>)"},
        EffectDefaultCase{"OldMovie", maker<QLOldMovieColorEffectModel>(), "<OldMovieEffect/>"},
        EffectDefaultCase{"Monochrome", maker<QLMonochromeColorEffectModel>(), "<MonochromeEffect/>"},
        EffectDefaultCase{"InvertColor", maker<QLInvertColorEffectModel>(), "<InvertColourEffect/>"},
        EffectDefaultCase{"BrightnessContrast", maker<QLAdjustBrightnessContrastEffectModel>(),
                    R"(<BrightnessContrastEffect Brightness="0.0" Contrast="0.0"/>)"}),
    [](const auto& info) { return std::string(info.param.label); });

// The ripple has two parameters and the tag gives one: Frequency becomes "2" while Amplitude stays
// at "0.0".
TEST(EffectModels, MissingParameterKeepsItsDefault)
{
    auto ripple = readFirst<QLRippleEffectModel>(R"(<RippleEffect Frequency="2"/>)");
    EXPECT_EQ(ripple->getAmplitude()->getAmplitudeValue(), "0.0");
    EXPECT_EQ(ripple->getFrequency()->getFrequencyValue(), "2");
}

TEST(EffectModels, NamesMatchExactly)
{
    // The lower-case "strength" is not taken for "Strength", so the value 3 is dropped without an
    // error and the default stays.
    auto swirl = readFirst<QLSwirlEffectModel>(R"(<SwirlEffect strength="3"/>)");
    EXPECT_EQ(swirl->getStrength()->getStrengthValue(), "0.0");
}

// The tag has Amount before Angle, but the output follows the model's own order, so a file's
// attribute order is not preserved.
TEST(EffectModels, WritesInFieldOrderWhateverTheTagOrder)
{
    auto blur = readFirst<QLDirectionalBlurEffectModel>(
        R"(<DirectionalBlurEffect Amount="4" Angle="45"/>)");
    EXPECT_EQ(serialize(blur->createNode()), R"(<DirectionalBlurEffect Angle="45" Amount="4"/>)");
}

TEST(EffectModels, CommonAttributesAreNeitherReadNorWritten)
{
    // Id and Left would be read by an ordinary element; here the id stays different from
    // "kept-out" and Left keeps "0.0". The empty Distance and the non-numeric Angle show that
    // parameter values are neither checked nor replaced by defaults.
    auto shadow = readFirst<QLDropShadowEffectModel>(
        R"(<DropShadowEffect Id="kept-out" Left="3" Color="#80102030" Distance="" Angle="x"/>)");
    EXPECT_NE(shadow->idElement()->value(), "kept-out");
    EXPECT_EQ(shadow->leftElement()->left(), "0.0");
    EXPECT_EQ(serialize(shadow->createNode()),
              R"(<DropShadowEffect Color="#80102030" Distance="" Angle="x"/>)");
}

TEST(EffectModels, ReplacingAParameterKeepsTheNewOne)
{
    QLAdjustBrightnessContrastEffectModel effect;
    // Handed over to the effect as a raw pointer; the test does not delete it itself.
    auto* contrast = new QLContrast;
    contrast->setContrastValue("0.5");
    effect.setContrast(contrast);
    // Sets the parameter to the object already held. A setter that deleted the old object first
    // would be left with a dangling pointer, so this case must keep "0.5".
    effect.setContrast(effect.getContrast());
    EXPECT_EQ(serialize(effect.createNode()),
              R"(<BrightnessContrastEffect Brightness="0.0" Contrast="0.5"/>)");
}

}  // namespace
