/*
 * Finds the element of a path near a point and the closest place on it. A box test on each element
 * picks the first candidate, and only that one is measured exactly. The box decides the hit, so
 * the nearest point can lie farther away than the tolerance.
 */
#include "geometry/PathElementHit.h"

#include "geometry/BezierCurve.h"
#include "geometry/PointFunctions.h"
#include "geometry/RectFunctions.h"
#include "geometry/SubpathQueries.h"

#include <initializer_list>

using platform::BezierPath;
using ElementType = BezierPath::ElementType;

namespace {

bool boxHolds(std::initializer_list<QPointF> points, QPointF point, double tolerance)
{
    return RectContainsPointWithin(BoundsOfPoints(points.begin(), int(points.size())), point, tolerance);
}

}  // namespace

int elementBoundsContainsPoint(const BezierPath& path, QPointF point, double tolerance)
{
    // Elements store no starting point, so current carries the end of the previous element and
    // start the point a close returns to.
    QPointF current;
    QPointF start;
    for (int i = 0; i < path.elementCount(); ++i) {
        const BezierPath::Element& e = path.elementAt(i);
        switch (e.type) {
        case ElementType::MoveTo:
            current = start = e.points[0];
            continue;
        case ElementType::CurveTo:
            if (boxHolds({current, e.points[0], e.points[1], e.points[2]}, point, tolerance))
                return i;
            current = e.points[2];
            break;
        case ElementType::LineTo:
            if (boxHolds({current, e.points[0]}, point, tolerance))
                return i;
            current = e.points[0];
            break;
        case ElementType::Close:
            if (boxHolds({current, start}, point, tolerance))
                return i;
            current = start;
            break;
        }
    }
    return -1;
}

int elementHitByPoint(const BezierPath& path, QPointF point, double tolerance, double* t, QPointF* nearest)
{
    if (!RectContainsPointWithin(path.bounds(), point, tolerance))
        return -1;
    const int i = elementBoundsContainsPoint(path, point, tolerance);
    // Element 0 has nothing before it to start from, so it is refused along with a miss. On either
    // miss t and nearest stay unwritten.
    if (i <= 0)
        return -1;
    const QPointF start = elementStartPoint(path, i);
    const BezierPath::Element& e = path.elementAt(i);
    double parameter = 0;
    QPointF onPath;
    if (e.type == ElementType::CurveTo) {
        const QPointF bezier[4] = {start, e.points[0], e.points[1], e.points[2]};
        onPath = NearestPointOnCurve(point, bezier, &parameter);
    } else {
        const QPointF end = elementEndPoint(path, i);
        if (end == start) {
            onPath = end;
        } else {
            // The end is passed first, so the parameter runs from the end back to the start. For a
            // line from (0, 0) to (10, 10) and the point (8, 4), the nearest point is (6, 6) and
            // the parameter 0.4. The equal-ends case above keeps a line without length out of this
            // calculation.
            onPath = NearestPointOnLine(point, end, start);
            parameter = RelPoint(onPath, end, start);
        }
    }
    if (t != nullptr)
        *t = static_cast<float>(parameter);
    if (nearest != nullptr)
        *nearest = onPath;
    return i;
}

QPointF nearestPointToPoint(const BezierPath& path, QPointF point, double tolerance)
{
    QPointF nearest;
    return elementHitByPoint(path, point, tolerance, nullptr, &nearest) < 0 ? point : nearest;
}
