#pragma once

#include <QPointF>
#include <QRectF>

namespace platform {

// The mouse-in-rectangle rule of a flipped view (y grows downwards): the left and top
// edges are inside, the right and bottom edges are not.
inline bool mouseInFlippedRect(QPointF point, const QRectF& rect)
{
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top()
        && point.y() < rect.bottom();
}

// Whether two rectangles overlap or touch; unlike QRectF::intersects, edges that meet and
// rectangles of zero width or height count.
inline bool rectsMeet(const QRectF& a, const QRectF& b)
{
    const QRectF r = a.normalized();
    const QRectF s = b.normalized();
    return r.left() <= s.right() && s.left() <= r.right() && r.top() <= s.bottom()
        && s.top() <= r.bottom();
}

// The union of two rectangles in which an empty one (zero width or height) counts as none.
inline QRectF unionRect(const QRectF& a, const QRectF& b)
{
    if (a.isEmpty())
        return b.isEmpty() ? QRectF() : b;
    if (b.isEmpty())
        return a;
    return a.united(b);
}

}  // namespace platform
