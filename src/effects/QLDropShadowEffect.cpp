/*
 * Draws a picture over its soft coloured shadow into a new transparent image with a margin of 10
 * on every side. The base class's render chain calls attributesFor and hands the dictionary to
 * applyEffectWithAttributes, which takes the offset from the current values but the colour,
 * picture and size from the dictionary. The base then asks outsetOfOutput how far the result
 * reaches beyond the picture, so it can be placed correctly.
 */
#include "effects/QLDropShadowEffect.h"

#include "drawables/QLDrawableElement.h"
#include "effects/QLEffectTypes.h"
#include "platform/gui/Shadow.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using Key = QLEffectValueKey;

QLDropShadowEffect::QLDropShadowEffect()
    : QLEffectWithColour(kQLEffectDropShadow, 8.0, Curve::Linear, {QLEffectValue::of(315, 0, 360), QLEffectValue::of(5, 0, 10)},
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

QPointF QLDropShadowEffect::mapAngleToRespectiveQuadrant() const
{
    const double d = current(Distance);
    // The default angle 315 gives 3.5, rounded up to 4, so a distance of 5 yields (5, 5). Angle 0
    // gives 0 and takes the same last return.
    const double quadrant = std::ceil(double(current(Angle)) / 90.0);
    if (quadrant == 1)
        return {d, -d};
    if (quadrant == 2)
        return {-d, -d};
    if (quadrant == 3)
        return {-d, d};
    return {d, d};
}

double QLDropShadowEffect::drawingOutset() const
{
    const auto target = targetElement();
    const QImage& picture = renderedPicture();
    // A picture 100 wide in bounds 200 wide gives scale 2 and an outset of 20; a picture drawn
    // smaller than its pixels keeps 10.
    const double scale = target && picture.width() > 0 ? target->bounds().width() / picture.width() : 1.0;
    return kMargin * std::max(1.0, scale);
}

double QLDropShadowEffect::outsetOfOutput(const QImage& output) const
{
    // A shadowed output has the margin on every side of the picture it was rendered from.
    return output.width() == renderedPicture().width() + int(2 * kMargin) ? kMargin : 0.0;
}

QVariantMap QLDropShadowEffect::attributesFor(const QImage& image, QSizeF size) const
{
    return {{"inputImage", image}, {"shadowColor", QVariant::fromValue(color())}, {"inputSize", size}};
}

QImage QLDropShadowEffect::applyEffectWithAttributes(const QVariantMap& attributes)
{
    const QImage picture = attributes.value("inputImage").value<QImage>();
    // Both values must be at or below 0 to skip the shadow; a distance of 0 with a positive angle
    // still draws it, directly beneath the picture.
    if (picture.isNull() || (!(current(Distance) > 0) && !(current(Angle) > 0)))
        return picture;
    const QSizeF size = attributes.value("inputSize").toSizeF();
    QImage result(QSize(int(std::ceil(size.width() + 2 * kMargin)), int(std::ceil(size.height() + 2 * kMargin))),
                  QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialized pixels, so the margin would show garbage without this.
    result.fill(Qt::transparent);
    QPainter painter(&result);
    const platform::DeviceShadow shadow{mapAngleToRespectiveQuadrant(), kBlurRadius,
                                        attributes.value("shadowColor").value<platform::Color>()};
    const QRectF placed(QPointF(kMargin, kMargin), size);
    platform::drawWithShadow(painter, shadow, placed, [&](QPainter& p) { p.drawImage(placed, picture); });
    return result;
}
