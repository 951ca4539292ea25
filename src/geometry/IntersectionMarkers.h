#pragma once

#include "platform/gui/BezierPath.h"

// Marks every crossing of the two paths in the current graphics context: a dot 5 across,
// yellow where the other path runs along, blue where it crosses from one side, red from
// the other, with the crossing's number beside it. Nothing without a current context.
void showIntersectionsWithPath(const platform::BezierPath& path, const platform::BezierPath& other);
