#pragma once

#include "geometry/PathIntersections.h"
#include "platform/gui/BezierPath.h"

#include <QList>

#include <optional>
#include <utility>

// Cutting a stroke where another stroke crosses or covers it. Both are first turned
// clockwise (renormalizePath), so pieces may run against the stroke's direction. Only the
// stroke's first sub-path is cut; each later sub-path is kept as a piece of its own.

// A piece whose box area (areaCovered) is not above this is dropped.
inline constexpr double kTinySegmentBoxArea = 1.0;

// A path with its line width as the cutter measures it, for a caller that asks about it
// again and again: its box (usableControlPointBox) and its clockwise copy
// (renormalizePath) are each worked out once, when first needed.
class CutOperand {
public:
    explicit CutOperand(platform::BezierPath path) : mPath(std::move(path)) {}

    const platform::BezierPath& path() const { return mPath; }
    const std::optional<QRectF>& box() const;
    const platform::BezierPath& clockwise() const;

private:
    platform::BezierPath mPath;
    mutable std::optional<std::optional<QRectF>> mBox;
    mutable std::optional<platform::BezierPath> mClockwise;
};

// Whether the two strokes overlap, measured with their line widths, the other one widened.
// The eraser asks this of its own path with the stroke as other.
bool isIntersectsWithPath(const platform::BezierPath& path, const platform::BezierPath& other);
bool isIntersectsWithPath(const CutOperand& path, const CutOperand& other);

// The pieces of path outside other's widened stroke (the stroke with the eraser as other),
// in path order; nullopt when the two do not meet, an empty list when nothing is left.
std::optional<QList<platform::BezierPath>> removeIntersectionWithPath(const platform::BezierPath& path,
                                                                      const platform::BezierPath& other);
std::optional<QList<platform::BezierPath>> removeIntersectionWithPath(const CutOperand& path,
                                                                      const CutOperand& other);

// The pieces of path between its crossings with other (no widths); nullopt when they do not
// cross.
std::optional<QList<platform::BezierPath>> dividePathWithPath(const platform::BezierPath& path,
                                                              const platform::BezierPath& other);

// The cutting walk: the pieces of path left when every record's cut (cutStart to cutEnd on
// its segment) is taken out. Width hits on one segment are merged where they overlap. With
// rightOrLeft the records' right halves name the cut segments.
QList<platform::BezierPath> removeIntersectionsWithIntersectionsInfo(const platform::BezierPath& path,
                                                                     const IntersectionList& records,
                                                                     bool rightOrLeft = false);

// The area of the path's box; its length along one axis when it is flat along the other.
double areaCovered(const platform::BezierPath& path);
