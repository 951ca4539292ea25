/*
 * Works out which stretch of one straight stroke is covered by another by treating both as
 * quadrilaterals. strokeWidthHit first settles the cases where one quadrilateral lies inside the
 * other, then gathers edge crossings and enclosed corners, projects them onto the first segment
 * and keeps the two extremes as the cut. The helpers share absolute tolerances, so an edge that
 * counts as axis-parallel in one step must be treated the same way in the next. The bounds
 * functions grow their boxes by those same tolerances.
 */
#include "geometry/StrokeWidthHit.h"

#include "geometry/PointFunctions.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

// An absolute distance in coordinate units, not an angle: a delta component below it counts as
// zero, whatever the segment's length.
constexpr double kAxisParallel = 0.001;
constexpr double kSinglePrecisionEpsilon = std::numeric_limits<float>::epsilon();

struct Line {
    QPointF origin;
    QPointF delta;
};

// Quadrilateral edges: the two long sides, then the start and the end cap.
constexpr int kEdges[4][2] = {{2, 3}, {0, 1}, {2, 0}, {3, 1}};
// These are positions in kEdges, so they must change together with its order.
constexpr int kStartCap = 2;
constexpr int kEndCap = 3;

// From the end with the smaller x (smaller y when the x values are close) to the other.
Line edgeLine(QPointF u, QPointF v)
{
    const bool swap = std::abs(u.x() - v.x()) < kAxisParallel ? v.y() < u.y() : v.x() < u.x();
    return swap ? Line{v, u - v} : Line{u, v - u};
}

bool inSlackWindow(double t)
{
    return t >= -kParameterSlack && t <= 1 + kParameterSlack;
}

// The parameter on first where the two lines meet, both within their windows.
std::optional<double> lineMeeting(Line first, const Line& second)
{
    // The small component is set to exactly 0 so that the choice of divisor for t below falls on
    // the other coordinate. first is a copy, so a caller that turns t into a point has to flatten
    // its own line in the same way.
    const bool flatX = std::abs(first.delta.x()) < kAxisParallel;
    const bool flatY = std::abs(first.delta.y()) < kAxisParallel;
    if (flatX && flatY)
        return std::nullopt;
    if (flatX) {
        if (std::abs(second.delta.x()) < kAxisParallel)
            return std::nullopt;
        first.delta.setX(0);
    }
    if (flatY) {
        if (std::abs(second.delta.y()) < kAxisParallel)
            return std::nullopt;
        first.delta.setY(0);
    }
    const QPointF& o1 = first.origin;
    const QPointF& d1 = first.delta;
    const QPointF& o2 = second.origin;
    const QPointF& d2 = second.delta;
    // Oblique parallel lines make the divisor 0; the infinite or NaN result then fails the window
    // test, so they report no meeting.
    const double u = (d1.y() * (o1.x() - o2.x()) - d1.x() * (o1.y() - o2.y())) / (d2.x() * d1.y() - d1.x() * d2.y());
    const double t = d1.x() != 0 ? (d2.x() * u + o2.x() - o1.x()) / d1.x() : (d2.y() * u + o2.y() - o1.y()) / d1.y();
    if (!inSlackWindow(u) || !inSlackWindow(t))
        return std::nullopt;
    return t;
}

int sideOf(QPointF u, QPointF v, QPointF p)
{
    return signOf((p.y() - u.y()) * (v.x() - u.x()) - (p.x() - u.x()) * (v.y() - u.y()));
}

// A quadrilateral of no area holds the points of the stretch between its farthest corners.
bool onFlatQuad(const StrokeQuad& q, QPointF p)
{
    QPointF from = q[0];
    QPointF to = q[0];
    for (const QPointF& a : q)
        for (const QPointF& b : q)
            if (DiffPointSquaredLength(a, b) > DiffPointSquaredLength(from, to)) {
                from = a;
                to = b;
            }
    // Here even the farthest corners coincide, so there is no direction to project on and only
    // that one point matches.
    if (from == to)
        return p == from;
    const QPointF d = to - from;
    const double along = DotProduct(p - from, d) / SquaredLength(d);
    const double across = (p.y() - from.y()) * d.x() - (p.x() - from.x()) * d.y();
    // across is the distance from the line times the length of d, so the tolerance amounts to a
    // distance of 1e-12 of that length.
    return along >= 0 && along <= 1 && std::abs(across) <= 1e-12 * SquaredLength(d);
}

bool quadInsideQuad(const StrokeQuad& inner, const StrokeQuad& outer)
{
    // The quadrilaterals are convex, so having all four corners inside is enough for the whole of
    // inner to be inside.
    for (const QPointF& corner : inner)
        if (!quadContainsPoint(outer, corner))
            return false;
    return true;
}

QPointF projectPointToLine(QPointF p, QPointF origin, QPointF delta)
{
    if (std::abs(delta.x()) < kAxisParallel && std::abs(delta.y()) < kAxisParallel)
        return origin;
    // The clamp keeps the result between the segment's ends: a point past an end lands on that
    // end.
    const double u = DotProduct(p - origin, delta) / SquaredLength(delta);
    return origin + delta * std::clamp(u, 0.0, 1.0);
}

struct MainAxis {
    bool byX;
    bool ascending;
};

// Picks the coordinate that orders points along the segment, and whether it grows from start to
// end. A positive delta.x no larger than the epsilon counts as vertical, so y decides.
MainAxis mainAxis(QPointF delta)
{
    if (delta.x() > kSinglePrecisionEpsilon)
        return {true, true};
    if (delta.x() < 0 || std::signbit(delta.x()))
        return {true, false};
    return {false, delta.y() >= 0};
}

// The extremes of the points along the axis, ties broken by the other coordinate; the
// smaller first when ascending.
std::pair<QPointF, QPointF> extremes(const std::vector<QPointF>& points, MainAxis axis)
{
    const auto key = [&](QPointF p) { return axis.byX ? p.x() : p.y(); };
    const auto other = [&](QPointF p) { return axis.byX ? p.y() : p.x(); };
    // points must not be empty. Coordinates within the epsilon count as tied, so rounding noise
    // along the axis does not decide which point wins.
    QPointF least = points.front();
    QPointF most = points.front();
    for (const QPointF& p : points) {
        if (std::abs(key(p) - key(least)) <= kSinglePrecisionEpsilon) {
            if (other(p) < other(least))
                least = p;
        } else if (key(p) < key(least)) {
            least = p;
        }
        if (std::abs(key(p) - key(most)) <= kSinglePrecisionEpsilon) {
            if (other(p) > other(most))
                most = p;
        } else if (key(p) > key(most)) {
            most = p;
        }
    }
    return axis.ascending ? std::make_pair(least, most) : std::make_pair(most, least);
}

double clampBetween(double value, double a, double b)
{
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

// Keeps the cut on the segment: points onto an axis-parallel segment's line, and clamped
// into its range.
void clampIntoSegment(QPointF start, QPointF delta, QPointF& first, QPointF& last)
{
    const QPointF end = start + delta;
    for (QPointF* p : {&first, &last}) {
        if (std::abs(delta.x()) < kAxisParallel)
            p->setX(start.x());
        else
            p->setY(clampBetween(p->y(), start.y(), end.y()));
        if (std::abs(delta.y()) < kAxisParallel)
            p->setY(start.y());
        else
            p->setX(clampBetween(p->x(), start.x(), end.x()));
    }
}

// Beyond the start (-1), within (0) or beyond the end (1) of the range start..end.
int beyond(double value, double start, double end)
{
    // The range may run downwards: for start 10 and end 0, a value of 12 is before the start and
    // gives -1.
    const bool rising = end >= start;
    if (rising ? value < start : value > start)
        return -1;
    if (rising ? value > end : value < end)
        return 1;
    return 0;
}

// Keeps the cut on the segment like clampIntoSegment, but a point beyond an end is
// reflected back into the segment by its distance from that end.
void reflectIntoSegment(QPointF start, QPointF delta, QPointF& first, QPointF& last)
{
    // A segment of no length has no direction, and the unit vector below would divide by zero.
    if (SquaredLength(delta) == 0)
        return;
    const QPointF end = start + delta;
    const QPointF unit = delta / std::sqrt(SquaredLength(delta));
    for (QPointF* p : {&first, &last}) {
        if (std::abs(delta.x()) < kAxisParallel)
            p->setX(start.x());
        if (std::abs(delta.y()) < kAxisParallel)
            p->setY(start.y());
        int where = 0;
        if (std::abs(delta.x()) > kAxisParallel)
            where = beyond(p->y(), start.y(), end.y());
        if (std::abs(delta.y()) > kAxisParallel) {
            const int byX = beyond(p->x(), start.x(), end.x());
            // When both coordinates are out of range, x decides which end the point is reflected
            // at.
            if (byX != 0)
                where = byX;
        }
        if (where < 0)
            *p = start + unit * std::sqrt(DiffPointSquaredLength(*p, start));
        else if (where > 0)
            *p = end - unit * std::sqrt(DiffPointSquaredLength(*p, end));
    }
}

// Unit length, a quarter turn from the direction.
QPointF perpendicular(QPointF d)
{
    // d must not be zero; both callers reach this only after their axis-parallel branches have
    // taken the short deltas.
    return QPointF(-d.y(), d.x()) / std::sqrt(SquaredLength(d));
}

// Parameters and spans stay 0 in a width hit: its place is given by the cut points alone, and
// sideBefore marks it as one.
SegmentMeeting widthHit(QPointF cutStart, QPointF cutEnd)
{
    SegmentMeeting hit;
    hit.sideBefore = kWidthHitSide;
    hit.cutStart = cutStart;
    hit.cutEnd = cutEnd;
    return hit;
}

QRectF grownBox(QPointF start, QPointF delta, double reach)
{
    // Crossings are accepted slightly past the ends of an edge, by a share of its length, so the
    // margin grows with the segment and the stroke. For delta (100,0) and reach 5 the slack is
    // 0.022001 and the box grows by 5.023001.
    const double slack = 2 * kParameterSlack * (std::abs(delta.x()) + std::abs(delta.y()) + 2 * reach) + 1e-6;
    const double grow = reach + kAxisParallel + slack;
    return QRectF(start, start + delta).normalized().adjusted(-grow, -grow, grow, grow);
}

}  // namespace

StrokeQuad strokeSegmentQuad(QPointF s, QPointF d, double width)
{
    const double h = width / 2;
    const QPointF e = s + d;
    // Nearly axis-parallel segments get exactly axis-parallel edges. This branch also takes a
    // segment of no length, which has no perpendicular.
    if (std::abs(d.x()) < kAxisParallel)
        return {QPointF(s.x() + h, s.y()), QPointF(s.x() + h, e.y()), QPointF(e.x() - h, s.y()),
                QPointF(e.x() - h, e.y())};
    if (std::abs(d.y()) < kAxisParallel)
        return {QPointF(s.x(), s.y() + h), QPointF(e.x(), e.y() + h), QPointF(s.x(), s.y() - h),
                QPointF(e.x(), e.y() - h)};
    const QPointF o = perpendicular(d) * h;
    return {s + o, e + o, s - o, e - o};
}

StrokeQuad widenedStrokeSegmentQuad(QPointF s, QPointF d, double width)
{
    const double m = kWidenedStrokeFactor * width / 2;
    const QPointF e = s + d;
    if (std::abs(d.x()) < kAxisParallel) {
        // k points backwards from the start, so adding it at the start and subtracting it at the
        // end lengthens both ends by m. From (0,0) by (0,10) at width 4, m is 3 and y runs from -3
        // to 13.
        const double k = (d.y() >= 0 ? -1 : 1) * m;
        return {QPointF(s.x() + m, s.y() + k), QPointF(e.x() + m, e.y() - k), QPointF(s.x() - m, s.y() + k),
                QPointF(e.x() - m, e.y() - k)};
    }
    if (std::abs(d.y()) < kAxisParallel) {
        const double k = (d.x() >= 0 ? -1 : 1) * m;
        return {QPointF(s.x() + k, s.y() + k), QPointF(e.x() - k, e.y() + k), QPointF(s.x() + k, s.y() - k),
                QPointF(e.x() - k, e.y() - k)};
    }
    const QPointF o = perpendicular(d) * m;
    return {s + o, e + o, s - o, e - o};
}

bool quadContainsPoint(const StrokeQuad& q, QPointF p)
{
    // Edges of no length (a segment of no length, a stroke of no width) have no side.
    static constexpr int kCycle[4][2] = {{2, 3}, {3, 1}, {1, 0}, {0, 2}};
    // The corners wind one way or the other depending on the segment's direction, so the inner
    // side is read from the centre instead of being assumed.
    const QPointF centre = (q[0] + q[1] + q[2] + q[3]) / 4;
    int inward = 0;
    for (const auto& [u, v] : kCycle)
        if (q[u] != q[v] && inward == 0)
            inward = sideOf(q[u], q[v], centre);
    if (inward == 0)
        return onFlatQuad(q, p);
    for (const auto& [u, v] : kCycle) {
        if (q[u] == q[v])
            continue;
        const int side = sideOf(q[u], q[v], p);
        // A side of 0 is on the edge's line and does not exclude the point, so the border counts
        // as inside.
        if (side != 0 && side != inward)
            return false;
    }
    return true;
}

// Example: (0,0) by (10,0) at width 2, crossed by (5,-5) by (0,10) at width 2. The other stroke is
// widened to x from 3.5 to 6.5, its long edges cross both long sides of the first, and the cut is
// (3.5,0) to (6.5,0).
std::optional<SegmentMeeting> strokeWidthHit(QPointF s, QPointF d, double width, QPointF otherStart,
                                             QPointF otherDelta, double otherWidth)
{
    const QPointF e = s + d;
    const StrokeQuad a = strokeSegmentQuad(s, d, width);
    const StrokeQuad b = widenedStrokeSegmentQuad(otherStart, otherDelta, otherWidth);
    const MainAxis axis = mainAxis(d);
    if (quadInsideQuad(a, b))
        return widthHit(s, e);
    // No edges need to cross in this case, so the cut comes from the corners of the enclosed
    // quadrilateral.
    if (quadInsideQuad(b, a)) {
        std::vector<QPointF> projected;
        for (int corner : {2, 3, 0, 1})
            projected.push_back(projectPointToLine(b[corner], s, d));
        const auto [first, last] = extremes(projected, axis);
        return widthHit(first, last);
    }

    std::vector<QPointF> candidates;
    bool startCapMet = false;
    bool endCapMet = false;
    for (int i = 0; i < 4; ++i) {
        const Line edgeA = edgeLine(a[kEdges[i][0]], a[kEdges[i][1]]);
        for (const auto& [from, to] : kEdges) {
            const Line edgeB = edgeLine(b[from], b[to]);
            if (const std::optional<double> t = lineMeeting(edgeA, edgeB)) {
                // t was measured on an edge with its small components set to 0, so the point has
                // to be computed from the same flattened edge.
                Line used = edgeA;
                if (std::abs(used.delta.x()) < kAxisParallel)
                    used.delta.setX(0);
                if (std::abs(used.delta.y()) < kAxisParallel)
                    used.delta.setY(0);
                candidates.push_back(used.origin + used.delta * *t);
                startCapMet = startCapMet || i == kStartCap;
                endCapMet = endCapMet || i == kEndCap;
            }
            // An edge wholly inside a may cross nothing, so its ends are added directly. The test
            // repeats for each edge of a, and the repeated points do not change the extremes.
            if (quadContainsPoint(a, b[from]) && quadContainsPoint(a, b[to])) {
                candidates.push_back(b[from]);
                candidates.push_back(b[to]);
            }
        }
    }
    if (candidates.empty())
        return std::nullopt;
    for (QPointF& c : candidates)
        c = projectPointToLine(c, s, d);
    // A crossing on a cap means the cover reaches that end of the stroke, so the end itself joins
    // the candidates even if the crossing projects elsewhere. This has to come before the extremes
    // are taken.
    if (startCapMet)
        candidates.push_back(s);
    if (endCapMet)
        candidates.push_back(e);

    const auto [first, last] = extremes(candidates, axis);
    const bool startInside = quadContainsPoint(b, s);
    // extremes returns the points in the segment's own direction, so first belongs to the start.
    // An end that lies inside the other stroke replaces the extreme, but e is tested only when s
    // is outside.
    QPointF cutStart = startInside ? s : first;
    QPointF cutEnd = !startInside && quadContainsPoint(b, e) ? e : last;
    const bool oneSpot = std::abs(first.x() - last.x()) < kAxisParallel && std::abs(first.y() - last.y()) < kAxisParallel;
    if (candidates.size() < 2 || oneSpot)
        clampIntoSegment(s, d, cutStart, cutEnd);
    else
        reflectIntoSegment(s, d, cutStart, cutEnd);
    return widthHit(cutStart, cutEnd);
}

QRectF strokeSegmentBounds(QPointF start, QPointF delta, double width)
{
    return grownBox(start, delta, std::abs(width) / 2);
}

// The reach is the widened half width in every direction, which also covers the lengthening of
// axis-parallel segments.
QRectF widenedStrokeSegmentBounds(QPointF start, QPointF delta, double width)
{
    return grownBox(start, delta, kWidenedStrokeFactor * std::abs(width) / 2);
}
