/*
 * Maps points and paths from a rectangle into a quadrilateral held as four corner points, edits
 * those corners and archives them. The offset, shear and perspective methods change the corners in
 * place, and transformPoint reads them afresh on each call, so no derived state can go stale.
 * transformBezierPath sends a path's points through transformPoint. The source rectangle is passed
 * in for each mapping and is not stored.
 */
#include "geometry/QLDistortionTransform.h"

#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/gui/BezierPath.h"

#include <algorithm>

namespace {

// Encoding and decoding share these keys, with the index as the corner number; a changed key or
// order would misread existing archives.
const QString kCornerKeys[4] = {QStringLiteral("q0"), QStringLiteral("q1"), QStringLiteral("q2"), QStringLiteral("q3")};

// Points in the single precision the mapping is defined in.
struct FloatPoint {
    float x;
    float y;
};

FloatPoint floatPoint(QPointF p)
{
    return {float(p.x()), float(p.y())};
}

// (a * pa + b * pb) / divisor, per coordinate.
FloatPoint weightedMean(float a, FloatPoint pa, float b, FloatPoint pb, float divisor)
{
    return {(a * pa.x + b * pb.x) / divisor, (a * pa.y + b * pb.y) / divisor};
}

}  // namespace

QLDistortionTransform::QLDistortionTransform(const QRectF& r)
    : mPoint{QPointF(r.x(), r.y()), QPointF(r.x() + r.width(), r.y()), QPointF(r.x() + r.width(), r.y() + r.height()),
             QPointF(r.x(), r.y() + r.height())}
{
}

QLDistortionTransform::QLDistortionTransform(const Envelope& envelope)
    : mPoint(envelope)
{
}

std::shared_ptr<QLDistortionTransform> QLDistortionTransform::transformWithInitialRect(const QRectF& rect)
{
    return std::make_shared<QLDistortionTransform>(rect);
}

std::shared_ptr<QLDistortionTransform> QLDistortionTransform::copy() const
{
    return std::make_shared<QLDistortionTransform>(mPoint);
}

QString QLDistortionTransform::archiveClassName() const
{
    return QStringLiteral("QLDistortionTransform");
}

void QLDistortionTransform::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    for (int i = 0; i < 4; ++i)
        coder.encodePoint(kCornerKeys[i], mPoint[i]);
    coder.encodeBool("inverted", mInverted);
}

void QLDistortionTransform::initWithCoder(platform::KeyedUnarchiver& coder)
{
    for (int i = 0; i < 4; ++i)
        mPoint[i] = coder.decodePoint(kCornerKeys[i]);
    mInverted = coder.decodeBool("inverted");
}

void QLDistortionTransform::offsetBy(double dx, double dy)
{
    for (QPointF& corner : mPoint)
        corner += QPointF(dx, dy);
}

// Opposite edges move opposite ways, so the mean of the corners stays put. With d = 5, corners 0
// and 1 go 5 right and corners 2 and 3 go 5 left, a total skew of 10.
void QLDistortionTransform::shearHorizontallyBy(double d)
{
    mPoint[0].rx() += d;
    mPoint[1].rx() += d;
    mPoint[2].rx() -= d;
    mPoint[3].rx() -= d;
}

void QLDistortionTransform::shearVerticallyBy(double d)
{
    mPoint[0].ry() -= d;
    mPoint[3].ry() -= d;
    mPoint[1].ry() += d;
    mPoint[2].ry() += d;
}

// On an upright rectangle 100 high, d = 10 shortens the side at minimum x to 80 and lengthens the
// opposite side to 120.
void QLDistortionTransform::differentialPerspectiveBy(double d)
{
    mPoint[0].ry() += d;
    mPoint[2].ry() += d;
    mPoint[1].ry() -= d;
    mPoint[3].ry() -= d;
}

QRectF QLDistortionTransform::bounds() const
{
    // The corners' bounding box grown by 1 on each side.
    double left = mPoint[0].x(), right = left, top = mPoint[0].y(), bottom = top;
    for (QPointF corner : mPoint) {
        left = std::min(left, corner.x());
        top = std::min(top, corner.y());
        right = std::max(right, corner.x());
        bottom = std::max(bottom, corner.y());
    }
    return QRectF(QPointF(left - 1, top - 1), QPointF(right + 1, bottom + 1));
}

// Finds the point on each of the four edges at the matching fraction, then crosses the line t-b
// with the line l-rr; that crossing is the bilinear blend.
QPointF QLDistortionTransform::transformPoint(QPointF point, const QRectF& r) const
{
    const FloatPoint q0 = floatPoint(mPoint[0]);
    const FloatPoint q1 = floatPoint(mPoint[1]);
    const FloatPoint q2 = floatPoint(mPoint[2]);
    const FloatPoint q3 = floatPoint(mPoint[3]);
    const float width = float(r.width());
    const float height = float(r.height());
    const float px = float(point.x()) - float(r.x());
    const float qx = width - px;
    const float py = float(point.y()) - float(r.y());
    const float qy = height - py;
    // A side of zero length has no fraction along it: take its first corners.
    const FloatPoint t = width != 0 ? weightedMean(qx, q0, px, q1, width) : q0;
    const FloatPoint b = width != 0 ? weightedMean(qx, q3, px, q2, width) : q3;
    const FloatPoint l = height != 0 ? weightedMean(qy, q0, py, q3, height) : q0;
    const FloatPoint rr = height != 0 ? weightedMean(qy, q1, py, q2, height) : q1;
    // Mapping (5, 5) from a 10 x 10 square at the origin to one stretched to 20 x 10 gives t (10,
    // 0), b (10, 10), l (0, 5) and rr (20, 5). Then d = 100, c = -100 and e = 200, and the result
    // is (10, 5).
    const float d = t.x * b.y - b.x * t.y;
    const float c = l.x * rr.y - rr.x * l.y;
    float e = (l.x - rr.x) * (t.y - b.y) - (l.y - rr.y) * (t.x - b.x);
    // Parallel or zero-length lines give 0 here; dividing by 1 instead avoids a division by zero.
    if (e == 0.0f)
        e = 1.0f;
    return QPointF(((t.x - b.x) * c - (l.x - rr.x) * d) / e, ((t.y - b.y) * c - (l.y - rr.y) * d) / e);
}

platform::BezierPath QLDistortionTransform::transformBezierPath(const platform::BezierPath& path) const
{
    // Taken once from the untouched source, so that points already moved do not shift the frame
    // for the rest.
    const QRectF r = path.controlPointBounds();
    platform::BezierPath result = path;
    for (int i = 0; i < result.elementCount(); ++i) {
        const platform::BezierPath::Element& e = result.elementAt(i);
        std::array<QPointF, 3> points = e.points;
        for (int k = 0; k < e.pointCount(); ++k)
            points[k] = transformPoint(points[k], r);
        result.setElementPoints(i, points);
    }
    return result;
}
