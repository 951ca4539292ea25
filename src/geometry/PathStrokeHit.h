#pragma once

#include "platform/gui/BezierPath.h"

#include <QPointF>

// Whether a point lies on a path's stroke: within the path's whole line width (not half
// of it) of a line or curve segment. Closes are not tested.
bool intersectsPoint(const platform::BezierPath& path, QPointF point);
bool lineFromToIntersectsPoint(QPointF from, QPointF to, QPointF point, double lineWidth);
// The cubic's four control points in order.
bool curveIntersectsPoint(const QPointF bezier[4], QPointF point, double lineWidth);
