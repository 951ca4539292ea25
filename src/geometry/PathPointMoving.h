#pragma once

#include "platform/gui/BezierPath.h"

#include <QPointF>

#include <numbers>

// Moving one point of a path with the points linked to it. Angles are in radians.

// The angle step points snap to under the angle constraint.
constexpr float constraintAngle()
{
    return static_cast<float>(std::numbers::pi / 12);
}

// The point at radius from centre on the far side of centre from p.
QPointF colinearPointForPoint(QPointF p, QPointF centre, double radius);
// The mirror image of p through centre.
QPointF colinearPointForPoint(QPointF p, QPointF centre);

// Moves the point of the part code to point, in place. An on-path point takes its handles
// along; with colinear, moving a handle turns the smooth vertex's other handle to stay in
// line (mirrored when coradial, else keeping its length); with constrainAngle a handle or
// a line's point snaps to the angle step about the point it hangs from (the path's first
// point has none). Dragging the start of a closed sub-path drags its closing point too.
void moveControlPointPartcode(platform::BezierPath& path, int partcode, QPointF point, bool colinear, bool coradial,
                              bool constrainAngle);
