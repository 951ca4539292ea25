#pragma once

#include "platform/gui/BezierPath.h"

#include <QList>
#include <QPointF>

// Points along a path and new paths made from it. Angles are in radians; every function
// leaves the path it is given unchanged, unless it says otherwise.

// The point at that distance along the path; its slope goes to slope when given. A path
// of fewer than two elements gives (0, 0) and leaves the slope alone.
QPointF pointOnPathAtLength(const platform::BezierPath& path, double length, double* slope = nullptr);
// From the first point to the first point of element 1; 0 for fewer than two elements.
double slopeStartingPath(const platform::BezierPath& path);

// Rotated about the point; an angle of exactly 0 gives a plain copy.
platform::BezierPath rotatedPath(const platform::BezierPath& path, double angle, QPointF centre);
// Rotated about the centre of the path's bounds.
platform::BezierPath rotatedPath(const platform::BezierPath& path, double angle);

// The moves among all elements but the last.
int countSubPaths(const platform::BezierPath& path);
// Each sub-path of at least two elements as a path of its own.
QList<platform::BezierPath> subPaths(const platform::BezierPath& path);

// Gives the path the line width (the path keeps it), then its stroke outline.
platform::BezierPath strokedPathWithStrokeWidth(platform::BezierPath& path, double width);
// The outline of the stroke, with the path's width, caps, joins, miter limit and dash, as
// a path to fill.
platform::BezierPath strokedPath(const platform::BezierPath& path);

// A copy whose points move by up to half the amount each way (moves stay); an amount of
// exactly 0 means the smaller side of the control-point bounds over 24.
platform::BezierPath bezierPathByRandomisingPoints(const platform::BezierPath& path, double amount);

// Clips the current context to the part of its clip box outside the path.
void addInverseClip(const platform::BezierPath& path);

// Scaled about the centre of its bounds; a factor of exactly 1 gives a plain copy.
platform::BezierPath scaledPath(const platform::BezierPath& path, double factor);
// Scaled about the centre of its bounds so that they shrink by the amount on every side;
// an amount of exactly 0 gives a plain copy, and a side of zero length keeps its size.
platform::BezierPath insetPathBy(const platform::BezierPath& path, double amount);
