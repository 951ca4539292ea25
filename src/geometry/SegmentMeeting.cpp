/*
 * Mirrors a meeting to the other segment's view and merges two sorted runs of meetings, where
 * duplicates need equal sides and nearly equal parameters and spans.
 */
#include "geometry/SegmentMeeting.h"

#include <cmath>
#include <utility>

namespace {

bool duplicates(const SegmentMeeting& a, const SegmentMeeting& b)
{
    return a.sideBefore == b.sideBefore && a.sideAfter == b.sideAfter
        && std::abs(a.firstParameter - b.firstParameter) < kDuplicateMeeting
        && std::abs(a.secondParameter - b.secondParameter) < kDuplicateMeeting
        && std::abs(a.firstSpan - b.firstSpan) < kDuplicateMeeting
        && std::abs(a.secondSpan - b.secondSpan) < kDuplicateMeeting;
}

}  // namespace

SegmentMeeting turnedRound(const SegmentMeeting& meeting)
{
    SegmentMeeting turned = meeting;
    // Swapping the segments negates the cross product. When the second runs the other way, what
    // comes after for the first comes before for it, so the sides also trade places.
    if (meeting.secondSpan < 0) {
        turned.sideBefore = -meeting.sideAfter;
        turned.sideAfter = -meeting.sideBefore;
    } else {
        turned.sideBefore = -meeting.sideBefore;
        turned.sideAfter = -meeting.sideAfter;
    }
    std::swap(turned.firstParameter, turned.secondParameter);
    std::swap(turned.firstSpan, turned.secondSpan);
    return turned;
}

void mergeSortedMeetings(QList<SegmentMeeting>& meetings, qsizetype firstLength)
{
    const qsizetype total = meetings.size();
    if (firstLength <= 0 || firstLength >= total)
        return;
    QList<SegmentMeeting> merged;
    merged.reserve(total);
    qsizetype i = 0;
    qsizetype j = firstLength;
    while (i < firstLength && j < total) {
        // Only the two heads are compared, and at equal parameters the first run goes first. Runs
        // 0.2, 0.5 and 0.2, 0.4, alike in all else, merge to 0.2, 0.4, 0.5.
        if (duplicates(meetings[j], meetings[i]))
            ++j;
        else if (meetings[j].firstParameter < meetings[i].firstParameter)
            merged.append(meetings[j++]);
        else
            merged.append(meetings[i++]);
    }
    while (i < firstLength)
        merged.append(meetings[i++]);
    while (j < total)
        merged.append(meetings[j++]);
    meetings = std::move(merged);
}
