#include "geometry/BezierPathMeasuring.h"
#include "geometry/PathMotion.h"
#include "geometry/TextOnPath.h"

#include "PathTestSupport.h"

#include <QImage>
#include <QPainter>

using platform::BezierPath;

namespace {

PathTextAttributes attributes()
{
    PathTextAttributes a;
    a.font = QFont(QStringLiteral("Helvetica"));
    a.font.setPixelSize(20);
    return a;
}

int subpathCount(const BezierPath& path)
{
    int moves = 0;
    for (const BezierPath::Element& e : path.elements())
        moves += e.type == BezierPath::ElementType::MoveTo ? 1 : 0;
    return moves;
}

}  // namespace

TEST(TextOnPathTest, OneElementOrEmptyTextGivesNothing)
{
    BezierPath single;
    single.moveTo({0, 0});
    EXPECT_FALSE(bezierPathWithTextOnPath(single, "abc", attributes()));
    EXPECT_FALSE(bezierPathWithTextOnPath(polyline({{0, 0}, {100, 0}}), "", attributes()));
    QImage image(50, 50, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawTextOnPath(painter, single, "abc", attributes());
    painter.end();
    EXPECT_EQ(image.pixel(25, 25), QColor(Qt::white).rgb());
}

TEST(TextOnPathTest, GlyphsFollowTheLineAndStopAtItsEnd)
{
    const std::optional<BezierPath> along = bezierPathWithTextOnPath(polyline({{10, 50}, {400, 50}}), "HH", attributes());
    ASSERT_TRUE(along);
    const QRectF bounds = along->bounds();
    EXPECT_GE(bounds.left(), 9);
    EXPECT_LE(bounds.bottom(), 51);
    EXPECT_LT(bounds.top(), 40);
    const std::optional<BezierPath> down = bezierPathWithTextOnPath(polyline({{50, 10}, {50, 400}}), "HH", attributes());
    ASSERT_TRUE(down);
    EXPECT_GT(down->bounds().height(), down->bounds().width());
    const int full = subpathCount(*bezierPathWithTextOnPath(polyline({{0, 0}, {400, 0}}), "IIIIII", attributes()));
    const int cut = subpathCount(*bezierPathWithTextOnPath(polyline({{0, 0}, {14, 0}}), "IIIIII", attributes()));
    EXPECT_LT(cut, full);
    const QRectF lifted = bezierPathWithTextOnPath(polyline({{10, 50}, {400, 50}}), "HH", attributes(), 10)->bounds();
    EXPECT_NEAR(lifted.bottom(), bounds.bottom() - 10, 0.5);
}

TEST(TextOnPathTest, ObjectsAtEveryIntervalUpToTheEnd)
{
    const BezierPath path = polyline({{0, 0}, {100, 0}});
    QList<double> asked;
    const QVariantList placed = placeObjectsOnPathAtInterval(path, 25, [&](QPointF point, double position, double) {
        asked.append(position);
        return position == 50 ? QVariant() : QVariant(point);
    });
    EXPECT_EQ(asked, (QList<double>{0, 25, 50, 75, 100}));
    EXPECT_EQ(placed.size(), 4);
    EXPECT_TRUE(placeObjectsOnPathAtInterval(path, 0, [](QPointF, double, double) { return QVariant(1); }).isEmpty());
    const std::optional<BezierPath> copies = bezierPathWithPathAtInterval(path, BezierPath::rect({0, 0, 4, 4}), 50);
    ASSERT_TRUE(copies);
    EXPECT_EQ(subpathCount(*copies), 3);
    expectPoint(copies->bounds().topLeft(), {-2, -2});
    EXPECT_FALSE(bezierPathWithPathAtInterval(path, BezierPath::rect({0, 0, 4, 4}), -1));
}

TEST(PathMotionTest, WithoutLoopStopsAtTheEnd)
{
    double now = 100;
    PathMotion motion;
    motion.setClock([&] { return now; });
    QList<double> positions;
    motion.moveObject(polyline({{0, 0}, {100, 0}}), 40, false, [&](QPointF, double position, double) {
        positions.append(position);
        return true;
    });
    ASSERT_TRUE(motion.isRunning());
    now += 1;
    motion.step();
    EXPECT_TRUE(motion.isRunning());
    now += 2;
    motion.step();
    EXPECT_FALSE(motion.isRunning());
    EXPECT_EQ(positions, (QList<double>{0, 40, 100}));
}

TEST(PathMotionTest, LoopWrapsAndARefusalStops)
{
    double now = 0;
    PathMotion motion;
    motion.setClock([&] { return now; });
    QList<double> positions;
    motion.moveObject(polyline({{0, 0}, {100, 0}}), 60, true, [&](QPointF, double position, double) {
        positions.append(position);
        return positions.size() < 3;
    });
    now = 2;
    motion.step();
    EXPECT_TRUE(motion.isRunning());
    now = 2.5;
    motion.step();
    EXPECT_FALSE(motion.isRunning());
    EXPECT_NEAR(positions.at(1), 20, 1e-9);
    PathMotion refused;
    refused.moveObject(polyline({{0, 0}, {100, 0}}), 60, true, [](QPointF, double, double) { return false; });
    EXPECT_FALSE(refused.isRunning());
    refused.moveObject(polyline({{0, 0}, {100, 0}}), 0, true, [](QPointF, double, double) { return true; });
    EXPECT_FALSE(refused.isRunning());
}
