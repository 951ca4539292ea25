#include "effects/QLBlurEffects.h"

#include "effects/QLEffectTypes.h"

using Key = QLEffectValueKey;

QLStandardBlurEffect::QLStandardBlurEffect() : QLEffect(kQLEffectStandardBlur, {QLEffectValue::of(5, 0, 10)}) {}

std::span<const QLEffectValueKey> QLStandardBlurEffect::valueKeys() const
{
    static constexpr Key keys[] = {{"strength", Strength, Key::Stored},
                                   {"minStrength", Strength, Key::Minimum},
                                   {"maxStrength", Strength, Key::Maximum}};
    return keys;
}

QLZoomBlurEffect::QLZoomBlurEffect() : QLEffect(kQLEffectZoomBlur, {QLEffectValue::of(0.1f, 0, 0.2f)}) {}

std::span<const QLEffectValueKey> QLZoomBlurEffect::valueKeys() const
{
    static constexpr Key keys[] = {{"strength", Strength, Key::Stored},
                                   {"maxStrength", Strength, Key::Maximum},
                                   {"minStrength", Strength, Key::Minimum}};
    return keys;
}

QLDirectionalBlurEffect::QLDirectionalBlurEffect()
    : QLEffect(kQLEffectDirectionalBlur, {QLEffectValue::of(0.05f, 0, 0.1f), QLEffectValue::of(180, 0, 360)})
{
}

std::span<const QLEffectValueKey> QLDirectionalBlurEffect::valueKeys() const
{
    static constexpr Key keys[] = {{"strength", Strength, Key::Stored},   {"angle", Angle, Key::Stored},
                                   {"minStrength", Strength, Key::Minimum}, {"minAngle", Angle, Key::Minimum},
                                   {"maxStrength", Strength, Key::Maximum}, {"maxAngle", Angle, Key::Maximum}};
    return keys;
}
