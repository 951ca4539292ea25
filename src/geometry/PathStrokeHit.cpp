#include "geometry/PathStrokeHit.h"

#include "geometry/BezierCurve.h"
#include "geometry/PointFunctions.h"

using ElementType = platform::BezierPath::ElementType;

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
