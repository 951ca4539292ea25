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

    void initializeEffect() override;
    QVariantMap attributesFor(const QImage& image, QSizeF size) const override;
    QImage applyEffectWithAttributes(const QVariantMap& attributes) override;
    QImage updateFrameForTimeInterval(double) override { return steppedToggle({{Strength, 1.0, Step::Zero}}); }

    QString archiveClassName() const override { return QStringLiteral("QLSwirlEffect"); }
    std::shared_ptr<QLElementEffect> copy() const override { return copyOf(*this); }

protected:
    std::span<const QLEffectValueKey> valueKeys() const override;
};

// The picture waved through "QLWaveFilter", padded to powers of two and cropped back;
// filter strength size / 16 - 2.
class QLWaveEffect : public QLEffect {
public:
    enum Value { WaveSize };
    QLWaveEffect();
    float waveSize() const { return stored(WaveSize); }
    void setWaveSize(float waveSize) { setStored(WaveSize, waveSize); }

    // The smallest power of two not below v, in 32-bit arithmetic (0 gives 0).
    static quint32 roundUpToNextPowerOfTwo(quint32 v);

    void initializeEffect() override;
    QVariantMap attributesFor(const QImage& image, QSizeF size) const override;
    QImage applyEffectWithAttributes(const QVariantMap& attributes) override;
    QImage updateFrameForTimeInterval(double) override { return steppedToggle({{WaveSize, 32.0}}); }

    QString archiveClassName() const override { return QStringLiteral("QLWaveEffect"); }
    std::shared_ptr<QLElementEffect> copy() const override { return copyOf(*this); }
    void initWithCoder(platform::KeyedUnarchiver& coder) override;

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

    void initializeEffect() override { setFilter(nullptr); }
    // A current value below its minimum is not stored.
    void updateValues() override;
    QVariantMap attributesFor(const QImage& image, QSizeF size) const override;
    QImage applyEffectWithAttributes(const QVariantMap& attributes) override;
    // Ripple's own toggle: no step on the frame that reaches the bound, and showing ends as
    // soon as either value passes its stored one.
    QImage updateFrameForTimeInterval(double interval) override;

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

    void initializeEffect() override;
    QVariantMap attributesFor(const QImage& image, QSizeF size) const override;
    QImage applyEffectWithAttributes(const QVariantMap& attributes) override;
    QImage updateFrameForTimeInterval(double) override { return steppedToggle({{PixelCounts, 5.0, Step::Zero}}); }

    QString archiveClassName() const override { return QStringLiteral("QLMosaicEffect"); }
    std::shared_ptr<QLElementEffect> copy() const override { return copyOf(*this); }

protected:
    std::span<const QLEffectValueKey> valueKeys() const override;
};
