#include "geometry/BezierPathEditing.h"

#include "geometry/PointFunctions.h"

#include <cmath>
#include <numbers>

using platform::BezierPath;

namespace {

bool inSquare(QPointF centre, QPointF point, double side)
{
    return std::abs(point.x() - centre.x()) <= side / 2 && std::abs(point.y() - centre.y()) <= side / 2;
}

}  // namespace

QPointF controlPointForPartcode(const BezierPath& path, int partcode)
{
    const int element = (partcode >> 2) - 1;
    const int index = partcode & 3;
    if (partcode <= 0 || element >= path.elementCount())
        return {};
    const BezierPath::Element& e = path.elementAt(element);
    return index < e.pointCount() ? e.points[index] : QPointF();
}

int partcodeHitByPoint(const BezierPath& path, QPointF point, double tolerance, int limit)
{
    const int n = limit < 0 ? path.elementCount() : std::min(limit, path.elementCount());
    const double half = tolerance / 2;
    if (n == 0 || !path.controlPointBounds().adjusted(-half, -half, half, half).contains(point))
        return 0;
    const int last = n - 1;
    for (int c = 1; c < n; ++c) {
        const BezierPath::Element& p = path.elementAt(c - 1);
        const BezierPath::Element& q = path.elementAt(c);
        const bool previousIsCurve = p.type == BezierPath::ElementType::CurveTo;
        const int onPathCode = partcodeForElement(c - 1, previousIsCurve ? 2 : 0);
        const QPointF onPath = previousIsCurve ? p.points[2] : p.points[0];
        if (q.type == BezierPath::ElementType::CurveTo) {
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

bool isPathClosed(const BezierPath& path)
{
    const int count = path.elementCount();
    if (count == 0 || path.elementAt(0).type != BezierPath::ElementType::MoveTo)
        return false;
    int last = count - 1;
    for (int i = 0; i < count; ++i) {
        if (path.elementAt(i).type == BezierPath::ElementType::Close)
            return true;
        if (i > 0 && path.elementAt(i).type == BezierPath::ElementType::MoveTo && last == count - 1)
            last = i - 1;
    }
    return path.elementAt(last).endPoint() == path.elementAt(0).points[0];
}

void colineariseVertex(QPointF a, QPointF v, QPointF b, QPointF& cpA, QPointF& cpB)
{
    const double la = LineLength(a, v);
    const double lb = LineLength(b, v);
    const double d = (Slope(v, b) + Slope(a, v)) / 2 + std::numbers::pi;
    const QPointF unit(std::cos(d), std::sin(d));
    cpA = v + unit * la;
    cpB = v - unit * lb;
}
