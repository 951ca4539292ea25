/*
 * Checks the effect classes themselves: their creation by type code, their defaults, copying,
 * archiving and rendering on a shape. Each setting has a stored value, a current value and two
 * limits. The tests pin down how these relate: setting a value moves both stored and current,
 * while a copy or a decoded effect starts again with current equal to stored. Tables keyed by type
 * code drive the defaults and the archive keys, and settings are reached by index, so the order
 * within a row matters. The last test attaches an effect to a shape and compares the rendered
 * pixels.
 */
#include "EffectsRegistry.h"
#include "drawables/QLDrawableShape.h"
#include "effects/QLBlurEffects.h"
#include "effects/QLColourEffects.h"
#include "effects/QLDistortionEffects.h"
#include "effects/QLDropShadowEffect.h"
#include "platform/KeyedUnarchiver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Filled by position in the tables: {315, 0, 360} means a stored value of 315 between 0 and 360.
struct Range {
    float stored, minimum, maximum;
};

struct EffectDefaults {
    int type;
    const char* className;
    // The position is the index passed to value(), so for the drop shadow the angle comes first
    // and the distance second.
    std::vector<Range> values;
};

class EffectDefaultsTest : public testing::TestWithParam<EffectDefaults> {};

TEST_P(EffectDefaultsTest, TypeCodeMakesItsClassShownAtItsDefaults)
{
    const EffectDefaults& row = GetParam();
    const auto effect = QLEffect::effectWithType(row.type);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->archiveClassName(), QString::fromLatin1(row.className));
    EXPECT_EQ(effect->effectType(), row.type);
    EXPECT_TRUE(effect->isEnabled());
    for (std::size_t i = 0; i < row.values.size(); ++i) {
        const QLEffectValue& value = effect->value(int(i));
        EXPECT_FLOAT_EQ(value.stored, row.values[i].stored) << i;
        // Compared with the stored default on purpose: a new effect must show its stored value
        // before anything has set it.
        EXPECT_FLOAT_EQ(value.current, row.values[i].stored) << i;
        EXPECT_FLOAT_EQ(value.minimum, row.values[i].minimum) << i;
        EXPECT_FLOAT_EQ(value.maximum, row.values[i].maximum) << i;
    }
}

// Types 10 to 12 list no settings, so for them only the class, the code and the enabled flag are
// checked.
INSTANTIATE_TEST_SUITE_P(
    Table, EffectDefaultsTest,
    testing::Values(EffectDefaults{1, "QLSwirlEffect", {{10, 0, 20}}},
                    EffectDefaults{2, "QLWaveEffect", {{64, 32, 256}}},
                    EffectDefaults{3, "QLRippleEffect", {{0.1f, 0, 1}, {70, 0, 100}}},
                    EffectDefaults{4, "QLMosaicEffect", {{50, 0, 100}}},
                    EffectDefaults{5, "QLDropShadowEffect", {{315, 0, 360}, {5, 0, 10}}},
                    EffectDefaults{6, "QLStandardBlurEffect", {{5, 0, 10}}},
                    EffectDefaults{7, "QLZoomBlurEffect", {{0.1f, 0, 0.2f}}},
                    EffectDefaults{8, "QLDirectionalBlurEffect", {{0.05f, 0, 0.1f}, {180, 0, 360}}},
                    EffectDefaults{9, "QLTransparentColourEffect", {{0.5f, 0, 1}}},
                    EffectDefaults{10, "QLOldMovieColourEffect", {}},
                    EffectDefaults{11, "QLMonochromeColourEffect", {}},
                    EffectDefaults{12, "QLInvertColourEffect", {}},
                    EffectDefaults{13, "QLAdjustBrightnessContrastEffect", {{0.5f, 0, 1}, {0.5f, 1, 2}}}));

// 0 and 14 are the neighbours of the valid range 1 to 13. The factory answers with a null pointer,
// which callers have to test for.
TEST(EffectClasses, CodesOutsideTheTableMakeNoEffect)
{
    EXPECT_FALSE(QLEffect::effectWithType(0));
    EXPECT_FALSE(QLEffect::effectWithType(14));
    EXPECT_FALSE(QLEffect::effectWithType(-1));
}

TEST(EffectClasses, ColoursOfNewEffects)
{
    EXPECT_EQ(QLDropShadowEffect().color(), platform::Color(0, 0, 0, 1));
    EXPECT_EQ(QLTransparentColourEffect().color(), platform::Color(0.5f, 0, 0.5f, 1));
}

TEST(EffectClasses, SettingAStoredValueShowsIt)
{
    QLRippleEffect ripple;
    // Current is first moved away from stored, so the last check can pass only if setStrength
    // overwrites it as well.
    ripple.value(QLRippleEffect::Strength).current = 0.7f;
    ripple.setStrength(0.3f);
    EXPECT_FLOAT_EQ(ripple.strength(), 0.3f);
    EXPECT_FLOAT_EQ(ripple.value(QLRippleEffect::Strength).current, 0.3f);
}

TEST(EffectClasses, CopyKeepsTheFlagAndTargetAndShowsTheStoredValues)
{
    auto shape = std::make_shared<QLDrawableShape>();
    auto shadow = std::make_shared<QLDropShadowEffect>();
    shadow->setTargetElement(shape);
    shadow->setAngle(45);
    shadow->setColor(platform::Color(0.2f, 0.4f, 0.6f));
    shadow->setEnable(false);
    // The current value now differs from the stored 45. The copy must show 45, while the original
    // keeps showing -5.
    shadow->value(QLDropShadowEffect::Angle).current = -5;
    // Differs from the default maximum of 10, so the check on the copy proves that limits are
    // copied and not taken from a new effect.
    shadow->value(QLDropShadowEffect::Distance).maximum = 20;

    const auto copy = std::dynamic_pointer_cast<QLDropShadowEffect>(shadow->copy());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, shadow);
    EXPECT_FALSE(copy->isEnabled());
    // The copy points to the very same shape; the target is shared, not cloned.
    EXPECT_EQ(copy->targetElement(), shape);
    EXPECT_FLOAT_EQ(copy->angle(), 45);
    EXPECT_FLOAT_EQ(copy->value(QLDropShadowEffect::Angle).current, 45);
    EXPECT_FLOAT_EQ(copy->value(QLDropShadowEffect::Distance).maximum, 20);
    EXPECT_EQ(copy->color(), platform::Color(0.2f, 0.4f, 0.6f));
    EXPECT_FLOAT_EQ(shadow->value(QLDropShadowEffect::Angle).current, -5);
}

// Each setting i gets stored 10(i+1)+1, minimum +2, maximum +3, so every key shows the
// setting and the end it holds.
struct EffectKeys {
    int type;
    // Keys stand in the order in which the effect writes them, because QCborMap keeps insertion
    // order and compares its entries in sequence. Reordering a row, or the writes in an effect,
    // makes the test fail. Numbers are double since QCborValue tells doubles and integers apart.
    std::vector<std::pair<const char*, double>> keys;
};

class EffectArchiveKeys : public testing::TestWithParam<EffectKeys> {};

TEST_P(EffectArchiveKeys, AreWrittenAfterTheTypeAndFlagAndReadBack)
{
    const EffectKeys& row = GetParam();
    auto effect = QLEffect::effectWithType(row.type);
    // Each setting has three keys, its value, minimum and maximum, so the six keys of type 3 make
    // two settings. A row with a key missing would be rounded down and leave a setting unfilled.
    const int settings = int(row.keys.size()) / 3;
    for (int i = 0; i < settings; ++i) {
        effect->value(i).set(10.0f * (i + 1) + 1);
        effect->value(i).minimum = 10.0f * (i + 1) + 2;
        effect->value(i).maximum = 10.0f * (i + 1) + 3;
    }
    // New effects are enabled, so only a disabled one can show that the flag is really read back.
    effect->setEnable(false);

    QCborMap body = archivedBody(*effect);
    // take() also removes the entry, so after the type and the flag only the setting keys are left
    // to compare. A missing type would read as 0, which is no row's code.
    EXPECT_EQ(body.take(QStringLiteral("effectType")).toInteger(), row.type);
    EXPECT_EQ(body.take(QStringLiteral("enable")), QCborValue(false));
    // Only some effects have a colour, and removing an absent key does nothing. The colour has its
    // own test below.
    body.remove(QStringLiteral("color"));
    QCborMap expected;
    for (const auto& [key, number] : row.keys)
        expected.insert(QString::fromLatin1(key), number);
    EXPECT_EQ(body, expected);

    const auto decoded = platform::KeyedUnarchiver::unarchiveObject<QLEffect>(
        effectsRegistry(), platform::KeyedArchiver::archivedData(effectsRegistry(), *effect));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->archiveClassName(), effect->archiveClassName());
    EXPECT_FALSE(decoded->isEnabled());
    for (int i = 0; i < settings; ++i) {
        EXPECT_FLOAT_EQ(decoded->value(i).stored, effect->value(i).stored);
        // No key holds the current value, so the decoder has to set it from the stored one.
        EXPECT_FLOAT_EQ(decoded->value(i).current, effect->value(i).stored);
        EXPECT_FLOAT_EQ(decoded->value(i).minimum, effect->value(i).minimum);
        EXPECT_FLOAT_EQ(decoded->value(i).maximum, effect->value(i).maximum);
    }
}

// Empty rows are checks too: types 10 to 12 must write nothing beyond the type, the flag and
// possibly a colour.
INSTANTIATE_TEST_SUITE_P(
    Table, EffectArchiveKeys,
    testing::Values(
        EffectKeys{1, {{"radius", 11}, {"minRadius", 12}, {"maxRadius", 13}}},
        EffectKeys{2, {{"waveSize", 11}, {"minWaveSize", 12}, {"maxWaveSize", 13}}},
        EffectKeys{3,
                   {{"strength", 11}, {"frequency", 21}, {"maxStrength", 13}, {"maxFrequency", 23},
                    {"minStrength", 12}, {"minFrequency", 22}}},
        EffectKeys{4, {{"pixelcount", 11}, {"maxPixelCount", 13}, {"minPixelCount", 12}}},
        EffectKeys{5,
                   {{"angle", 11}, {"distance", 21}, {"maxAngle", 13}, {"maxDistance", 23}, {"minAngle", 12},
                    {"minDistance", 22}}},
        EffectKeys{6, {{"strength", 11}, {"minStrength", 12}, {"maxStrength", 13}}},
        EffectKeys{7, {{"strength", 11}, {"maxStrength", 13}, {"minStrength", 12}}},
        EffectKeys{8,
                   {{"strength", 11}, {"angle", 21}, {"minStrength", 12}, {"minAngle", 22}, {"maxStrength", 13},
                    {"maxAngle", 23}}},
        EffectKeys{9, {{"tolerance", 11}, {"maxTolerance", 13}, {"minTolerance", 12}}}, EffectKeys{10, {}},
        EffectKeys{11, {}}, EffectKeys{12, {}},
        EffectKeys{13,
                   {{"brightness", 11}, {"contrast", 21}, {"maxContrast", 23}, {"minContrast", 22},
                    {"maxBrightness", 13}, {"minBrightness", 12}}}));

TEST(EffectArchive, KeepsTheColour)
{
    QLTransparentColourEffect effect;
    // Differs from the default (0.5, 0, 0.5), so a decoder that skipped the colour would be
    // caught.
    effect.setColor(platform::Color(0.2f, 0.4f, 0.6f));
    const auto decoded = platform::KeyedUnarchiver::unarchiveObject<QLTransparentColourEffect>(
        effectsRegistry(), platform::KeyedArchiver::archivedData(effectsRegistry(), effect));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->color(), platform::Color(0.2f, 0.4f, 0.6f));
}

TEST(EffectOnObject, AttachingRendersThePictureThroughTheEffect)
{
    auto shape = std::make_shared<QLDrawableShape>();
    shape->initWithRect(QRectF(30, 40, 40, 20));
    shape->setCanFillPath(true);
    shape->setFillColor(platform::Color(1, 0, 0));
    auto invert = std::make_shared<QLInvertColourEffect>();
    // No separate render call follows: attaching must set the target and produce the output image
    // at once.
    shape->setEffect(invert);
    EXPECT_EQ(invert->targetElement(), shape);
    EXPECT_FALSE(invert->outputImage().isNull());
    // The expected picture is made independently by inverting the shape's own image, where red (1,
    // 0, 0) turns into cyan (0, 1, 1). invertPixels leaves alpha alone by default, so transparent
    // parts stay transparent.
    QImage inverted = shape->imageRepresentation();
    inverted.invertPixels();
    // Both sides are brought to one format first, because images holding the same picture in
    // different pixel formats can compare unequal.
    EXPECT_EQ(invert->outputImage().convertToFormat(QImage::Format_ARGB32), inverted.convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
