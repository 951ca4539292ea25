#pragma once

#include "platform/gui/BezierPath.h"

#include <QPointF>

#include <optional>

// Part codes of a path's points: ((element index + 1) << 2) | point index, so the move
// that starts a path is 4 and 0 means no point.

inline int partcodeForElement(int elementIndex, int pointIndex)
{
    return ((elementIndex + 1) << 2) | pointIndex;
}

inline int elementForPartcode(int partcode)
{
    return (partcode >> 2) - 1;
}

inline int pointForPartcode(int partcode)
{
    return partcode & 3;
}

// The point of the part code; (0, 0) for a code that names no point of the path.
QPointF controlPointForPartcode(const platform::BezierPath& path, int partcode);
// Replaces the point of the part code in place; a code that names no point changes nothing.
void setControlPoint(platform::BezierPath& path, QPointF point, int partcode);
// The type of the part code's element; nullopt for a code that names no element.
std::optional<platform::BezierPath::ElementType> elementTypeForPartcode(const platform::BezierPath& path,
                                                                        int partcode);

// The part code of the point within a square of side tolerance around the point, looking
// at elements start to limit - 1 (all when limit is negative); control points win over the
// on-path point before them and the last end point is tried last; 0 when none.
int partcodeHitByPoint(const platform::BezierPath& path, QPointF point, double tolerance, int limit = -1,
                       int start = 0);
// The index of the first of count points whose square of the side around it holds the
// point; the largest int when none does.
int pointInPointArray(QPointF point, const QPointF* points, int count, double side);

// A copy with a point inserted where the point touches an element (within the tolerance);
// nullopt when it touches none. Type 0 keeps the kind of the segment, 1 makes the part
// before the new point straight, 2 makes straight parts curves, 3 does both.
std::optional<platform::BezierPath> insertControlPointAtPoint(const platform::BezierPath& path, QPointF point,
                                                              double tolerance, int type);
// A copy without the on-path point of the part code; the neighbouring curves merge keeping
// their outer handles. nullopt when the code names a control point or nothing.
std::optional<platform::BezierPath> deleteControlPointForPartcode(const platform::BezierPath& path, int partcode);
// A copy of all but the last count elements.
platform::BezierPath bezierPathByRemovingTrailingElements(const platform::BezierPath& path, int count);
// A copy without lines and curves that go nowhere and without a trailing move.
platform::BezierPath bezierPathByStrippingRedundantElements(const platform::BezierPath& path);

// A close anywhere, or a first sub-path that ends where it starts.
bool isPathClosed(const platform::BezierPath& path);

// Puts the two handles a and b of the vertex v on one line through v, each keeping its
// length; the new handles go to cpA and cpB.
void colineariseVertex(QPointF a, QPointF v, QPointF b, QPointF& cpA, QPointF& cpB);
