#pragma once

#include "platform/gui/BezierPath.h"

// A path traced along two paths, switching from one to the other at every crossing of
// their first sub-paths (both turned clockwise first): from the first crossing along the
// path to the next crossing, along the other path to the one after, and so on, round to
// the first crossing again. Paths that do not cross give an empty path.
platform::BezierPath performBooleanOp(const platform::BezierPath& path, const platform::BezierPath& other);
