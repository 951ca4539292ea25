/*
 * Exercises freehand strokes and lines as `QLDrawablePath`: bounds, drawing, hit testing,
 * archiving, copying, undo, dragging of points, arrow heads, joining, and conversion to and from
 * shapes. The fixture puts one stroke on a fake layer and page, and the page's undo manager
 * records what the path changes. Changes collect in an event group that has to be closed before
 * they can be undone as a step. Hit tests return 0 for a miss, -1 for the body of the path and a
 * positive code for one of its points.
 */
#include "DrawablesRegistry.h"
#include "FakeLayer.h"
#include "drawables/QLDrawablePath.h"
#include "drawables/QLDrawableShape.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/gui/GraphicsContext.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::BezierPath;
using platform::Color;

// An open stroke: a horizontal line, then down.
BezierPath openStroke()
{
    // The points span x from 20 to 120 and y from 30 to 80, which gives the 100 by 50 box used in
    // the expectations below.
    BezierPath path;
    path.moveTo(QPointF(20, 30));
    path.lineTo(QPointF(120, 30));
    path.lineTo(QPointF(120, 80));
    return path;
}

class DrawablePath : public testing::Test {
protected:
    void SetUp() override
    {
        layer->page = &page;
        layer->snapShift = QPointF(0, 0);
        path->setElementType(kQLElementTypeFreehand);
        path->setPenType(QStringLiteral("Normal"));
        path->setStrokeColor(Color(1, 0, 0));
        path->setStrokeWidth(4);
        path->setPath(openStroke());
        layer->hold(path);
        // Leaves the undo stack empty, since several tests check that a call adds no action at
        // all.
        page.undo.removeAllActions();
    }

    // Closing the group first makes the changes since the last close one finished step, which is
    // then the one undone.
    void undo()
    {
        page.undo.closeEventGroup();
        page.undo.undo();
    }

    // The layer holds a plain pointer to the page, so the page is declared first and destroyed
    // last.
    FakePage page;
    std::shared_ptr<FakeLayer> layer = std::make_shared<FakeLayer>();
    std::shared_ptr<QLDrawablePath> path = std::make_shared<QLDrawablePath>();
};

TEST_F(DrawablePath, BoundsGrowByItsOwnStrokeWidthPlusFour)
{
    EXPECT_EQ(path->logicalBounds(), QRectF(20, 30, 100, 50));
    // The margin on each side is 4 for the stroke width plus 4, so 20 - 8 = 12 and 100 + 2 * 8 =
    // 116.
    EXPECT_EQ(path->bounds(), QRectF(12, 22, 116, 66));
    // The point lies 5 below the horizontal line. A width of 4 reaches only 2 to each side, while
    // the width of 12 set next reaches 6.
    EXPECT_EQ(path->hitPart(QPointF(70, 35)), 0);
    path->setStrokeWidth(12);
    EXPECT_EQ(path->bounds(), QRectF(4, 14, 132, 82));
    // The wider stroke is hit where the narrow one was not.
    EXPECT_EQ(path->hitPart(QPointF(70, 35)), -1);
    page.undo.closeEventGroup();
    page.undo.undo();
    EXPECT_EQ(path->bounds(), QRectF(12, 22, 116, 66));
}

TEST_F(DrawablePath, AnOpenStrokeDrawsAndHitsOnlyWhereItIsStroked)
{
    QImage image(160, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The inner scope ends the context and the painter, in that order, before the pixels are
        // read.
        QPainter painter(&image);
        platform::GraphicsContext context(painter, platform::DrawingDevice::Image);
        path->drawContentWithSelectedState(false);
    }
    EXPECT_EQ(image.pixelColor(70, 30).red(), 255);
    EXPECT_LT(image.pixelColor(70, 30).green(), 60);
    // The open path is not filled: the inside corner stays white.
    EXPECT_EQ(image.pixel(60, 60), QColor(Qt::white).rgb());

    struct Case {
        QPointF point;
        int part;
    };
    // The third point lies inside the bounding box but off the stroke, so it shows that a hit
    // depends on the drawn line and not on the bounds.
    for (const Case& c : {Case{QPointF(70, 30), -1}, Case{QPointF(120, 60), -1}, Case{QPointF(60, 60), 0},
                          Case{QPointF(300, 300), 0}})
        EXPECT_EQ(path->hitPart(c.point), c.part) << c.point.x() << "," << c.point.y();
    // This rectangle crosses the line at y = 30. The next one starts at y = 45 and ends at x = 70,
    // so it lies within the bounds without touching either segment.
    EXPECT_TRUE(path->intersectsRect(QRectF(60, 25, 10, 10)));
    EXPECT_FALSE(path->intersectsRect(QRectF(40, 45, 30, 30)));
    // Snap detection keeps the point on the path.
    EXPECT_EQ(path->hitSelectedPart(QPointF(70, 31), true), QLDrawablePath::kPartSnappedPoint);
    // The snapped point is the one that was asked about, y = 31, and not its projection onto the
    // line at y = 30.
    EXPECT_EQ(path->pointForPartcode(QLDrawablePath::kPartSnappedPoint), QPointF(70, 31));
}

TEST_F(DrawablePath, AHitBitmapFollowsTheChangedPath)
{
    // Hitting the path before the move makes sure that a bitmap of the old position would already
    // exist. Without this call a stale bitmap could go unnoticed.
    EXPECT_EQ(path->hitPart(QPointF(70, 30)), -1);
    path->moveByX(0, 20);
    EXPECT_EQ(path->hitPart(QPointF(70, 30)), 0);
    EXPECT_EQ(path->hitPart(QPointF(70, 50)), -1);
}

TEST_F(DrawablePath, APathTooLargeForABitmapHitsEverywhere)
{
    // The line is 100000 long, too much for a hit bitmap. With no bitmap to consult, both tests
    // below answer true, even for a point 5 away from the line.
    const auto huge = QLDrawablePath::drawablePathWithPath(BezierPath::line(QPointF(0, 0), QPointF(100000, 0)));
    EXPECT_TRUE(huge->pathBitmap().isNull());
    EXPECT_TRUE(huge->pointHitsPath(QPointF(5, 5)));
    EXPECT_TRUE(huge->rectHitsPath(QRectF(0, 3, 4, 4)));
}

TEST_F(DrawablePath, ArchiveRoundTripKeepsPathStyleAndSmoothing)
{
    path->setFreehandSmoothing(3.5f);
    // The editing mode belongs to the moment and is not archived: 4 is set here and 0 comes back.
    path->setPathEditingMode(4);
    const auto decoded = platform::KeyedUnarchiver::unarchiveObject<QLDrawableElement>(
        drawablesRegistry(), platform::KeyedArchiver::archivedData(drawablesRegistry(), *path));
    auto* back = dynamic_cast<QLDrawablePath*>(decoded.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->path(), path->path());
    EXPECT_EQ(back->freehandSmoothing(), 3.5f);
    EXPECT_EQ(back->pathEditingMode(), 0);
    EXPECT_EQ(back->strokeWidth(), 4);
    EXPECT_EQ(back->penType(), QStringLiteral("Normal"));
    EXPECT_EQ(back->bounds(), path->bounds());
}

TEST_F(DrawablePath, ACopyHasThePathAndModeButDefaultSmoothingAndType)
{
    // The values differ from the defaults, 2.0 for smoothing and 0 for the type, so the checks can
    // tell a copied value from a default one.
    path->setFreehandSmoothing(3.5f);
    path->setPathType(8);
    path->setPathEditingMode(2);
    const auto copied = path->copy();
    auto* copy = dynamic_cast<QLDrawablePath*>(copied.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->path(), path->path());
    EXPECT_EQ(copy->pathEditingMode(), 2);
    EXPECT_EQ(copy->freehandSmoothing(), 2.0f);
    EXPECT_EQ(copy->pathType(), 0);
    EXPECT_EQ(copy->strokeWidth(), 4);
    // The copy's path is its own.
    copy->moveByX(5, 0);
    EXPECT_EQ(path->path(), openStroke());
}

TEST_F(DrawablePath, PathChangesAreUndoable)
{
    // Setting an equal path must not record an undo action.
    path->setPath(path->path());
    EXPECT_FALSE(page.undo.canUndo());

    path->moveByX(10, 5);
    EXPECT_EQ(path->logicalBounds(), QRectF(30, 35, 100, 50));
    undo();
    EXPECT_EQ(path->path(), openStroke());

    path->combine(*QLDrawablePath::drawablePathWithPath(BezierPath::line(QPointF(0, 0), QPointF(5, 5))));
    // The stroke's three elements and the line's two make five. The added line keeps its own
    // starting move, so the result breaks apart into two paths.
    EXPECT_EQ(path->path().elementCount(), 5);
    EXPECT_EQ(path->breakApart().size(), 2);
    undo();
    EXPECT_EQ(path->path(), openStroke());

    path->rotateToAngle(0.5);
    EXPECT_NE(path->path(), openStroke());
    undo();
    EXPECT_EQ(path->path(), openStroke());
}

TEST_F(DrawablePath, AnEditedPartIsUndoneAsChangePathOnlyWhenTheMouseMoved)
{
    // Part 4 is the path's first point. Pressing and releasing without a drag leaves nothing to
    // undo, while a single drag in between records one named action.
    const platform::MouseEvent event;
    path->mouseDownAtPoint(QPointF(20, 30), 4, event);
    path->mouseUpAtPoint(QPointF(20, 30), 4, event);
    EXPECT_FALSE(page.undo.canUndo());

    path->mouseDownAtPoint(QPointF(20, 30), 4, event);
    path->mouseDraggedAtPoint(QPointF(25, 30), 4, event);
    path->mouseUpAtPoint(QPointF(25, 30), 4, event);
    page.undo.closeEventGroup();
    EXPECT_TRUE(page.undo.canUndo());
    EXPECT_EQ(page.undo.undoActionName(), QStringLiteral("Change Path"));
}

// The shape takes over the type, pen and stroke as well as the outline. The outline's box is
// compared with a small tolerance because the shape returns it through its own transform.
TEST_F(DrawablePath, AShapeMadeFromThePathKeepsItsStroke)
{
    const auto shape = path->makeShape();
    EXPECT_EQ(shape->elementType(), kQLElementTypeFreehand);
    EXPECT_EQ(shape->penType(), QStringLiteral("Normal"));
    EXPECT_EQ(shape->strokeWidth(), 4);
    EXPECT_EQ(shape->strokeColor(), path->strokeColor());
    const QRectF outline = shape->transformedPath().bounds();
    EXPECT_NEAR(outline.x(), 20, 1e-4);
    EXPECT_NEAR(outline.y(), 30, 1e-4);
    EXPECT_NEAR(outline.width(), 100, 1e-4);
    EXPECT_NEAR(outline.height(), 50, 1e-4);
}

}  // namespace

namespace {

TEST(ShapeToPath, APathMadeFromARotatedShapeHasItsOutlineAndStyle)
{
    auto shape = std::make_shared<QLDrawableShape>();
    shape->initWithRect(QRectF(10, 20, 100, 50));
    shape->rotateToAngle(0.3);
    shape->setStrokeColor(Color(0, 0, 1));
    shape->setFillColor(Color(0, 1, 0));
    shape->setCanFillPath(true);
    shape->setStrokeWidth(6);
    shape->setElementType(15);
    const auto path = shape->makePath();
    // The rotation is already worked into the path's points, so the path matches the transformed
    // outline and not the original rectangle.
    EXPECT_EQ(path->path(), shape->transformedPath());
    EXPECT_EQ(path->strokeColor(), shape->strokeColor());
    EXPECT_EQ(path->fillColor(), shape->fillColor());
    EXPECT_TRUE(path->canFillPath());
    EXPECT_EQ(path->strokeWidth(), 6);
    EXPECT_EQ(path->elementType(), 15);
    // A filled path is hit inside its outline.
    EXPECT_EQ(path->hitPart(QPointF(60, 45)), -1);
}

}  // namespace

namespace {

// The start of the line is part 4 and its end is part 8. Dragging part 8 must leave the start
// alone, move the end and rebuild the head after the line's two elements.
TEST(ArrowLine, DraggingTheEndPointRebuildsTheLineAndItsHead)
{
    FakePage page;
    auto layer = std::make_shared<FakeLayer>();
    layer->page = &page;
    layer->snapShift = QPointF(0, 0);
    auto line = QLDrawablePath::drawablePathWithPath(BezierPath::line(QPointF(10, 10), QPointF(110, 10)));
    line->setPathType(QLDrawablePath::kPathTypeEndArrow);
    layer->hold(line);
    page.undo.removeAllActions();

    struct Case {
        QPointF point;
        int part;
    };
    // Both points lie 1 away from an end of the line and still count as hits on that end.
    for (const Case& c : {Case{QPointF(10, 11), 4}, Case{QPointF(109, 10), 8}})
        EXPECT_EQ(line->hitSelectedPart(c.point, false), c.part);
    EXPECT_EQ(line->pointForPartcode(8), QPointF(110, 10));

    const platform::MouseEvent event;
    // The part code and the three calls follow one mouse gesture, and closing the group afterwards
    // makes the whole gesture a single undo step.
    line->mouseDownAtPoint(QPointF(110, 10), 8, event);
    line->mouseDraggedAtPoint(QPointF(110, 60), 8, event);
    line->mouseUpAtPoint(QPointF(110, 60), 8, event);
    EXPECT_EQ(line->path().elementAt(0).endPoint(), QPointF(10, 10));
    EXPECT_EQ(line->path().elementAt(1).endPoint(), QPointF(110, 60));
    // The head follows the new end.
    EXPECT_GT(line->path().elementCount(), 2);
    EXPECT_TRUE(line->path().controlPointBounds().contains(QPointF(110, 60)));
    page.undo.closeEventGroup();
    page.undo.undo();
    // Undo also takes away the head, leaving the plain two-element line that was there before the
    // drag.
    EXPECT_EQ(line->path(), BezierPath::line(QPointF(10, 10), QPointF(110, 10)));
}

}  // namespace

namespace {

// One path to join to a line from (0, 0) to (100, 0). `joined` is the result of the call,
// `elements` the count afterwards, and `closed` tells whether the last element is a close.
struct JoinCase {
    BezierPath other;
    double tolerance;
    int joined;
    int elements;
    bool closed;
};

class PathJoin : public testing::TestWithParam<JoinCase> {};

TEST_P(PathJoin, JoinsEndsWithinTheTolerance)
{
    const JoinCase& c = GetParam();
    auto own = QLDrawablePath::drawablePathWithPath(BezierPath::line(QPointF(0, 0), QPointF(100, 0)));
    const auto other = QLDrawablePath::drawablePathWithPath(c.other);
    EXPECT_EQ(own->join(*other, c.tolerance, true), c.joined);
    // The other path loses its starting move when joined: a line adds one element to the existing
    // two, making three. When nothing is joined the count stays 2.
    EXPECT_EQ(own->path().elementCount(), c.elements);
    EXPECT_EQ(own->path().elementAt(own->path().elementCount() - 1).type == BezierPath::ElementType::Close, c.closed);
}

// Its start is (3, 4) away from (100, 0) and its end (0, 5) away from (0, 0), both exactly 5.
// Joining gives 2 + 2 elements plus the close, five in all.
BezierPath triangleSide()
{
    BezierPath path;
    path.moveTo(QPointF(103, 4));
    path.lineTo(QPointF(50, 80));
    path.lineTo(QPointF(0, 5));
    return path;
}

INSTANTIATE_TEST_SUITE_P(
    Ends, PathJoin,
    testing::Values(
        // The end meets the other's start at exactly the tolerance.
        JoinCase{BezierPath::line(QPointF(103, 4), QPointF(200, 0)), 5.0, 1, 3, false},
        // The other runs the wrong way and is reversed.
        JoinCase{BezierPath::line(QPointF(200, 0), QPointF(100, 1)), 5.0, 1, 3, false},
        // Both ends meet: closed.
        JoinCase{triangleSide(), 5.0, 1, 5, true},
        // Too far apart.
        JoinCase{BezierPath::line(QPointF(106, 0), QPointF(200, 0)), 5.0, 0, 2, false},
        // A closed path never joins.
        JoinCase{BezierPath::rect(QRectF(100, 0, 10, 10)), 5.0, 0, 2, false}));

}  // namespace

namespace {

// The handles next to (100, 0) start at offsets (-10, -10) and (10, 20), which are not on one
// line. After the join they must point in opposite directions with their lengths unchanged, so the
// curve passes the junction without a corner.
TEST(PathJoinColinear, TheHandlesAtTheJunctionLineUpAndKeepTheirLengths)
{
    BezierPath ownPath;
    ownPath.moveTo(QPointF(0, 0));
    ownPath.curveTo(QPointF(100, 0), QPointF(30, 30), QPointF(90, -10));
    BezierPath otherPath;
    otherPath.moveTo(QPointF(100, 0));
    otherPath.curveTo(QPointF(200, 0), QPointF(110, 20), QPointF(180, 30));
    auto own = QLDrawablePath::drawablePathWithPath(ownPath);
    ASSERT_EQ(own->join(*QLDrawablePath::drawablePathWithPath(otherPath), 1.0, true), 1);
    const QPointF v(100, 0);
    const QPointF a = own->path().elementAt(1).points[1] - v;
    const QPointF b = own->path().elementAt(2).points[0] - v;
    // A cross product of zero puts both handles on one line, and the negative dot product below
    // puts them on opposite sides of the junction.
    EXPECT_NEAR(a.x() * b.y() - a.y() * b.x(), 0.0, 1e-6);
    EXPECT_LT(a.x() * b.x() + a.y() * b.y(), 0.0);
    EXPECT_NEAR(std::hypot(a.x(), a.y()), std::hypot(10, 10), 1e-6);
    EXPECT_NEAR(std::hypot(b.x(), b.y()), std::hypot(10, 20), 1e-6);
}

}  // namespace

namespace {

TEST_F(DrawablePath, OutlineAndNoiseAreUndoableCommandsOfAnUnlockedPath)
{
    platform::MenuItem item;
    // Commands are named by strings that end in a colon, and `validate` and `perform` take the
    // same names.
    EXPECT_TRUE(path->validate(QStringLiteral("convertToOutline:"), item));
    EXPECT_TRUE(path->perform(QStringLiteral("convertToOutline:")));
    page.undo.closeEventGroup();
    EXPECT_EQ(page.undo.undoActionName(), QStringLiteral("Convert To Outline"));
    EXPECT_NE(path->path(), openStroke());
    page.undo.undo();
    EXPECT_EQ(path->path(), openStroke());

    // A locked path refuses each of these commands at validation, including the outline command
    // that it accepted above.
    path->setLockState(kQLLockStateLocked);
    for (const char* command : {"convertToOutline:", "addRandomNoise:", "smoothPath:", "smoothPathMore:"})
        EXPECT_FALSE(path->validate(QString::fromLatin1(command), item)) << command;
}

}  // namespace
