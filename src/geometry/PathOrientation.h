#pragma once

#include "platform/gui/BezierPath.h"

// Whether the path's outline runs clockwise with y growing upwards (one turning from +x
// towards +y does not), judged where a horizontal line through the widest gap between its
// points' heights first meets it. A path whose points lie at one height, a single point, or
// a path that cannot be walked or holds unusable coordinates counts as clockwise.
bool isClockwise(const platform::BezierPath& path);

// The path itself when it is one clockwise sub-path; else a copy whose sub-paths all run
// clockwise (sub-paths of one element are left out). Line widths and other settings stay.
platform::BezierPath renormalizePath(const platform::BezierPath& path);
