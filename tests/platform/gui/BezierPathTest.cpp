/*
 * Tests the path type as a list of move, line, curve and close elements with stroke settings:
 * building it, measuring it, reversing and transforming it, and converting it to Qt's painter path
 * and pen and to an archive. Close is an element of its own, which decides the element counts and
 * the point where the next line starts. Builders take a curve's end point first, while the stored
 * element holds the two control points first and the end last. Most checks compare exactly;
 * computed points on arcs are allowed a tiny tolerance.
 */
#include "platform/ArchiveRegistry.h"
#include "platform/gui/ArchiveValueTypes.h"
#include "platform/gui/BezierPath.h"

#include <QCborArray>
#include <QCborMap>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <vector>

namespace {

using platform::BezierPath;
using Type = BezierPath::ElementType;

// Arc points come from rounded calculations, so a coordinate meant to be 0 may be off by a tiny
// amount.
void expectNear(QPointF actual, QPointF expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
}

TEST(BezierPath, CloseIsAnElementOfItsOwn)
{
    const BezierPath rect = BezierPath::rect(QRectF(10, 20, 30, 40));
    // One move, three lines and the close. The fourth side has no line of its own, because the
    // close draws it.
    ASSERT_EQ(rect.elementCount(), 5);
    EXPECT_EQ(rect.elementAt(0).type, Type::MoveTo);
    EXPECT_EQ(rect.elementAt(0).points[0], QPointF(10, 20));
    EXPECT_EQ(rect.elementAt(1).points[0], QPointF(40, 20));
    EXPECT_EQ(rect.elementAt(2).points[0], QPointF(40, 60));
    EXPECT_EQ(rect.elementAt(3).points[0], QPointF(10, 60));
    EXPECT_EQ(rect.elementAt(4).type, Type::Close);
    // After the close the path stands at the sub-path's start.
    EXPECT_EQ(rect.currentPoint(), QPointF(10, 20));

    const BezierPath oval = BezierPath::ovalInRect(QRectF(0, 0, 10, 10));
    // A move, four curves of a quarter each, and the close.
    ASSERT_EQ(oval.elementCount(), 6);
    EXPECT_EQ(oval.elementAt(1).type, Type::CurveTo);
    EXPECT_EQ(oval.elementAt(5).type, Type::Close);
}

TEST(BezierPath, BoundsAreTightControlPointBoundsAreNot)
{
    BezierPath arch;
    arch.moveTo(QPointF(0, 0));
    // The end is (100, 0) and both control points lie at y = 100. The curve's height is 300t(1 -
    // t), which peaks at 75 for t = 0.5, so the tight box stays below the control points.
    arch.curveTo(QPointF(100, 0), QPointF(0, 100), QPointF(100, 100));
    EXPECT_NEAR(arch.bounds().height(), 75, 1e-9);
    EXPECT_EQ(arch.controlPointBounds(), QRectF(0, 0, 100, 100));
    EXPECT_EQ(BezierPath().bounds(), QRectF());
    // A stroke's width does not widen the bounds.
    BezierPath wide = BezierPath::line(QPointF(0, 0), QPointF(100, 0));
    wide.setLineWidth(20);
    EXPECT_EQ(wide.bounds(), QRectF(0, 0, 100, 0));
}

// Paths of moves and lines are measured without a painter path; the boxes are the same.
TEST(BezierPath, BoundsOfStraightPathsAreThoseOfThePainterPath)
{
    const double nan = std::nan("");
    // Replays a list of elements through the builders. The point given with a Close is ignored.
    const auto path = [](std::initializer_list<std::pair<Type, QPointF>> elements) {
        BezierPath p;
        for (const auto& [type, point] : elements) {
            if (type == Type::MoveTo)
                p.moveTo(point);
            else if (type == Type::LineTo)
                p.lineTo(point);
            else
                p.close();
        }
        return p;
    };
    // The last two cases put a NaN and a huge coordinate between ordinary points. Whatever the
    // painter path makes of them, the direct measurement must give the same box.
    const QList<BezierPath> cases = {
        path({{Type::MoveTo, {3, 4}}}),
        path({{Type::MoveTo, {3, 4}}, {Type::LineTo, {-1, 9}}, {Type::LineTo, {7, 2}}}),
        // A move the next move replaces does not count.
        path({{Type::MoveTo, {-50, -50}}, {Type::MoveTo, {3, 4}}, {Type::LineTo, {5, 6}}}),
        path({{Type::MoveTo, {-50, -50}}, {Type::Close, {}}, {Type::MoveTo, {3, 4}}, {Type::LineTo, {5, 6}}}),
        path({{Type::MoveTo, {0, 0}}, {Type::LineTo, {5, 0}}, {Type::Close, {}}, {Type::LineTo, {2, -3}},
              {Type::MoveTo, {9, 9}}}),
        path({{Type::LineTo, {5, 6}}, {Type::LineTo, {7, 8}}}),
        path({{Type::MoveTo, {1, 1}}, {Type::LineTo, {nan, 2}}, {Type::LineTo, {4, 4}}}),
        path({{Type::MoveTo, {1, 1}}, {Type::LineTo, {1e200, 2}}, {Type::LineTo, {4, 4}}}),
    };
    for (qsizetype i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].bounds(), cases[i].toQPainterPath().boundingRect());
        EXPECT_EQ(cases[i].controlPointBounds(), cases[i].toQPainterPath().controlPointRect());
    }
}

TEST(BezierPath, ContainsFollowsTheWindingRule)
{
    BezierPath ring = BezierPath::rect(QRectF(0, 0, 100, 100));
    // Both squares run in the same direction, so the centre is wound twice. That is not zero and
    // counts as inside at first, but twice is even, so the even-odd rule makes it a hole. The
    // point (10, 10) is wound once and is inside either way.
    ring.appendRect(QRectF(25, 25, 50, 50));
    EXPECT_TRUE(ring.contains(QPointF(50, 50)));
    ring.setWindingRule(BezierPath::WindingRule::EvenOdd);
    EXPECT_FALSE(ring.contains(QPointF(50, 50)));
    EXPECT_TRUE(ring.contains(QPointF(10, 10)));
    EXPECT_FALSE(ring.contains(QPointF(150, 10)));
}

TEST(BezierPath, ArcsAreInDegreesTowardsPlusY)
{
    BezierPath quarter;
    // With no current point the arc starts with a move to (10, 0), and a quarter turn takes one
    // curve.
    quarter.appendArc(QPointF(0, 0), 10, 0, 90);
    ASSERT_EQ(quarter.elementCount(), 2);
    expectNear(quarter.elementAt(0).points[0], QPointF(10, 0));
    expectNear(quarter.elementAt(1).endPoint(), QPointF(0, 10));
    // Clockwise runs through decreasing angles, the long way round here.
    BezierPath back;
    // From 0 down to 90 the arc covers 270 degrees: a move and three curves, the first of which
    // ends at -90 degrees, the point (0, -10).
    back.appendArc(QPointF(0, 0), 10, 0, 90, true);
    EXPECT_EQ(back.elementCount(), 4);
    expectNear(back.elementAt(1).endPoint(), QPointF(0, -10));
    expectNear(back.currentPoint(), QPointF(0, 10));
    // On a path that has a current point, the arc begins with a line.
    BezierPath joined = BezierPath::line(QPointF(-50, 0), QPointF(-20, 0));
    // The arc starts at (-10, 0), so a line from (-20, 0) to there comes first, as element 2 after
    // the path's own move and line.
    joined.appendArc(QPointF(0, 0), 10, 180, 360);
    EXPECT_EQ(joined.elementAt(2).type, Type::LineTo);
    expectNear(joined.currentPoint(), QPointF(10, 0));
}

TEST(BezierPath, ReversalRunsEachSubPathBackwards)
{
    BezierPath open;
    open.moveTo(QPointF(0, 0));
    open.lineTo(QPointF(10, 0));
    open.curveTo(QPointF(20, 10), QPointF(12, 0), QPointF(20, 8));
    // The old end becomes the start. The curve now runs to the point before it, (10, 0), and its
    // two control points change places.
    const BezierPath reversed = open.reversed();
    ASSERT_EQ(reversed.elementCount(), 3);
    EXPECT_EQ(reversed.elementAt(0).points[0], QPointF(20, 10));
    EXPECT_EQ(reversed.elementAt(1).type, Type::CurveTo);
    EXPECT_EQ(reversed.elementAt(1).points[0], QPointF(20, 8));
    EXPECT_EQ(reversed.elementAt(1).points[1], QPointF(12, 0));
    EXPECT_EQ(reversed.elementAt(1).points[2], QPointF(10, 0));
    EXPECT_EQ(reversed.elementAt(2).points[0], QPointF(0, 0));
    EXPECT_EQ(reversed.reversed(), open);

    const BezierPath closed = BezierPath::rect(QRectF(0, 0, 10, 10)).reversed();
    // One element more than the original rectangle has. The side that the close drew is now the
    // first line, from (0, 0) to (0, 10), so all four sides are lines and the close follows at the
    // start point.
    ASSERT_EQ(closed.elementCount(), 6);
    EXPECT_EQ(closed.elementAt(0).points[0], QPointF(0, 0));
    EXPECT_EQ(closed.elementAt(1).points[0], QPointF(0, 10));
    EXPECT_EQ(closed.elementAt(4).points[0], QPointF(0, 0));
    EXPECT_EQ(closed.elementAt(5).type, Type::Close);
}

TEST(BezierPath, TransformMovesEveryPointAndKeepsSettings)
{
    BezierPath path = BezierPath::line(QPointF(1, 2), QPointF(3, 4));
    path.setLineWidth(5);
    const BezierPath moved = path.transformed(QTransform::fromTranslate(10, 20));
    EXPECT_EQ(moved.elementAt(0).points[0], QPointF(11, 22));
    EXPECT_EQ(moved.elementAt(1).points[0], QPointF(13, 24));
    EXPECT_EQ(moved.lineWidth(), 5);
    EXPECT_NE(moved, path);
    // Moving back restores equality, line width included, since these small whole numbers are
    // added without rounding.
    EXPECT_EQ(moved.transformed(QTransform::fromTranslate(-10, -20)), path);
}

TEST(BezierPath, EqualityIsExactAndCoversSettings)
{
    const BezierPath a = BezierPath::line(QPointF(0, 0), QPointF(1, 1));
    BezierPath b = a;
    EXPECT_EQ(a, b);
    b.setLineDash({2, 2}, 0);
    EXPECT_NE(a, b);
    // A difference of 1e-12 is enough to make two paths unequal.
    const BezierPath c = BezierPath::line(QPointF(0, 0), QPointF(1, 1 + 1e-12));
    EXPECT_NE(a, c);
}

TEST(BezierPath, QPainterPathKeepsCloseAndStartsTheNextLineAtTheSubPathStart)
{
    BezierPath path = BezierPath::rect(QRectF(0, 0, 10, 10));
    // Comes after the close, so the line starts at (0, 0). The painter path must show that as a
    // move to (0, 0) just before the last line.
    path.lineTo(QPointF(20, 20));
    const QPainterPath painted = path.toQPainterPath();
    EXPECT_EQ(painted.elementAt(painted.elementCount() - 2).type, QPainterPath::MoveToElement);
    EXPECT_EQ(QPointF(painted.elementAt(painted.elementCount() - 2)), QPointF(0, 0));
    const BezierPath back = BezierPath::fromQPainterPath(BezierPath::ovalInRect(QRectF(0, 0, 8, 4)).toQPainterPath());
    EXPECT_EQ(back.elementAt(1).type, Type::CurveTo);
    EXPECT_EQ(back.bounds(), QRectF(0, 0, 8, 4));
}

TEST(BezierPath, PenDashesAreInPathUnits)
{
    BezierPath path = BezierPath::line(QPointF(0, 0), QPointF(100, 0));
    path.setLineWidth(4);
    // Divided by the width of 4, the pattern 8, 4, 2 becomes 2, 1, 0.5 and the offset 4 becomes 1.
    // The three entries are doubled to six because QPen needs an even number of them.
    path.setLineDash({8, 4, 2}, 4);
    const QPen pen = path.pen(Qt::red);
    EXPECT_EQ(pen.widthF(), 4);
    // Odd patterns repeat; Qt counts in line widths.
    EXPECT_EQ(pen.dashPattern(), (QList<qreal>{2, 1, 0.5, 2, 1, 0.5}));
    EXPECT_EQ(pen.dashOffset(), 1);
    // QPen itself defaults to a square cap, so the flat one has to be set from the path.
    EXPECT_EQ(pen.capStyle(), Qt::FlatCap);
}

// The registry must already hold the GUI value types, because the looked-up type is used without a
// check for null.
QCborValue archived(const BezierPath& path, const platform::ArchiveRegistry& registry)
{
    return registry.valueTypeNamed(QStringLiteral("bezierpath"))->encode(QVariant::fromValue(path));
}

TEST(BezierPath, ArchiveKeepsElementsAndSettings)
{
    platform::ArchiveRegistry registry;
    platform::addGuiValueTypes(registry);
    const auto* type = registry.valueTypeNamed(QStringLiteral("bezierpath"));
    ASSERT_NE(type, nullptr);
    // The oval brings curves and a close, and the line after it adds a second stretch. Equality
    // covers the settings too, so one that comes back changed fails the comparison.
    BezierPath path = BezierPath::ovalInRect(QRectF(1, 2, 3, 4));
    path.lineTo(QPointF(9, 9));
    path.setLineWidth(2.5);
    path.setLineCapStyle(BezierPath::LineCap::Round);
    path.setLineJoinStyle(BezierPath::LineJoin::Bevel);
    path.setMiterLimit(4);
    path.setLineDash({3, 1}, 0.5);
    path.setWindingRule(BezierPath::WindingRule::EvenOdd);
    const QVariant back = type->decode(archived(path, registry));
    ASSERT_TRUE(back.isValid());
    EXPECT_EQ(back.value<BezierPath>(), path);
}

TEST(BezierPath, MalformedArchivesDecodeToNothing)
{
    platform::ArchiveRegistry registry;
    platform::addGuiValueTypes(registry);
    const auto* type = registry.valueTypeNamed(QStringLiteral("bezierpath"));
    const QCborMap good = archived(BezierPath::line(QPointF(0, 0), QPointF(1, 1)), registry).toMap();
    // Changes one entry in a copy of a good archive, so a refusal can only be due to that entry.
    const auto with = [&](const QString& key, const QCborValue& value) {
        QCborMap map = good;
        map.insert(key, value);
        return type->decode(map);
    };
    // Shows that the unchanged archive decodes; without this the refusals below would prove
    // nothing.
    EXPECT_TRUE(type->decode(good).isValid());
    EXPECT_FALSE(type->decode(QCborValue(42)).isValid());
    EXPECT_FALSE(with(QStringLiteral("elements"), QCborArray{QCborArray{7, 0, 0}}).isValid());
    EXPECT_FALSE(with(QStringLiteral("elements"), QCborArray{QCborArray{2, 0, 0}}).isValid());
    // A coordinate that is not finite spoils the whole path.
    EXPECT_FALSE(with(QStringLiteral("elements"), QCborArray{QCborArray{0, qInf(), 0}}).isValid());
    EXPECT_FALSE(with(QStringLiteral("elements"), QCborArray{42}).isValid());
    EXPECT_FALSE(with(QStringLiteral("lineCap"), 9).isValid());
    EXPECT_FALSE(with(QStringLiteral("lineWidth"), QStringLiteral("wide")).isValid());
    QCborArray longDash;
    // Each entry is a valid number; it is the count of 17 that is refused.
    for (int i = 0; i < 17; ++i)
        longDash.append(1);
    EXPECT_FALSE(with(QStringLiteral("dash"), longDash).isValid());
}

TEST(BezierPathElements, ReadInOrderAndByIndexAlikeAroundCurves)
{
    BezierPath path;
    path.moveTo(QPointF(1, 2));
    path.curveTo(QPointF(7, 8), QPointF(3, 4), QPointF(5, 6));
    path.lineTo(QPointF(9, 10));
    path.close();
    path.lineTo(QPointF(11, 12));
    path.curveTo(QPointF(0.1, 0.2), QPointF(0.3, 0.4), QPointF(0.5, 0.6));
    BezierPath tail;
    // Starts with a curve and no move. Appending keeps it that way: no move is put in before the
    // curve, and the lone move at the end is kept as well.
    tail.curveTo(QPointF(-1, -2), QPointF(-3, -4), QPointF(-5, -6));
    tail.moveTo(QPointF(13, 14));
    path.appendPath(tail);

    // Points that an element does not use must read as (0, 0). Curves show the end point last,
    // although curveTo took it first.
    const std::vector<BezierPath::Element> expected = {
        {Type::MoveTo, {QPointF(1, 2), QPointF(), QPointF()}},
        {Type::CurveTo, {QPointF(3, 4), QPointF(5, 6), QPointF(7, 8)}},
        {Type::LineTo, {QPointF(9, 10), QPointF(), QPointF()}},
        {Type::Close, {}},
        {Type::LineTo, {QPointF(11, 12), QPointF(), QPointF()}},
        {Type::CurveTo, {QPointF(0.3, 0.4), QPointF(0.5, 0.6), QPointF(0.1, 0.2)}},
        {Type::CurveTo, {QPointF(-3, -4), QPointF(-5, -6), QPointF(-1, -2)}},
        {Type::MoveTo, {QPointF(13, 14), QPointF(), QPointF()}},
    };
    ASSERT_EQ(path.elementCount(), int(expected.size()));
    int index = 0;
    // Elements take up one, three or no points, so reading in order and looking up by index must
    // agree on where each one's points begin.
    for (const BezierPath::Element& e : path.elements()) {
        EXPECT_EQ(e, expected[index]) << index;
        EXPECT_EQ(path.elementAt(index), expected[index]) << index;
        ++index;
    }
    EXPECT_EQ(index, path.elementCount());
    EXPECT_EQ(path.elements().last(), expected.back());

    path.setElementPoints(5, {QPointF(20, 21), QPointF(22, 23), QPointF(24, 25)});
    // A line has one point, so only the first of the three is taken and the others still read as
    // zero. The curve at index 6 must not change when its neighbours do.
    path.setElementPoints(4, {QPointF(30, 31), QPointF(32, 33), QPointF(34, 35)});
    EXPECT_EQ(path.elementAt(5), (BezierPath::Element{Type::CurveTo, {QPointF(20, 21), QPointF(22, 23), QPointF(24, 25)}}));
    EXPECT_EQ(path.elementAt(4), (BezierPath::Element{Type::LineTo, {QPointF(30, 31), QPointF(), QPointF()}}));
    EXPECT_EQ(path.elementAt(6), expected[6]);
}

TEST(BezierPathElements, TransformedPointsAreThoseOfTheTransformExactly)
{
    BezierPath path;
    // The float values widen to doubles with long fractions, which makes a difference in rounding
    // likely to show.
    path.moveTo(QPointF(512.3f, 80.7f));
    path.lineTo(QPointF(600.1f, 99.9f));
    path.curveTo(QPointF(610.5f, 120.25f), QPointF(601, 100), QPointF(605.3f, 110.1f));
    path.close();
    // Qt applies the left factor first, so points are moved and then scaled.
    const QTransform first = QTransform::fromTranslate(-556.2, -100.3) * QTransform::fromScale(1 / 98.0, 1 / 39.55);
    const QTransform second = QTransform().rotate(15);
    BezierPath once = path.transformed(first);
    const BezierPath twice = once.transformed(second);
    // Added after the transform, so the point is stored as given and is not mapped. It must not
    // appear in the path derived earlier either.
    once.lineTo(QPointF(1, 1));
    for (int i = 0; i < path.elementCount(); ++i) {
        const BezierPath::Element e = path.elementAt(i);
        // A close has no points, so the loop passes over it.
        for (int p = 0; p < e.pointCount(); ++p) {
            const QPointF mapped = first.map(e.points[p]);
            // Maps the result of the first step again. Combining the two transforms into one
            // matrix could round differently.
            const QPointF mappedTwice = second.map(mapped);
            // Comparing bits allows no tolerance at all and even tells 0.0 from -0.0.
            EXPECT_EQ(std::bit_cast<quint64>(once.elementAt(i).points[p].x()), std::bit_cast<quint64>(mapped.x()));
            EXPECT_EQ(std::bit_cast<quint64>(once.elementAt(i).points[p].y()), std::bit_cast<quint64>(mapped.y()));
            EXPECT_EQ(std::bit_cast<quint64>(twice.elementAt(i).points[p].x()), std::bit_cast<quint64>(mappedTwice.x()));
            EXPECT_EQ(std::bit_cast<quint64>(twice.elementAt(i).points[p].y()), std::bit_cast<quint64>(mappedTwice.y()));
        }
    }
    EXPECT_EQ(once.elementAt(4).points[0], QPointF(1, 1));
    EXPECT_EQ(twice.elementAt(3), (BezierPath::Element{Type::Close, {}}));
}

}  // namespace
