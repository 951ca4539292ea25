#pragma once

#include "effects/QLEffectWithColour.h"

// The picture with a soft shadow of the colour, offset by the distance on both axes towards
// the quadrant of the angle (degrees), in a picture 10 larger on every side.
class QLDropShadowEffect : public QLEffectWithColour {
public:
    enum Value { Angle, Distance };
    static constexpr double kMargin = 10.0;
    static constexpr double kBlurRadius = 5.0;

    QLDropShadowEffect();
    float angle() const { return stored(Angle); }
    void setAngle(float angle) { setStored(Angle, angle); }
    float distance() const { return stored(Distance); }
    void setDistance(float distance) { setStored(Distance, distance); }
    // The shadow's offset in Qt's coordinates: (D, -D) up to 90 degrees, (-D, -D) up to 180,
    // (-D, D) up to 270, (D, D) up to 360 and for any other angle.
    QPointF mapAngleToRespectiveQuadrant() const;

    QVariantMap attributesFor(const QImage& image, QSizeF size) const override;
    QImage applyEffectWithAttributes(const QVariantMap& attributes) override;
    QImage updateFrameForTimeInterval(double) override { return steppedToggle({{Angle, 5.0}, {Distance, 0.2}}); }
    // The margin around the object (scaled as the picture is drawn), where the shadow is
    // drawn and then taken away again.
    double drawingOutset() const override;

    QString archiveClassName() const override { return QStringLiteral("QLDropShadowEffect"); }
    std::shared_ptr<QLElementEffect> copy() const override { return copyOf(*this); }

protected:
    std::span<const QLEffectValueKey> valueKeys() const override;
    QSizeF renderSizeFor(const QImage& image) const override { return image.size(); }
    double outsetOfOutput(const QImage& output) const override;
};
