/*
 * Finds where the first sub-paths of two paths, or of one path and itself, meet, with or without
 * their line widths. Each sub-path is first turned into a list of segments with their polynomials
 * and boxes worked out, then the segments are compared pair by pair. Each meeting becomes a record
 * with one half for each path, kept in order along the first path. A separate search against a
 * straight line keeps just the meeting nearest the line's start.
 */
#include "geometry/PathIntersections.h"

#include "geometry/CubicPairIntersection.h"
#include "geometry/PathValidity.h"
#include "geometry/RectFunctions.h"
#include "geometry/SegmentIntersections.h"
#include "geometry/StrokeWidthHit.h"
#include "geometry/SubpathWalker.h"

#include <QRectF>
#include <QtDebug>

#include <utility>
#include <vector>

using platform::BezierPath;
using ElementType = BezierPath::ElementType;

namespace {

// A joint is a meeting of practically no length, at the very end of one segment and the very start
// of the next. These limits allow for rounding in the parameters.
constexpr double kJointSpan = 1e-10;
constexpr double kJointEnd = 0.9999;
constexpr double kJointStart = 0.0001;

struct Segment {
    int index = 0;
    bool curve = false;
    bool closesSubpath = false;
    SegmentPolynomial polynomial;
    // Holds every point the segment reaches within the parameter slack.
    QRectF box;
    // For a straight segment measured with widths: where its stroke (as the path asked) or
    // its widened stroke (as the other path) can reach.
    QRectF strokeBox;
    QRectF widenedBox;
};

QRectF slackBox(const std::array<QPointF, 4>& points, int count)
{
    const QRectF box = BoundsOfPoints(points.data(), count);
    // The fixed part keeps the box of a point, or of a level or upright line, from having no
    // thickness. A line box of 10 by 0 grows by about 0.1 on each side.
    const double grow = 0.01 * (box.width() + box.height()) + 1e-6;
    return box.adjusted(-grow, -grow, grow, grow);
}

Segment segmentAt(const SubpathWalker& walker, bool withWidths, double width)
{
    Segment s;
    s.index = walker.segmentIndex();
    s.curve = walker.isCurve();
    s.closesSubpath = walker.closesSubpath();
    s.polynomial = walker.polynomial();
    s.box = slackBox(walker.points(), s.curve ? 4 : 2);
    // Curves, and segments measured without widths, keep empty stroke boxes, so those boxes may be
    // used only for straight segments measured with widths.
    if (withWidths && !s.curve) {
        s.strokeBox = strokeSegmentBounds(s.polynomial.a, s.polynomial.b, width);
        s.widenedBox = widenedStrokeSegmentBounds(s.polynomial.a, s.polynomial.b, width);
    }
    return s;
}

// The segments of the first sub-path, or none when it cannot be walked.
std::vector<Segment> firstSubpathSegments(const BezierPath& path, bool withWidths)
{
    std::vector<Segment> segments;
    SubpathWalker walker;
    if (!isUsableForIntersections(path) || !walker.start(path, 0, false))
        return segments;
    while (walker.next())
        segments.push_back(segmentAt(walker, withWidths, path.lineWidth()));
    return segments;
}

// The meetings of one pair of segments, the path's segment first.
void meetSegments(const Segment& r, const Segment& o, bool withWidths, double rWidth, double oWidth,
                  QList<SegmentMeeting>& out)
{
    // Widths count only between two straight segments. As soon as a curve takes part, the centre
    // lines are compared even when widths were asked for.
    if (!r.curve && !o.curve) {
        if (withWidths) {
            if (!BoxesMeet(r.strokeBox, o.widenedBox))
                return;
            if (const std::optional<SegmentMeeting> hit = strokeWidthHit(r.polynomial.a, r.polynomial.b, rWidth,
                                                                          o.polynomial.a, o.polynomial.b, oWidth))
                out.append(*hit);
            return;
        }
        if (BoxesMeet(r.box, o.box))
            intersectionsBetweenLineAndLine(r.polynomial, o.polynomial, out);
        return;
    }
    if (!BoxesMeet(r.box, o.box))
        return;
    if (!r.curve) {
        // The curve has to come first in the call, so the new meetings are turned round to put the
        // path's segment first again. Entries already in the list before the call are left as they
        // are.
        const qsizetype from = out.size();
        intersectionsBetweenCurveAndLine(o.polynomial, r.polynomial, out);
        for (qsizetype i = from; i < out.size(); ++i)
            out[i] = turnedRound(out[i]);
    } else if (!o.curve) {
        intersectionsBetweenCurveAndLine(r.polynomial, o.polynomial, out);
    } else {
        intersectionsBetweenCurveAndCurve(r.polynomial, o.polynomial, out);
    }
}

// A path met with itself: drops the shared joint of neighbouring segments and of the
// sub-path's closing segment with its first one.
void dropJoints(const Segment& r, const Segment& o, QList<SegmentMeeting>& infos)
{
    if (infos.isEmpty())
        return;
    // The joint with the next segment lies at the end of r and is looked for in the last entry;
    // the joint with the closing segment lies at the start of r and is looked for in the first.
    // Without this each corner would be reported as a crossing of the path with itself.
    if (o.index == r.index + 1) {
        const SegmentMeeting& last = infos.last();
        if (last.firstSpan < kJointSpan && last.firstParameter >= kJointEnd && last.secondParameter <= kJointStart)
            infos.removeLast();
    } else if (r.index == 1 && o.closesSubpath) {
        const SegmentMeeting& first = infos.first();
        if (first.firstSpan < kJointSpan && first.firstParameter <= kJointStart && first.secondParameter >= kJointEnd)
            infos.removeFirst();
    }
}

IntersectionRecord recordFor(const SegmentMeeting& m, int leftIndex, int rightIndex, QPointF crossing)
{
    IntersectionRecord record;
    record.left = {leftIndex, m.firstParameter, m.firstSpan, 0, 0};
    record.right = {rightIndex, m.secondParameter, m.secondSpan, -m.sideBefore, -m.sideAfter};
    // When the second segment runs the opposite way, the left half's sides change places. With
    // sides 1 and -1 and a negative second span, the left half gets -1 and 1, and the right half
    // also gets -1 and 1.
    if (m.secondSpan >= 0) {
        record.left.sideBefore = m.sideBefore;
        record.left.sideAfter = m.sideAfter;
    } else {
        record.left.sideBefore = m.sideAfter;
        record.left.sideAfter = m.sideBefore;
    }
    record.crossingPoint = crossing;
    // This comes after the exchange of sides, which could otherwise overwrite the mark. The
    // cutting code checks the left half for it to recognise cuts that may need merging. Other
    // meetings get a cut of no length at the crossing.
    if (m.sideBefore == kWidthHitSide) {
        record.left.sideBefore = kWidthHitSide;
        record.cutStart = m.cutStart;
        record.cutEnd = m.cutEnd;
    } else {
        record.cutStart = crossing;
        record.cutEnd = crossing;
    }
    return record;
}

void insertSorted(IntersectionList& records, const IntersectionRecord& record)
{
    // Searching back within the same left segment is enough, because collect takes the path's
    // segments in order. With 0.2 and 0.7 present, 0.5 goes between them; an equal parameter goes
    // after the one already there.
    qsizetype position = records.size();
    while (position > 0 && records[position - 1].left.elementIndex == record.left.elementIndex
           && records[position - 1].left.parameter > record.left.parameter)
        --position;
    records.insert(position, record);
}

// Walks every pair; stops after the first pair that meets when firstOnly.
IntersectionList collect(const BezierPath& path, const BezierPath& other, bool withWidths, bool firstOnly)
{
    IntersectionList records;
    const std::vector<Segment> rs = firstSubpathSegments(path, withWidths);
    if (rs.empty())
        return records;
    // Decided by address, not by content: an equal copy is treated as another path, and its
    // corners are then not dropped as joints.
    const bool self = &path == &other;
    const std::vector<Segment> os = self ? rs : firstSubpathSegments(other, withWidths);
    QList<SegmentMeeting> infos;
    for (const Segment& r : rs) {
        for (const Segment& o : os) {
            // Each pair of segments is taken once, with the lower index as the left half. A
            // segment paired with itself matters only for a curve, since a straight one cannot
            // cross itself.
            if (self && o.index < r.index)
                continue;
            infos.clear();
            if (self && o.index == r.index) {
                if (r.curve)
                    intersectionsBetweenCurveAndSelf(r.polynomial, infos);
            } else {
                meetSegments(r, o, withWidths, path.lineWidth(), other.lineWidth(), infos);
                if (self)
                    dropJoints(r, o, infos);
            }
            for (const SegmentMeeting& m : std::as_const(infos)) {
                insertSorted(records, recordFor(m, r.index, o.index, r.polynomial.pointAt(m.firstParameter)));
                if (firstOnly)
                    return records;
            }
        }
    }
    return records;
}

}  // namespace

std::vector<QRectF> widthMeetingBoxes(const BezierPath& path, bool asOther, int fromSegment)
{
    std::vector<QRectF> boxes;
    SubpathWalker walker;
    if (!isUsableForIntersections(path) || !walker.start(path, 0, false))
        return boxes;
    while (walker.next()) {
        // Segments before fromSegment are still walked and only left out of the result, so the
        // first box belongs to the first segment not below it.
        if (walker.segmentIndex() < fromSegment)
            continue;
        const Segment s = segmentAt(walker, true, path.lineWidth());
        // meetSegments compares a straight pair by its stroke boxes, any other pair by the slack boxes.
        boxes.push_back(s.curve ? s.box : s.box.united(asOther ? s.widenedBox : s.strokeBox));
    }
    return boxes;
}

IntersectionList allIntersectionsWithPath(const BezierPath& path, const BezierPath& other)
{
    return collect(path, other, false, false);
}

IntersectionList allIntersectionsWithPathWithWidth(const BezierPath& path, const BezierPath& other)
{
    return collect(path, other, true, false);
}

std::optional<IntersectionRecord> firstIntersectionWithPathWithWidth(const BezierPath& path, const BezierPath& other)
{
    // The record comes from the first pair that meets in walking order, so later pairs are not
    // compared.
    const IntersectionList found = collect(path, other, true, true);
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

std::optional<IntersectionRecord> firstIntersectionWithLine(const BezierPath& path, QPointF lineStart, QPointF lineEnd)
{
    SubpathWalker walker;
    if (!isUsableForIntersections(path) || !walker.start(path, 0, true))
        return std::nullopt;
    const SegmentPolynomial line = straightSegment(lineStart, lineEnd);
    std::optional<IntersectionRecord> nearest;
    // Starts above the line's own range of 0 to 1, so the first meeting found is taken.
    double best = 2;
    QList<SegmentMeeting> infos;
    while (walker.next()) {
        infos.clear();
        if (walker.isCurve())
            intersectionsBetweenCurveAndLine(walker.polynomial(), line, infos);
        else
            intersectionsBetweenLineAndLine(walker.polynomial(), line, infos);
        for (const SegmentMeeting& m : std::as_const(infos)) {
            bool changed = false;
            // A meeting can be a stretch with a negative span, so both its ends are tried: a
            // parameter of 0.7 with a span of -0.3 gives 0.4. The strict comparison lets the
            // earlier segment win a tie.
            for (double t : {m.secondParameter, m.secondParameter + m.secondSpan}) {
                if (t < best) {
                    best = t;
                    changed = true;
                }
            }
            if (changed)
                nearest = recordFor(m, walker.segmentIndex(), 0, lineStart + (lineEnd - lineStart) * best);
        }
    }
    return nearest;
}

std::optional<QPointF> currentpointForSegment(const BezierPath& path, int index)
{
    if (index == 0 && path.elementCount() > 0 && path.elementAt(0).type == ElementType::MoveTo)
        return path.elementAt(0).points[0];
    if (index > 0 && index <= path.elementCount() && path.elementAt(index - 1).type != ElementType::Close)
        return path.elementAt(index - 1).endPoint();
    qWarning("Segment %ld has no currentpoint", long(index));
    return std::nullopt;
}
