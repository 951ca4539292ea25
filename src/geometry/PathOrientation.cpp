/*
 * Tells which way an outline runs from the side values where a horizontal line first meets it, and
 * uses that answer to reverse the sub-paths that do not run clockwise.
 */
#include "geometry/PathOrientation.h"

#include "geometry/PathGeometry.h"
#include "geometry/PathIntersections.h"
#include "geometry/PathValidity.h"

#include <algorithm>
#include <vector>

using platform::BezierPath;

bool isClockwise(const BezierPath& path)
{
    // The line runs across the box of every point, which holds the outline.
    const std::optional<QRectF> box = usableControlPointBox(path);
    if (!box)
        return true;
    std::vector<double> heights;
    for (const BezierPath::Element& e : path.elements())
        if (e.type != BezierPath::ElementType::Close)
            heights.push_back(e.endPoint().y());
    if (heights.size() < 2)
        return true;
    std::sort(heights.begin(), heights.end());
    double widest = 0;
    double middle = 0;
    // The line goes through the middle of the widest gap so that it passes no on-path point, where
    // the side would be hard to judge. Heights 0, 10 and 40 give a gap of 30 and a line at 25.
    for (size_t i = 1; i < heights.size(); ++i) {
        if (heights[i] - heights[i - 1] > widest) {
            widest = heights[i] - heights[i - 1];
            middle = (heights[i] + heights[i - 1]) / 2;
        }
    }
    if (!(widest > 0))
        return true;
    const std::optional<IntersectionRecord> meeting =
        firstIntersectionWithLine(path, QPointF(box->left() - 1, middle), QPointF(box->right() + 1, middle));
    if (!meeting)
        return true;
    const IntersectionHalf& line = meeting->right;
    // The sign of the line's span picks the side value to read; whatever is not -1, a 0 included,
    // counts as clockwise.
    const int side = line.parameterSpan < 0 ? line.sideAfter : line.sideBefore;
    return side != -1;
}

BezierPath renormalizePath(const BezierPath& path)
{
    const auto clockwise = [](const BezierPath& subpath) { return isClockwise(subpath) ? subpath : subpath.reversed(); };
    if (countSubPaths(path) == 1)
        return clockwise(path);
    // Emptying a copy, rather than starting a new path, keeps the line width and other settings.
    BezierPath result = path;
    result.removeAllPoints();
    for (const BezierPath& subpath : subPaths(path))
        result.appendPath(clockwise(subpath));
    return result;
}
