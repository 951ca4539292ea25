#pragma once

#include "platform/gui/BezierPath.h"

#include <QPointF>

// Which element of a path lies under a point, and where on it.

// The first line, curve or close whose box (with the point it starts from) grown by the
// tolerance holds the point; -1 when none does. Moves are never hit.
int elementBoundsContainsPoint(const platform::BezierPath& path, QPointF point, double tolerance);

// The element under the point, or -1. t receives the parameter of the nearest point on it:
// for a curve measured from its start, for a line or close from its end point towards its
// start; nearest receives that point. A line of no length gives its end point and t = 0.
int elementHitByPoint(const platform::BezierPath& path, QPointF point, double tolerance, double* t = nullptr,
                      QPointF* nearest = nullptr);

// The nearest point on the element under the point, or the point itself.
QPointF nearestPointToPoint(const platform::BezierPath& path, QPointF point, double tolerance);
