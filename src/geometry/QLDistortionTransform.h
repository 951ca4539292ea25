#pragma once

#include "platform/Archivable.h"

#include <QPointF>
#include <QRectF>

#include <array>
#include <memory>

namespace platform {
class BezierPath;
}

// Maps a rectangle onto a free quadrilateral, its envelope: a point at fractions (s, t)
// across the rectangle goes to the bilinear blend of the four corners. Corner 0 is where
// the rectangle's minimum x, minimum y goes, then (max x, min y), (max x, max y) and
// (min x, max y): top-left, top-right, bottom-right, bottom-left on a flipped page.
class QLDistortionTransform : public platform::Archivable {
public:
    using Envelope = std::array<QPointF, 4>;

    QLDistortionTransform() = default;
    // The identity envelope of the rectangle.
    explicit QLDistortionTransform(const QRectF& rect);
    explicit QLDistortionTransform(const Envelope& envelope);
    static std::shared_ptr<QLDistortionTransform> transformWithInitialRect(const QRectF& rect);

    // Same envelope; the inverted flag is not copied.
    std::shared_ptr<QLDistortionTransform> copy() const;

    QString archiveClassName() const override;
    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;

    Envelope envelopePoints() const { return mPoint; }
    void setEnvelopePoints(const Envelope& envelope) { mPoint = envelope; }
    void offsetBy(double dx, double dy);
    void shearHorizontallyBy(double d);
    void shearVerticallyBy(double d);
    void differentialPerspectiveBy(double d);
    // A flag kept and archived; nothing reads it.
    void invert() { mInverted = !mInverted; }
    bool inverted() const { return mInverted; }

    // The corners' box grown by 1 on every side.
    QRectF bounds() const;
    // The image of the point taken relative to the rectangle. A rectangle of zero width
    // or height maps along its other side only.
    QPointF transformPoint(QPointF point, const QRectF& rect) const;
    // A copy of the path, with its settings, every point mapped from its control-point bounds.
    platform::BezierPath transformBezierPath(const platform::BezierPath& path) const;

private:
    Envelope mPoint{};
    bool mInverted = false;
};
