/*
 * Checks erasing one stroke with another, dividing a path at its crossings, and the element
 * copying that rebuilds pieces. Most cases run an eraser across a horizontal stroke and compare
 * the end points of the remaining pieces in path order. The result is optional: no value means
 * that nothing was cut or a path was unusable, while an empty list means that the whole stroke was
 * erased. Callers must keep the two apart, since the first leaves the stroke alone and the second
 * removes it.
 */
#include "geometry/PathCutting.h"
#include "geometry/PathElementCopying.h"
#include "geometry/StrokeWidthHit.h"
#include "geometry/SubpathWalker.h"

#include "PathTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using platform::BezierPath;
using Type = BezierPath::ElementType;

BezierPath stroke()
{
    // Half of this width and half of the eraser's add up: 1 + 2 = 3, so a pass at x removes x - 3
    // to x + 3.
    return polyline({QPointF(0, 0), QPointF(100, 0)}, 2);
}

// A vertical eraser pass at x, 4 wide: it cuts 6 of a horizontal stroke.
BezierPath pass(double x)
{
    return polyline({QPointF(x, -10), QPointF(x, 10)}, 4);
}

// Each piece as its points in order.
QList<QList<QPointF>> pointsOf(const QList<BezierPath>& pieces)
{
    // Keeps end points only, so curve handles and element types do not show in the comparison;
    // tests that care about types check them separately.
    QList<QList<QPointF>> result;
    for (const BezierPath& piece : pieces) {
        QList<QPointF> points;
        for (const BezierPath::Element& e : piece.elements())
            points.append(e.endPoint());
        result.append(points);
    }
    return result;
}

TEST(PathCutting, MidCutGivesTwoPieces)
{
    // The cut runs from 50 - 3 = 47 to 50 + 3 = 53. The second piece starts with a move of its
    // own, so each piece is a complete path.
    const std::optional<QList<BezierPath>> pieces = removeIntersectionWithPath(stroke(), pass(50));
    ASSERT_TRUE(pieces);
    EXPECT_EQ(pointsOf(*pieces), (QList<QList<QPointF>>{{QPointF(0, 0), QPointF(47, 0)},
                                                        {QPointF(53, 0), QPointF(100, 0)}}));
    EXPECT_EQ(pieces->first().elementAt(0).type, Type::MoveTo);
    EXPECT_EQ(pieces->first().elementAt(1).type, Type::LineTo);
}

TEST(PathCutting, StrokesThatDoNotMeetGiveNoResult)
{
    // The pass at 200 lies 100 beyond the end of the stroke. A miss is reported as no value, not
    // as a list holding the unchanged stroke.
    EXPECT_FALSE(removeIntersectionWithPath(stroke(), pass(200)));
    EXPECT_FALSE(isIntersectsWithPath(pass(200), stroke()));
    EXPECT_TRUE(isIntersectsWithPath(pass(50), stroke()));
}

TEST(PathCutting, CoveredFirstSegmentLeavesOnePiece)
{
    const BezierPath path = polyline({QPointF(0, 0), QPointF(10, 0), QPointF(100, 0)}, 2);
    // The eraser lies along the stroke here instead of crossing it. The segment from 0 to 10
    // vanishes entirely and the next loses its first 10 units, so the only piece starts at 20 and
    // no empty piece is left in front.
    const BezierPath wide = polyline({QPointF(0, 0), QPointF(5, 0)}, 20);
    const std::optional<QList<BezierPath>> pieces = removeIntersectionWithPath(path, wide);
    ASSERT_TRUE(pieces);
    EXPECT_EQ(pointsOf(*pieces), (QList<QList<QPointF>>{{QPointF(20, 0), QPointF(100, 0)}}));
}

TEST(PathCutting, CoveringEverySegmentLeavesAnEmptyList)
{
    const BezierPath path = polyline({QPointF(0, 0), QPointF(5, 0), QPointF(10, 0)}, 2);
    const std::optional<QList<BezierPath>> pieces =
        removeIntersectionWithPath(path, polyline({QPointF(0, 0), QPointF(10, 0)}, 40));
    // The optional holds a value even though no piece is left, which tells a fully erased stroke
    // from one that was missed.
    ASSERT_TRUE(pieces);
    EXPECT_TRUE(pieces->isEmpty());
}

TEST(PathCutting, TwoPassesOverOneSegmentCutTwiceAndOverlapsMerge)
{
    // The eraser goes down at x = 30 and back at x = 60. The stretch joining them at y = 10 is
    // farther than 3 from the stroke and cuts nothing, so only 27 to 33 and 57 to 63 go.
    BezierPath twice = polyline({QPointF(30, -10), QPointF(30, 10), QPointF(60, 10), QPointF(60, -10)}, 4);
    std::optional<QList<BezierPath>> pieces = removeIntersectionWithPath(stroke(), twice);
    ASSERT_TRUE(pieces);
    EXPECT_EQ(pointsOf(*pieces), (QList<QList<QPointF>>{{QPointF(0, 0), QPointF(27, 0)},
                                                        {QPointF(33, 0), QPointF(57, 0)},
                                                        {QPointF(63, 0), QPointF(100, 0)}}));

    // The passes remove 27 to 33 and 29 to 35; as these overlap they must become one gap from 27
    // to 35, with no sliver between.
    const BezierPath overlapping = polyline({QPointF(30, -10), QPointF(30, 10), QPointF(32, 10), QPointF(32, -10)}, 4);
    pieces = removeIntersectionWithPath(stroke(), overlapping);
    ASSERT_TRUE(pieces);
    EXPECT_EQ(pointsOf(*pieces), (QList<QList<QPointF>>{{QPointF(0, 0), QPointF(27, 0)},
                                                        {QPointF(35, 0), QPointF(100, 0)}}));
}

TEST(PathCutting, PiecesOfOneUnitAreDropped)
{
    // The cut runs from 1 to 7. The piece from 0 to 1 would be one unit long and is left out, so
    // the result begins at 7.
    const std::optional<QList<BezierPath>> pieces = removeIntersectionWithPath(stroke(), pass(4));
    ASSERT_TRUE(pieces);
    EXPECT_EQ(pointsOf(*pieces), (QList<QList<QPointF>>{{QPointF(7, 0), QPointF(100, 0)}}));
}

TEST(PathCutting, CutsOnFollowingSegmentsKeepOnePieceBetweenThem)
{
    const BezierPath path = polyline({QPointF(0, 0), QPointF(50, 0), QPointF(100, 0)}, 2);
    // One cut falls on each segment, 17 to 23 and 77 to 83. The middle piece therefore ends one
    // segment and begins the next, and must keep the shared point (50, 0) instead of breaking
    // there.
    const BezierPath twice = polyline({QPointF(20, -10), QPointF(20, 10), QPointF(80, 10), QPointF(80, -10)}, 4);
    const std::optional<QList<BezierPath>> pieces = removeIntersectionWithPath(path, twice);
    ASSERT_TRUE(pieces);
    EXPECT_EQ(pointsOf(*pieces), (QList<QList<QPointF>>{{QPointF(0, 0), QPointF(17, 0)},
                                                        {QPointF(23, 0), QPointF(50, 0), QPointF(77, 0)},
                                                        {QPointF(83, 0), QPointF(100, 0)}}));
}

TEST(PathCutting, TwoPassesThenACutFurtherOnKeepTheStretchBetweenWhole)
{
    const BezierPath path = polyline({QPointF(0, 0), QPointF(50, 0), QPointF(100, 0), QPointF(150, 0)}, 2);
    // Two cuts fall on the first segment, 7 to 13 and 27 to 33, none on the second and one on the
    // third, 127 to 133. The third piece has to collect the rest of the first segment, the whole
    // untouched second and the start of the third.
    const BezierPath passes = polyline({QPointF(10, -10), QPointF(10, 10), QPointF(30, 10), QPointF(30, -10),
                                        QPointF(130, -10), QPointF(130, 10)}, 4);
    const std::optional<QList<BezierPath>> pieces = removeIntersectionWithPath(path, passes);
    ASSERT_TRUE(pieces);
    EXPECT_EQ(pointsOf(*pieces), (QList<QList<QPointF>>{{QPointF(0, 0), QPointF(7, 0)},
                                                        {QPointF(13, 0), QPointF(27, 0)},
                                                        {QPointF(33, 0), QPointF(50, 0), QPointF(100, 0), QPointF(127, 0)},
                                                        {QPointF(133, 0), QPointF(150, 0)}}));
}

TEST(PathCutting, LaterSubpathsStayPiecesOfTheirOwn)
{
    BezierPath path = stroke();
    // The second subpath lies at y = 50, out of reach of an eraser that ends at y = 10. It has to
    // come through whole and must not be joined to the last piece of the first subpath.
    path.moveTo(QPointF(0, 50));
    path.lineTo(QPointF(100, 50));
    const std::optional<QList<BezierPath>> pieces = removeIntersectionWithPath(path, pass(50));
    ASSERT_TRUE(pieces);
    EXPECT_EQ(pointsOf(*pieces), (QList<QList<QPointF>>{{QPointF(0, 0), QPointF(47, 0)},
                                                        {QPointF(53, 0), QPointF(100, 0)},
                                                        {QPointF(0, 50), QPointF(100, 50)}}));
    EXPECT_EQ(pieces->last().elementAt(0).type, Type::MoveTo);
}

TEST(PathCutting, CutCurveKeepsStraightLinesToTheCut)
{
    BezierPath curve;
    curve.moveTo(QPointF(0, 0));
    // At t = 0.5 the curve is at x = 50 and y = 0.75 * 40 = 30. Both pieces become a move and one
    // line, and the first ends at that crossing itself, not 3 units before it as on a straight
    // stroke.
    curve.curveTo(QPointF(100, 0), QPointF(30, 40), QPointF(70, 40));
    curve.setLineWidth(2);
    const std::optional<QList<BezierPath>> pieces =
        removeIntersectionWithPath(curve, polyline({QPointF(50, -50), QPointF(50, 50)}, 4));
    ASSERT_TRUE(pieces);
    ASSERT_EQ(pieces->size(), 2);
    for (const BezierPath& piece : *pieces) {
        ASSERT_EQ(piece.elementCount(), 2);
        EXPECT_EQ(piece.elementAt(1).type, Type::LineTo);
    }
    EXPECT_NEAR(pieces->at(0).elementAt(1).points[0].x(), 50, 1e-4);
    EXPECT_NEAR(pieces->at(0).elementAt(1).points[0].y(), 30, 1e-4);
}

TEST(PathCutting, DividingSplitsAtEveryCrossing)
{
    // Dividing removes no width: neighbouring pieces share the crossing point, so the same eraser
    // that cuts two gaps elsewhere only splits at 30 and 60.
    const std::optional<QList<BezierPath>> pieces =
        dividePathWithPath(stroke(), polyline({QPointF(30, -10), QPointF(30, 10), QPointF(60, 10), QPointF(60, -10)}, 4));
    ASSERT_TRUE(pieces);
    EXPECT_EQ(pointsOf(*pieces), (QList<QList<QPointF>>{{QPointF(0, 0), QPointF(30, 0)},
                                                        {QPointF(30, 0), QPointF(60, 0)},
                                                        {QPointF(60, 0), QPointF(100, 0)}}));
}

TEST(PathCutting, UnusablePathsGiveNoResult)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The last value is finite but far too large to compute with, and is refused like NaN and
    // infinity. Each one is tried in the stroke and in the eraser.
    for (const QPointF bad : {QPointF(nan, 0), QPointF(inf, 0), QPointF(0, -inf), QPointF(1e30, 0)}) {
        const BezierPath path = polyline({QPointF(0, 0), bad, QPointF(100, 0)}, 2);
        EXPECT_FALSE(removeIntersectionWithPath(path, pass(50)));
        EXPECT_FALSE(removeIntersectionWithPath(stroke(), polyline({QPointF(50, -10), bad}, 4)));
        EXPECT_FALSE(isIntersectsWithPath(pass(50), path));
        EXPECT_FALSE(dividePathWithPath(path, pass(50)));
    }
    // A path that starts with a line has no point for that line to start from.
    BezierPath noMove;
    noMove.lineTo(QPointF(0, 0));
    noMove.lineTo(QPointF(100, 0));
    EXPECT_FALSE(removeIntersectionWithPath(noMove, pass(50)));
    EXPECT_FALSE(isIntersectsWithPath(pass(50), noMove));
    BezierPath badWidth = stroke();
    badWidth.setLineWidth(nan);
    EXPECT_FALSE(removeIntersectionWithPath(badWidth, pass(50)));
}

TEST(PathCutting, StrokeOfNoLengthUnderTheEraserIsErased)
{
    // Both points coincide, so the segment has no direction to measure a cut along. Under the
    // eraser it goes as a whole; 30 units away it counts as missed.
    const BezierPath dot = polyline({QPointF(50, 0), QPointF(50, 0)}, 2);
    const std::optional<QList<BezierPath>> pieces = removeIntersectionWithPath(dot, pass(50));
    ASSERT_TRUE(pieces);
    EXPECT_TRUE(pieces->isEmpty());
    EXPECT_FALSE(removeIntersectionWithPath(dot, pass(80)));
}

TEST(PathCutting, BoxPruningChangesNoWidthHit)
{
    // A zigzag stroke against a zigzag eraser: every segment pair tried directly must give
    // the records the pruned search gives.
    BezierPath path;
    BezierPath eraser;
    for (int i = 0; i <= 40; ++i) {
        // The remainders vary the height of the turns, so the segments meet at differing angles
        // and distances.
        const QPointF p(i * 5.0, (i % 2) * 7.0 + (i % 3) * 0.5);
        const QPointF q(60 + (i % 2) * 9.0 - (i % 5), i * 4.0 - 30);
        if (i == 0) {
            path.moveTo(p);
            eraser.moveTo(q);
        } else {
            path.lineTo(p);
            eraser.lineTo(q);
        }
    }
    path.setLineWidth(3);
    eraser.setLineWidth(6);
    int direct = 0;
    for (int i = 1; i < path.elementCount(); ++i) {
        const QPointF s = path.elementAt(i - 1).endPoint();
        for (int j = 1; j < eraser.elementCount(); ++j) {
            const QPointF o = eraser.elementAt(j - 1).endPoint();
            // Segments are passed as a start point and the vector to the end, not as two points,
            // and the widths are whole widths.
            direct += strokeWidthHit(s, path.elementAt(i).endPoint() - s, 3, o, eraser.elementAt(j).endPoint() - o, 6) ? 1 : 0;
        }
    }
    // Without at least one hit, two empty results would agree and prove nothing.
    EXPECT_GT(direct, 0);
    EXPECT_EQ(allIntersectionsWithPathWithWidth(path, eraser).size(), direct);
}

TEST(PathCutting, AreaCoveredMeasuresFlatBoxesByLength)
{
    // A vertical line has a box with no width, and its area would be 0; its length of 10 stands
    // in. The second box has both sides, so it gives 3 * 4 = 12.
    EXPECT_DOUBLE_EQ(areaCovered(polyline({QPointF(0, 0), QPointF(0, 10)}, 1)), 10);
    EXPECT_DOUBLE_EQ(areaCovered(polyline({QPointF(0, 0), QPointF(3, 4)}, 1)), 12);
}

TEST(PathElementCopying, RangesFromIndexToIndex)
{
    const BezierPath source = polyline({QPointF(0, 0), QPointF(1, 0), QPointF(2, 0), QPointF(3, 0)}, 1);
    BezierPath copy;
    // A last index of 0 runs to the end of the source here, giving elements 2 and 3. Element 2 is
    // a line in the source but must open the copy as a move.
    ASSERT_TRUE(appendElementsFromPathFromIndex(copy, source, 2, 0));
    EXPECT_EQ(pointsOf({copy}), (QList<QList<QPointF>>{{QPointF(2, 0), QPointF(3, 0)}}));
    EXPECT_EQ(copy.elementAt(0).type, Type::MoveTo);
    BezierPath negative;
    // A negative start is refused before anything is added to the target.
    EXPECT_FALSE(appendElementsFromPathFromIndex(negative, source, -1, 2));
    EXPECT_TRUE(negative.isEmpty());
    BezierPath noMove;
    noMove.lineTo(QPointF(1, 1));
    noMove.lineTo(QPointF(2, 2));
    EXPECT_FALSE(appendElementsFromPath(copy, noMove, 0, 1));
}

TEST(PathElementCopying, SplitElementsBeforeAndAfterAMeeting)
{
    BezierPath source;
    source.moveTo(QPointF(0, 0));
    source.curveTo(QPointF(100, 0), QPointF(0, 40), QPointF(100, 40));
    source.lineTo(QPointF(100, 100));
    IntersectionRecord onCurve;
    // The curve is split from the parameter 0.5 alone, as no crossing point is set. Halving the
    // handles gives the split point (50, 30), with (75, 30) as the first handle of the second
    // half.
    onCurve.left = {1, 0.5, 0, 1, 1};
    BezierPath after = polyline({QPointF(50, 30)});
    ASSERT_TRUE(appendSplitElementFromPath(after, source, onCurve, false, true));
    ASSERT_EQ(after.elementCount(), 2);
    expectPoint(after.elementAt(1).points[0], QPointF(75, 30));
    expectPoint(after.elementAt(1).points[2], QPointF(100, 0));
    BezierPath before = polyline({QPointF(0, 0)});
    ASSERT_TRUE(appendSplitElementFromPath(before, source, onCurve, false, false));
    expectPoint(before.elementAt(1).points[2], QPointF(50, 30));

    IntersectionRecord onLine;
    onLine.right = {2, 0.25, 0, 1, 1};
    // For a line the part before the meeting ends at this point and the part after it at the
    // line's own end. The first flag picks the right side of the record instead of the left, the
    // second the part after the meeting.
    onLine.crossingPoint = QPointF(100, 25);
    BezierPath trailing = polyline({QPointF(100, 25)});
    ASSERT_TRUE(appendSplitElementFromPath(trailing, source, onLine, true, true));
    EXPECT_EQ(trailing.elementAt(1).points[0], QPointF(100, 100));
    BezierPath leading = polyline({QPointF(100, 0)});
    ASSERT_TRUE(appendSplitElementFromPath(leading, source, onLine, true, false));
    EXPECT_EQ(leading.elementAt(1).points[0], QPointF(100, 25));
    // The source has three elements, so index 9 names none; the call still succeeds and adds
    // nothing.
    onLine.right.elementIndex = 9;
    ASSERT_TRUE(appendSplitElementFromPath(leading, source, onLine, true, false));
    EXPECT_EQ(leading.elementCount(), 2);
}

}  // namespace
