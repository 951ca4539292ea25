#pragma once

#include "platform/gui/BezierPath.h"

#include <QRectF>

// A line from the current point towards corner and an arc of the radius that turns there
// towards next, touching both lines; a plain line to corner when the lines do not turn.
void appendArcFromPointToPoint(platform::BezierPath& path, QPointF corner, QPointF next, double radius);

// Closed outlines starting at the middle of the side at y + h: every corner rounded, the
// two corners at x only, or the two at x + w only.
void appendRoundedRectangle(platform::BezierPath& path, const QRectF& rect, double radius);
void appendLeftRoundedRectangle(platform::BezierPath& path, const QRectF& rect, double radius);
void appendRightRoundedRectangle(platform::BezierPath& path, const QRectF& rect, double radius);

// The radius of each corner of a rectangle: at (x, y), (x + w, y), (x, y + h), (x + w, y + h).
struct CornerRadii {
    double bottomLeft = 0;
    double bottomRight = 0;
    double topLeft = 0;
    double topRight = 0;
};

// A closed outline from (x, y + bottomLeft) up the side at x and clockwise on a flipped page,
// each corner rounded with its own radius: a line then a quarter arc per corner, a plain
// corner for a radius of 0.
void appendRoundedRectangleWithCornerRadii(platform::BezierPath& path, const QRectF& rect, const CornerRadii& radii);
