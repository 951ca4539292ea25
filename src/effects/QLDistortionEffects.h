#pragma once

// The effects that move the picture's pixels: swirl (1), wave (2), ripple (3), mosaic (4).

#include "effects/QLEffect.h"

// The picture twisted around its centre; twirl radius strength × 25.
class QLSwirlEffect : public QLEffect {
public:
    enum Value { Strength };
    QLSwirlEffect();
    float strength() const { return stored(Strength); }
    void setStrength(float strength) { setStored(Strength, strength); }

    QString archiveClassName() const override { return QStringLiteral("QLSwirlEffect"); }
    std::shared_ptr<QLElementEffect> copy() const override { return copyOf(*this); }

protected:
    std::span<const QLEffectValueKey> valueKeys() const override;
};

// The picture waved; filter strength size / 16 - 2.
class QLWaveEffect : public QLEffect {
public:
    enum Value { WaveSize };
    QLWaveEffect();
    float waveSize() const { return stored(WaveSize); }
    void setWaveSize(float waveSize) { setStored(WaveSize, waveSize); }

    QString archiveClassName() const override { return QStringLiteral("QLWaveEffect"); }
    std::shared_ptr<QLElementEffect> copy() const override { return copyOf(*this); }

protected:
    std::span<const QLEffectValueKey> valueKeys() const override;
};

// A ripple ring over the picture; ring width strength × 50, transition time frequency × 0.006.
class QLRippleEffect : public QLEffect {
public:
    enum Value { Strength, Frequency };
    QLRippleEffect();
    float strength() const { return stored(Strength); }
    void setStrength(float strength) { setStored(Strength, strength); }
    float frequency() const { return stored(Frequency); }
    void setFrequency(float frequency) { setStored(Frequency, frequency); }

    QString archiveClassName() const override { return QStringLiteral("QLRippleEffect"); }
    std::shared_ptr<QLElementEffect> copy() const override { return copyOf(*this); }

protected:
    std::span<const QLEffectValueKey> valueKeys() const override;
};

// The picture in square blocks of half the pixel count.
class QLMosaicEffect : public QLEffect {
public:
    enum Value { PixelCounts };
    QLMosaicEffect();
    float pixelCounts() const { return stored(PixelCounts); }
    void setPixelCount(float pixelCount) { setStored(PixelCounts, pixelCount); }

    QString archiveClassName() const override { return QStringLiteral("QLMosaicEffect"); }
    std::shared_ptr<QLElementEffect> copy() const override { return copyOf(*this); }

protected:
    std::span<const QLEffectValueKey> valueKeys() const override;
};
