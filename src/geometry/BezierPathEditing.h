#pragma once

#include "platform/gui/BezierPath.h"

#include <QPointF>

// Part codes of a path's points: ((element index + 1) << 2) | point index, so the move
// that starts a path is 4 and 0 means no point.

inline int partcodeForElement(int elementIndex, int pointIndex)
{
    return ((elementIndex + 1) << 2) | pointIndex;
}

// The point of the part code; (0, 0) for a code that names no point of the path.
QPointF controlPointForPartcode(const platform::BezierPath& path, int partcode);

// The part code of the point within a square of side tolerance around the point, looking
// at elements 0 to limit - 1 (all when limit is negative); control points win over the
// on-path point before them and the last end point is tried last; 0 when none.
int partcodeHitByPoint(const platform::BezierPath& path, QPointF point, double tolerance, int limit = -1);

// A close anywhere, or a first sub-path that ends where it starts.
bool isPathClosed(const platform::BezierPath& path);

// Puts the two handles a and b of the vertex v on one line through v, each keeping its
// length; the new handles go to cpA and cpB.
void colineariseVertex(QPointF a, QPointF v, QPointF b, QPointF& cpA, QPointF& cpB);
