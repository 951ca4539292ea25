/*
 * Checks the geometry of the outlines that QLElementFactory builds, both the ready-made unit
 * shapes and those fitted to a rectangle or shaped by parameters. Exact equality is used where two
 * calls must build the same path, while computed coordinates are compared with a small tolerance.
 * Curved shapes are judged by their bounds, their end points and whether chosen points lie inside.
 */
#include "factory/QLElementFactory.h"

#include <gtest/gtest.h>

using platform::BezierPath;

namespace {

// Gives the vertices in drawing order. Close is skipped because it only returns to the start, so a
// closed rectangle counts 4 and not 5. For a curve only its end is taken, not its control points.
QList<QPointF> endPoints(const BezierPath& path)
{
    QList<QPointF> points;
    for (const auto& element : path.elements())
        if (element.type != BezierPath::ElementType::Close)
            points.append(element.endPoint());
    return points;
}

// The tolerance applies to each axis separately and absorbs rounding in computed arcs.
bool near(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 1e-4 && std::abs(a.y() - b.y()) < 1e-4;
}

}  // namespace

TEST(ElementFactory, CommonOutlinesAreCachedOthersAreNew)
{
    // Equal addresses mean that both calls return the same stored path. The cross is compared by
    // value instead, and its 13 elements are 12 vertices and the close.
    EXPECT_EQ(&QLElementFactory::rect(), &QLElementFactory::rect());
    EXPECT_EQ(&QLElementFactory::oval(), &QLElementFactory::oval());
    const BezierPath first = QLElementFactory::cross();
    const BezierPath second = QLElementFactory::cross();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.elementCount(), 13);
}

TEST(ElementFactory, UnitOutlinesHaveTheirVertices)
{
    struct Case {
        const char* name;
        BezierPath path;
        int vertices;
        bool closed;
    };
    // The vertex counts leave out the close, which has its own column. The star's ten are five
    // tips and five notches.
    const Case cases[] = {
        {"rect", QLElementFactory::rect(), 4, true},
        {"line", QLElementFactory::line(), 2, false},
        {"triangle", QLElementFactory::equilateralTriangle(), 3, true},
        {"pentagon", QLElementFactory::pentagon(), 5, true},
        {"hexagon", QLElementFactory::hexagon(), 6, true},
        {"octagon", QLElementFactory::octagon(), 8, true},
        {"trapezium", QLElementFactory::trapezium(), 4, true},
        {"star", QLElementFactory::regularStar(7), 10, true},
        {"cross", QLElementFactory::cross(), 12, true},
        {"right angle", QLElementFactory::rightAngleLine(), 3, false},
        {"callout", QLElementFactory::calloutLine(), 3, false},
        {"elbow", QLElementFactory::elbowConnectorLine(), 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(endPoints(c.path).size(), c.vertices);
        EXPECT_EQ(c.path.elements().last().type == BezierPath::ElementType::Close, c.closed);
        if (c.closed) {
            // The bounds include the control points, which is stricter than testing the drawn
            // line. Open lines are not held to this.
            EXPECT_TRUE(QLElementFactory::rectOfUnitSize().contains(c.path.controlPointBounds()));
        }
    }
    // The cast matters: 0.35 as a float differs from the double by about 6e-9, which is too much
    // for QPointF's comparison.
    EXPECT_EQ(endPoints(QLElementFactory::calloutLine())[1], QPointF(float(0.35), 0.5));
    EXPECT_EQ(endPoints(QLElementFactory::regularStar(5))[3], QPointF(float(0.19), float(0.122)));
}

TEST(ElementFactory, RoundRectRadiusIsLimitedByTheShorterSide)
{
    // Half the shorter side is 20, so the requested 30 is cut to 20. The path therefore starts at
    // (0, 20), halfway down the left side, where the two left arcs meet.
    const BezierPath path = QLElementFactory::roundRectInRect(QRectF(0, 0, 100, 40), 30);
    EXPECT_TRUE(near(path.elementAt(0).points[0], QPointF(0, 20)));
    EXPECT_TRUE(near(path.bounds().topLeft(), QPointF(0, 0)));
    EXPECT_TRUE(near(path.bounds().bottomRight(), QPointF(100, 40)));
    // The top-left arc ends 20 to the right of the corner.
    bool found = false;
    for (const QPointF& point : endPoints(path))
        found = found || near(point, QPointF(20, 0));
    EXPECT_TRUE(found);
    // With radius 0 there are no arcs at all, and the path must equal a plain rectangle.
    EXPECT_EQ(QLElementFactory::roundRectInRect(QRectF(0, 0, 100, 40), 0), BezierPath::rect(QRectF(0, 0, 100, 40)));
}

TEST(ElementFactory, RoundEndedRectIsAnOvalForASquare)
{
    EXPECT_EQ(QLElementFactory::roundEndedRect(QRectF(0, 0, 50, 50)), BezierPath::ovalInRect(QRectF(0, 0, 50, 50)));
    const BezierPath lying = QLElementFactory::roundEndedRect(QRectF(0, 0, 100, 40));
    EXPECT_TRUE(near(lying.bounds().topLeft(), QPointF(0, 0)));
    EXPECT_TRUE(near(lying.bounds().bottomRight(), QPointF(100, 40)));
    // The left end is a half circle of radius 20 around (20, 20). The point (2, 20) is 18 from
    // that centre and inside; (2, 2) is about 25 away and outside.
    EXPECT_TRUE(lying.contains(QPointF(2, 20)));
    EXPECT_FALSE(lying.contains(QPointF(2, 2)));
}

TEST(ElementFactory, BalloonTailRunsToTheBottomLeftCorner)
{
    const BezierPath path = QLElementFactory::roundRectSpeechBalloonInRect(QRectF(0, 0, 100, 100), 6, 16);
    const QList<QPointF> points = endPoints(path);
    const QList<QPointF> bottom = {QPointF(84, 75), QPointF(32, 75), QPointF(0, 100), QPointF(16, 75)};
    // Finds the tail by its first corner, so the test does not depend on where the path starts.
    // The step back takes in (84, 75), the bottom edge's right end at 100 - 16. If the corner is
    // missing, start becomes -2 and the assertion stops the test before the loop.
    const qsizetype start = points.indexOf(QPointF(32, 75)) - 1;
    ASSERT_GE(start, 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(near(points[start + i], bottom[i])) << i;
}

TEST(ElementFactory, BalloonRadiusFollowsTheBodyHeight)
{
    // 60 is above half the body's 75: trunc(37.5) - 1 = 36.
    const BezierPath path = QLElementFactory::roundRectSpeechBalloonInRect(QRectF(0, 0, 100, 100), 6, 60);
    EXPECT_TRUE(near(path.elementAt(0).points[0], QPointF(0, 36)));
    // An empty variant selects type 6 and radius 16. The map below replaces both, which shows that
    // the two values are read from it.
    EXPECT_EQ(QLElementFactory::speechBalloonInRect(QRectF(0, 0, 100, 100), QVariant()),
              QLElementFactory::roundRectSpeechBalloonInRect(QRectF(0, 0, 100, 100), 6, 16));
    const QVariantMap parameters = {{QLElementFactory::kQLSpeechBalloonType, 9},
                                    {QLElementFactory::kQLSpeechBalloonCornerRadius, 10.0}};
    EXPECT_EQ(QLElementFactory::speechBalloonInRect(QRectF(0, 0, 100, 100), parameters),
              QLElementFactory::roundRectSpeechBalloonInRect(QRectF(0, 0, 100, 100), 9, 10));
}

TEST(ElementFactory, ParametricOutlinesLimitTheirParameters)
{
    // Values outside the range are pulled to its nearest end instead of being refused: a rake of
    // -1 acts as 0, a rake of 2 as 0.5, and a star ratio of 3 as 1.
    EXPECT_EQ(QLElementFactory::arrowTailFeatherWithRake(-1), QLElementFactory::arrow(0));
    EXPECT_EQ(QLElementFactory::arrowTailFeatherWithRake(2), QLElementFactory::arrow(0.5f));
    EXPECT_EQ(QLElementFactory::star(5, 3), QLElementFactory::star(5, 1));
    // The point at 0.4 lies in the band and the centre in the hole. Asking for 2 leaves a band so
    // thin that 0.4 falls into the hole as well.
    EXPECT_TRUE(QLElementFactory::ring(0.5f).contains(QPointF(0.4, 0)));
    EXPECT_FALSE(QLElementFactory::ring(0.5f).contains(QPointF(0, 0)));
    EXPECT_FALSE(QLElementFactory::ring(2).contains(QPointF(0.4, 0)));
    EXPECT_EQ(QLElementFactory::regularPolygon(0).elementCount(), 3);
    EXPECT_EQ(endPoints(QLElementFactory::heptagon()).size(), 9);
}
