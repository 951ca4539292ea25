#pragma once

#include "platform/gui/Color.h"

#include <QPointF>
#include <QRect>

#include <functional>

class QPainter;
class QTransform;

namespace platform {

// A shadow in the user space of a painter: it moves, grows and turns with the painter's
// transform.
struct Shadow {
    QPointF offset;
    double blurRadius = 0;
    Color colour = Color(0, 0, 0, 1.0f / 3);
};

// A shadow in device pixels, whatever the painter's transform.
struct DeviceShadow {
    QPointF offset;
    double blurRadius = 0;
    Color colour = Color(0, 0, 0, 1.0f / 3);
};

// The shadow in device pixels under the transform: the offset through its linear part, the
// blur times its scale, the square root of its determinant's magnitude.
DeviceShadow deviceShadow(const Shadow& shadow, const QTransform& transform);

// The device pixels the shadow of what covers deviceBounds needs: those bounds moved by the
// offset and grown by the blur's reach, within target; empty when they miss it.
QRect shadowMaskRect(const QRectF& deviceBounds, const DeviceShadow& shadow, const QRect& target);

// Calls draw with the painter over its shadow: draw also paints into an alpha mask of the
// device pixels shadowMaskRect gives (the painter's device, within its clip), which is
// blurred, tinted and drawn under it. userBounds: what draw covers, in the painter's user
// space. A mask that would be empty is not made.
void drawWithShadow(QPainter& painter, const DeviceShadow& shadow, const QRectF& userBounds,
                    const std::function<void(QPainter&)>& draw);

}  // namespace platform
