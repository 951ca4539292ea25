#pragma once

#include "effects/QLEffectWithColour.h"

// The picture with a soft shadow of the colour, offset by the distance on both axes towards
// the quadrant of the angle (degrees).
class QLDropShadowEffect : public QLEffectWithColour {
public:
    enum Value { Angle, Distance };
    QLDropShadowEffect();
    float angle() const { return stored(Angle); }
    void setAngle(float angle) { setStored(Angle, angle); }
    float distance() const { return stored(Distance); }
    void setDistance(float distance) { setStored(Distance, distance); }

    QString archiveClassName() const override { return QStringLiteral("QLDropShadowEffect"); }
    std::shared_ptr<QLElementEffect> copy() const override { return copyOf(*this); }

protected:
    std::span<const QLEffectValueKey> valueKeys() const override;
};
