/*
 * Checks where one stroked segment cuts another. A call takes a segment's start, its delta (not
 * its end point) and its width, then the same three for the other segment. If the strokes meet,
 * the result holds the two ends of the cut along the first segment. The other stroke counts as one
 * and a half times its width, and the expected numbers follow from that.
 */
#include "geometry/StrokeWidthHit.h"

#include "PathTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(StrokeWidthHit, HorizontalCrossedByVerticalCutsOneAndAHalfWidthsCentred)
{
    const std::optional<SegmentMeeting> hit =
        strokeWidthHit(QPointF(0, 0), QPointF(100, 0), 2, QPointF(50, -20), QPointF(0, 40), 4);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->sideBefore, kWidthHitSide);
    EXPECT_EQ(hit->sideAfter, 0);
    // 1.5 * 4 = 6 is cut, 3 to each side of the crossing at x = 50.
    expectPoint(hit->cutStart, QPointF(47, 0));
    expectPoint(hit->cutEnd, QPointF(53, 0));
}

TEST(StrokeWidthHit, SegmentWhollyInsideTheOtherStrokeIsCutWhole)
{
    const std::optional<SegmentMeeting> hit =
        strokeWidthHit(QPointF(10, 0), QPointF(10, 0), 1, QPointF(0, 0), QPointF(100, 0), 20);
    ASSERT_TRUE(hit);
    // The other stroke covers x from 0 to 100, but the cut is limited to the segment itself, 10 to
    // 20.
    expectPoint(hit->cutStart, QPointF(10, 0));
    expectPoint(hit->cutEnd, QPointF(20, 0));
}

TEST(StrokeWidthHit, ThinStrokeInsideAWideOneCutsBetweenItsOutermostCorners)
{
    // The other stroke's box is 48.5..51.5 by -6.5..6.5, within the wide stroke.
    const std::optional<SegmentMeeting> hit =
        strokeWidthHit(QPointF(0, 0), QPointF(100, 0), 40, QPointF(50, -5), QPointF(0, 10), 2);
    ASSERT_TRUE(hit);
    expectPoint(hit->cutStart, QPointF(48.5, 0));
    expectPoint(hit->cutEnd, QPointF(51.5, 0));
}

TEST(StrokeWidthHit, ParallelStrokesApartDoNotMeet)
{
    EXPECT_FALSE(strokeWidthHit(QPointF(0, 0), QPointF(100, 0), 2, QPointF(0, 50), QPointF(100, 0), 2));
    EXPECT_FALSE(strokeWidthHit(QPointF(0, 0), QPointF(0, 100), 2, QPointF(10, 0), QPointF(0, 100), 2));
}

TEST(StrokeWidthHit, CutRunsAlongTheSegmentsDirection)
{
    const std::optional<SegmentMeeting> hit =
        strokeWidthHit(QPointF(100, 0), QPointF(-100, 0), 2, QPointF(50, -20), QPointF(0, 40), 4);
    ASSERT_TRUE(hit);
    // The segment runs from x = 100 down to 0, so the edge at 53 is met first and becomes
    // cutStart.
    expectPoint(hit->cutStart, QPointF(53, 0));
    expectPoint(hit->cutEnd, QPointF(47, 0));
}

TEST(StrokeWidthHit, DiagonalStrokesOfEitherSlantHaveTheirWidth)
{
    // Both running down and to the right, and both up: the stroke covers its width across
    // itself whatever its slant.
    for (const QPointF delta : {QPointF(100, 100), QPointF(-100, -100)}) {
        // The start moves with the delta, so both passes cover the same diagonal and the cut stays
        // centred on (50, 50).
        const QPointF start = delta.x() > 0 ? QPointF(0, 0) : QPointF(100, 100);
        const std::optional<SegmentMeeting> hit =
            strokeWidthHit(start, delta, 2, QPointF(0, 100), QPointF(100, -100), 4);
        ASSERT_TRUE(hit);
        const QPointF cut = hit->cutEnd - hit->cutStart;
        EXPECT_NEAR(std::hypot(cut.x(), cut.y()), 6, 1e-6);
        expectPoint((hit->cutStart + hit->cutEnd) / 2, QPointF(50, 50));
    }
}

TEST(StrokeWidthHit, QuadrilateralsAndTheirBounds)
{
    const StrokeQuad quad = strokeSegmentQuad(QPointF(0, 0), QPointF(10, 0), 4);
    // The plain quadrilateral reaches half the width, 2, to each side of the segment.
    EXPECT_TRUE(quadContainsPoint(quad, QPointF(5, 1.9)));
    EXPECT_FALSE(quadContainsPoint(quad, QPointF(5, 2.1)));
    const StrokeQuad widened = widenedStrokeSegmentQuad(QPointF(0, 0), QPointF(10, 0), 4);
    // Widened, it reaches 1.5 * 4 / 2 = 3 to the sides and also past the ends, so (-2.9, 2.9) lies
    // just inside a corner and (-3.1, 0) just outside.
    EXPECT_TRUE(quadContainsPoint(widened, QPointF(-2.9, 2.9)));
    EXPECT_FALSE(quadContainsPoint(widened, QPointF(-3.1, 0)));
    for (const QPointF& corner : widened)
        EXPECT_TRUE(widenedStrokeSegmentBounds(QPointF(0, 0), QPointF(10, 0), 4).contains(corner));
}

TEST(StrokeWidthHit, DegenerateSegmentsGiveNoNumbersThatAreNot)
{
    // A segment without length has no direction to divide by; the cut must still shrink to its
    // point. A NaN coordinate would fail expectPoint, since it is not within any tolerance.
    const std::optional<SegmentMeeting> point =
        strokeWidthHit(QPointF(50, 0), QPointF(0, 0), 2, QPointF(50, -20), QPointF(0, 40), 4);
    ASSERT_TRUE(point);
    expectPoint(point->cutStart, QPointF(50, 0));
    expectPoint(point->cutEnd, QPointF(50, 0));
    EXPECT_FALSE(strokeWidthHit(QPointF(0, 0), QPointF(100, 0), 0, QPointF(0, 10), QPointF(0, 0), 0));
}

}  // namespace
