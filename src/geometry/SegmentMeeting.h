#pragma once

#include <QList>
#include <QPointF>

// One place where two segments meet, the first segment's view first.
struct SegmentMeeting {
    double firstParameter = 0;
    double secondParameter = 0;
    // Length in parameter units of a stretch the two run together; 0 for a single point.
    // A negative second span: the second segment runs through it the other way.
    double firstSpan = 0;
    double secondSpan = 0;
    // How the second segment passes the first just before and after the place: the sign of
    // the cross product of their directions, 0 for a collinear overlap, kWidthHitSide
    // before for a width hit.
    int sideBefore = 0;
    int sideAfter = 0;
    // For a width hit, the stretch of the first segment the second one's stroke covers.
    QPointF cutStart;
    QPointF cutEnd;
};

inline constexpr int kWidthHitSide = 2;
// Parameters wider than 0..1 by this much still count as on the segment.
inline constexpr double kParameterSlack = 0.0001;
// Two meetings closer than this in all four parameters and with the same sides are one.
inline constexpr double kDuplicateMeeting = 1e-8;

// The same meeting seen from the second segment.
SegmentMeeting turnedRound(const SegmentMeeting& meeting);

// The meetings from firstLength on form a second run; both runs are sorted by first
// parameter. Merges them in place, dropping a second-run head that duplicates the first
// run's head.
void mergeSortedMeetings(QList<SegmentMeeting>& meetings, qsizetype firstLength);

inline int signOf(double value)
{
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}
