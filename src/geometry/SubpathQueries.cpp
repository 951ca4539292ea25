/*
 * Answers index, closure and direction questions about one sub-path by scanning the path's
 * elements for moves and closes, with nothing cached between calls. The two index searches give
 * the bounds that the closure test and the tangents then read, so their -1 must be ruled out
 * before it is used as an index.
 */
#include "geometry/SubpathQueries.h"

#include "geometry/PointFunctions.h"

#include <algorithm>
#include <numbers>

using platform::BezierPath;
using ElementType = BezierPath::ElementType;

namespace {

bool isMove(const BezierPath& path, int element)
{
    return path.elementAt(element).type == ElementType::MoveTo;
}

}  // namespace

int subpathStartingElementForElement(const BezierPath& path, int element)
{
    // An index past the end is clamped to the last element; a negative one skips the loop and
    // gives -1.
    for (int i = std::min(element, path.elementCount() - 1); i >= 0; --i)
        if (isMove(path, i))
            return i;
    return -1;
}

int subpathEndingElementForElement(const BezierPath& path, int element)
{
    // A move has to be stepped over, or the search would stop on it at once: in move, line, line,
    // move, line, element 0 searches from 1, meets the move at 3 and gives 2.
    const int from = element >= 0 && element < path.elementCount() && isMove(path, element) ? element + 1 : element;
    for (int i = std::max(from, 0); i < path.elementCount(); ++i)
        if (isMove(path, i))
            return i - 1;
    return path.elementCount() - 1;
}

int firstSubpathLastElement(const BezierPath& path)
{
    // Starts at 1 so that the opening move does not end the search; an empty path gives -1.
    for (int i = 1; i < path.elementCount(); ++i) {
        const ElementType type = path.elementAt(i).type;
        if (type == ElementType::Close)
            return i;
        if (type == ElementType::MoveTo)
            return i - 1;
    }
    return path.elementCount() - 1;
}

bool subpathContainingElementIsClosed(const BezierPath& path, int element)
{
    const int start = subpathStartingElementForElement(path, element);
    if (start < 0)
        return false;
    for (int i = std::max(element, 0); i < path.elementCount(); ++i)
        if (path.elementAt(i).type == ElementType::Close)
            return true;
    const int end = subpathEndingElementForElement(path, element);
    return path.elementAt(end).endPoint() == path.elementAt(start).points[0];
}

double tangentAtStartOfSubpath(const BezierPath& path, int element)
{
    const int start = subpathStartingElementForElement(path, element);
    if (start < 0 || start + 1 >= path.elementCount())
        return 0;
    // For a curve, points[0] is its first control point, which sets the direction in which it
    // leaves the start.
    return Slope(path.elementAt(start).points[0], path.elementAt(start + 1).points[0]) + std::numbers::pi;
}

double tangentAtEndOfSubpath(const BezierPath& path, int element)
{
    const int end = subpathEndingElementForElement(path, element);
    if (end < 0)
        return 0;
    const BezierPath::Element& last = path.elementAt(end);
    if (last.type == ElementType::CurveTo)
        return Slope(last.points[1], last.points[2]);
    // For a last close this is the line from the previous element's end back to the sub-path's
    // start.
    return Slope(elementStartPoint(path, end), elementEndPoint(path, end));
}

QPointF elementEndPoint(const BezierPath& path, int element)
{
    const BezierPath::Element& e = path.elementAt(element);
    if (e.type != ElementType::Close)
        return e.endPoint();
    const int start = subpathStartingElementForElement(path, element);
    return start < 0 ? QPointF() : path.elementAt(start).points[0];
}

QPointF elementStartPoint(const BezierPath& path, int element)
{
    return element <= 0 ? QPointF() : elementEndPoint(path, element - 1);
}
