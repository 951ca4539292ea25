/*
 * Finds, moves, inserts and deletes the points of a path, naming a point by a part code that packs
 * element index and point index into one int. A hit test yields such a code, and the lookup, move
 * and delete functions take it apart again. Codes count elements, so an insertion or deletion
 * shifts those of later points, and codes held from before no longer match. Only setControlPoint
 * changes the path it is given; the other editing functions build a new one element by element.
 */
#include "geometry/BezierPathEditing.h"

#include "geometry/BezierPathMeasuring.h"
#include "geometry/PathElementHit.h"
#include "geometry/PointFunctions.h"
#include "geometry/SubpathQueries.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

using platform::BezierPath;
using ElementType = BezierPath::ElementType;

namespace {

// The edges belong to the square: side 10 accepts offsets up to and including 5 on each axis.
bool inSquare(QPointF centre, QPointF point, double side)
{
    return std::abs(point.x() - centre.x()) <= side / 2 && std::abs(point.y() - centre.y()) <= side / 2;
}

}  // namespace

// Code 14 splits into element (14 >> 2) - 1 = 2 and point 14 & 3 = 2, the end point if that
// element is a curve.
QPointF controlPointForPartcode(const BezierPath& path, int partcode)
{
    const int element = elementForPartcode(partcode);
    const int index = pointForPartcode(partcode);
    if (partcode <= 0 || element >= path.elementCount())
        return {};
    const BezierPath::Element& e = path.elementAt(element);
    return index < e.pointCount() ? e.points[index] : QPointF();
}

void setControlPoint(BezierPath& path, QPointF point, int partcode)
{
    const int element = elementForPartcode(partcode);
    const int index = pointForPartcode(partcode);
    if (partcode <= 0 || element >= path.elementCount() || index >= path.elementAt(element).pointCount())
        return;
    // Elements are written back whole, so the other points are copied along and keep their places;
    // moving an on-path point does not drag its handles.
    std::array<QPointF, 3> points = path.elementAt(element).points;
    points[index] = point;
    path.setElementPoints(element, points);
}

std::optional<BezierPath::ElementType> elementTypeForPartcode(const BezierPath& path, int partcode)
{
    const int element = elementForPartcode(partcode);
    if (partcode <= 0 || element >= path.elementCount())
        return std::nullopt;
    return path.elementAt(element).type;
}

int partcodeHitByPoint(const BezierPath& path, QPointF point, double tolerance, int limit, int start)
{
    const int n = limit < 0 ? path.elementCount() : std::min(limit, path.elementCount());
    const double half = tolerance / 2;
    // Cheap rejection: a point further than half the square outside the bounds of the control
    // points cannot hit one of them.
    if (n == 0 || !path.controlPointBounds().adjusted(-half, -half, half, half).contains(point))
        return 0;
    const int last = n - 1;
    // Each round looks at a pair: the handles of element c and the on-path point that ends element
    // c - 1. Starting one past start makes start itself the first on-path point tested.
    for (int c = std::max(start, 0) + 1; c < n; ++c) {
        const BezierPath::Element& p = path.elementAt(c - 1);
        const BezierPath::Element& q = path.elementAt(c);
        const bool previousIsCurve = p.type == BezierPath::ElementType::CurveTo;
        // A curve's on-path point is its third, index 2; the other elements keep theirs at index
        // 0.
        const int onPathCode = partcodeForElement(c - 1, previousIsCurve ? 2 : 0);
        const QPointF onPath = previousIsCurve ? p.points[2] : p.points[0];
        if (q.type == BezierPath::ElementType::CurveTo) {
            // The end of a curve is normally tested in the next round, as the previous on-path
            // point. The last element has no next round, so its end is included here.
            const int tested = c == last ? 3 : 2;
            for (int k = 0; k < tested; ++k)
                if (inSquare(q.points[k], point, tolerance))
                    return partcodeForElement(c, k);
            if (inSquare(onPath, point, tolerance))
                return onPathCode;
        } else {
            if (inSquare(onPath, point, tolerance))
                return onPathCode;
            if (c == last && q.type != BezierPath::ElementType::Close && inSquare(q.points[0], point, tolerance))
                return partcodeForElement(last, 0);
        }
    }
    return 0;
}

int pointInPointArray(QPointF point, const QPointF* points, int count, double side)
{
    for (int i = 0; i < count; ++i)
        if (inSquare(points[i], point, side))
            return i;
    // 0 is a valid index here, so it cannot stand for a miss as it does with part codes.
    return std::numeric_limits<int>::max();
}

bool isPathClosed(const BezierPath& path)
{
    return subpathContainingElementIsClosed(path, 0);
}

std::optional<BezierPath> insertControlPointAtPoint(const BezierPath& path, QPointF point, double tolerance, int type)
{
    double t = 0;
    const int i = elementHitByPoint(path, point, tolerance, &t);
    // Element 0 has no stretch before it that could be split, so 0 is treated as a miss like the
    // negative values.
    if (i <= 0)
        return std::nullopt;
    BezierPath result = path;
    result.removeAllPoints();
    for (int k = 0; k < path.elementCount(); ++k) {
        const BezierPath::Element& e = path.elementAt(k);
        if (k != i || e.type == ElementType::Close || e.type == ElementType::MoveTo) {
            result.appendElement(e);
            continue;
        }
        const QPointF start = elementStartPoint(path, i);
        const bool straightBefore = type == 1 || type == 3;
        const bool curvedLines = type == 2 || type == 3;
        if (e.type == ElementType::CurveTo) {
            CubicSegment left;
            CubicSegment right;
            subdivideBezierAtT({start, e.points[0], e.points[1], e.points[2]}, left, right, t);
            // Only the part before the new point can be straightened; the part after it keeps the
            // exact shape of the original curve.
            if (straightBefore)
                result.lineTo(left[3]);
            else
                result.curveTo(left[3], left[1], left[2]);
            result.curveTo(right[3], right[1], right[2]);
            continue;
        }
        const QPointF end = e.points[0];
        const QPointF middle = Interpolate(end, start, t);
        if (curvedLines) {
            // The handles lie on the line at a quarter and three quarters of each part, so the
            // shape stays straight until a handle is moved. From (0, 0) to a middle of (8, 0) they
            // are (2, 0) and (6, 0).
            result.curveTo(middle, Interpolate(middle, start, 0.75), Interpolate(middle, start, 0.25));
            result.curveTo(end, Interpolate(end, middle, 0.75), Interpolate(end, middle, 0.25));
        } else {
            result.lineTo(middle);
            result.lineTo(end);
        }
    }
    return result;
}

std::optional<BezierPath> deleteControlPointForPartcode(const BezierPath& path, int partcode)
{
    const int i = elementForPartcode(partcode);
    if (partcode <= 0 || i >= path.elementCount())
        return std::nullopt;
    const BezierPath::Element& deleted = path.elementAt(i);
    // Points 0 and 1 of a curve are handles; just point 2 lies on the path and can be removed.
    if (deleted.type == ElementType::CurveTo && pointForPartcode(partcode) != 2)
        return std::nullopt;
    BezierPath result = path;
    result.removeAllPoints();
    for (int k = 0; k < path.elementCount(); ++k) {
        if (k == i)
            continue;
        BezierPath::Element e = path.elementAt(k);
        if (k == i + 1) {
            // The path must still begin with a move, so the second element turns into one at its
            // own end point and its segment disappears with the deleted point.
            if (i == 0) {
                e = {ElementType::MoveTo, {elementEndPoint(path, k), QPointF(), QPointF()}};
            } else if (e.type == ElementType::CurveTo) {
                // The merged curve leaves with the deleted curve's first handle and arrives with
                // its own second one; the two handles beside the removed point are lost.
                e.points[0] = deleted.points[0];
            }
        }
        result.appendElement(e);
    }
    return result;
}

BezierPath bezierPathByRemovingTrailingElements(const BezierPath& path, int count)
{
    BezierPath result = path;
    result.removeAllPoints();
    // The clamp makes a negative count keep everything and a count beyond the path give an empty
    // one. With 5 elements and count 2, elements 0 to 2 remain.
    const int kept = path.elementCount() - std::clamp(count, 0, path.elementCount());
    for (int k = 0; k < kept; ++k)
        result.appendElement(path.elementAt(k));
    return result;
}

BezierPath bezierPathByStrippingRedundantElements(const BezierPath& path)
{
    BezierPath result = path;
    result.removeAllPoints();
    QPointF previous(-1, -1);
    for (int k = 0; k < path.elementCount(); ++k) {
        const BezierPath::Element& e = path.elementAt(k);
        bool redundant = false;
        switch (e.type) {
        case ElementType::Close:
            result.appendElement(e);
            continue;
        case ElementType::LineTo:
            // QPointF compares with a small tolerance, so a line of negligible length goes too.
            redundant = e.points[0] == previous;
            break;
        case ElementType::CurveTo:
            // The handles must coincide as well: a curve that ends where it starts but has handles
            // elsewhere is a visible loop and stays.
            redundant = e.points[0] == previous && e.points[1] == previous && e.points[2] == previous;
            break;
        case ElementType::MoveTo:
            redundant = k == path.elementCount() - 1;
            break;
        }
        if (!redundant)
            result.appendElement(e);
        previous = e.endPoint();
    }
    return result;
}

// a, v and b are copies, so the caller may pass the same variables for a and cpA, and for b and
// cpB.
void colineariseVertex(QPointF a, QPointF v, QPointF b, QPointF& cpA, QPointF& cpB)
{
    const double la = LineLength(a, v);
    const double lb = LineLength(b, v);
    // Mean of the directions into and out of the vertex, turned by half a circle to point back
    // towards a. Directions of 0 and 90 degrees average to 45, so cpA lies at 225 degrees from v
    // and cpB opposite it.
    const double d = (Slope(v, b) + Slope(a, v)) / 2 + std::numbers::pi;
    const QPointF unit(std::cos(d), std::sin(d));
    cpA = v + unit * la;
    cpB = v - unit * lb;
}
