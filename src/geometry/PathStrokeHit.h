#pragma once

#include "platform/gui/BezierPath.h"

#include <QPointF>

// Whether a point lies on a path's stroke: within the path's whole line width (not half
// of it) of a line or curve segment. Closes are not tested.
bool intersectsPoint(const platform::BezierPath& path, QPointF point);
bool lineFromToIntersectsPoint(QPointF from, QPointF to, QPointF point, double lineWidth);
// The cubic's four control points in order.
bool curveIntersectsPoint(const QPointF bezier[4], QPointF point, double lineWidth);

// Whether a point touches a segment's stroke: within half the path's line width plus a
// padding. Closes are tested too.
inline constexpr double kDefaultStrokeHitPadding = 5.0;

bool isStrokeHitByPoint(const platform::BezierPath& path, QPointF point, double padding = kDefaultStrokeHitPadding);
// The index of the first element whose stroke the point touches, 0 for none; position
// receives the parameter there. A path without a leading move is never hit.
int segmentHitByPoint(const platform::BezierPath& path, QPointF point, double padding = kDefaultStrokeHitPadding,
                      double* position = nullptr);
// Within tolerance of the segment, not beyond its ends; position receives the parameter
// of the foot whenever the point is within tolerance of the line. A segment of no length
// is never hit.
bool straightLineHit(QPointF start, QPointF end, QPointF point, double tolerance, double* position = nullptr);
// Within tolerance of the cubic (start, two controls, end), by a few Newton steps from a
// first guess; position receives the nearest parameter found.
bool curvedLineHit(QPointF point, const QPointF bezier[4], double tolerance, double* position = nullptr);
