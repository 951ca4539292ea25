#include "effects/QLDistortionEffects.h"

#include "effects/QLEffectTypes.h"

using Key = QLEffectValueKey;

QLSwirlEffect::QLSwirlEffect() : QLEffect(kQLEffectSwirl, {QLEffectValue::of(10, 0, 20)}) {}

std::span<const QLEffectValueKey> QLSwirlEffect::valueKeys() const
{
    // The stored strength goes under "radius".
    static constexpr Key keys[] = {{"radius", Strength, Key::Stored},
                                   {"minRadius", Strength, Key::Minimum},
                                   {"maxRadius", Strength, Key::Maximum}};
    return keys;
}

QLWaveEffect::QLWaveEffect() : QLEffect(kQLEffectWave, {QLEffectValue::of(64, 32, 256)}) {}

std::span<const QLEffectValueKey> QLWaveEffect::valueKeys() const
{
    static constexpr Key keys[] = {{"waveSize", WaveSize, Key::Stored},
                                   {"minWaveSize", WaveSize, Key::Minimum},
                                   {"maxWaveSize", WaveSize, Key::Maximum}};
    return keys;
}

QLRippleEffect::QLRippleEffect()
    : QLEffect(kQLEffectRipple, {QLEffectValue::of(0.1f, 0, 1), QLEffectValue::of(70, 0, 100)})
{
}

std::span<const QLEffectValueKey> QLRippleEffect::valueKeys() const
{
    static constexpr Key keys[] = {{"strength", Strength, Key::Stored},       {"frequency", Frequency, Key::Stored},
                                   {"maxStrength", Strength, Key::Maximum},   {"maxFrequency", Frequency, Key::Maximum},
                                   {"minStrength", Strength, Key::Minimum},   {"minFrequency", Frequency, Key::Minimum}};
    return keys;
}

QLMosaicEffect::QLMosaicEffect() : QLEffect(kQLEffectMosaic, {QLEffectValue::of(50, 0, 100)}) {}

std::span<const QLEffectValueKey> QLMosaicEffect::valueKeys() const
{
    static constexpr Key keys[] = {{"pixelcount", PixelCounts, Key::Stored},
                                   {"maxPixelCount", PixelCounts, Key::Maximum},
                                   {"minPixelCount", PixelCounts, Key::Minimum}};
    return keys;
}
