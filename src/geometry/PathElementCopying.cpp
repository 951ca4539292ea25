/*
 * Builds up a path from whole elements or split parts of another path. Index ranges are turned
 * into a start and a length and go through one copying loop, which adapts each element to whether
 * the target is still empty. Split parts are added straight to the target, which must already end
 * where the part begins.
 */
#include "geometry/PathElementCopying.h"

#include "geometry/BezierPathMeasuring.h"
#include "geometry/SubpathQueries.h"

#include <QtDebug>

#include <algorithm>
#include <optional>

using platform::BezierPath;
using ElementType = BezierPath::ElementType;

bool appendElementsFromPath(BezierPath& path, const BezierPath& source, int location, int length)
{
    if (!currentpointForSegment(source, 0))
        return false;
    if (location < 0 || location >= source.elementCount())
        return true;
    // The range is cut off at the source's last element: location 2 and length 3 in a path of 5
    // elements give min(6, 5) - 1 = 4, so elements 2 to 4 are copied.
    const int last = std::min(location + length + 1, source.elementCount()) - 1;
    for (int i = location; i <= last; ++i) {
        const BezierPath::Element& e = source.elementAt(i);
        // Asked anew for each element, since the first one copied fills the path.
        const bool empty = path.isEmpty();
        switch (e.type) {
        case ElementType::MoveTo:
            if (empty)
                path.moveTo(e.points[0]);
            break;
        case ElementType::LineTo:
        case ElementType::Close: {
            const QPointF to = elementEndPoint(source, i);
            if (empty)
                path.moveTo(to);
            else
                path.lineTo(to);
            break;
        }
        case ElementType::CurveTo:
            if (empty)
                path.moveTo(e.points[2]);
            else
                path.appendElement(e);
            break;
        }
    }
    return true;
}

bool appendElementsFromPathFromIndex(BezierPath& path, const BezierPath& source, int from, int to)
{
    if (from < 0 || to < 0) {
        qWarning("index value is negative");
        return false;
    }
    // This makes the length one too large, which the cut-off in appendElementsFromPath takes back.
    if (to < from)
        to = source.elementCount();
    return appendElementsFromPath(path, source, from, to - from);
}

bool appendSplitElementFromPath(BezierPath& path, const BezierPath& source, const IntersectionRecord& record,
                                bool rightOrLeft, bool trailing)
{
    const IntersectionHalf& half = rightOrLeft ? record.right : record.left;
    if (half.elementIndex < 0 || half.elementIndex >= source.elementCount())
        return true;
    const BezierPath::Element& e = source.elementAt(half.elementIndex);
    if (e.type != ElementType::CurveTo) {
        path.lineTo(trailing ? elementEndPoint(source, half.elementIndex) : record.crossingPoint);
        return true;
    }
    const std::optional<QPointF> start = currentpointForSegment(source, half.elementIndex);
    if (!start)
        return false;
    CubicSegment before;
    CubicSegment after;
    subdivideBezierAtT({*start, e.points[0], e.points[1], e.points[2]}, before, after, half.parameter);
    const CubicSegment& part = trailing ? after : before;
    // Only the part's control points and end are added, as part[0] is taken to be the path's
    // current point.
    path.curveTo(part[3], part[1], part[2]);
    return true;
}
