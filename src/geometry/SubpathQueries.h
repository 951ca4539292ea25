#pragma once

#include "platform/gui/BezierPath.h"

// Questions about the sub-path that holds an element. A sub-path runs from a move to the
// element before the next move, or to the path's last element.

// The nearest move at or before the element; -1 when there is none.
int subpathStartingElementForElement(const platform::BezierPath& path, int element);
// The element before the first move after the element (after the element itself when it
// is a move); the path's last element when no move follows.
int subpathEndingElementForElement(const platform::BezierPath& path, int element);
// The first sub-path's last element: before the first later move, or its close.
int firstSubpathLastElement(const platform::BezierPath& path);
// A close anywhere from the element on, or a sub-path whose last element ends where it
// starts; false when no move precedes the element.
bool subpathContainingElementIsClosed(const platform::BezierPath& path, int element);

// Angles in radians: from the sub-path's first point to the first point of its next
// element, turned by pi so that it points out of the path.
double tangentAtStartOfSubpath(const platform::BezierPath& path, int element);
// Into the sub-path's end: from a last curve's second control point to its end, else from
// the point before the last element to its point.
double tangentAtEndOfSubpath(const platform::BezierPath& path, int element);

// Where the element ends: a curve's end point, a close's sub-path start.
QPointF elementEndPoint(const platform::BezierPath& path, int element);
// Where the element starts, as the path draws it: the end of the element before, the
// sub-path's start after a close, (0, 0) for the first element.
QPointF elementStartPoint(const platform::BezierPath& path, int element);
