/*
 * Declares three blurs that work alike: a strength kept among the effect's values, a map of
 * attributes built from a picture and a size, and a rendering made from that map. The frame update
 * ignores the interval it is given and hands fixed steps to steppedToggle. Zoom and directional
 * blur also name a composition, under which compositionRendererNamed finds their renderer; the box
 * blur derives from QLEffect directly and names none.
 */
#pragma once

// The blurs: box blur (6), zoom blur (7), directional blur (8).

#include "effects/QLQuartzEffect.h"

// Blur radius strength × 10.
class QLStandardBlurEffect : public QLEffect {
public:
    enum Value { Strength };
    QLStandardBlurEffect();
    float strength() const { return stored(Strength); }
    void setStrength(float strength) { setStored(Strength, strength); }

    // Clears the filter and leaves the strength as it is.
    void initializeEffect() override { setFilter(nullptr); }
    QVariantMap attributesFor(const QImage& image, QSizeF size) const override;
    QImage applyEffectWithAttributes(const QVariantMap& attributes) override;
    QImage updateFrameForTimeInterval(double) override { return steppedToggle({{Strength, 1.0}}); }

    QString archiveClassName() const override { return QStringLiteral("QLStandardBlurEffect"); }
    // Written out in each class, because only here does *this have the concrete type that copyOf
    // is given.
    std::shared_ptr<QLElementEffect> copy() const override { return copyOf(*this); }

protected:
    std::span<const QLEffectValueKey> valueKeys() const override;
};

// A blur out from the picture's centre; amount strength × 0.08.
class QLZoomBlurEffect : public QLQuartzEffect {
public:
    enum Value { Strength };
    QLZoomBlurEffect();
    float strength() const { return stored(Strength); }
    void setStrength(float strength) { setStored(Strength, strength); }

    void initializeEffect() override;
    QVariantMap attributesFor(const QImage& image, QSizeF size) const override;
    QImage applyEffectWithAttributes(const QVariantMap& attributes) override;
    QImage updateFrameForTimeInterval(double) override { return steppedToggle({{Strength, 0.02, Step::Minimum, true}}); }

    QString archiveClassName() const override { return QStringLiteral("QLZoomBlurEffect"); }
    std::shared_ptr<QLElementEffect> copy() const override { return copyOf(*this); }

protected:
    std::span<const QLEffectValueKey> valueKeys() const override;
    // Has to match a name compositionRendererNamed knows; for another name it answers an empty
    // renderer.
    QString compositionName() const override { return QStringLiteral("zoomBlur"); }
};

// A motion blur along the angle (degrees); radius strength × 100.
class QLDirectionalBlurEffect : public QLQuartzEffect {
public:
    // The numbers by which stored and setStored pick a value, so their order must agree with the
    // effect's list of values.
    enum Value { Strength, Angle };
    QLDirectionalBlurEffect();
    float strength() const { return stored(Strength); }
    void setStrength(float strength) { setStored(Strength, strength); }
    float angle() const { return stored(Angle); }
    void setAngle(float angle) { setStored(Angle, angle); }
    // The composition's angle: turned half a circle above 180 degrees, else negated.
    float mapAngle() const;

    void initializeEffect() override { setFilter(nullptr); }
    QVariantMap attributesFor(const QImage& image, QSizeF size) const override;
    QImage applyEffectWithAttributes(const QVariantMap& attributes) override;
    QImage updateFrameForTimeInterval(double) override
    {
        // Strength and angle step together in one frame. Ten angle steps of 36 degrees make a full
        // turn.
        return steppedToggle({{Strength, 0.01, Step::Minimum, true}, {Angle, 36.0}});
    }

    QString archiveClassName() const override { return QStringLiteral("QLDirectionalBlurEffect"); }
    std::shared_ptr<QLElementEffect> copy() const override { return copyOf(*this); }

protected:
    std::span<const QLEffectValueKey> valueKeys() const override;
    // This renderer takes its angle in degrees and negates the sine, so at 90 degrees its samples
    // run upwards in the picture.
    QString compositionName() const override { return QStringLiteral("motionBlur"); }
};
