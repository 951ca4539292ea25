/*
 * Supplies small stateless point and line calculations that build on one another, with
 * SquaredLength, DotProduct and LineLength at the base.
 */
#include "geometry/PointFunctions.h"

#include <cmath>

QPointF BisectLine(QPointF a, QPointF b)
{
    return QPointF((a.x() + b.x()) * 0.5, (a.y() + b.y()) * 0.5);
}

QPointF Interpolate(QPointF a, QPointF b, double amount)
{
    return a + (b - a) * amount;
}

double SquaredLength(QPointF p)
{
    return p.x() * p.x() + p.y() * p.y();
}

QPointF DiffPoint(QPointF a, QPointF b)
{
    return a - b;
}

double DiffPointSquaredLength(QPointF a, QPointF b)
{
    return SquaredLength(DiffPoint(a, b));
}

double DotProduct(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}

double LineLength(QPointF a, QPointF b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

double Slope(QPointF a, QPointF b)
{
    return std::atan2(b.y() - a.y(), b.x() - a.x());
}

double AngleBetween(QPointF a, QPointF b, QPointF c)
{
    return Slope(a, b) - Slope(b, c);
}

// Undoes Slope and LineLength: with the angle and length from a to b, it leads from a back to b,
// up to rounding.
QPointF EndPoint(QPointF origin, double angle, double length)
{
    return QPointF(origin.x() + std::cos(angle) * length, origin.y() + std::sin(angle) * length);
}

QPointF NearestPointOnLine(QPointF p, QPointF a, QPointF b)
{
    const QPointF direction = b - a;
    // u is not limited to 0..1, so the foot may lie beyond a or b; equal a and b would divide by
    // zero.
    const double u = DotProduct(p - a, direction) / SquaredLength(direction);
    return a + direction * u;
}

double PointFromLine(QPointF p, QPointF a, QPointF b)
{
    return LineLength(p, NearestPointOnLine(p, a, b));
}

double RelPoint(QPointF p, QPointF a, QPointF b)
{
    // Distances carry no sign, so a point before a gives a positive result too.
    return LineLength(a, p) / LineLength(b, a);
}

QPointF Intersection(QPointF a1, QPointF a2, QPointF b1, QPointF b2)
{
    const QPointF da = a2 - a1;
    const QPointF db = b2 - b1;
    const double denominator = da.x() * db.y() - da.y() * db.x();
    // t runs along the first line. For (0, 0) to (10, 0) and (4, -5) to (4, 5) it is 40 / 100 =
    // 0.4, giving (4, 0). Parallel lines make the denominator 0.
    const double t = ((b1.x() - a1.x()) * db.y() - (b1.y() - a1.y()) * db.x()) / denominator;
    return a1 + da * t;
}
