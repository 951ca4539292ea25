#pragma once

#include "geometry/PathIntersections.h"
#include "platform/gui/BezierPath.h"

// Copying elements from one path onto the end of another. Into an empty path the first
// element copied becomes a move to its end point; later moves are dropped, so the copied
// runs join with lines; a close becomes a line to the first point of its sub-path.
// A source without a leading move has no first point: these then copy nothing, log why and
// answer false.

// Elements location through location + length: the length counts one element less than
// the range covers.
bool appendElementsFromPath(platform::BezierPath& path, const platform::BezierPath& source, int location, int length);
// Elements from through to; to < from means through the source's end. Negative indexes log
// "index value is negative" and copy nothing.
bool appendElementsFromPathFromIndex(platform::BezierPath& path, const platform::BezierPath& source, int from, int to);
// One part of the element a meeting splits (its right half's element when rightOrLeft,
// else its left half's): the part after the meeting when trailing, else the part before.
// A curve is split at the meeting's parameter; a straight element gives a line to its end
// (trailing) or to the crossing point.
bool appendSplitElementFromPath(platform::BezierPath& path, const platform::BezierPath& source,
                                const IntersectionRecord& record, bool rightOrLeft, bool trailing);
