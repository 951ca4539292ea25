#include "effects/QLDropShadowEffect.h"

#include "effects/QLEffectTypes.h"

using Key = QLEffectValueKey;

QLDropShadowEffect::QLDropShadowEffect()
    : QLEffectWithColour(kQLEffectDropShadow, {QLEffectValue::of(315, 0, 360), QLEffectValue::of(5, 0, 10)},
                         platform::Color::blackColor())
{
}

std::span<const QLEffectValueKey> QLDropShadowEffect::valueKeys() const
{
    static constexpr Key keys[] = {{"angle", Angle, Key::Stored},         {"distance", Distance, Key::Stored},
                                   {"maxAngle", Angle, Key::Maximum},     {"maxDistance", Distance, Key::Maximum},
                                   {"minAngle", Angle, Key::Minimum},     {"minDistance", Distance, Key::Minimum}};
    return keys;
}
