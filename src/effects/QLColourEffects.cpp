#include "effects/QLColourEffects.h"

#include "effects/QLEffectTypes.h"

using Key = QLEffectValueKey;

namespace {

// The platform's purple.
constexpr platform::Color kPurple(0.5f, 0.0f, 0.5f);

}  // namespace

QLTransparentColourEffect::QLTransparentColourEffect()
    : QLEffectWithColour(kQLEffectTransparentColour, {QLEffectValue::of(0.5f, 0, 1)}, kPurple)
{
}

std::span<const QLEffectValueKey> QLTransparentColourEffect::valueKeys() const
{
    static constexpr Key keys[] = {{"tolerance", Tolerance, Key::Stored},
                                   {"maxTolerance", Tolerance, Key::Maximum},
                                   {"minTolerance", Tolerance, Key::Minimum}};
    return keys;
}

QLOldMovieColourEffect::QLOldMovieColourEffect() : QLEffect(kQLEffectOldMovieColour, {}) {}

QLMonochromeColourEffect::QLMonochromeColourEffect() : QLEffect(kQLEffectMonochromeColour, {}) {}

QLInvertColourEffect::QLInvertColourEffect() : QLEffect(kQLEffectInvertColour, {}) {}

QLAdjustBrightnessContrastEffect::QLAdjustBrightnessContrastEffect()
    : QLEffect(kQLEffectAdjustBrightnessContrast, {QLEffectValue::of(0.5f, 0, 1), QLEffectValue::of(0.5f, 1, 2)})
{
}

std::span<const QLEffectValueKey> QLAdjustBrightnessContrastEffect::valueKeys() const
{
    static constexpr Key keys[] = {{"brightness", Brightness, Key::Stored},     {"contrast", Contrast, Key::Stored},
                                   {"maxContrast", Contrast, Key::Maximum},     {"minContrast", Contrast, Key::Minimum},
                                   {"maxBrightness", Brightness, Key::Maximum}, {"minBrightness", Brightness, Key::Minimum}};
    return keys;
}
