#pragma once

#include "geometry/SegmentMeeting.h"

#include <QPointF>
#include <QRectF>

#include <array>
#include <optional>

// How much of one straight stroke segment another straight stroke segment covers when
// both are drawn with their widths; the other stroke counts one and a half times as wide.

// Corners P0, P1 on one side of a segment (at its start and its end), P2, P3 on the other.
using StrokeQuad = std::array<QPointF, 4>;

inline constexpr double kWidenedStrokeFactor = 1.5;

// The quadrilateral the segment from start by delta covers at that width.
StrokeQuad strokeSegmentQuad(QPointF start, QPointF delta, double width);
// The other stroke's quadrilateral: widened, and lengthened past both ends when the
// segment is axis-parallel.
StrokeQuad widenedStrokeSegmentQuad(QPointF start, QPointF delta, double width);
bool quadContainsPoint(const StrokeQuad& quad, QPointF point);

// The stretch of the first segment (start, delta, width) that the second one's widened
// stroke covers, as a meeting with sideBefore kWidthHitSide and cutStart and cutEnd on the
// first segment; nullopt when they do not meet.
std::optional<SegmentMeeting> strokeWidthHit(QPointF start, QPointF delta, double width, QPointF otherStart,
                                             QPointF otherDelta, double otherWidth);

// Boxes that hold every place where the segment's quadrilateral (first) or its widened
// one (second) can meet another; segments whose boxes are apart give no width hit.
QRectF strokeSegmentBounds(QPointF start, QPointF delta, double width);
QRectF widenedStrokeSegmentBounds(QPointF start, QPointF delta, double width);
