#pragma once

#include <QPointF>

// A straight or cubic segment in power-basis form: the point at t in 0..1 is
// a + b t + c t^2 + d t^3.
struct SegmentPolynomial {
    QPointF a;
    QPointF b;
    QPointF c;
    QPointF d;

    QPointF pointAt(double t) const { return a + (b + (c + d * t) * t) * t; }
    QPointF derivativeAt(double t) const { return b + (c * 2.0 + d * (3.0 * t)) * t; }
    bool isStraight() const { return c.isNull() && d.isNull(); }
};

SegmentPolynomial straightSegment(QPointF from, QPointF to);
// The cubic from start through the two control points to end.
SegmentPolynomial cubicSegment(QPointF start, QPointF control1, QPointF control2, QPointF end);
// The piece from s to s + length re-expanded to its own parameter 0..1.
SegmentPolynomial segmentPiece(const SegmentPolynomial& segment, double s, double length);
