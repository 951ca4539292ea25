#pragma once

#include "platform/gui/BezierPath.h"

#include <QPointF>
#include <QRectF>

#include <optional>

// Where a point, a rectangle or a line stands against a path's segments.

struct PathWinding {
    // Crossings of a ray from the point towards smaller x, signed by direction.
    int winding = 0;
    // Segments the point lies on exactly.
    int hits = 0;
};

// Over the first sub-path, closed implicitly; 0 and 0 for a path that cannot be walked.
PathWinding windingForPoint(const platform::BezierPath& path, QPointF point);
// Any line, close or curve of any sub-path meets the rectangle; a curve within 1 plus the
// line width. NO for a path that does not start with a move.
bool intersectsRect(const platform::BezierPath& path, const QRectF& rect);
// The meeting with the line from start to end nearest to start, over every sub-path.
std::optional<QPointF> intersectionWithLine(const platform::BezierPath& path, QPointF lineStart, QPointF lineEnd);
