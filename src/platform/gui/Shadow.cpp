/*
 * Draws a shadow by running the caller's drawing twice: first into a mask shifted by the offset,
 * which is blurred, tinted and painted, then with the painter itself on top. Both calls must
 * therefore paint the same shape. The mask works in device pixels, so a user-space shadow goes
 * through deviceShadow() first.
 */
#include "platform/gui/Shadow.h"

#include "platform/gui/MaskBlur.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The painter's whole device in device pixels, within its clip.
QRect deviceTarget(const QPainter& painter)
{
    // An image's size is already in device pixels; other devices report logical sizes, which need
    // the pixel ratio.
    const QPaintDevice* device = painter.device();
    QRect target;
    if (device->devType() == QInternal::Image)
        target = QRect(QPoint(), static_cast<const QImage*>(device)->size());
    else
        target = QRect(QPoint(), QSizeF(QSizeF(device->width(), device->height()) * device->devicePixelRatio())
                                     .toSize());
    if (painter.hasClipping())
        target &= painter.deviceTransform().mapRect(painter.clipBoundingRect()).toAlignedRect();
    return target;
}

}  // namespace

DeviceShadow deviceShadow(const Shadow& shadow, const QTransform& transform)
{
    // Subtracting the mapped origin removes the translation.
    const QPointF offset = transform.map(shadow.offset) - transform.map(QPointF());
    // Scaling x by 2 and y by 8 gives a determinant of 16, so the blur grows 4 times. The
    // magnitude keeps mirrored transforms valid.
    const double scale = std::sqrt(std::abs(transform.m11() * transform.m22() - transform.m12() * transform.m21()));
    return {offset, shadow.blurRadius * scale, shadow.colour};
}

QRect shadowMaskRect(const QRectF& deviceBounds, const DeviceShadow& shadow, const QRect& target)
{
    const double reach = 2 * std::clamp(shadow.blurRadius, 0.0, kMaximumBlurRadius);
    const QRectF needed = deviceBounds.translated(shadow.offset).adjusted(-reach, -reach, reach, reach);
    // A line of zero width still has area here once a blur widens it.
    if (needed.isEmpty())
        return QRect();
    return needed.toAlignedRect() & target;
}

void drawWithShadow(QPainter& painter, const DeviceShadow& shadow, const QRectF& userBounds,
                    const std::function<void(QPainter&)>& draw)
{
    const QTransform device = painter.deviceTransform();
    const QRect area = shadowMaskRect(device.mapRect(userBounds), shadow, deviceTarget(painter));
    if (!area.isEmpty() && shadow.colour.alpha() > 0) {
        QImage mask(area.size(), QImage::Format_Alpha8);
        // A new QImage holds uninitialised pixels.
        mask.fill(0);
        {
            QPainter maskPainter(&mask);
            maskPainter.setRenderHints(painter.renderHints());
            // The shift comes after the device transform, so it is in device pixels. With offset 4
            // and the area starting at 30, device x 50 lands on mask x 24.
            maskPainter.setTransform(
                device * QTransform::fromTranslate(shadow.offset.x() - area.x(), shadow.offset.y() - area.y()));
            draw(maskPainter);
        }
        blurMask(mask, shadow.blurRadius);
        QImage tinted = tintedMask(mask, shadow.colour.toQColor());
        const qreal ratio = painter.device()->devicePixelRatio();
        // The painter still scales by the ratio after the transform is reset, so both image and
        // position are given in logical units: pixel 200 at ratio 2 is drawn at 100.
        tinted.setDevicePixelRatio(ratio);
        painter.save();
        painter.resetTransform();
        painter.drawImage(QPointF(area.topLeft()) / ratio, tinted);
        painter.restore();
    }
    draw(painter);
}

}  // namespace platform
