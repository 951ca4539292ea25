#pragma once

#include "platform/gui/BezierPath.h"

#include <QPointF>

#include <optional>

// Places on a path named by a fraction of its elements, by an element and a parameter, or
// by a length along the first sub-path. Paths that cannot be walked (fewer than two
// elements, no leading move) give the start: element 0, parameter 0, length 0.

// A fraction p in 0..1 is spread over the elements evenly, not over the length: element
// floor((n - 1) p) + 1 at the remainder.
struct PathPointInfo {
    QPointF point;
    QPointF derivative;
};

struct PathPosition {
    int elementIndex = 0;
    double parameter = 0;
};

// Where the element ends; a close ends at element 0's point; (0, 0) out of range.
QPointF endPointForSegment(const platform::BezierPath& path, int element);
PathPointInfo pointInfoForPosition(const platform::BezierPath& path, double position);
// The point moved by offset along the normal (turned so that it points to smaller y on a
// line running either way along x).
QPointF pointForPositionAndOffset(const platform::BezierPath& path, double position, double offset);
// The normal's angle in degrees.
double normalForPosition(const platform::BezierPath& path, double position);
// The fraction of the element whose stroke the point touches (5 padding); 0.5 for none.
double positionForPoint(const platform::BezierPath& path, QPointF point);
// The point at an element and parameter; nullopt with the reason logged when the element
// has no start or no preceding move, or is out of range.
std::optional<QPointF> pointForPosition(const platform::BezierPath& path, PathPosition position);

// From the first sub-path's start to the element at the parameter (lines not closed);
// total, when given, receives the length of the whole first sub-path.
double lengthToSegment(const platform::BezierPath& path, int element, double parameter, double* total = nullptr);
// The element where a length along the first sub-path ends, and the parameter there (at
// most 1). A fractional length is a share of the sub-path's length; 1 or more is the
// last element's end.
int segmentAndParameterAfterLength(const platform::BezierPath& path, double length, bool fractional,
                                   double* parameter = nullptr);
