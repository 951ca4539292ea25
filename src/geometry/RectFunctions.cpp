/*
 * Builds and tests rectangles by plain arithmetic on the arguments, with no shared state.
 */
#include "geometry/RectFunctions.h"

#include <algorithm>
#include <cmath>

QRectF NSRectFromTwoPoints(QPointF a, QPointF b)
{
    return QRectF(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(b.x() - a.x()),
                  std::abs(b.y() - a.y()));
}

QRectF NormalizedRect(const QRectF& r)
{
    QRectF result = r;
    if (r.width() < 0) {
        // setX moves the left edge and keeps the right one, changing the width, so setWidth must
        // follow. For x = 10 and width -4, setX(6) leaves width 0, and setWidth(4) then gives 6 to
        // 10.
        result.setX(r.x() + r.width());
        result.setWidth(-r.width());
    }
    if (r.height() < 0) {
        result.setY(r.y() + r.height());
        result.setHeight(-r.height());
    }
    return result;
}

QRectF CentreRectOnPoint(const QRectF& r, QPointF p)
{
    return QRectF(p.x() - 0.5 * r.width(), p.y() - 0.5 * r.height(), r.width(), r.height());
}

QRectF CentreRectInRect(const QRectF& r, const QRectF& container)
{
    return QRectF(container.x() + (container.width() - r.width()) * 0.5,
                  container.y() + (container.height() - r.height()) * 0.5, r.width(), r.height());
}

QRectF ScaledRectForSize(QSizeF s, const QRectF& fit)
{
    const double aspect = s.width() / s.height();
    const double rw = s.width() / fit.width();
    const double rh = s.height() / fit.height();
    // The side with the larger ratio limits the fit. A 200 x 100 size in a 100 x 100 square has
    // ratios 2 and 1, so it fills the width, becomes 50 high and starts 25 down.
    if (rw >= rh) {
        const double height = fit.width() / aspect;
        return QRectF(fit.x(), fit.y() + (fit.height() - height) * 0.5, fit.width(), height);
    }
    const double width = aspect * fit.height();
    return QRectF(fit.x() + (fit.width() - width) * 0.5, fit.y(), width, fit.height());
}

QRectF BoundsOfPoints(const QPointF* points, int count)
{
    // Starting from the first point, not from 0, keeps the origin out of the box.
    double left = points[0].x();
    double right = left;
    double top = points[0].y();
    double bottom = top;
    for (int i = 1; i < count; ++i) {
        left = std::min(left, points[i].x());
        right = std::max(right, points[i].x());
        top = std::min(top, points[i].y());
        bottom = std::max(bottom, points[i].y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

bool RectContainsPointWithin(const QRectF& r, QPointF p, double margin)
{
    // Compared by hand because QRectF::contains rejects every point when the rectangle has no
    // width or height.
    const QRectF n = r.normalized();
    return p.x() >= n.left() - margin && p.x() <= n.right() + margin && p.y() >= n.top() - margin
        && p.y() <= n.bottom() + margin;
}
