#pragma once

#include <QPointF>

// Bezier curves given by their control points; a cubic segment is four points: start,
// first control, second control, end. Curve parameters are doubles in 0..1.

inline constexpr int kBezierMaxDegree = 5;
inline constexpr int kBezierMaxRoots = 5;

// The point at t of the curve of degree + 1 control points v (degree at most 5), by de
// Casteljau's construction. left and right, when given (degree + 1 points each), receive
// the control points of the two halves split at t.
QPointF Bezier(const QPointF* v, int degree, double t, QPointF* left = nullptr,
               QPointF* right = nullptr);

// Angle in radians of the cubic's tangent at t (clamped to 0..1).
double BezierSlope(const QPointF v[4], double t);

// The point of the cubic nearest to p; its parameter goes to t when given.
QPointF NearestPointOnCurve(QPointF p, const QPointF v[4], double* t = nullptr);

// The roots in 0..1 of the polynomial whose Bezier form is w (degree + 1 points, x the
// fixed abscissae, y the coefficients); at most kBezierMaxRoots go to t. Returns how many.
int FindRoots(const QPointF* w, int degree, double* t, int depth);
