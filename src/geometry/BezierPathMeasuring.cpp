/*
 * Measures paths by length and cuts them at a given distance, which also serves to build arrow
 * heads. Curves have no simple length formula, so they are halved until nearly straight, and a cut
 * inside one is found by repeated bisection of its parameter. The path functions go through the
 * elements with a Walker, which supplies the start point an element does not store itself. Lengths
 * are in the path's own units and, where curves are involved, only as exact as the maximum error.
 */
#include "geometry/BezierPathMeasuring.h"

#include "geometry/PointFunctions.h"

#include <QTransform>

#include <cmath>

using platform::BezierPath;
using ElementType = BezierPath::ElementType;

namespace {

// Deep enough for any curve a page holds; it keeps degenerate curves from recursing on.
constexpr int kMaxSplitDepth = 24;

// A curve is at least as long as its chord and at most as long as its control polygon, so their
// mean is the estimate. The error applies to each piece and is not shared out between the halves.
// For (0, 0), (0, 3), (4, 3), (4, 0) the chord is 4 and the polygon 10, so an error of 0.1 makes
// it split.
double lengthOfBezierAtDepth(const CubicSegment& bezier, double maximumError, int depth)
{
    const double chord = LineLength(bezier[0], bezier[3]);
    const double polygon = LineLength(bezier[0], bezier[1]) + LineLength(bezier[1], bezier[2])
        + LineLength(bezier[2], bezier[3]);
    // Written as a negated comparison so that a NaN coordinate, which fails every comparison, ends
    // the recursion at once.
    if (!(polygon - chord > maximumError) || depth >= kMaxSplitDepth)
        return (chord + polygon) / 2;
    CubicSegment left;
    CubicSegment right;
    subdivideBezierAtT(bezier, left, right, 0.5);
    return lengthOfBezierAtDepth(left, maximumError, depth + 1) + lengthOfBezierAtDepth(right, maximumError, depth + 1);
}

// p + (q - p) * fraction; p itself for a zero-length stretch.
QPointF along(QPointF p, QPointF q, double distance, double length)
{
    return length == 0 ? p : p + (q - p) * (distance / length);
}

// Walks a path keeping the current point and the start of the sub-path.
struct Walker {
    // Where the next element begins. The members below read it, so they must be called for an
    // element before step moves past it.
    QPointF current;
    QPointF start;

    void step(const BezierPath::Element& e)
    {
        if (e.type == ElementType::Close) {
            // A close draws back to the start of the sub-path, and what follows without a move
            // continues from there.
            current = start;
            return;
        }
        current = e.endPoint();
        if (e.type == ElementType::MoveTo)
            start = current;
    }
    CubicSegment cubic(const BezierPath::Element& e) const { return {current, e.points[0], e.points[1], e.points[2]}; }
    // Where a line or a close goes.
    QPointF lineEnd(const BezierPath::Element& e) const { return e.type == ElementType::Close ? start : e.points[0]; }
    double length(const BezierPath::Element& e, double maximumError) const
    {
        switch (e.type) {
        case ElementType::MoveTo:
            return 0.0;
        case ElementType::CurveTo:
            return lengthOfBezier(cubic(e), maximumError);
        // Lines and closes are both straight; a close whose sub-path is already back at its start
        // adds 0.
        default:
            return LineLength(current, lineEnd(e));
        }
    }
};

BezierPath emptyCopy(const BezierPath& path)
{
    BezierPath result = path;
    result.removeAllPoints();
    return result;
}

}  // namespace

double lengthOfBezier(const CubicSegment& bezier, double maximumError)
{
    return lengthOfBezierAtDepth(bezier, maximumError, 0);
}

// With (0, 0), (0, 4), (4, 4), (4, 0) and t = 0.5 the split point is (2, 3); left gets the handles
// (0, 2) and (1, 3), right gets (3, 3) and (4, 2).
void subdivideBezierAtT(const CubicSegment& b, CubicSegment& left, CubicSegment& right, double t)
{
    const QPointF p01 = Interpolate(b[0], b[1], t);
    const QPointF p12 = Interpolate(b[1], b[2], t);
    const QPointF p23 = Interpolate(b[2], b[3], t);
    const QPointF p012 = Interpolate(p01, p12, t);
    const QPointF p123 = Interpolate(p12, p23, t);
    const QPointF split = Interpolate(p012, p123, t);
    // b[3] is still read after this assignment, so left must not be the curve that was passed in.
    left = {b[0], p01, p012, split};
    right = {split, p123, p23, b[3]};
}

// Bisects t, measuring the left part each time. On a straight cubic 8 long with evenly spaced
// points and a length of 2, t = 0.5 measures 4, then t = 0.25 measures 2 and the search ends.
double subdivideBezierAtLength(const CubicSegment& bezier, CubicSegment& left, CubicSegment& right, double length,
                               double maximumError)
{
    double t = 0.5;
    double upper = 1.0;
    double lower = 0.0;
    for (;;) {
        subdivideBezierAtT(bezier, left, right, t);
        const double measured = lengthOfBezier(left, maximumError / 2);
        if (maximumError > std::abs(length - measured))
            return measured;
        double next = t;
        if (length > measured) {
            lower = t;
            next = (upper + t) / 2;
        } else if (length < measured) {
            upper = t;
            next = (lower + t) / 2;
        }
        // The interval can shrink no further in double precision, or the length was met exactly;
        // without this exit a length the curve cannot reach would loop forever.
        if (next == t)
            return measured;
        t = next;
    }
}

double pathLength(const BezierPath& path)
{
    return lengthWithMaximumError(path, kDefaultMaximumError);
}

double lengthWithMaximumError(const BezierPath& path, double maximumError)
{
    double total = 0;
    Walker walk;
    for (const BezierPath::Element& e : path.elements()) {
        total += walk.length(e, maximumError);
        walk.step(e);
    }
    return total;
}

// Example: for lines (0, 0) to (10, 0) to (10, 10) and length 12, the first line fits whole, 2
// remain for the second, and it ends at (10, 2). A length beyond the path returns all of it.
BezierPath bezierPathByTrimmingToLength(const BezierPath& path, double length, double maximumError)
{
    BezierPath result = emptyCopy(path);
    double total = 0;
    Walker walk;
    for (const BezierPath::Element& e : path.elements()) {
        // Taken before this element is added to total, so it is the distance to go within the
        // element.
        const double remaining = length - total;
        const double segment = walk.length(e, maximumError);
        total += segment;
        if (e.type == ElementType::MoveTo || length >= total) {
            result.appendElement(e);
        } else if (e.type == ElementType::CurveTo) {
            CubicSegment left;
            CubicSegment right;
            subdivideBezierAtLength(walk.cubic(e), left, right, remaining, maximumError);
            result.curveTo(left[3], left[1], left[2]);
            return result;
        } else {
            // A close that is cut becomes a plain line, which leaves the sub-path open.
            result.lineTo(along(walk.current, walk.lineEnd(e), remaining, segment));
            return result;
        }
        walk.step(e);
    }
    return result;
}

// With the same two lines and length 12, the first is skipped and the result is a move to (10, 2)
// and a line to (10, 10).
BezierPath bezierPathByTrimmingFromLength(const BezierPath& path, double length, double maximumError)
{
    BezierPath result = emptyCopy(path);
    double total = 0;
    Walker walk;
    for (const BezierPath::Element& e : path.elements()) {
        const double remaining = length - total;
        const double segment = walk.length(e, maximumError);
        // The cut gives the sub-path a new start, so a close alone would run straight to the cut
        // and miss the original start point.
        if (length < total) {
            // Past the cut: whole elements, a close as its closing line and the close.
            if (e.type == ElementType::Close)
                result.lineTo(walk.start);
            result.appendElement(e);
        } else if (e.type != ElementType::MoveTo && length < total + segment) {
            if (e.type == ElementType::CurveTo) {
                CubicSegment left;
                CubicSegment right;
                subdivideBezierAtLength(walk.cubic(e), left, right, remaining, maximumError);
                result.moveTo(right[0]);
                result.curveTo(right[3], right[1], right[2]);
            } else {
                result.moveTo(along(walk.current, walk.lineEnd(e), remaining, segment));
                result.lineTo(walk.lineEnd(e));
            }
        }
        total += segment;
        walk.step(e);
    }
    return result;
}

BezierPath bezierPathByTrimmingFromBothEnds(const BezierPath& path, double length, double maximumError)
{
    const double total = pathLength(path);
    const BezierPath shortened = bezierPathByTrimmingToLength(path, total - length, maximumError);
    // For a total of 20 and length 3, the first cut leaves 17; reversed and cut to 14, the path
    // also loses the 3 at its original start.
    return bezierPathByTrimmingToLength(shortened.reversed(), total - 2 * length, maximumError);
}

BezierPath bezierPathWithArrowHeadForStartOfLength(const BezierPath& path, double length, double angle,
                                                   bool closingPath)
{
    BezierPath leg = bezierPathByTrimmingToLength(path, length);
    BezierPath other = leg.reversed();
    const QPointF tip = firstPoint(path);
    // Qt applies the leftmost transform first: the tip goes to the origin, the turn is made there,
    // and the tip is moved back. The tip itself stays put, so both barbs still meet in it.
    const auto about = [tip](double degrees) {
        return QTransform::fromTranslate(-tip.x(), -tip.y()) * QTransform().rotate(degrees)
            * QTransform::fromTranslate(tip.x(), tip.y());
    };
    leg.applyTransform(about(angle));
    other.applyTransform(about(-angle));
    // One barb runs towards the tip and the other away from it. Dropping the second one's move
    // keeps them in a single sub-path, so that a close joins the two outer ends.
    appendBezierPathRemovingInitialMoveToPoint(other, leg);
    if (closingPath)
        other.close();
    return other;
}

BezierPath bezierPathWithArrowHeadForEndOfLength(const BezierPath& path, double length, double angle,
                                                 bool closingPath)
{
    return bezierPathWithArrowHeadForStartOfLength(path.reversed(), length, angle, closingPath);
}

// path and other must be different objects, since the loop reads other's count each round while
// path grows. Later moves in other are kept.
void appendBezierPathRemovingInitialMoveToPoint(BezierPath& path, const BezierPath& other)
{
    for (int i = 0; i < other.elementCount(); ++i) {
        const BezierPath::Element& e = other.elementAt(i);
        if (i == 0 && e.type == ElementType::MoveTo)
            continue;
        path.appendElement(e);
    }
}

QPointF firstPoint(const BezierPath& path)
{
    return path.isEmpty() ? QPointF() : path.elementAt(0).endPoint();
}

QPointF lastPoint(const BezierPath& path)
{
    return path.currentPoint();
}
