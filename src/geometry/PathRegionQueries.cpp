/*
 * Tests a path against a point, a rectangle or a line by handing its segments to routines for
 * straight or curved pieces. The point query steps through a SubpathWalker and gathers everything
 * in one PathWinding. The rectangle and line queries share visitSegments, which passes each
 * segment on as a polynomial. The rectangle query stops at the first segment that meets it, while
 * the line query has to see them all to find the smallest parameter.
 */
#include "geometry/PathRegionQueries.h"

#include "geometry/SegmentIntersections.h"
#include "geometry/SegmentPolynomial.h"
#include "geometry/SubpathWalker.h"

#include <algorithm>
#include <cmath>

using platform::BezierPath;
using ElementType = BezierPath::ElementType;

namespace {

// Halvings of a curve against a rectangle stop here, so that unusable coordinates end.
constexpr int kMaxRectHalvings = 16;

// The y range includes its smaller end and leaves out its larger one, so two segments that run on
// through a shared vertex are not both counted there. A horizontal segment has an empty range and
// never changes the winding; it can only add a hit, with both of its ends included.
void windStraight(QPointF s, QPointF e, QPointF p, PathWinding& w)
{
    if (p.y() >= std::min(s.y(), e.y()) && p.y() < std::max(s.y(), e.y()) && p.x() >= std::min(s.x(), e.x())) {
        const double c = (s.y() - p.y()) * (e.x() - s.x()) - (s.x() - p.x()) * (s.y() - e.y());
        if (c < 0 && e.y() > s.y())
            ++w.winding;
        else if (c > 0 && e.y() < s.y())
            --w.winding;
        else if (c == 0)
            ++w.hits;
    } else if (s.y() == p.y() && e.y() == p.y() && p.x() >= std::min(s.x(), e.x())
               && p.x() <= std::max(s.x(), e.x())) {
        ++w.hits;
    }
}

void windCurve(const std::array<QPointF, 4>& q, QPointF p, PathWinding& w)
{
    // The curve stays inside the box of its control points, so a point outside the box's y range,
    // or left of the box, cannot have the curve on its ray. The tests are negated so that a NaN in
    // the point also returns here.
    const auto [minY, maxY] = std::minmax({q[0].y(), q[1].y(), q[2].y(), q[3].y()});
    if (!(minY <= p.y() && maxY > p.y()))
        return;
    const auto [minX, maxX] = std::minmax({q[0].x(), q[1].x(), q[2].x(), q[3].x()});
    if (!(minX <= p.x()))
        return;
    const QPointF s = q[0];
    const QPointF e = q[3];
    // With the whole curve left of the point, extra crossings cancel in pairs and the two ends
    // decide alone. For a point at y 4, a curve from y 0 to y 10 adds 1, and one that rises to 10
    // and comes back to 0 adds nothing.
    if (maxX < p.x()) {
        if (s.y() <= p.y() && p.y() < e.y())
            ++w.winding;
        else if (e.y() <= p.y() && p.y() < s.y())
            --w.winding;
        return;
    }
    // The ray is a line that begins one unit left of the control box and ends at the point, so
    // parameter 1 on it is the point itself, and a meeting there is a hit, not a crossing.
    QList<SegmentMeeting> meetings;
    intersectionsBetweenCurveAndLine(cubicSegment(q[0], q[1], q[2], q[3]),
                                     straightSegment(QPointF(minX - 1, p.y()), p), meetings);
    for (const SegmentMeeting& m : meetings) {
        if (m.secondParameter >= 1)
            ++w.hits;
        else if (m.sideAfter == -1)
            ++w.winding;
        else if (m.sideAfter == 1)
            --w.winding;
    }
}

// The left and top edges belong to the rectangle, the right and bottom ones do not, so a rectangle
// without width or height contains no point.
bool pointInRect(QPointF p, const QRectF& r)
{
    return p.x() >= r.left() && p.x() < r.right() && p.y() >= r.top() && p.y() < r.bottom();
}

// Here d is the offset from the start to the end, not the end point. Only the start is tested for
// lying inside, because a segment that enters from outside must cross a side. From (0, 5) with d
// (20, 0), the side at x 5 gives t = 0.25 and y = 5, a meeting if the rectangle spans that y.
bool straightLineIntersectsRect(QPointF s, QPointF d, const QRectF& r)
{
    if (pointInRect(s, r))
        return true;
    if (d.x() != 0) {
        for (const double side : {r.left(), r.right()}) {
            const double t = (side - s.x()) / d.x();
            const double y = s.y() + t * d.y();
            if (t >= 0 && t <= 1 && y >= r.top() && y < r.bottom())
                return true;
        }
    }
    if (d.y() != 0) {
        for (const double side : {r.top(), r.bottom()}) {
            const double t = (side - s.y()) / d.y();
            const double x = s.x() + t * d.x();
            if (t >= 0 && t <= 1 && x >= r.left() && x < r.right())
                return true;
        }
    }
    return false;
}

bool curvedLineIntersectsRect(const SegmentPolynomial& c, double tolerance, const QRectF& r, int depth = 0)
{
    // Turns the polynomial back into control points, with 0.3333 and 0.6666 for one and two
    // thirds, because their box encloses the curve to within that rounding.
    const QPointF points[4] = {c.a, c.a + c.b * 0.3333, c.a + c.b * 0.6666 + c.c * 0.3333, c.a + c.b + c.c + c.d};
    double left = points[0].x();
    double right = left;
    double top = points[0].y();
    double bottom = top;
    for (const QPointF& p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    // A flat box is widened to 1 so that it can still overlap the rectangle.
    const double width = std::max(right - left, 1.0);
    const double height = std::max(bottom - top, 1.0);
    const QRectF box(left, top, width, height);
    if (!(box.left() < r.right() && r.left() < box.right() && box.top() < r.bottom() && r.top() < box.bottom()))
        return false;
    // An overlapping box that is thin enough in either direction counts as a meeting; otherwise
    // the curve is halved and each half tested.
    if (tolerance >= width || tolerance >= height || depth >= kMaxRectHalvings)
        return true;
    // The halves are the same cubic with t replaced by t / 2 and by (1 + t) / 2, which is where
    // the factors 1/2, 1/4, 1/8 and 3/8 come from.
    const SegmentPolynomial first{c.a, c.b / 2, c.c / 4, c.d / 8};
    const SegmentPolynomial second{c.a + c.b / 2 + c.c / 4 + c.d / 8, c.b / 2 + c.c / 2 + c.d * (3.0 / 8),
                                   c.c / 4 + c.d * (3.0 / 8), c.d / 8};
    return curvedLineIntersectsRect(first, tolerance, r, depth + 1)
        || curvedLineIntersectsRect(second, tolerance, r, depth + 1);
}

// Visits the lines, closes and curves of every sub-path; a sub-path's start is taken again
// at a move only after a close. The visitor answers true to stop.
template<typename Visit>
bool visitSegments(const BezierPath& path, Visit visit)
{
    // The leading move guarantees that current is set before the first segment is built from it.
    if (path.isEmpty() || path.elementAt(0).type != ElementType::MoveTo)
        return false;
    QPointF current;
    QPointF start = path.elementAt(0).points[0];
    bool afterClose = true;
    for (const BezierPath::Element& e : path.elements()) {
        switch (e.type) {
        case ElementType::MoveTo:
            if (afterClose)
                start = e.points[0];
            afterClose = false;
            current = e.points[0];
            break;
        case ElementType::LineTo:
            if (visit(straightSegment(current, e.points[0])))
                return true;
            current = e.points[0];
            break;
        case ElementType::CurveTo:
            if (visit(cubicSegment(current, e.points[0], e.points[1], e.points[2])))
                return true;
            current = e.points[2];
            break;
        case ElementType::Close:
            if (visit(straightSegment(current, start)))
                return true;
            current = start;
            afterClose = true;
            break;
        }
    }
    return false;
}

}  // namespace

PathWinding windingForPoint(const BezierPath& path, QPointF point)
{
    PathWinding w;
    SubpathWalker walker;
    if (!walker.start(path, 0, true))
        return w;
    while (walker.next()) {
        if (walker.isCurve())
            windCurve(walker.points(), point, w);
        else
            windStraight(walker.segmentStart(), walker.segmentEnd(), point, w);
    }
    return w;
}

bool intersectsRect(const BezierPath& path, const QRectF& rect)
{
    // At least 1 for any line width that is not negative, so a box widened to 1 ends the halving
    // at once. Straight segments ignore it and are tested exactly.
    const double tolerance = 1 + path.lineWidth();
    return visitSegments(path, [&](const SegmentPolynomial& segment) {
        if (segment.isStraight())
            return straightLineIntersectsRect(segment.a, segment.b, rect);
        return curvedLineIntersectsRect(segment, tolerance, rect);
    });
}

std::optional<QPointF> intersectionWithLine(const BezierPath& path, QPointF lineStart, QPointF lineEnd)
{
    const SegmentPolynomial line = straightSegment(lineStart, lineEnd);
    double best = 1;
    visitSegments(path, [&](const SegmentPolynomial& segment) {
        QList<SegmentMeeting> meetings;
        // The path's segment goes first and the line second, so secondParameter measures along the
        // line from lineStart.
        if (segment.isStraight())
            intersectionsBetweenLineAndLine(segment, line, meetings);
        else
            intersectionsBetweenCurveAndLine(segment, line, meetings);
        for (const SegmentMeeting& m : meetings) {
            // Meetings a rounding error outside the line are accepted and pulled back onto it.
            if (m.secondParameter >= -kParameterSlack && m.secondParameter <= 1 + kParameterSlack)
                best = std::min(best, std::clamp(m.secondParameter, 0.0, 1.0));
        }
        return false;
    });
    // Meetings at 0.7 and 0.3 on a line from (0, 0) to (10, 0) give (3, 0). One at lineEnd itself
    // leaves best at 1 and counts as none.
    if (!(best < 1))
        return std::nullopt;
    return lineStart + (lineEnd - lineStart) * best;
}
