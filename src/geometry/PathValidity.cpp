/*
 * Screens a path's numbers before geometry work is done on them, either as a plain yes or no or
 * together with the box of its points. Both functions check the line width first and give up at
 * the first unusable number.
 */
#include "geometry/PathValidity.h"

#include <algorithm>
#include <cmath>

namespace {

bool usable(double value)
{
    // A NaN fails this comparison and an infinity exceeds the limit, so neither needs a test of
    // its own.
    return std::abs(value) <= kLargestUsableCoordinate;
}

}  // namespace

bool isUsableForIntersections(const platform::BezierPath& path)
{
    if (!usable(path.lineWidth()))
        return false;
    for (const platform::BezierPath::Element& e : path.elements())
        for (int i = 0; i < e.pointCount(); ++i)
            if (!usable(e.points[i].x()) || !usable(e.points[i].y()))
                return false;
    return true;
}

std::optional<QRectF> usableControlPointBox(const platform::BezierPath& path)
{
    if (!usable(path.lineWidth()))
        return std::nullopt;
    double left = INFINITY;
    double right = -INFINITY;
    double top = INFINITY;
    double bottom = -INFINITY;
    for (const platform::BezierPath::Element& e : path.elements()) {
        for (int i = 0; i < e.pointCount(); ++i) {
            const QPointF& p = e.points[i];
            if (!usable(p.x()) || !usable(p.y()))
                return std::nullopt;
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
    }
    // The edges start inverted, so they are still inverted here only if no point was seen. A
    // single point gives a box of zero size.
    if (left > right)
        return std::nullopt;
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}
