#pragma once

#include "platform/gui/BezierPath.h"

#include <QList>
#include <QPointF>
#include <QRectF>

#include <optional>
#include <vector>

// Where two paths meet, measured on the first sub-path of each. Paths that cannot be walked
// (no leading move, fewer than two elements) or hold unusable coordinates meet nowhere.

// One path's half of a meeting.
struct IntersectionHalf {
    int elementIndex = 0;
    double parameter = 0;
    double parameterSpan = 0;
    int sideBefore = 0;
    int sideAfter = 0;
};

// The left half belongs to the path asked, the right half to the other path.
struct IntersectionRecord {
    IntersectionHalf left;
    IntersectionHalf right;
    QPointF crossingPoint;
    // For a width hit, the stretch of the left segment that is covered; else the crossing.
    QPointF cutStart;
    QPointF cutEnd;
};

// Sorted by left element index, then left parameter; equal keys in the order found.
using IntersectionList = QList<IntersectionRecord>;

// Every meeting of the two paths. A path met with itself (the same object) reports its
// crossings once, without the joints of neighbouring segments.
IntersectionList allIntersectionsWithPath(const platform::BezierPath& path, const platform::BezierPath& other);
// The same, but a straight segment against a straight segment is a width hit with the
// path's line width and the other's widened one.
IntersectionList allIntersectionsWithPathWithWidth(const platform::BezierPath& path,
                                                   const platform::BezierPath& other);
// The first meeting allIntersectionsWithPathWithWidth would find, searching no further.
std::optional<IntersectionRecord> firstIntersectionWithPathWithWidth(const platform::BezierPath& path,
                                                                     const platform::BezierPath& other);
// For each segment of the first sub-path from the one at element fromSegment on, a box
// outside which allIntersectionsWithPathWithWidth finds no meeting of that segment with
// another path's segment: for the path asked, or for the other path (asOther). Segments
// whose boxes are apart do not meet; none for a path that cannot be walked.
std::vector<QRectF> widthMeetingBoxes(const platform::BezierPath& path, bool asOther, int fromSegment = 1);
// The meeting of the line from lineStart to lineEnd with the first sub-path (closed
// implicitly) nearest to the line's start; its crossingPoint lies on the line.
std::optional<IntersectionRecord> firstIntersectionWithLine(const platform::BezierPath& path, QPointF lineStart,
                                                            QPointF lineEnd);

// Where element index starts: element 0's move point for 0, else the end of the element
// before. Logs "Segment <index> has no currentpoint" and gives nullopt when there is none
// (element 0 not a move, or a close before).
std::optional<QPointF> currentpointForSegment(const platform::BezierPath& path, int index);
