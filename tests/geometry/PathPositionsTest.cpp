/*
 * Checks equality and hashing of path elements, their property list form, places along a path,
 * winding and crossing queries, direction-free stroke strings and rounded rectangles. Places come
 * in three forms that must not be mixed: a position from 0 to 1 shared equally among the drawn
 * elements, an element index with a parameter, and a length, in units or as a fraction of the
 * total. The fixtures square and curvy supply most of the shapes that are not written out in
 * place.
 */
#include "geometry/PathPositions.h"
#include "geometry/PathPropertyList.h"
#include "geometry/PathRegionQueries.h"
#include "geometry/PathStrokeSegments.h"
#include "geometry/PathValueEquality.h"
#include "geometry/RoundedRectangles.h"

#include "PathTestSupport.h"


#include <cstdlib>
#include <limits>

using platform::BezierPath;

namespace {

// The corners are joined without a Close, and the two orders go round in opposite directions.
BezierPath square(bool clockwise)
{
    return clockwise ? polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}) : polyline({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
}

BezierPath curvy()
{
    BezierPath path;
    path.moveTo({0, 0});
    path.curveTo({30, 0}, {10, 20}, {20, -20});
    path.lineTo({30, 10});
    path.close();
    return path;
}

}  // namespace

TEST(PathValueEqualityTest, SettingsPlayNoPartButPointsDo)
{
    BezierPath a = curvy();
    BezierPath b = curvy();
    b.setLineWidth(7);
    b.setLineDash({2, 3}, 1);
    EXPECT_TRUE(hasEqualElements(a, b));
    EXPECT_EQ(elementHash(a), elementHash(b));
    EXPECT_FALSE(a == b);
    // A shift of 0.0001 already breaks equality. The element is a LineTo, which uses the first of
    // the three points.
    b.setElementPoints(2, {QPointF(30, 10.0001), QPointF(), QPointF()});
    EXPECT_FALSE(hasEqualElements(a, b));
    EXPECT_FALSE(hasEqualElements(polyline({{0, 0}, {1, 1}}), polyline({{0, 0}, {1, 1}, {2, 2}})));
}

TEST(PathValueEqualityTest, HashAtTheOriginDependsOnKindsOnly)
{
    BezierPath lines = polyline({{0, 0}, {0, 0}});
    EXPECT_EQ(elementHash(lines), 8u);  // rotl(rotl(0, 2) ^ 1, 3)
    BezierPath moved = polyline({{3, 4}, {50, 20}});
    // The kinds are the same as above, but now the points come in: 7 shifted by 2 is 28, ^ 1 gives
    // 29, shifted by 3 gives 232 and ^ 7 gives 239.
    EXPECT_EQ(elementHash(moved), ((7u << 2 ^ 1u) << 3) ^ 7u);
}

TEST(PathPropertyListTest, RoundTripKeepsElementsInOrder)
{
    const BezierPath path = curvy();
    BezierPath read;
    // Loading adds to its receiver, so the round trip needs an empty path.
    loadPropertyListRepresentation(read, propertyListRepresentation(path));
    EXPECT_TRUE(hasEqualElements(read, path));
    const QVariantList elements = propertyListRepresentation(path).value("elements").toList();
    EXPECT_EQ(elements.at(1).toMap().value("element").toString(), "CURVETO");
    EXPECT_EQ(elements.at(1).toMap().value("control1").toString(), "{10, 20}");
}

TEST(PathPropertyListTest, UnusableEntriesAreSkippedAndTheReceiverKept)
{
    BezierPath path = polyline({{1, 1}, {2, 2}});
    QVariantList elements;
    elements << QVariantMap{{"element", "LINETO"}, {"point", "{5, 6}"}}
             << QVariantMap{{"element", "CURVETO"}, {"point", "{5, 6}"}}
             << QVariantMap{{"element", "LINETO"}, {"point", "garbage"}} << QVariantMap{{"element", "SPIRAL"}}
             << QVariantMap{{"element", "CLOSE"}};
    // Two of the five entries are usable: the curve lacks its control points, "garbage" is no
    // point and SPIRAL is no known element. With the two elements already in the path that makes
    // four.
    loadPropertyListRepresentation(path, {{"elements", elements}});
    ASSERT_EQ(path.elementCount(), 4);
    expectPoint(path.elementAt(2).points[0], {5, 6});
    EXPECT_EQ(path.elementAt(3).type, BezierPath::ElementType::Close);
}

TEST(PathPositionsTest, FractionsSpreadOverElementsNotLength)
{
    const BezierPath path = polyline({{0, 0}, {1, 0}, {100, 0}});
    // The two lines share the range 0 to 1 equally, so 0.5 is the joint at (1, 0) although just 1
    // of 100 units lies before it. Values beyond 0 and 1 stop at the ends.
    expectPoint(pointInfoForPosition(path, 0.5).point, {1, 0});
    expectPoint(pointInfoForPosition(path, 0.25).point, {0.5, 0});
    expectPoint(pointInfoForPosition(path, 2).point, {100, 0});
    expectPoint(pointInfoForPosition(path, -1).point, {0, 0});
    // A point 40 units off the path gets 0.5, not the nearest place at about 0.747, and a caller
    // cannot tell this from a true 0.5. The next point is 1 away and halfway along the second
    // line, which gives 0.5 + 0.5 * 0.5 = 0.75.
    EXPECT_DOUBLE_EQ(positionForPoint(path, {50, 40}), 0.5);
    EXPECT_NEAR(positionForPoint(path, {50.5, 1}), 0.75, 1e-3);
}

TEST(PathPositionsTest, OffsetGoesTowardsSmallerYWhicheverWayTheLineRuns)
{
    expectPoint(pointForPositionAndOffset(polyline({{0, 0}, {10, 0}}), 0.5, 3), {5, -3});
    expectPoint(pointForPositionAndOffset(polyline({{10, 0}, {0, 0}}), 0.5, 3), {5, -3});
    EXPECT_NEAR(normalForPosition(polyline({{0, 0}, {10, 0}}), 0.5), 90, 1e-9);
}

TEST(PathPositionsTest, PointAtElementAndParameterFailsWithoutAStart)
{
    const BezierPath path = curvy();
    expectPoint(*pointForPosition(path, {2, 0.5}), {30, 5});
    // Element 3 is the Close, taken as the line from (30, 10) back to (0, 0).
    expectPoint(*pointForPosition(path, {3, 0.5}), {15, 5});
    expectPoint(*pointForPosition(path, {1, 1}), {30, 0});
    EXPECT_FALSE(pointForPosition(path, {9, 0.5}));
    BezierPath noMove;
    noMove.lineTo({1, 1});
    // With no MoveTo there is no start for the Close to return to.
    noMove.close();
    EXPECT_FALSE(pointForPosition(noMove, {1, 0.5}));
}

TEST(PathPositionsTest, LengthsAlongTheFirstSubpath)
{
    const BezierPath path = polyline({{0, 0}, {10, 0}, {10, 30}});
    double total = 0;
    EXPECT_DOUBLE_EQ(lengthToSegment(path, 2, 0, &total), 10);
    EXPECT_DOUBLE_EQ(total, 40);
    EXPECT_DOUBLE_EQ(lengthToSegment(path, 2, 0.5), 25);
    double parameter = 0;
    EXPECT_EQ(segmentAndParameterAfterLength(path, 1, true, &parameter), 2);
    EXPECT_DOUBLE_EQ(parameter, 1);
    // True makes the value a fraction: half of 40 is 20, which is 10 into the second line of 30,
    // hence 1/3. False makes it a length in units, so 5 is halfway along the first line.
    EXPECT_EQ(segmentAndParameterAfterLength(path, 0.5, true, &parameter), 2);
    EXPECT_NEAR(parameter, 1.0 / 3, 1e-9);
    EXPECT_EQ(segmentAndParameterAfterLength(path, 5, false, &parameter), 1);
    EXPECT_DOUBLE_EQ(parameter, 0.5);
    // A negative length stops at the move, segment 0.
    EXPECT_EQ(segmentAndParameterAfterLength(path, -3, false, &parameter), 0);
}

TEST(PathRegionQueriesTest, WindingSignsFollowDirectionAndEdgesAreHits)
{
    const PathWinding clockwise = windingForPoint(square(true), {5, 5});
    const PathWinding counter = windingForPoint(square(false), {5, 5});
    EXPECT_NE(clockwise.winding, 0);
    EXPECT_EQ(clockwise.winding, -counter.winding);
    const PathWinding onEdge = windingForPoint(square(true), {10, 5});
    EXPECT_GE(onEdge.hits, 1);
    EXPECT_EQ(windingForPoint(square(true), {50, 5}).winding, 0);
    BezierPath oval;
    oval.appendOvalInRect({0, 0, 10, 10});
    // The oval has to run the same way round as the rectangle, or the signs would differ.
    EXPECT_EQ(windingForPoint(oval, {5, 5}).winding, windingForPoint(BezierPath::rect({0, 0, 10, 10}), {5, 5}).winding);
    EXPECT_EQ(windingForPoint(oval, {20, 5}).winding, 0);
}

TEST(PathRegionQueriesTest, RectangleAndLineTests)
{
    const BezierPath line = polyline({{5, 5}, {50, 50}});
    EXPECT_TRUE(intersectsRect(line, {4, 4, 2, 2}));
    // The box spans x from 40 to 45, where the line has y from 40 to 45, well past the box's
    // largest y of 5.
    EXPECT_FALSE(intersectsRect(line, {40, 0, 5, 5}));
    // The curve passes (15, 0) at t = 0.5, inside this narrow column.
    EXPECT_TRUE(intersectsRect(curvy(), {14, -10, 2, 30}));
    EXPECT_FALSE(intersectsRect(BezierPath(), {0, 0, 100, 100}));
    const std::optional<QPointF> met = intersectionWithLine(BezierPath::rect({0, 0, 10, 10}), {-5, 5}, {20, 5});
    ASSERT_TRUE(met);
    expectPoint(*met, {0, 5});
    EXPECT_FALSE(intersectionWithLine(square(true), {-5, 50}, {20, 50}));
}

TEST(PathRegionQueriesTest, UnusableCoordinatesEnd)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Each query walks a bounded number of steps: it returns, with an answer a caller can use.
    for (const double bad : {nan, inf, -inf, 1e30}) {
        SCOPED_TRACE(bad);
        BezierPath path;
        path.moveTo({0, 0});
        path.curveTo({bad, 1}, {1, bad}, {bad, bad});
        path.curveTo({1, 1}, {bad, 0}, {0, bad});
        path.close();
        // The result is dropped here and in the last two calls of the loop: with such coordinates
        // just the return matters.
        lengthToSegment(path, 2, 0.5);
        // -1 lies outside the accepted range, so the checks below also show that parameter was
        // written.
        double parameter = -1;
        const int segment = segmentAndParameterAfterLength(path, 0.5, true, &parameter);
        EXPECT_GE(segment, 0);
        EXPECT_LT(segment, path.elementCount());
        EXPECT_GE(parameter, 0.0);
        EXPECT_LE(parameter, 1.0);
        const PathWinding winding = windingForPoint(path, {0.5, 0.5});
        EXPECT_LE(std::abs(winding.winding), path.elementCount());
        EXPECT_LE(winding.hits, path.elementCount());
        intersectsRect(path, {0, 0, 1, 1});
        intersectionWithLine(path, {0, 0}, {5, 5});
    }
}

TEST(PathStrokeSegmentsTest, DirectionFreeAndZeroLengthLeftOut)
{
    // Three pieces are drawn, but the line from (10, 0) to itself has no length, so two strings
    // remain. The backward path draws the same pieces from the far end, with the control points
    // swapped.
    BezierPath forward;
    forward.moveTo({0, 0});
    forward.curveTo({10, 0}, {3, 5}, {7, 5});
    forward.lineTo({10, 0});
    forward.lineTo({20, 0});
    BezierPath backward;
    backward.moveTo({20, 0});
    backward.lineTo({10, 0});
    backward.lineTo({10, 0});
    backward.curveTo({0, 0}, {7, 5}, {3, 5});
    EXPECT_EQ(countedSetOfEncodedStrokeSegments(forward).size(), 2);
    EXPECT_TRUE(strokesSimilarlyIgnoringEndcaps(forward, backward));
    EXPECT_EQ(countedSetOfEncodedStrokeSegments(polyline({{1, 1}, {1, 1}})).size(), 0);
    // The string holds the two ends with five decimals.
    EXPECT_EQ(countedSetOfEncodedStrokeSegments(polyline({{0, 0}, {1, 0}})).keys().first(),
              "{0.00000,0.00000}{1.00000,0.00000}");
}

TEST(PathStrokeSegmentsTest, AReversedSegmentGivesTheSameString)
{
    BezierPath curve;
    curve.moveTo({0, 0});
    curve.curveTo({10, 0}, {3, 5}, {7, 5});
    // Both ends at one point: the control points decide the direction.
    BezierPath loop;
    loop.moveTo({5, 5});
    loop.curveTo({5, 5}, {0, 10}, {10, 10});
    BezierPath closed = polyline({{0, 0}, {4, 0}, {4, 3}});
    closed.close();
    // The triangle gives three strings because its Close counts as a side.
    const struct {
        const char* name;
        BezierPath path;
        int segments;
    } cases[] = {{"line", polyline({{1.5, 2}, {-7, 3.25}}), 1}, {"curve", curve, 1}, {"loop", loop, 1},
                 {"closed triangle", closed, 3}};
    for (const auto& c : cases) {
        const QHash<QString, int> forward = countedSetOfEncodedStrokeSegments(c.path);
        EXPECT_EQ(forward.size(), c.segments) << c.name;
        // Comparing the whole hash checks the strings and how often each occurs.
        EXPECT_EQ(countedSetOfEncodedStrokeSegments(c.path.reversed()), forward) << c.name;
    }
}

TEST(RoundedRectanglesTest, OutlinesKeepTheRectangle)
{
    const QRectF rect(10, 20, 100, 50);
    for (auto append : {&appendRoundedRectangle, &appendLeftRoundedRectangle, &appendRightRoundedRectangle}) {
        BezierPath path;
        append(path, rect, 8);
        const QRectF bounds = path.bounds();
        EXPECT_NEAR(bounds.left(), rect.left(), 1e-6);
        EXPECT_NEAR(bounds.right(), rect.right(), 1e-6);
        EXPECT_NEAR(bounds.top(), rect.top(), 1e-6);
        EXPECT_NEAR(bounds.bottom(), rect.bottom(), 1e-6);
        EXPECT_EQ(path.elementAt(path.elementCount() - 1).type, BezierPath::ElementType::Close);
        // (11, 21) is 9.9 from the arc's centre (18, 28), beyond the radius of 8. The condition on
        // append exempts the other two shapes, for which this corner is left open.
        EXPECT_FALSE(path.contains({11, 21}) && append == &appendRoundedRectangle);
        EXPECT_TRUE(path.contains({60, 45}));
    }
}

TEST(RoundedRectanglesTest, CornerRadiiFollowTheSidesInOrder)
{
    BezierPath path;
    // The second radius, 5, rounds the corner at (100, 0) and the third, 10, the corner at (0,
    // 50). A radius of 0 adds no curve, just the line to the corner.
    appendRoundedRectangleWithCornerRadii(path, QRectF(0, 0, 100, 50), {0, 5, 10, 0});
    using Type = BezierPath::ElementType;
    // Up the left side to the top-left arc, across to the sharp top-right corner, down to the
    // bottom-right arc, back to the sharp start.
    const std::vector<std::pair<Type, QPointF>> expected = {
        {Type::MoveTo, {0, 0}},   {Type::LineTo, {0, 40}},   {Type::CurveTo, {10, 50}}, {Type::LineTo, {100, 50}},
        {Type::LineTo, {100, 5}}, {Type::CurveTo, {95, 0}},  {Type::LineTo, {0, 0}},
    };
    ASSERT_EQ(path.elementCount(), int(expected.size()) + 1);
    for (size_t i = 0; i < expected.size(); ++i) {
        const BezierPath::Element element = path.elementAt(int(i));
        EXPECT_EQ(element.type, expected[i].first) << "element " << i;
        EXPECT_NEAR(element.endPoint().x(), expected[i].second.x(), 1e-9) << "element " << i;
        EXPECT_NEAR(element.endPoint().y(), expected[i].second.y(), 1e-9) << "element " << i;
    }
    EXPECT_EQ(path.elementAt(path.elementCount() - 1).type, Type::Close);
    // The arcs bulge towards their corners and leave the corners themselves outside.
    EXPECT_FALSE(path.contains({1, 49}));
    // (2, 41) is 8.06 from the arc's centre (10, 40), inside the radius of 10, while (1, 49) is
    // 12.7 away.
    EXPECT_TRUE(path.contains({2, 41}));
    EXPECT_FALSE(path.contains({99.5, 0.5}));
    EXPECT_TRUE(path.contains({0.5, 0.5}));
    EXPECT_TRUE(path.contains({99.5, 49.5}));
}
