/*
 * Builds one outline from two paths by walking from crossing to crossing and changing path at
 * each, beginning on the left one. Both paths are renormalized first, and the places in the
 * crossings refer to those copies. Unusable paths or no crossings give an empty path. Stretches
 * follow the first sub-path and wrap round its end when needed.
 */
#include "geometry/PathCrossingTrace.h"

#include "geometry/BezierPathMeasuring.h"
#include "geometry/PathIntersections.h"
#include "geometry/PathOrientation.h"
#include "geometry/PathValidity.h"
#include "geometry/SubpathQueries.h"

using platform::BezierPath;
using ElementType = BezierPath::ElementType;

namespace {

// A place on a path: an element and a parameter on it.
struct Place {
    int element;
    double t;
};

bool before(Place a, Place b)
{
    return a.element < b.element || (a.element == b.element && a.t < b.t);
}

// The part of element e from t0 to t1.
void appendPart(BezierPath& out, const BezierPath& path, int e, double t0, double t1)
{
    const BezierPath::Element& element = path.elementAt(e);
    const QPointF start = elementStartPoint(path, e);
    if (element.type == ElementType::MoveTo)
        return;
    if (element.type == ElementType::CurveTo) {
        CubicSegment left;
        CubicSegment right;
        // Cuts off the part after t1, then the part before t0. The second cut is on the shortened
        // curve, so t0 is rescaled: 0.2 to 0.8 cuts at 0.25. A t1 of 0 would divide by zero and
        // needs no second cut.
        subdivideBezierAtT({start, element.points[0], element.points[1], element.points[2]}, left, right, t1);
        if (t1 > 0) {
            CubicSegment unused;
            CubicSegment part;
            subdivideBezierAtT(left, unused, part, t0 / t1);
            left = part;
        }
        out.curveTo(left[3], left[1], left[2]);
        return;
    }
    const QPointF end = elementEndPoint(path, e);
    // The line begins at the current point, which the caller has already brought to t0, so only
    // the end is computed.
    out.lineTo(start + (end - start) * t1);
}

void appendForward(BezierPath& out, const BezierPath& path, Place from, Place to)
{
    for (int e = from.element; e <= to.element; ++e)
        appendPart(out, path, e, e == from.element ? from.t : 0, e == to.element ? to.t : 1);
}

// Along the first sub-path from one place to the other, through its end and back round
// from its start when the second comes first (or when lap says so).
void appendStretch(BezierPath& out, const BezierPath& path, Place from, Place to, bool lap)
{
    // With a single crossing both places are equal and the direct way would have no length; lap
    // forces the full round instead.
    if (!lap && !before(to, from)) {
        appendForward(out, path, from, to);
        return;
    }
    appendForward(out, path, from, {firstSubpathLastElement(path), 1});
    const QPointF first = path.elementAt(0).points[0];
    // Bridges an end that does not lie on the start point, so the way round stays connected. The
    // walk resumes at element 1 because element 0 is only the move.
    if (out.currentPoint() != first)
        out.lineTo(first);
    appendForward(out, path, {1, 0}, to);
}

Place placeOf(const IntersectionHalf& half)
{
    return {half.elementIndex, half.parameter};
}

}  // namespace

BezierPath performBooleanOp(const BezierPath& path, const BezierPath& other)
{
    BezierPath out = path;
    out.removeAllPoints();
    if (!isUsableForIntersections(path) || !isUsableForIntersections(other))
        return out;
    const BezierPath left = renormalizePath(path);
    const BezierPath right = renormalizePath(other);
    const IntersectionList crossings = allIntersectionsWithPath(left, right);
    const qsizetype n = crossings.size();
    if (n == 0)
        return out;
    out.moveTo(crossings[0].crossingPoint);
    bool onLeft = true;
    for (qsizetype j = 0; j < n; ++j) {
        const IntersectionRecord& here = crossings[j];
        // The remainder leads the last crossing back to the first, which ends the outline where it
        // began.
        const IntersectionRecord& next = crossings[(j + 1) % n];
        if (onLeft)
            appendStretch(out, left, placeOf(here.left), placeOf(next.left), n == 1);
        else
            appendStretch(out, right, placeOf(here.right), placeOf(next.right), n == 1);
        onLeft = !onLeft;
    }
    return out;
}
