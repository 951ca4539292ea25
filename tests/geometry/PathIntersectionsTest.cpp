/*
 * Checks where paths and single cubics meet, how the cubic solver reports repeated roots, and
 * which way round a path runs. The path tests build small shapes and hand two of them, or one
 * twice, to the intersection calls; each record's left and right halves describe the same meeting
 * on the first and the second argument. The cubic tests go one level lower and compare curve
 * polynomials directly, with expectSortedWithinUnit holding the rules their result lists share.
 * The last tests feed in extreme coordinates, where the main demand is that the call returns.
 */
#include "geometry/CubicEquation.h"
#include "geometry/CubicPairIntersection.h"
#include "geometry/PathGeometry.h"
#include "geometry/PathIntersections.h"
#include "geometry/PathOrientation.h"
#include "geometry/RectFunctions.h"
#include "geometry/SegmentIntersections.h"

#include <QStringList>
#include <QtDebug>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using platform::BezierPath;

BezierPath line(QPointF from, QPointF to)
{
    return BezierPath::line(from, to);
}

// Takes the points in drawing order, whereas curveTo wants the end point before the two control
// points.
BezierPath curve(QPointF start, QPointF c1, QPointF c2, QPointF end)
{
    BezierPath path;
    path.moveTo(start);
    path.curveTo(end, c1, c2);
    return path;
}

TEST(PathIntersections, SharedEndPointsMeetButAPathsOwnJointsDoNot)
{
    const IntersectionList shared = allIntersectionsWithPath(line(QPointF(0, 0), QPointF(1, 0)),
                                                             line(QPointF(1, 0), QPointF(2, 1)));
    ASSERT_EQ(shared.size(), 1);
    EXPECT_EQ(shared[0].crossingPoint, QPointF(1, 0));
    EXPECT_DOUBLE_EQ(shared[0].left.parameter, 1);
    EXPECT_DOUBLE_EQ(shared[0].right.parameter, 0);

    // Consecutive lines touch at (1, 0) and (2, 1). Passing the same path twice must not report
    // these joints, or a plain bend would seem to cross itself.
    BezierPath bent = line(QPointF(0, 0), QPointF(1, 0));
    bent.lineTo(QPointF(2, 1));
    bent.lineTo(QPointF(0, 3));
    EXPECT_TRUE(allIntersectionsWithPath(bent, bent).isEmpty());
}

TEST(PathIntersections, CollinearOverlapGivesSpansAndNoSides)
{
    // The lines share x from 5 to 10. On the left line that is the second half, parameter 0.5 with
    // span 0.5; on the right line it is the first half, parameter 0 with span 0.5.
    const IntersectionList overlap = allIntersectionsWithPath(line(QPointF(0, 0), QPointF(10, 0)),
                                                              line(QPointF(5, 0), QPointF(15, 0)));
    ASSERT_EQ(overlap.size(), 1);
    EXPECT_DOUBLE_EQ(overlap[0].left.parameter, 0.5);
    EXPECT_DOUBLE_EQ(overlap[0].left.parameterSpan, 0.5);
    EXPECT_DOUBLE_EQ(overlap[0].right.parameter, 0);
    EXPECT_DOUBLE_EQ(overlap[0].right.parameterSpan, 0.5);
    EXPECT_EQ(overlap[0].left.sideBefore, 0);
    EXPECT_EQ(overlap[0].left.sideAfter, 0);
}

TEST(PathIntersections, ALoopCrossesItselfOnce)
{
    // The control points mirror each other about x = 50, so the two passes through the crossing
    // lie evenly about t = 0.5. They solve 7t^2 - 7t + 1 = 0, which gives t of about 0.173 and
    // 0.827 with a mean of 0.5.
    const BezierPath loop = curve(QPointF(0, 0), QPointF(150, 100), QPointF(-50, 100), QPointF(100, 0));
    const IntersectionList found = allIntersectionsWithPath(loop, loop);
    ASSERT_EQ(found.size(), 1);
    const SegmentPolynomial cubic = cubicSegment(QPointF(0, 0), QPointF(150, 100), QPointF(-50, 100), QPointF(100, 0));
    const double l = (found[0].left.parameter + found[0].right.parameter) / 2;
    EXPECT_NEAR(l, 0.5, 1e-9);
    const QPointF a = cubic.pointAt(found[0].left.parameter);
    const QPointF b = cubic.pointAt(found[0].right.parameter);
    EXPECT_NEAR(a.x(), b.x(), 1e-6);
    EXPECT_NEAR(a.y(), b.y(), 1e-6);
    EXPECT_LT(found[0].left.parameter, found[0].right.parameter);
}

TEST(PathIntersections, OnlyFirstSubpathsCount)
{
    BezierPath two = line(QPointF(0, 0), QPointF(10, 0));
    two.moveTo(QPointF(0, 5));
    two.lineTo(QPointF(10, 5));
    // The vertical line crosses y = 0 and y = 5, but y = 5 belongs to the second subpath and gives
    // no record. The hit is on element 1 because the MoveTo is element 0.
    const IntersectionList found = allIntersectionsWithPath(two, line(QPointF(5, -10), QPointF(5, 10)));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].left.elementIndex, 1);
    EXPECT_EQ(found[0].crossingPoint, QPointF(5, 0));
    EXPECT_TRUE(allIntersectionsWithPath(line(QPointF(5, 2), QPointF(5, 10)), two).isEmpty());
}

TEST(PathIntersections, TangentTouchHasDifferingSides)
{
    // y = (1 - 2t)^2 touches the x axis at t = 0.5.
    const BezierPath bowl = curve(QPointF(0, 1), QPointF(10.0 / 3, -1.0 / 3), QPointF(20.0 / 3, -1.0 / 3), QPointF(10, 1));
    const IntersectionList found = allIntersectionsWithPath(bowl, line(QPointF(-1, 0), QPointF(11, 0)));
    ASSERT_EQ(found.size(), 1);
    EXPECT_NEAR(found[0].left.parameter, 0.5, 1e-6);
    // A touch gives two different values here; a true crossing, as in ClearCrossingGivesOnePoint,
    // gives two equal ones that are not 0.
    EXPECT_NE(found[0].left.sideBefore, found[0].left.sideAfter);
}

TEST(PathIntersections, CrossingsAreSortedAlongThePath)
{
    BezierPath zigzag = line(QPointF(0, 0), QPointF(10, 10));
    zigzag.lineTo(QPointF(20, 0));
    // The level line is met at (5, 5) going up and at (15, 5) coming down, so the two sides have
    // opposite signs.
    const IntersectionList found = allIntersectionsWithPath(zigzag, line(QPointF(0, 5), QPointF(20, 5)));
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].left.elementIndex, 1);
    EXPECT_EQ(found[1].left.elementIndex, 2);
    EXPECT_EQ(found[0].left.sideBefore, -found[1].left.sideBefore);
    EXPECT_EQ(found[0].right.sideBefore, -found[0].left.sideBefore);
}

TEST(PathIntersections, FirstMeetingWithALineIsNearestItsStart)
{
    const BezierPath square = BezierPath::rect(QRectF(0, 0, 10, 10));
    const std::optional<IntersectionRecord> first = firstIntersectionWithLine(square, QPointF(-5, 5), QPointF(15, 5));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->crossingPoint, QPointF(0, 5));
    EXPECT_FALSE(firstIntersectionWithLine(square, QPointF(-5, 50), QPointF(15, 50)));
}

// Where keepWarning puts its text. Qt takes a plain function as handler, which cannot capture a
// local list, so the test leaves the address here. It must be set before the handler is installed,
// as the handler does not check for null.
QStringList* sWarnings = nullptr;

void keepWarning(QtMsgType, const QMessageLogContext&, const QString& message)
{
    sWarnings->append(message);
}

TEST(PathIntersections, CurrentPointOfASegment)
{
    QStringList warnings;
    sWarnings = &warnings;
    // The handler is global to the process, so the earlier one is kept and put back before the
    // local list goes out of scope.
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    BezierPath path = line(QPointF(1, 2), QPointF(3, 4));
    path.close();
    // The elements are now MoveTo, LineTo, Close, LineTo. Segment 0 gives the move's own point and
    // segment 2 the end of the line before it; segment 3 follows the Close, which leaves no
    // current point, so the result is empty and a warning is logged.
    path.lineTo(QPointF(5, 5));
    EXPECT_EQ(currentpointForSegment(path, 0), QPointF(1, 2));
    EXPECT_EQ(currentpointForSegment(path, 2), QPointF(3, 4));
    EXPECT_FALSE(currentpointForSegment(path, 3));
    BezierPath noMove;
    noMove.lineTo(QPointF(1, 1));
    EXPECT_FALSE(currentpointForSegment(noMove, 0));
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings, (QStringList{"Segment 3 has no currentpoint", "Segment 0 has no currentpoint"}));
}

// One polynomial with the answer expected from solveCubic. The coefficients go from the constant
// term up, so {-6, 11, -6, 1} is t^3 - 6t^2 + 11t - 6 = (t - 1)(t - 2)(t - 3). The roots are
// distinct and in rising order, each with its multiplicity at the same index.
struct CubicCase {
    double c[4];
    QList<double> roots;
    QList<int> multiplicities;
};

// Short strokes of lines and curves, with widths, at random: wherever some segment's meeting
// boxes meet the other's, the pair may meet; where none do, it never does.
TEST(PathIntersections, PathsWhoseMeetingBoxesAreApartNeverMeet)
{
    std::mt19937 random(3);
    std::uniform_real_distribution<double> coordinate(0, 60);
    std::uniform_real_distribution<double> step(-12, 12);
    std::uniform_int_distribution<int> width(0, 12);
    const auto stroke = [&] {
        BezierPath path;
        QPointF p(coordinate(random), coordinate(random));
        path.moveTo(p);
        for (int i = 0; i < 4; ++i) {
            const QPointF next = p + QPointF(step(random), step(random));
            if (i == 2)
                path.curveTo(next, p + QPointF(step(random), step(random)), next + QPointF(step(random), step(random)));
            else
                path.lineTo(i == 1 ? QPointF(next.x(), p.y()) : next);
            // The level line ends at its own height and not at next, so the start of the following
            // segment is read back from the path.
            p = path.elementAt(path.elementCount() - 1).endPoint();
        }
        path.setLineWidth(width(random));
        return path;
    };
    // These counts keep the test from passing idly: without pairs whose boxes are apart, the check
    // inside the loop would never run.
    int apart = 0;
    int met = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        const BezierPath path = stroke();
        const BezierPath other = stroke();
        bool boxesMeet = false;
        // The flag gives the role of the path: false for the first argument of the intersection
        // call below, true for the second. The roles must match that call, since boxes for the
        // second path are made wider.
        for (const QRectF& a : widthMeetingBoxes(path, false))
            for (const QRectF& b : widthMeetingBoxes(other, true))
                boxesMeet = boxesMeet || BoxesMeet(a, b);
        const bool meet = !allIntersectionsWithPathWithWidth(path, other).isEmpty();
        if (!boxesMeet) {
            EXPECT_FALSE(meet) << trial;
        }
        apart += boxesMeet ? 0 : 1;
        met += meet ? 1 : 0;
    }
    // Both kinds of pair were tried.
    EXPECT_GT(apart, 300);
    EXPECT_GT(met, 300);
}

TEST(PathIntersections, MeetingBoxesStartAtTheSegmentAskedForAndAreNoneForAnUnusablePath)
{
    BezierPath path;
    path.moveTo(QPointF(0, 0));
    path.lineTo(QPointF(10, 0));
    path.lineTo(QPointF(10, 10));
    path.setLineWidth(4);
    // A box round the segment by the reach, with a little slack.
    const auto expectRound = [](const QRectF& box, QPointF from, QPointF to, double reach) {
        // For the first line and a reach of 2 this is the rectangle from (-2, -2) to (12, 2). The
        // box has to cover it and may exceed it by at most 0.1 on each side.
        const QRectF exact = QRectF(from, to).normalized().adjusted(-reach, -reach, reach, reach);
        EXPECT_TRUE(box.contains(exact));
        EXPECT_TRUE(exact.adjusted(-0.1, -0.1, 0.1, 0.1).contains(box));
    };
    const std::vector<QRectF> all = widthMeetingBoxes(path, false);
    ASSERT_EQ(all.size(), 2u);
    // The stroke box: half the width round the line.
    expectRound(all[0], QPointF(0, 0), QPointF(10, 0), 2);
    expectRound(all[1], QPointF(10, 0), QPointF(10, 10), 2);
    // The third argument is an element index, not a box index: element 2 is the second line, as
    // the MoveTo is element 0 and has no box.
    const std::vector<QRectF> last = widthMeetingBoxes(path, false, 2);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0], all[1]);
    // As the other path, widened one and a half times.
    expectRound(widthMeetingBoxes(path, true)[0], QPointF(0, 0), QPointF(10, 0), 3);
    // One NaN coordinate empties the whole list, including the boxes of the two sound lines before
    // it.
    path.lineTo(QPointF(std::nan(""), 0));
    EXPECT_TRUE(widthMeetingBoxes(path, false).empty());
}

TEST(CubicEquation, RootsAndMultiplicities)
{
    const CubicCase cases[] = {
        {{-6, 11, -6, 1}, {1, 2, 3}, {1, 1, 1}},
        {{-4, 2, 0, 0}, {2}, {1}},
        {{4, 0, 0, 0}, {}, {}},
        {{1, -2, 1, 0}, {1}, {2}},
        {{1, 0, 1, 0}, {}, {}},
        {{-2, 1, 1, 0}, {-2, 1}, {1, 1}},
        {{-1, 3, -3, 1}, {1}, {3}},
        {{0, 1, 0, 1}, {0}, {1}},
        {{-4, 8, -5, 1}, {1, 2}, {1, 2}},
    };
    for (const CubicCase& c : cases) {
        double roots[3];
        int multiplicities[3];
        const int count = solveCubic(c.c, roots, multiplicities);
        // The count is of distinct roots. It is asserted because the loops below index the
        // expected lists by it.
        ASSERT_EQ(count, c.roots.size()) << c.c[0] << " " << c.c[1] << " " << c.c[2] << " " << c.c[3];
        QList<std::pair<double, int>> found;
        for (int i = 0; i < count; ++i)
            found.append({roots[i], multiplicities[i]});
        // Sorting the pairs leaves the solver free in its order while each multiplicity stays with
        // its root.
        std::sort(found.begin(), found.end());
        for (int i = 0; i < count; ++i) {
            EXPECT_NEAR(found[i].first, c.roots[i], 1e-6);
            EXPECT_EQ(found[i].second, c.multiplicities[i]);
        }
    }
}

// Checks the rules for a list of meetings: both ends of each stretch lie in [0, 1], which also
// catches a span running backwards past 0; first parameters never fall; and no two neighbours
// agree within 1e-8 in both parameters and both spans. An empty list passes.
void expectSortedWithinUnit(const QList<SegmentMeeting>& infos)
{
    for (qsizetype i = 0; i < infos.size(); ++i) {
        const SegmentMeeting& m = infos[i];
        for (double t : {m.firstParameter, m.firstParameter + m.firstSpan, m.secondParameter, m.secondParameter + m.secondSpan}) {
            EXPECT_GE(t, 0);
            EXPECT_LE(t, 1);
        }
        if (i > 0) {
            EXPECT_LE(infos[i - 1].firstParameter, m.firstParameter);
            const SegmentMeeting& p = infos[i - 1];
            EXPECT_FALSE(std::abs(p.firstParameter - m.firstParameter) < 1e-8
                         && std::abs(p.secondParameter - m.secondParameter) < 1e-8
                         && std::abs(p.firstSpan - m.firstSpan) < 1e-8 && std::abs(p.secondSpan - m.secondSpan) < 1e-8);
        }
    }
}

TEST(CubicPairIntersection, BoxesApartGiveNothing)
{
    QList<SegmentMeeting> infos;
    EXPECT_EQ(intersectionsBetweenCurveAndCurve(
                  cubicSegment(QPointF(0, 0), QPointF(10, 20), QPointF(20, 20), QPointF(30, 0)),
                  cubicSegment(QPointF(0, 50), QPointF(10, 70), QPointF(20, 70), QPointF(30, 50)), infos),
              0);
}

TEST(CubicPairIntersection, ClearCrossingGivesOnePoint)
{
    QList<SegmentMeeting> infos;
    // Both curves are at (50, 30) at t = 0.5: the arch at its top, the rise on its way from y =
    // -20 to 80.
    const SegmentPolynomial arch = cubicSegment(QPointF(0, 0), QPointF(30, 40), QPointF(70, 40), QPointF(100, 0));
    const SegmentPolynomial rise = cubicSegment(QPointF(50, -20), QPointF(45, 20), QPointF(55, 40), QPointF(50, 80));
    ASSERT_EQ(intersectionsBetweenCurveAndCurve(arch, rise, infos), 1);
    EXPECT_EQ(infos[0].firstSpan, 0);
    EXPECT_EQ(infos[0].secondSpan, 0);
    EXPECT_EQ(infos[0].sideBefore, infos[0].sideAfter);
    EXPECT_NE(infos[0].sideBefore, 0);
    const QPointF a = arch.pointAt(infos[0].firstParameter);
    const QPointF b = rise.pointAt(infos[0].secondParameter);
    EXPECT_NEAR(a.x(), b.x(), 1e-3);
    EXPECT_NEAR(a.y(), b.y(), 1e-3);
}

TEST(CubicPairIntersection, ACubicAgainstItsCopyRunsTogether)
{
    // The second curve has a cusp at t = 0.5, where x'(t) = 300(1 - 2t)^2 and y'(t) = 300(1 - 2t)
    // are both 0, so it has no tangent direction from its first derivative there.
    for (const SegmentPolynomial& c : {cubicSegment(QPointF(0, 0), QPointF(30, 40), QPointF(70, 40), QPointF(100, 0)),
                                       cubicSegment(QPointF(0, 0), QPointF(100, 100), QPointF(0, 100), QPointF(100, 0))}) {
        QList<SegmentMeeting> infos;
        ASSERT_GT(intersectionsBetweenCurveAndCurve(c, c, infos), 0);
        // The shared run may come back in several pieces, so their spans are added up.
        double covered = 0;
        for (const SegmentMeeting& m : infos) {
            EXPECT_GT(m.firstSpan, 0);
            EXPECT_NE(m.secondSpan, 0);
            covered += m.firstSpan;
        }
        EXPECT_GT(covered, 0.5);
        expectSortedWithinUnit(infos);
    }
}

TEST(CubicPairIntersection, WavesCrossingTwiceComeSortedAndSingle)
{
    // Both curves have the same x(t) and differ in y: 180t(1 - t)(1 - 2t) against 5 minus the same
    // term. They are level at y = 2.5, near t = 0.0145 and t = 0.47.
    const SegmentPolynomial wave = cubicSegment(QPointF(0, 0), QPointF(33, 60), QPointF(66, -60), QPointF(100, 0));
    const SegmentPolynomial other = cubicSegment(QPointF(0, 5), QPointF(33, -55), QPointF(66, 65), QPointF(100, 5));
    QList<SegmentMeeting> infos;
    ASSERT_EQ(intersectionsBetweenCurveAndCurve(wave, other, infos), 2);
    expectSortedWithinUnit(infos);
    for (const SegmentMeeting& m : infos) {
        EXPECT_NEAR(wave.pointAt(m.firstParameter).y(), other.pointAt(m.secondParameter).y(), 1e-3);
        EXPECT_EQ(m.firstSpan, 0);
    }
}

TEST(PathOrientation, ClockwiseCases)
{
    // Turning from +x towards +y is clockwise on a page whose y grows upwards.
    const BezierPath square = BezierPath::rect(QRectF(0, 0, 10, 10));
    EXPECT_FALSE(isClockwise(square));
    EXPECT_TRUE(isClockwise(square.reversed()));
    // Paths that enclose no area count as clockwise: an open line, a lone move and an empty path.
    EXPECT_TRUE(isClockwise(line(QPointF(0, 3), QPointF(10, 3))));
    BezierPath point;
    point.moveTo(QPointF(4, 4));
    EXPECT_TRUE(isClockwise(point));
    EXPECT_TRUE(isClockwise(BezierPath()));
}

TEST(PathOrientation, RenormalisingTurnsEverySubpathClockwise)
{
    const BezierPath square = BezierPath::rect(QRectF(0, 0, 10, 10));
    EXPECT_EQ(renormalizePath(square.reversed()), square.reversed());
    EXPECT_TRUE(isClockwise(renormalizePath(square)));
    // One subpath runs each way, so renormalising has to turn the first and leave the second. The
    // width shows that this setting survives.
    BezierPath both = square;
    both.appendPath(BezierPath::rect(QRectF(20, 0, 10, 10)).reversed());
    both.setLineWidth(7);
    const BezierPath turned = renormalizePath(both);
    EXPECT_EQ(turned.lineWidth(), 7);
    ASSERT_EQ(subPaths(turned).size(), 2);
    for (const BezierPath& subpath : subPaths(turned))
        EXPECT_TRUE(isClockwise(subpath));
}

}  // namespace

namespace {

TEST(CubicPairIntersection, NearlyCoincidentCubicsEnd)
{
    const SegmentPolynomial c = cubicSegment(QPointF(0, 0), QPointF(30, 40), QPointF(70, 40), QPointF(100, 0));
    // The copy is moved straight up, so the curves never truly meet and a report can come only
    // from tolerance. The count is left open; the call must end and its list must keep the rules.
    for (const double shift : {1e-7, 1e-5, 1e-3}) {
        const SegmentPolynomial near =
            cubicSegment(QPointF(0, shift), QPointF(30, 40 + shift), QPointF(70, 40 + shift), QPointF(100, shift));
        QList<SegmentMeeting> infos;
        intersectionsBetweenCurveAndCurve(c, near, infos);
        expectSortedWithinUnit(infos);
    }
}

TEST(PathIntersections, UnusablePathsMeetNowhere)
{
    const BezierPath good = line(QPointF(0, 0), QPointF(10, 10));
    // A finite value can be unusable too: 1e30 is refused like NaN and infinity.
    for (const QPointF bad : {QPointF(qQNaN(), 0), QPointF(qInf(), 1), QPointF(1e30, 0)}) {
        const BezierPath path = line(QPointF(10, 0), bad);
        EXPECT_TRUE(allIntersectionsWithPath(path, good).isEmpty());
        EXPECT_TRUE(allIntersectionsWithPathWithWidth(good, path).isEmpty());
        EXPECT_FALSE(firstIntersectionWithLine(path, QPointF(0, 5), QPointF(20, 5)));
        EXPECT_TRUE(isClockwise(path));
    }
}

}  // namespace

namespace {

TEST(CubicPairIntersection, HugeCurvesRunningTogetherEnd)
{
    // Out along a line of 2.6e11 and back: every pair of neighbouring pieces overlaps.
    BezierPath path;
    path.moveTo(QPointF(0, 0));
    path.curveTo(QPointF(2.6e11, -368640), QPointF(2e-38, 0), QPointF(0, 1.6e-38));
    path.curveTo(QPointF(0, 0), QPointF(1e-38, 0), QPointF(0, 0));
    // Reaching the loop is the point of the test; an empty list passes as well.
    const IntersectionList found = allIntersectionsWithPath(path, path);
    for (const IntersectionRecord& r : found) {
        EXPECT_GE(r.left.parameter, 0);
        EXPECT_LE(r.left.parameter, 1);
    }
}

}  // namespace
