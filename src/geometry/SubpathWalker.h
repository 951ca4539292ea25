#pragma once

#include "geometry/SegmentPolynomial.h"
#include "platform/gui/BezierPath.h"

#include <array>

// Walks the segments of one sub-path in order, stopping at the next move. A segment is an
// element other than a move together with the point where the element before it ended; a
// close runs back to the sub-path's first point.
class SubpathWalker {
public:
    using ElementType = platform::BezierPath::ElementType;

    // Starts at the move at startIndex; false when there is none or nothing follows it.
    // With closesImplicitly an open sub-path gets a closing segment back to its start, whose
    // index is that of the element after the sub-path.
    bool start(const platform::BezierPath& path, int startIndex, bool closesImplicitly);
    // Advances to the next segment; false when the sub-path is done.
    bool next();

    int segmentIndex() const { return mIndex; }
    ElementType segmentType() const { return mType; }
    bool isCurve() const { return mType == ElementType::CurveTo; }
    // The start, then a curve's two control points and end, or a line's or close's end.
    const std::array<QPointF, 4>& points() const { return mPoints; }
    QPointF segmentStart() const { return mPoints[0]; }
    QPointF segmentEnd() const { return isCurve() ? mPoints[3] : mPoints[1]; }
    SegmentPolynomial polynomial() const;
    // Whether this segment closes its sub-path: a close, or the last segment before a move
    // or the path's end.
    bool closesSubpath() const;

private:
    void becomeClose();
    // The sub-path ran out: its implicit close, or the end of the walk.
    bool endSubpath();

    const platform::BezierPath* mPath = nullptr;
    int mLimit = 0;
    int mIndex = 0;
    bool mClosesImplicitly = false;
    QPointF mSubpathStart;
    ElementType mType = ElementType::MoveTo;
    std::array<QPointF, 4> mPoints{};
};
