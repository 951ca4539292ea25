/*
 * Converts shadow offsets to and from an angle and hands shadows to the current graphics context
 * in device terms. The degree forms go through the radian ones, and both context setters read the
 * current painter's device transform.
 */
#include "geometry/ShadowAdditions.h"

#include "platform/gui/GraphicsContext.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kLargestBlurScale = 5.0;

}  // namespace

void setShadowAngle(platform::Shadow& shadow, double radians, double distance)
{
    shadow.offset = QPointF(distance * std::sin(radians), distance * std::cos(radians));
}

double shadowAngle(const platform::Shadow& shadow)
{
    // x comes first because the angle is measured from the y axis. A negative distance reads back
    // half a turn away, and a zero distance loses the angle.
    return std::atan2(shadow.offset.x(), shadow.offset.y());
}

void setShadowAngleInDegrees(platform::Shadow& shadow, double degrees, double distance)
{
    setShadowAngle(shadow, degrees * std::numbers::pi / 180, distance);
}

double shadowAngleInDegrees(const platform::Shadow& shadow)
{
    return shadowAngle(shadow) * 180 / std::numbers::pi;
}

platform::DeviceShadow absoluteFlippedShadow(const platform::Shadow& shadow, const QTransform& transform,
                                             bool flipped)
{
    const double w = shadow.offset.x();
    const double h = flipped ? -shadow.offset.y() : shadow.offset.y();
    // The translation is left out because the offset is a displacement, not a place.
    const QPointF offset(transform.m11() * w + transform.m21() * h, transform.m12() * w + transform.m22() * h);
    // The determinant is an area factor, so its root is a length scale: a uniform scale of 2 turns
    // a blur of 3 into 6, and a scale of 8 stops at 15.
    const double scale = std::sqrt(std::abs(transform.determinant()));
    return {offset, shadow.blurRadius * std::min(scale, kLargestBlurScale), shadow.colour};
}

void setAbsolute(const platform::Shadow& shadow)
{
    const QPainter* painter = platform::GraphicsContext::currentPainter();
    if (painter != nullptr)
        platform::GraphicsContext::setShadow(platform::deviceShadow(shadow, painter->deviceTransform()));
}

void setAbsoluteFlipped(const platform::Shadow& shadow, bool flipped)
{
    const QPainter* painter = platform::GraphicsContext::currentPainter();
    if (painter != nullptr)
        platform::GraphicsContext::setShadow(absoluteFlippedShadow(shadow, painter->deviceTransform(), flipped));
}
