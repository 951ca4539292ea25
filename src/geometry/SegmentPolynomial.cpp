/*
 * Turns end and control points into power-basis coefficients and re-expands part of a segment.
 */
#include "geometry/SegmentPolynomial.h"

SegmentPolynomial straightSegment(QPointF from, QPointF to)
{
    return {from, to - from, QPointF(), QPointF()};
}

SegmentPolynomial cubicSegment(QPointF start, QPointF control1, QPointF control2, QPointF end)
{
    return {start, (control1 - start) * 3.0, (start - control1 * 2.0 + control2) * 3.0,
            end - start + (control1 - control2) * 3.0};
}

SegmentPolynomial segmentPiece(const SegmentPolynomial& segment, double s, double length)
{
    // Substituting s + length * t scales the coefficient of each power by that power of length; a
    // negative length gives the piece run backwards.
    const SegmentPolynomial& k = segment;
    return {k.pointAt(s), (k.b + k.c * (2.0 * s) + k.d * (3.0 * s * s)) * length,
            (k.c + k.d * (3.0 * s)) * (length * length), k.d * (length * length * length)};
}
