/*
 * Cuts the first sub-path of one stroke wherever another meets it and hands back the pieces that
 * remain. The entry points rule out unusable or distant paths, turn both clockwise, gather
 * intersection records and pass them to a walk. The walk takes the records in path order, grows
 * one current piece up to each cut, stores it and starts the next beyond the cut. Element indexes
 * in the records belong to the clockwise copy, so that same copy must be the one cut.
 */
#include "geometry/PathCutting.h"

#include "geometry/PathElementCopying.h"
#include "geometry/PathOrientation.h"
#include "geometry/PathValidity.h"
#include "geometry/SegmentMeeting.h"
#include "geometry/StrokeWidthHit.h"
#include "geometry/SubpathQueries.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using platform::BezierPath;
using ElementType = BezierPath::ElementType;

namespace {

constexpr double kFloatEpsilon = std::numeric_limits<float>::epsilon();

struct CutInterval {
    QPointF start;
    QPointF end;
};

double intervalLength(const CutInterval& cut)
{
    return std::hypot(cut.end.x() - cut.start.x(), cut.end.y() - cut.start.y());
}

// Merges intervals sorted by their first point where they overlap along the axis;
// intervals that only touch stay apart.
std::vector<CutInterval> mergedIntervals(const std::vector<CutInterval>& sorted, bool byY)
{
    std::vector<CutInterval> merged;
    const auto along = [byY](QPointF p) { return byY ? p.y() : p.x(); };
    for (const CutInterval& next : sorted) {
        if (merged.empty()) {
            merged.push_back(next);
            continue;
        }
        CutInterval& current = merged.back();
        if (next.start == current.start) {
            if (intervalLength(next) > intervalLength(current))
                current.end = next.end;
            continue;
        }
        const double a = along(current.start);
        const double b = along(current.end);
        const double c = along(next.start);
        // The cuts overlap when the step from the current end to the next start runs against the
        // current cut's direction. For 3 to 7 followed by 6 to 8, 7 - 3 is positive and 6 - 7
        // negative, so they merge into 3 to 8. A next start of exactly 7 gives a step of 0, which
        // counts as forward.
        if ((b - a >= 0) != (c - b >= 0)) {
            if (std::abs(along(next.end) - a) > std::abs(b - a))
                current.end = next.end;
        } else {
            merged.push_back(next);
        }
    }
    return merged;
}

class CuttingWalk {
public:
    CuttingWalk(const BezierPath& path, const IntersectionList& records, bool rightOrLeft)
        : mPath(path), mRightOrLeft(rightOrLeft), mLastCutElement(firstSubpathLastElement(path))
    {
        for (const IntersectionRecord& record : records) {
            // Segment numbers start at 1, because element s - 1 must exist to give the segment's
            // start. The records must already be sorted by segment, as elements are copied in one
            // forward pass.
            const int s = rightOrLeft ? record.right.elementIndex : record.left.elementIndex;
            if (s >= 1 && s <= mLastCutElement)
                mRecords.append(record);
        }
        mPiece = emptyPiece();
    }

    QList<BezierPath> run()
    {
        const int n = int(mRecords.size());
        int previous = 0;
        for (int i = 0; i < n; ++i) {
            const int s = segmentOf(i);
            const QPointF a = elementEndPoint(mPath, s - 1);
            const QPointF b = elementEndPoint(mPath, s);
            const bool run = i < n - 1 && left(i + 1).elementIndex == s && left(i).sideBefore == kWidthHitSide
                && left(i + 1).sideBefore == kWidthHitSide;
            bool copied = false;
            // Copying begins one element before mNext: that is the segment cut last, and its tail
            // beyond the cut is still to be drawn. After a cut on segment 2 mNext is 3, so a cut
            // on segment 5 copies elements 2 to 4. At the start mNext is 1 and the range begins
            // with the opening move.
            if (mNext < s) {
                appendElementsFromPathFromIndex(mPiece, mPath, mNext - 1, s - 1);
                copied = true;
            }
            mNext = s + 1;
            // Reached without copying, the first segment needs a move, and the segment right after
            // the previous cut one needs a line to their shared corner. A further cut on the same
            // segment needs neither, as the piece already starts where the last cut ended.
            if (mPiece.isEmpty())
                mPiece.moveTo(a);
            else if (!copied && s != previous)
                mPiece.lineTo(a);
            if (run) {
                // Takes over the last record the run used, so the loop goes on behind it and the
                // last-record test below still works.
                i = cutRun(i, a, b);
            } else {
                cutOut(mRecords[i].cutStart, mRecords[i].cutEnd);
            }
            if (i == n - 1) {
                mPiece.lineTo(b);
                const int e = lastElementAfterLastCut(s);
                if (mNext <= e)
                    appendElementsFromPathFromIndex(mPiece, mPath, mNext, e);
                keepPiece();
            }
            previous = s;
        }
        keepLaterSubpaths();
        return mPieces;
    }

private:
    const IntersectionHalf& left(int i) const { return mRecords[i].left; }

    int segmentOf(int i) const
    {
        return mRightOrLeft ? mRecords[i].right.elementIndex : mRecords[i].left.elementIndex;
    }

    // The last element the piece after the last cut takes in: the rest of the first
    // sub-path (with rightOrLeft, up to the first record's segment when that lies beyond).
    int lastElementAfterLastCut(int s) const
    {
        // Without rightOrLeft e is below s, so the answer is the sub-path's last element.
        // Right-hand indexes need not ascend, so the first record may name a segment after s;
        // copying then stops just before it.
        const int e = mRightOrLeft ? mRecords[0].right.elementIndex - 1 : s - 1;
        return e < s ? mLastCutElement : std::min(e, mLastCutElement);
    }

    BezierPath emptyPiece() const
    {
        BezierPath piece = mPath;
        piece.removeAllPoints();
        return piece;
    }

    void keepPiece()
    {
        // The piece is reset even when it is dropped, so the next one starts empty.
        if (!mPiece.isEmpty() && areaCovered(mPiece) > kTinySegmentBoxArea)
            mPieces.append(mPiece);
        mPiece = emptyPiece();
    }

    // Ends the piece at the cut's start; the next one starts at its end.
    void cutOut(QPointF cutStart, QPointF cutEnd)
    {
        mPiece.lineTo(cutStart);
        keepPiece();
        mPiece.moveTo(cutEnd);
    }

    // The width hits on one segment from record i on, merged and cut out in order along the
    // segment; answers the run's last record.
    int cutRun(int i, QPointF a, QPointF b)
    {
        const int s = left(i).elementIndex;
        const QPointF d = b - a;
        // The axis is y only when the x step lies between positive zero and the float epsilon.
        // Segments that do not ascend get their cuts flipped, so each cut starts at its lower end
        // when sorted.
        const bool byX = d.x() > kFloatEpsilon || d.x() < 0 || std::signbit(d.x());
        const bool ascending = d.x() > kFloatEpsilon || (!byX && d.y() >= 0);
        std::vector<CutInterval> intervals{{mRecords[i].cutStart, mRecords[i].cutEnd}};
        while (i + 1 < int(mRecords.size()) && left(i + 1).elementIndex == s
               && left(i + 1).sideBefore == kWidthHitSide && left(i).sideBefore == kWidthHitSide) {
            ++i;
            intervals.push_back({mRecords[i].cutStart, mRecords[i].cutEnd});
        }
        if (!ascending)
            for (CutInterval& cut : intervals)
                std::swap(cut.start, cut.end);
        std::sort(intervals.begin(), intervals.end(), [](const CutInterval& x, const CutInterval& y) {
            return x.start.x() != y.start.x() ? x.start.x() < y.start.x() : x.start.y() < y.start.y();
        });
        std::vector<CutInterval> merged = mergedIntervals(intervals, !byX);
        // Turned back and reversed, the cuts follow the segment's own direction again. From x = 10
        // to x = 0, cuts 8 to 6 and 7 to 3 are sorted as 3 to 7 and 6 to 8, merge to 3 to 8, and
        // come out as 8 to 3.
        if (!ascending) {
            for (CutInterval& cut : merged)
                std::swap(cut.start, cut.end);
            std::reverse(merged.begin(), merged.end());
        }
        for (const CutInterval& cut : merged)
            cutOut(cut.start, cut.end);
        return i;
    }

    void keepLaterSubpaths()
    {
        // The current piece is empty here, so each range opens with its own move. With moves at
        // elements 5 and 8, the first range copied is 5 to 7.
        int from = mLastCutElement + 1;
        while (from < mPath.elementCount()) {
            int to = from + 1;
            while (to < mPath.elementCount() && mPath.elementAt(to).type != ElementType::MoveTo)
                ++to;
            appendElementsFromPathFromIndex(mPiece, mPath, from, to - 1);
            keepPiece();
            from = to;
        }
    }

    const BezierPath& mPath;
    IntersectionList mRecords;
    const bool mRightOrLeft;
    const int mLastCutElement;
    QList<BezierPath> mPieces;
    BezierPath mPiece;
    int mNext = 1;
};

// Whether both paths are usable and their boxes, grown by the widths the strokes are
// measured with, meet; apart, the strokes cannot meet.
bool strokeBoxesMeet(const CutOperand& path, const CutOperand& other)
{
    const std::optional<QRectF>& a = path.box();
    if (!a || !other.box())
        return false;
    const QRectF& b = *other.box();
    // Only the path's box grows, by both half widths, and only the other's width is widened, so
    // swapping the operands can change the answer. The extra margin leaves room for the slack
    // PathIntersections adds to its segment boxes.
    const double grow = std::abs(path.path().lineWidth()) / 2 + kWidenedStrokeFactor * std::abs(other.path().lineWidth()) / 2
        + 0.01 + 0.01 * (a->width() + a->height() + b.width() + b.height());
    return a->left() - grow <= b.right() && b.left() - grow <= a->right() && a->top() - grow <= b.bottom()
        && b.top() - grow <= a->bottom();
}

std::optional<QList<BezierPath>> cutRecords(const BezierPath& cut, const IntersectionList& records)
{
    if (records.isEmpty())
        return std::nullopt;
    return removeIntersectionsWithIntersectionsInfo(cut, records);
}

}  // namespace

const std::optional<QRectF>& CutOperand::box() const
{
    // The outer optional tells whether the box was worked out, the inner one whether it is usable,
    // so an unusable path is not measured again.
    if (!mBox)
        mBox = usableControlPointBox(mPath);
    return *mBox;
}

const BezierPath& CutOperand::clockwise() const
{
    if (!mClockwise)
        mClockwise = renormalizePath(mPath);
    return *mClockwise;
}

bool isIntersectsWithPath(const BezierPath& path, const BezierPath& other)
{
    return isIntersectsWithPath(CutOperand(path), CutOperand(other));
}

bool isIntersectsWithPath(const CutOperand& path, const CutOperand& other)
{
    if (!strokeBoxesMeet(path, other))
        return false;
    return firstIntersectionWithPathWithWidth(path.clockwise(), other.clockwise()).has_value();
}

std::optional<QList<BezierPath>> removeIntersectionWithPath(const BezierPath& path, const BezierPath& other)
{
    return removeIntersectionWithPath(CutOperand(path), CutOperand(other));
}

std::optional<QList<BezierPath>> removeIntersectionWithPath(const CutOperand& path, const CutOperand& other)
{
    if (!strokeBoxesMeet(path, other))
        return std::nullopt;
    return cutRecords(path.clockwise(), allIntersectionsWithPathWithWidth(path.clockwise(), other.clockwise()));
}

std::optional<QList<BezierPath>> dividePathWithPath(const BezierPath& path, const BezierPath& other)
{
    if (!isUsableForIntersections(path) || !isUsableForIntersections(other))
        return std::nullopt;
    // Without widths a cut is a single point, so the pieces on either side of a crossing share it.
    const BezierPath cut = renormalizePath(path);
    return cutRecords(cut, allIntersectionsWithPath(cut, renormalizePath(other)));
}

QList<BezierPath> removeIntersectionsWithIntersectionsInfo(const BezierPath& path, const IntersectionList& records,
                                                           bool rightOrLeft)
{
    if (records.isEmpty() || !currentpointForSegment(path, 0))
        return {};
    return CuttingWalk(path, records, rightOrLeft).run();
}

double areaCovered(const BezierPath& path)
{
    const QRectF box = path.bounds();
    if (box.width() < kFloatEpsilon)
        return box.height();
    if (box.height() < kFloatEpsilon)
        return box.width();
    return box.width() * box.height();
}
