/*
 * Runs the mouse loops that draw a new path: lines, freehand strokes, polygons, wedges, arrows and
 * curves. A test first fills the event script with everything that follows the press, because the
 * press itself runs the loop and returns only when drawing has ended. The finished path is then
 * compared with the expected points, and the layer shows whether a shape replaced it, what was
 * selected and which events were passed on. The path pointer stays valid after such a replacement,
 * as the test shares its ownership.
 */
#include "FakeStrokeLayer.h"
#include "drawables/QLDrawablePath.h"
#include "drawables/QLDrawableShape.h"
#include "platform/gui/EventTracker.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::BezierPath;
using platform::EventTracker;
using platform::Modifier;
using platform::MouseEvent;
using Kind = platform::TrackedEvent::Kind;

// Needs at least one point, as the first is read without a check.
BezierPath polyline(const QList<QPointF>& points, bool closed = false)
{
    BezierPath path;
    path.moveTo(points.first());
    for (qsizetype i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    if (closed)
        path.close();
    return path;
}

// Takes just the end point of each element, so a curve's control points do not appear.
QList<QPointF> pointsOf(const BezierPath& path)
{
    QList<QPointF> points;
    for (const BezierPath::Element& element : path.elements())
        points.append(element.endPoint());
    return points;
}

class PathLoop : public testing::Test {
protected:
    void SetUp() override
    {
        layer->page = &page;
        layer->snapShift = QPointF(0, 0);
    }

    // A new path object on the layer in the mode, given the press as the tool does.
    std::shared_ptr<QLDrawablePath> press(int mode, QPointF point, int elementType = kQLElementTypeLine)
    {
        auto path = std::make_shared<QLDrawablePath>();
        path->setElementType(elementType);
        path->setPenType(QStringLiteral("Normal"));
        path->setStrokeColor(platform::Color(0, 0, 1));
        path->setStrokeWidth(4);
        path->setPathEditingMode(mode);
        // The group is opened before the object is added, so that adding, drawing and converting
        // can be undone as one step.
        page.undo.beginUndoGrouping();
        layer->add(path);
        // The whole loop runs inside this call, reading the scripted events; nothing added to the
        // script later would be seen.
        path->mouseDownAtPoint(point, 0, MouseEvent{MouseEvent::Kind::Down, point, 1, {}});
        return path;
    }
    // Gives null both when the layer does not hold exactly one object and when that object is
    // still a plain path, so one check covers both.
    const QLDrawableShape* onlyShape() const
    {
        return layer->objects.size() == 1 ? dynamic_cast<const QLDrawableShape*>(layer->objects.first().get())
                                          : nullptr;
    }
    double endAngle(const QLDrawableShape& shape) const
    {
        const QList<QPointF> points = pointsOf(shape.renderingPath());
        const QPointF d = points.last() - points.first();
        return std::atan2(d.y(), d.x());
    }

    FakePage page;
    std::shared_ptr<FakeStrokeLayer> layer = std::make_shared<FakeStrokeLayer>();
    // Never handed to the path: the loop finds it by itself, which is why it lives in the fixture
    // and must be filled before the press.
    EventTracker::Script script;
};

TEST_F(PathLoop, ALineClickBecomesAShapeFromTheStartToOneBeyondIt)
{
    script.append(Kind::LeftMouseUp, QPointF(40, 50));
    const auto path = press(QLDrawablePath::kCreateLine, QPointF(40, 50));
    const QLDrawableShape* shape = onlyShape();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->elementType(), kQLElementTypeLine);
    // Without a drag the end is put one unit right and down of the start, (41, 51) for (40, 50),
    // so the line has a length.
    EXPECT_EQ(pointsOf(path->path()), (QList<QPointF>{{40, 50}, {41, 51}}));
    EXPECT_EQ(path->pathEditingMode(), 0);
    EXPECT_EQ(layer->selected, (QList<const QLDrawableElement*>{shape}));
    EXPECT_EQ(layer->committedName, QStringLiteral("Convert To Shape"));
    // The loop takes the release from the script, yet the layer must still be told of it, exactly
    // once.
    ASSERT_EQ(layer->mouseUps.size(), 1);
    EXPECT_EQ(layer->mouseUps.first().kind, MouseEvent::Kind::Up);
    EXPECT_EQ(layer->changesDone, 1);
}

// Angles in radians, measured from the start of the line.
struct ShiftCase {
    double dragged;
    double expected;
};

class ShiftedLine : public PathLoop, public testing::WithParamInterface<ShiftCase> {};

// Steps are 0.785 apart. An angle of 0.5 goes up to 0.785, but -0.5 goes to 0 although -0.785 is
// nearer, so negative angles are not a mirror image of positive ones. The length of 80 is kept.
TEST_P(ShiftedLine, ShiftTurnsTheLineToAStepOf0_785OrTowardsZero)
{
    const QPointF start(100, 100);
    const QPointF end = start + 80 * QPointF(std::cos(GetParam().dragged), std::sin(GetParam().dragged));
    script.append(Kind::LeftMouseDragged, end, Modifier::Shift);
    script.append(Kind::LeftMouseUp, end, Modifier::Shift);
    const auto path = press(QLDrawablePath::kCreateLine, start);
    const QList<QPointF> points = pointsOf(path->path());
    const QPointF d = points.last() - points.first();
    // The tolerance is fine enough to tell 0.785 from a quarter of pi, which is about 0.0004
    // larger.
    EXPECT_NEAR(std::atan2(d.y(), d.x()), GetParam().expected, 1e-5);
    EXPECT_NEAR(std::hypot(d.x(), d.y()), 80, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Angles, ShiftedLine, testing::Values(ShiftCase{0.5, 0.785}, ShiftCase{-0.5, 0.0}));

TEST_F(PathLoop, ALineIsOneUndoStepWithItsShape)
{
    script.append(Kind::LeftMouseDragged, QPointF(90, 60));
    script.append(Kind::LeftMouseUp, QPointF(90, 60));
    press(QLDrawablePath::kCreateLine, QPointF(10, 10));
    ASSERT_NE(onlyShape(), nullptr);
    // A single undo must empty the layer; if the conversion were a step of its own, the plain path
    // would come back here.
    page.undo.undo();
    EXPECT_TRUE(layer->objects.isEmpty());
    EXPECT_FALSE(page.undo.canUndo());
}

TEST_F(PathLoop, AFreehandClickIsAMoveAndALineOneBeyond)
{
    script.append(Kind::LeftMouseUp, QPointF(30, 30));
    const auto path = press(QLDrawablePath::kCreateFreehand, QPointF(30, 30), kQLElementTypeFreehand);
    ASSERT_NE(onlyShape(), nullptr);
    EXPECT_EQ(pointsOf(path->path()), (QList<QPointF>{{30, 30}, {31, 31}}));
    EXPECT_EQ(path->path().lineCapStyle(), BezierPath::LineCap::Round);
    EXPECT_EQ(onlyShape()->elementType(), kQLElementTypeFreehand);
    // The layer is told when freehand drawing starts and again when it ends, so the flag does not
    // stay on.
    EXPECT_EQ(layer->freehandDrawing, (QList<bool>{true, false}));
}

TEST_F(PathLoop, GoingBackAlongARowAddsNothingUntilPastTheRunsStartThenJogs)
{
    // Drags to 35 and 25 turn back within the run from 20 to 40 and add nothing. The one to 15
    // passes the run's start, so a jog 0.05 off (40, 10) goes in before (15, 10).
    for (double x : {20.0, 30.0, 40.0, 35.0, 25.0, 15.0})
        script.append(Kind::LeftMouseDragged, QPointF(x, 10));
    script.append(Kind::LeftMouseUp, QPointF(15, 10));
    const auto path = press(QLDrawablePath::kCreateFreehand, QPointF(10, 10), kQLElementTypeFreehand);
    // The run along the row starts where the second point was added, at (20, 10).
    EXPECT_EQ(pointsOf(path->path()),
              (QList<QPointF>{{10, 10}, {20, 10}, {30, 10}, {40, 10}, {40.05, 10.05}, {15, 10}}));
}

TEST_F(PathLoop, AGrowingStrokeRepaintsOnlyItsNewSegmentsGrownByThePenWidth)
{
    QList<QList<QRectF>> repaintsPerEvent;
    // The hook runs as each event is fetched, so entry 0 holds the repaints made before the first
    // drag and entry n those caused by event n.
    script.setHook([this, &repaintsPerEvent](const platform::TrackedEvent&) {
        repaintsPerEvent.append(layer->repainted);
        layer->repainted.clear();
    });
    for (QPointF p : {QPointF(20, 12), QPointF(30, 18), QPointF(45, 20)})
        script.append(Kind::LeftMouseDragged, p);
    // Adds no point; it is there so the hook is called once more and collects what the third drag
    // repainted.
    script.append(Kind::Periodic, QPointF(45, 20));
    press(QLDrawablePath::kCreateFreehand, QPointF(10, 10), kQLElementTypeFreehand);
    // Entries up to index 3 are read below. The first segment spans (10, 10) to (20, 12); grown by
    // the pen width of 4 on each side it becomes (6, 6) with size 18 by 10.
    ASSERT_GE(repaintsPerEvent.size(), 4);
    // After the first drag (its event redraws), then after the third (the second waits).
    EXPECT_EQ(repaintsPerEvent[1], (QList<QRectF>{QRectF(6, 6, 18, 10)}));
    EXPECT_TRUE(repaintsPerEvent[2].isEmpty());
    // Covers both waiting segments, (20, 12) to (45, 20), grown by 4: origin (16, 8), size 33 by
    // 16.
    EXPECT_EQ(repaintsPerEvent[3], (QList<QRectF>{QRectF(16, 8, 33, 16)}));
}

TEST_F(PathLoop, ADoubleClickEndsAnOpenPolylineAtItsPoint)
{
    script.append(Kind::MouseMoved, QPointF(50, 0));
    script.append(Kind::LeftMouseDown, QPointF(50, 0));
    script.append(Kind::MouseMoved, QPointF(50, 40));
    script.append(Kind::LeftMouseDown, QPointF(50, 40));
    // The click count of 2 ends the path; its point equals the last corner and is not added a
    // second time.
    script.append(Kind::LeftMouseDown, QPointF(50, 40), {}, 2);
    const auto path = press(QLDrawablePath::kCreatePolygon, QPointF(0, 0));
    EXPECT_EQ(pointsOf(path->path()), (QList<QPointF>{{0, 0}, {50, 0}, {50, 40}}));
    // An open polyline stays the same path object and is not turned into a shape.
    EXPECT_EQ(layer->objects.first(), path);
    EXPECT_TRUE(layer->mouseUps.isEmpty());
}

TEST_F(PathLoop, AClickWithinThreeOfTheStartClosesThePolygon)
{
    script.append(Kind::MouseMoved, QPointF(50, 0));
    script.append(Kind::LeftMouseDown, QPointF(50, 0));
    script.append(Kind::MouseMoved, QPointF(50, 40));
    script.append(Kind::LeftMouseDown, QPointF(50, 40));
    // Offsets of 2 and 2.5 are each below 3 while the straight distance is about 3.2, so the limit
    // holds for x and y separately.
    script.append(Kind::MouseMoved, QPointF(2, 2.5));
    script.append(Kind::LeftMouseDown, QPointF(2, 2.5));
    const auto path = press(QLDrawablePath::kCreatePolygon, QPointF(0, 0));
    // The closing click adds no corner of its own: the path returns to (0, 0).
    EXPECT_EQ(path->path(), polyline({{0, 0}, {50, 0}, {50, 40}}, true));
}

TEST_F(PathLoop, AWedgeIsAnArcClosedThroughItsCentre)
{
    // The press sets the centre, the first click the radius of 50 and the starting side, the
    // second click the other side.
    script.append(Kind::MouseMoved, QPointF(150, 100));
    script.append(Kind::LeftMouseDown, QPointF(150, 100));
    script.append(Kind::MouseMoved, QPointF(100, 150));
    script.append(Kind::LeftMouseDown, QPointF(100, 150));
    const auto path = press(QLDrawablePath::kCreateWedge, QPointF(100, 100));
    const BezierPath& wedge = path->path();
    EXPECT_EQ(wedge.elementAt(0).endPoint(), QPointF(100, 100));
    EXPECT_EQ(wedge.elementAt(wedge.elementCount() - 1).type, BezierPath::ElementType::Close);
    // Right and bottom both reach 150, the centre at 100 plus the radius, so the arc spans the
    // quarter between the two clicks.
    EXPECT_NEAR(wedge.bounds().right(), 150, 1e-6);
    EXPECT_NEAR(wedge.bounds().bottom(), 150, 1e-6);
    EXPECT_EQ(layer->mouseUps.size(), 1);
}

TEST_F(PathLoop, AnEndArrowLineEndsWithAClosedHeadAtItsEnd)
{
    script.append(Kind::LeftMouseDragged, QPointF(100, 0));
    script.append(Kind::LeftMouseUp, QPointF(100, 0));
    const auto path = press(QLDrawablePath::kCreateLineWithEndArrow, QPointF(0, 0));
    EXPECT_EQ(path->pathType(), QLDrawablePath::kPathTypeEndArrow);
    EXPECT_EQ(path->path().elementAt(1).endPoint(), QPointF(100, 0));
    EXPECT_NEAR(path->path().bounds().right(), 100, 1e-6);
    // A bare horizontal line has no height, so any height here comes from the head.
    EXPECT_GT(path->path().bounds().height(), 5);
    EXPECT_EQ(path->path().elementAt(path->path().elementCount() - 1).type, BezierPath::ElementType::Close);
    EXPECT_EQ(layer->mouseUps.size(), 1);
}

TEST_F(PathLoop, ABezierPathFollowsItsClicksAndDrops)
{
    // The drag after the press sets the first control point, (10, 20). The second click is
    // released where it was pressed, so the second control point falls on the end, (60, 0). The
    // double click then finishes without another element.
    script.append(Kind::LeftMouseDragged, QPointF(10, 20));
    script.append(Kind::LeftMouseUp, QPointF(10, 20));
    script.append(Kind::MouseMoved, QPointF(60, 0));
    script.append(Kind::LeftMouseDown, QPointF(60, 0));
    script.append(Kind::LeftMouseUp, QPointF(60, 0));
    script.append(Kind::LeftMouseDown, QPointF(60, 0), {}, 2);
    const auto path = press(QLDrawablePath::kCreateBezierPath, QPointF(0, 0));
    const BezierPath& curve = path->path();
    ASSERT_EQ(curve.elementCount(), 2);
    EXPECT_EQ(curve.elementAt(1).points, (std::array<QPointF, 3>{QPointF(10, 20), QPointF(60, 0), QPointF(60, 0)}));
}

TEST(PathLoopSource, WithoutAViewOrAScriptNoLoopRuns)
{
    FakePage page;
    auto layer = std::make_shared<FakeStrokeLayer>();
    layer->page = &page;
    auto path = std::make_shared<QLDrawablePath>();
    path->setPathEditingMode(QLDrawablePath::kCreateLine);
    layer->add(path);
    path->mouseDownAtPoint(QPointF(5, 5), 0, MouseEvent{});
    EXPECT_TRUE(path->path().isEmpty());
    // The mode is left as it was, so the object is still waiting to be drawn; a loop that had run
    // would have set it to 0.
    EXPECT_EQ(path->pathEditingMode(), QLDrawablePath::kCreateLine);
}

}  // namespace
