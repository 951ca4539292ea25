#pragma once

#include "platform/gui/BezierPath.h"

#include <QPointF>

#include <array>

// Measuring a path along its length and cutting it by length. Every function leaves the
// path it is given unchanged, unless it says otherwise.

// A cubic segment: the current point, the two control points and the end point.
using CubicSegment = std::array<QPointF, 4>;

inline constexpr double kDefaultMaximumError = 0.1;

// Split at the curve's middle until the control polygon and the chord differ by at most
// the error.
double lengthOfBezier(const CubicSegment& bezier, double maximumError);
// De Casteljau's split at t.
void subdivideBezierAtT(const CubicSegment& bezier, CubicSegment& left, CubicSegment& right, double t);
// Split where the length from the start is length (within the error); returns the length
// of the left part.
double subdivideBezierAtLength(const CubicSegment& bezier, CubicSegment& left, CubicSegment& right, double length,
                               double maximumError);

double pathLength(const platform::BezierPath& path);
double lengthWithMaximumError(const platform::BezierPath& path, double maximumError);

// The first length of the path.
platform::BezierPath bezierPathByTrimmingToLength(const platform::BezierPath& path, double length,
                                                  double maximumError = kDefaultMaximumError);
// The path less its first length.
platform::BezierPath bezierPathByTrimmingFromLength(const platform::BezierPath& path, double length,
                                                    double maximumError = kDefaultMaximumError);
// The path less length at each end, running from its end towards its start.
platform::BezierPath bezierPathByTrimmingFromBothEnds(const platform::BezierPath& path, double length,
                                                      double maximumError = kDefaultMaximumError);

// Two barbs of the length, angle degrees either side of the path's first stretch, meeting
// at its first point; closed into a head when closingPath is set.
platform::BezierPath bezierPathWithArrowHeadForStartOfLength(const platform::BezierPath& path, double length,
                                                             double angle, bool closingPath);
// The same at the path's end.
platform::BezierPath bezierPathWithArrowHeadForEndOfLength(const platform::BezierPath& path, double length,
                                                           double angle, bool closingPath);

// Appends other to path (which changes), leaving out other's first element when it is a move.
void appendBezierPathRemovingInitialMoveToPoint(platform::BezierPath& path, const platform::BezierPath& other);

// The point of the first and of the last element (a curve's end point; a close's
// sub-path start); (0, 0) for an empty path.
QPointF firstPoint(const platform::BezierPath& path);
QPointF lastPoint(const platform::BezierPath& path);
