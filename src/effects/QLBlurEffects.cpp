/*
 * Defines three blur effects that work in two steps: attributesFor turns the current values into a
 * map of filter inputs, and applyEffectWithAttributes reads that map and renders. The standard
 * blur goes through a named image filter, the zoom and directional blurs through a composition.
 * The key strings of both steps must agree, since a missing entry reads as a null image or zero.
 */
#include "effects/QLBlurEffects.h"

#include "effects/QLEffectTypes.h"

#include <cmath>

using Key = QLEffectValueKey;

QLStandardBlurEffect::QLStandardBlurEffect()
    : QLEffect(kQLEffectStandardBlur, 5.0, Curve::Linear, {QLEffectValue::of(5, 0, 10)})
{
}

std::span<const QLEffectValueKey> QLStandardBlurEffect::valueKeys() const
{
    // Static because the returned span only points at the array and must outlive the call.
    static constexpr Key keys[] = {{"strength", Strength, Key::Stored},
                                   {"minStrength", Strength, Key::Minimum},
                                   {"maxStrength", Strength, Key::Maximum}};
    return keys;
}

QVariantMap QLStandardBlurEffect::attributesFor(const QImage& image, QSizeF size) const
{
    // Strength 5 gives a radius of 50, while 0.05 gives 0.5, which the apply step treats as no
    // blur.
    return {{"inputImage", image}, {"inputRadius", double(current(Strength) * 10)}, {"inputSize", size}};
}

QImage QLStandardBlurEffect::applyEffectWithAttributes(const QVariantMap& attributes)
{
    const QImage picture = attributes.value("inputImage").value<QImage>();
    // A missing entry reads as 0. The negated test below also catches NaN, so both give an
    // unblurred copy.
    const double radius = attributes.value("inputRadius").toDouble();
    filterNamed(QStringLiteral("CIBoxBlur"));
    // Radii from 0 up to (not including) 1 blur nothing.
    if (picture.isNull() || !(std::trunc(radius) > 0))
        return picture.copy();
    return filtered(QStringLiteral("CIBoxBlur"), {{"inputImage", picture}, {"inputRadius", radius}},
                    attributes.value("inputSize").toSizeF());
}

QLZoomBlurEffect::QLZoomBlurEffect() : QLQuartzEffect(kQLEffectZoomBlur, 8.0, {QLEffectValue::of(0.1f, 0, 0.2f)}) {}

void QLZoomBlurEffect::initializeEffect()
{
    // Drops the current filter and returns strength to the 0.1 set at construction.
    setFilter(nullptr);
    setStrength(0.1f);
}

std::span<const QLEffectValueKey> QLZoomBlurEffect::valueKeys() const
{
    static constexpr Key keys[] = {{"strength", Strength, Key::Stored},
                                   {"maxStrength", Strength, Key::Maximum},
                                   {"minStrength", Strength, Key::Minimum}};
    return keys;
}

QVariantMap QLZoomBlurEffect::attributesFor(const QImage& image, QSizeF size) const
{
    // Multiplied in double and then narrowed to float: strength 0.1 becomes about 0.008.
    return {{"inputImage", image},
            {"inputAmount", float(double(current(Strength)) * 0.08)},
            {"inputSize", size},
            {"timeInterval", 1.0}};
}

QImage QLZoomBlurEffect::applyEffectWithAttributes(const QVariantMap& attributes)
{
    const QImage picture = attributes.value("inputImage").value<QImage>();
    // Without a time interval the picture comes back unchanged, whereas the directional blur
    // returns a null image.
    if (picture.isNull() || !attributes.contains("timeInterval"))
        return picture;
    // Reads the live strength, not the map. At the minimum of 0 the picture is returned without
    // rendering.
    if (!(current(Strength) > value(Strength).minimum))
        return picture;
    return renderComposition(picture, {{"amount", attributes.value("inputAmount")}},
                             attributes.value("timeInterval").toFloat());
}

QLDirectionalBlurEffect::QLDirectionalBlurEffect()
    : QLQuartzEffect(kQLEffectDirectionalBlur, 8.0, {QLEffectValue::of(0.05f, 0, 0.1f), QLEffectValue::of(180, 0, 360)})
{
}

std::span<const QLEffectValueKey> QLDirectionalBlurEffect::valueKeys() const
{
    static constexpr Key keys[] = {{"strength", Strength, Key::Stored},   {"angle", Angle, Key::Stored},
                                   {"minStrength", Strength, Key::Minimum}, {"minAngle", Angle, Key::Minimum},
                                   {"maxStrength", Strength, Key::Maximum}, {"maxAngle", Angle, Key::Maximum}};
    return keys;
}

float QLDirectionalBlurEffect::mapAngle() const
{
    const float angle = current(Angle);
    // Angles up to 180 are negated and larger ones lose 180, so 0 to 360 stays within -180 to 180:
    // 90 becomes -90, 180 becomes -180 and 270 becomes 90. NaN stays NaN.
    return angle > 180 || std::isnan(angle) ? angle - 180 : -angle;
}

QVariantMap QLDirectionalBlurEffect::attributesFor(const QImage& image, QSizeF size) const
{
    // Strength 0.05 gives a radius of about 5.
    return {{"inputImage", image},
            {"inputRadius", double(current(Strength) * 100)},
            {"inputAngle", double(mapAngle())},
            {"inputSize", size},
            {"timeInterval", 1.0}};
}

QImage QLDirectionalBlurEffect::applyEffectWithAttributes(const QVariantMap& attributes)
{
    const QImage picture = attributes.value("inputImage").value<QImage>();
    if (picture.isNull() || !attributes.contains("timeInterval"))
        return {};
    // Strength is not tested first, so a radius of 0 is rendered too.
    return renderComposition(picture, {{"radius", attributes.value("inputRadius")}, {"angle", attributes.value("inputAngle")}},
                             attributes.value("timeInterval").toFloat());
}
