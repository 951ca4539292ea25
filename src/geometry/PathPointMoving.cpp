/*
 * Moves one point of a path and carries along the points tied to it. A part code is split into an
 * element and a point within it, the wanted position is snapped if asked, and then the linked
 * handles are turned or shifted before or after the point itself is set. In a closed sub-path the
 * first and last segments count as neighbours, so the links also reach across the start.
 */
#include "geometry/PathPointMoving.h"

#include "geometry/BezierPathEditing.h"
#include "geometry/PointFunctions.h"
#include "geometry/SubpathQueries.h"

#include <cmath>
#include <numbers>

using platform::BezierPath;
using ElementType = BezierPath::ElementType;

namespace {

QPointF snappedToAngleStep(QPointF p, QPointF anchor)
{
    const double a = std::atan2(p.y() - anchor.y(), p.x() - anchor.x());
    const double c = constraintAngle();
    // With steps of 15 degrees, a point at 50 has a remainder of 5 and goes to 45, while one at 55
    // has 10, more than half a step, and goes to 60. The distance from the anchor stays.
    const double m = std::fmod(a, c);
    return EndPoint(anchor, m > c / 2 ? a - m + c : a - m, LineLength(anchor, p));
}

void turnPartner(BezierPath& path, int partner, QPointF p, QPointF centre, bool coradial)
{
    // Measured from where the partner stands now, so it has to be read before the partner is set.
    const double radius = LineLength(controlPointForPartcode(path, partner), centre);
    setControlPoint(path, coradial ? colinearPointForPoint(p, centre) : colinearPointForPoint(p, centre, radius), partner);
}

void moveBy(BezierPath& path, int partcode, QPointF delta)
{
    setControlPoint(path, controlPointForPartcode(path, partcode) + delta, partcode);
}

bool isCurve(const BezierPath& path, int element)
{
    return element >= 0 && element < path.elementCount() && path.elementAt(element).type == ElementType::CurveTo;
}

// The sub-path's last element that has a point.
int lastDrawnElement(const BezierPath& path, int element)
{
    // A close has no point of its own, so the element before it is taken; a negative index is
    // passed on.
    const int end = subpathEndingElementForElement(path, element);
    return end >= 0 && path.elementAt(end).type == ElementType::Close ? end - 1 : end;
}

// outermost is true for the call from outside and false for the call made below for the closing
// point, which keeps that call from starting another.
void movePoint(BezierPath& path, int partcode, QPointF p, bool colinear, bool coradial, bool constrainAngle,
               bool outermost)
{
    const int i = elementForPartcode(partcode);
    const int k = pointForPartcode(partcode);
    if (partcode <= 0 || i >= path.elementCount())
        return;
    // A copy, so its points still hold the old positions after the path has been changed.
    const BezierPath::Element e = path.elementAt(i);
    if (e.type == ElementType::Close || k >= e.pointCount())
        return;
    const bool curve = e.type == ElementType::CurveTo;
    // A curve's second handle hangs from the curve's own end, while its first handle and a line's
    // point hang from the end of the element before. A curve's end point (k of 2) is not snapped.
    if (constrainAngle && k < 2) {
        if (curve && k == 1)
            p = snappedToAngleStep(p, e.points[2]);
        else if (i > 0)
            p = snappedToAngleStep(p, elementEndPoint(path, i - 1));
    }
    // Taken after snapping, so that linked handles shift by the distance the point really moves.
    const QPointF delta = p - e.points[k];
    const bool nextIsCurve = isCurve(path, i + 1);
    const int start = subpathStartingElementForElement(path, i);
    const bool closed = subpathContainingElementIsClosed(path, i);
    if (curve) {
        if (k == 0 && colinear) {
            const int last = lastDrawnElement(path, i);
            if (isCurve(path, i - 1))
                turnPartner(path, partcodeForElement(i - 1, 1), p, path.elementAt(i - 1).points[2], coradial);
            else if (i - 1 == start && closed && isCurve(path, last))
                turnPartner(path, partcodeForElement(last, 1), p, path.elementAt(start).points[0], coradial);
        } else if (k == 1 && colinear) {
            if (nextIsCurve)
                turnPartner(path, partcodeForElement(i + 1, 0), p, e.points[2], coradial);
            else if (i == lastDrawnElement(path, i) && closed && isCurve(path, start + 1))
                turnPartner(path, partcodeForElement(start + 1, 0), p, e.points[2], coradial);
        } else if (k == 2) {
            // Both handles at this vertex, the next curve's first and this curve's second, shift
            // by the same delta and so keep their shape around it.
            if (nextIsCurve)
                moveBy(path, partcodeForElement(i + 1, 0), delta);
            moveBy(path, partcodeForElement(i, 1), delta);
        }
        setControlPoint(path, p, partcode);
        return;
    }
    const QPointF old = e.points[0];
    setControlPoint(path, p, partcode);
    if (nextIsCurve)
        moveBy(path, partcodeForElement(i + 1, 0), delta);
    if (outermost && e.type == ElementType::MoveTo && closed) {
        // The closing point lands on the start itself, so it is not snapped on its own.
        const int last = lastDrawnElement(path, i);
        // Only a last point that stood on the start's old position follows it, so a sub-path whose
        // close draws a real edge keeps that edge's other end in place.
        if (last > i && path.elementAt(last).endPoint() == old)
            movePoint(path, partcodeForElement(last, isCurve(path, last) ? 2 : 0), p, colinear, coradial, false, false);
    }
}

}  // namespace

QPointF colinearPointForPoint(QPointF p, QPointF centre, double radius)
{
    // Half a turn added to the angle of p gives the far side: p at (3, 4), centre (0, 0) and
    // radius 10 give (-6, -8), up to float rounding. With p on the centre the angle counts as 0,
    // so the result lies towards -x.
    const float a = static_cast<float>(std::atan2(p.y() - centre.y(), p.x() - centre.x()) + std::numbers::pi);
    return QPointF(centre.x() + std::cos(a) * radius, centre.y() + std::sin(a) * radius);
}

QPointF colinearPointForPoint(QPointF p, QPointF centre)
{
    return colinearPointForPoint(p, centre, LineLength(p, centre));
}

void moveControlPointPartcode(BezierPath& path, int partcode, QPointF point, bool colinear, bool coradial,
                              bool constrainAngle)
{
    movePoint(path, partcode, point, colinear, coradial, constrainAngle, true);
}
