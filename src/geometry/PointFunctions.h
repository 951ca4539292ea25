#pragma once

#include <QPointF>

// Point and line functions. Angles are in radians.

QPointF BisectLine(QPointF a, QPointF b);
QPointF Interpolate(QPointF a, QPointF b, double amount);
double SquaredLength(QPointF p);
QPointF DiffPoint(QPointF a, QPointF b);
double DiffPointSquaredLength(QPointF a, QPointF b);
double DotProduct(QPointF a, QPointF b);
double LineLength(QPointF a, QPointF b);
// Angle of the line from a to b, -pi to pi.
double Slope(QPointF a, QPointF b);
// Slope(a, b) minus Slope(b, c), not reduced to any range.
double AngleBetween(QPointF a, QPointF b, QPointF c);
QPointF EndPoint(QPointF origin, double angle, double length);

// The following take a line of non-zero length.
// Foot of the perpendicular from p on the infinite line through a and b.
QPointF NearestPointOnLine(QPointF p, QPointF a, QPointF b);
double PointFromLine(QPointF p, QPointF a, QPointF b);
// distance(a, p) / distance(b, a): p's parameter when p lies on the segment.
double RelPoint(QPointF p, QPointF a, QPointF b);
// Where the line through a1, a2 crosses the line through b1, b2 (not for parallel lines).
QPointF Intersection(QPointF a1, QPointF a2, QPointF b1, QPointF b2);
