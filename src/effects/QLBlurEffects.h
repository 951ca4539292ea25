#pragma once

// The blurs: box blur (6), zoom blur (7), directional blur (8).

#include "effects/QLEffect.h"

// Blur radius strength × 10.
class QLStandardBlurEffect : public QLEffect {
public:
    enum Value { Strength };
    QLStandardBlurEffect();
    float strength() const { return stored(Strength); }
    void setStrength(float strength) { setStored(Strength, strength); }

    QString archiveClassName() const override { return QStringLiteral("QLStandardBlurEffect"); }
    std::shared_ptr<QLElementEffect> copy() const override { return copyOf(*this); }

protected:
    std::span<const QLEffectValueKey> valueKeys() const override;
};

// A blur out from the picture's centre; amount strength × 0.08.
class QLZoomBlurEffect : public QLEffect {
public:
    enum Value { Strength };
    QLZoomBlurEffect();
    float strength() const { return stored(Strength); }
    void setStrength(float strength) { setStored(Strength, strength); }

    QString archiveClassName() const override { return QStringLiteral("QLZoomBlurEffect"); }
    std::shared_ptr<QLElementEffect> copy() const override { return copyOf(*this); }

protected:
    std::span<const QLEffectValueKey> valueKeys() const override;
};

// A motion blur along the angle (degrees); radius strength × 100.
class QLDirectionalBlurEffect : public QLEffect {
public:
    enum Value { Strength, Angle };
    QLDirectionalBlurEffect();
    float strength() const { return stored(Strength); }
    void setStrength(float strength) { setStored(Strength, strength); }
    float angle() const { return stored(Angle); }
    void setAngle(float angle) { setStored(Angle, angle); }

    QString archiveClassName() const override { return QStringLiteral("QLDirectionalBlurEffect"); }
    std::shared_ptr<QLElementEffect> copy() const override { return copyOf(*this); }

protected:
    std::span<const QLEffectValueKey> valueKeys() const override;
};
