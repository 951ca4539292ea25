/*
 * Decides whether a point touches a path's stroke, in two separate ways. intersectsPoint measures
 * the distance to the nearest point of each line and curve, while segmentHitByPoint names the
 * element hit and the parameter on it, using straightLineHit and curvedLineHit. Distances are
 * compared as squares, so the tolerances are squared too.
 */
#include "geometry/PathStrokeHit.h"

#include "geometry/BezierCurve.h"
#include "geometry/PointFunctions.h"
#include "geometry/RectFunctions.h"
#include "geometry/SegmentPolynomial.h"

#include <algorithm>
#include <cmath>

using ElementType = platform::BezierPath::ElementType;


// The foot of the perpendicular is held to the segment, which gives the stroke round ends. For (0,
// 0) to (10, 0) and the point (12, 1), u is 1.2, the nearest point is (10, 0) and the squared
// distance 5: a hit at line width 3, a miss at 2. A segment of no length is treated as its start
// point.
bool lineFromToIntersectsPoint(QPointF from, QPointF to, QPointF point, double lineWidth)
{
    const QPointF along = to - from;
    const double squared = SquaredLength(along);
    QPointF nearest = from;
    if (squared > 0) {
        const double u = DotProduct(point - from, along) / squared;
        nearest = u < 0 ? from : u > 1 ? to : from + along * u;
    }
    return DiffPointSquaredLength(point, nearest) <= lineWidth * lineWidth;
}

bool curveIntersectsPoint(const QPointF bezier[4], QPointF point, double lineWidth)
{
    const QPointF nearest = NearestPointOnCurve(point, bezier);
    return DiffPointSquaredLength(point, nearest) <= lineWidth * lineWidth;
}

bool intersectsPoint(const platform::BezierPath& path, QPointF point)
{
    QPointF current;
    for (const platform::BezierPath::Element& e : path.elements()) {
        if (e.type == ElementType::LineTo) {
            if (lineFromToIntersectsPoint(current, e.points[0], point, path.lineWidth()))
                return true;
        } else if (e.type == ElementType::CurveTo) {
            const QPointF bezier[4] = {current, e.points[0], e.points[1], e.points[2]};
            if (curveIntersectsPoint(bezier, point, path.lineWidth()))
                return true;
        }
        if (e.type != ElementType::Close)
            current = e.endPoint();
    }
    return false;
}

bool straightLineHit(QPointF start, QPointF end, QPointF point, double tolerance, double* position)
{
    const QPointF d = end - start;
    const double length = std::sqrt(SquaredLength(d));
    const double along = DotProduct(point - start, d) / length;
    const QPointF off = point - start - d * (along / length);
    // A segment of no length makes these values NaN; the negated comparison turns that into a
    // miss.
    if (!(tolerance * tolerance > SquaredLength(off)))
        return false;
    const double t = along / length;
    // Written before the range check, so a miss can leave a value outside 0..1: for (0, 0) to (10,
    // 0) and the point (12, 1), a tolerance of 5 stores 1.2 and returns false.
    if (position != nullptr)
        *position = t;
    return t >= 0 && t <= 1;
}

bool curvedLineHit(QPointF point, const QPointF bezier[4], double tolerance, double* position)
{
    const SegmentPolynomial curve = cubicSegment(bezier[0], bezier[1], bezier[2], bezier[3]);
    const auto distance = [&](double t) { return SquaredLength(curve.pointAt(t) - point); };
    const auto slope = [&](double t) { return 2 * DotProduct(curve.pointAt(t) - point, curve.derivativeAt(t)); };
    const QPointF& start = bezier[0];
    const QPointF& end = bezier[3];
    const double spread = std::abs(start.y() - point.y()) + std::abs(end.y() - point.y()) + std::abs(start.x() - point.x())
        + std::abs(end.x() - point.x()) + std::abs(start.y() - end.y());
    // The spread is 0 only when both ends lie on the point, and t = 0 is then already an exact
    // match.
    double t = spread > 0 ? ((point.x() - std::min(start.x(), end.x())) + (point.y() - std::min(start.y(), end.y()))) / spread
                          : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double reach = tolerance * tolerance;
    double best = 100000;
    for (int round = 0; round < 12; ++round) {
        const double f = distance(t);
        // A step can overshoot, so the best round so far is kept and the answer rests on it, not
        // on the last t.
        if (f < best) {
            best = f;
            if (position != nullptr)
                *position = t;
        }
        if (round == 11 || (t == 0 && f > 0))
            return reach >= best;
        // A slope of 0 gives no direction to step in; it also occurs when the curve passes exactly
        // through the point at t.
        const double g = slope(t);
        if (g == 0)
            return reach >= best;
        // Steps towards a zero of the squared distance. Near a point on the curve that distance
        // grows like the square of the gap in t, so f / g is half the gap and each step closes
        // about 3/8 of it.
        t = std::clamp(t - 0.75 * f / g, 0.0, 1.0);
    }
    return false;
}

// Element 0 is a move and cannot be hit, which frees 0 to mean none. Segments that miss may write
// position as well, so read it only when the result is not 0.
int segmentHitByPoint(const platform::BezierPath& path, QPointF point, double padding, double* position)
{
    if (path.isEmpty() || path.elementAt(0).type != ElementType::MoveTo)
        return 0;
    const double tolerance = path.lineWidth() / 2 + padding;
    QPointF current = path.elementAt(0).points[0];
    QPointF subpathStart = current;
    for (int i = 1; i < path.elementCount(); ++i) {
        const platform::BezierPath::Element& e = path.elementAt(i);
        switch (e.type) {
        case ElementType::MoveTo:
            current = subpathStart = e.points[0];
            break;
        case ElementType::LineTo:
            if (straightLineHit(current, e.points[0], point, tolerance, position))
                return i;
            current = e.points[0];
            break;
        case ElementType::CurveTo: {
            const QPointF bezier[4] = {current, e.points[0], e.points[1], e.points[2]};
            // The box of the control points encloses the curve, so this cheap test spares distant
            // curves the iteration.
            if (RectContainsPointWithin(BoundsOfPoints(bezier, 4), point, tolerance) && curvedLineHit(point, bezier, tolerance, position))
                return i;
            current = e.points[2];
            break;
        }
        case ElementType::Close:
            if (straightLineHit(current, subpathStart, point, tolerance, position))
                return i;
            current = subpathStart;
            break;
        }
    }
    return 0;
}

bool isStrokeHitByPoint(const platform::BezierPath& path, QPointF point, double padding)
{
    return segmentHitByPoint(path, point, padding) != 0;
}
