#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Rectangles from points and sizes; each returns a new rectangle.

// Spans the two points whichever corner comes first.
QRectF NSRectFromTwoPoints(QPointF a, QPointF b);
// Negative widths and heights made positive, the origin moved back by them.
QRectF NormalizedRect(const QRectF& r);
QRectF CentreRectOnPoint(const QRectF& r, QPointF p);
QRectF CentreRectInRect(const QRectF& r, const QRectF& container);
// The largest rectangle of the size's aspect ratio inside fit, centred in it; it may be
// larger than the size. Callers pass a size and a rectangle of non-zero extent.
QRectF ScaledRectForSize(QSizeF s, const QRectF& fit);
// The box of count points (count > 0); it has no width or height when they line up.
QRectF BoundsOfPoints(const QPointF* points, int count);
// Whether the point lies in the rectangle grown by the margin on every side, edges
// included; also for a rectangle of no width or height.
bool RectContainsPointWithin(const QRectF& r, QPointF p, double margin);
// Whether two boxes (not flipped) meet, edges included: the box of a straight run along an
// axis has no width or height.
inline bool BoxesMeet(const QRectF& a, const QRectF& b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}
