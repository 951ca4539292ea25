/*
 * Checks the commands that change a finished path on a layer, and the static builders of arrow
 * heads. The fixture joins a page and a stroke layer, and its helper puts a prepared path behind a
 * blank one with an empty undo history, so what a test finds afterwards comes from its own
 * command. Commands run by name or by direct call, and their result is read from the layer's
 * objects, selection and committed name. The arrow head test needs no layer, but depends on a
 * shared factory that it installs and takes away itself.
 */
#include "FakeStrokeLayer.h"
#include "drawables/QLArrowHeadPaths.h"
#include "drawables/QLDrawablePath.h"
#include "drawables/QLDrawableShape.h"
#include "platform/gui/Responder.h"

#include <gtest/gtest.h>

namespace {

using platform::BezierPath;

// Unit paths told apart by their bounds.
class FakeArrowHeadPaths : public QLArrowHeadPaths {
public:
    BezierPath arrowhead() const override { return BezierPath::rect(QRectF(-0.5, -0.5, 1, 1)); }
    BezierPath inflectedArrowhead() const override { return BezierPath::rect(QRectF(-0.5, -0.25, 1, 0.5)); }
    BezierPath arrowTailFeatherWithRake(float rake) const override
    {
        return BezierPath::rect(QRectF(-0.5, -0.5, rake, 1));
    }
    BezierPath oval() const override { return BezierPath::ovalInRect(QRectF(-0.5, -0.5, 1, 1)); }
};

class PathCommands : public testing::Test {
protected:
    void SetUp() override
    {
        layer->page = &page;
        layer->snapShift = QPointF(0, 0);
    }
    // The blank path goes in first, so the returned one has index 1 and a replacement put at the
    // front would be noticed.
    std::shared_ptr<QLDrawablePath> onLayer(const BezierPath& path, int elementType)
    {
        auto object = QLDrawablePath::drawablePathWithPath(path);
        object->setElementType(elementType);
        object->setStrokeWidth(6);
        object->setStrokeColor(platform::Color(1, 0, 0));
        object->setPenType(QStringLiteral("Highlighter"));
        layer->add(std::make_shared<QLDrawablePath>());
        layer->add(object);
        // Adding the objects may have left an open group, so it is closed before the history is
        // emptied; the next undo then meets the command alone.
        page.undo.closeEventGroup();
        page.undo.removeAllActions();
        return object;
    }

    FakePage page;
    std::shared_ptr<FakeStrokeLayer> layer = std::make_shared<FakeStrokeLayer>();
};

TEST_F(PathCommands, AFreehandStrokeBecomesAShapeInItsPlaceKeepingItsGeometry)
{
    BezierPath stroke;
    stroke.moveTo(QPointF(10, 10));
    stroke.lineTo(QPointF(60, 40));
    stroke.lineTo(QPointF(90, 10));
    const auto path = onLayer(stroke, kQLElementTypeFreehand);
    path->perform(QStringLiteral("convertToShape:"));
    // Still two objects: the shape took the path's place and was not added beside it.
    ASSERT_EQ(layer->objects.size(), 2);
    const auto* shape = dynamic_cast<const QLDrawableShape*>(layer->objects[1].get());
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->renderingPath().bounds(), stroke.bounds());
    EXPECT_EQ(shape->strokeWidth(), 6);
    EXPECT_EQ(shape->penType(), QStringLiteral("Highlighter"));
    EXPECT_EQ(shape->strokeColor(), platform::Color(1, 0, 0));
    EXPECT_EQ(layer->committedName, QStringLiteral("Convert To Shape"));
    page.undo.closeEventGroup();
    page.undo.undo();
    // Pointers are compared, so undo has to bring back the same object and not an equal copy.
    EXPECT_EQ(layer->objects[1], path);
}

TEST_F(PathCommands, ALineBecomesAShapeWithItsSegmentsBounds)
{
    const auto path = onLayer(BezierPath::line(QPointF(20, 20), QPointF(120, 70)), kQLElementTypeLine);
    path->convertToShape();
    auto* shape = dynamic_cast<QLDrawableShape*>(layer->objects[1].get());
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->elementType(), kQLElementTypeLine);
    const BezierPath drawn = shape->renderingPath();
    EXPECT_NEAR(drawn.elementAt(0).endPoint().x(), 20, 1e-6);
    EXPECT_NEAR(drawn.elementAt(1).endPoint().y(), 70, 1e-6);
}

TEST_F(PathCommands, BreakingApartGivesOnePathPerSubPathSelected)
{
    BezierPath two = BezierPath::line(QPointF(0, 0), QPointF(10, 0));
    two.appendPath(BezierPath::line(QPointF(0, 20), QPointF(10, 20)));
    const auto path = onLayer(two, kQLElementTypeFreehand);
    platform::MenuItem item{QStringLiteral("breakApart:")};
    EXPECT_TRUE(path->validate(item.command, item));
    path->perform(QStringLiteral("breakApart:"));
    // The blank path and the two pieces make three, so the broken path itself has left the layer.
    ASSERT_EQ(layer->objects.size(), 3);
    EXPECT_EQ(layer->selected.size(), 2);
    EXPECT_EQ(layer->committedName, QStringLiteral("Break Apart"));

    const auto single = onLayer(BezierPath::line(QPointF(0, 0), QPointF(10, 0)), kQLElementTypeFreehand);
    // With one sub-path there is nothing to break: validation refuses, and even a direct call
    // leaves the object on the layer.
    EXPECT_FALSE(single->validate(item.command, item));
    single->breakApartOnLayer();
    EXPECT_TRUE(layer->objects.contains(single));
}

TEST_F(PathCommands, PointsAreInsertedAndOnlyOnPathPointsDeleted)
{
    const auto path = onLayer(BezierPath::line(QPointF(0, 0), QPointF(100, 0)), kQLElementTypeFreehand);
    // The point is one unit off the line and still counts as on it; the path grows from two
    // elements to three.
    EXPECT_EQ(path->pathInsertPointAt(QPointF(25, 1), 0), 0);
    EXPECT_EQ(path->path().elementCount(), 3);
    EXPECT_FALSE(path->pathDeletePointWithPartCode(0));
    EXPECT_EQ(path->path().elementCount(), 3);
    // Code 8 takes out the inserted middle point, since what remains is the line from (0, 0) to
    // (100, 0).
    EXPECT_TRUE(path->pathDeletePointWithPartCode(8));
    EXPECT_EQ(path->path(), BezierPath::line(QPointF(0, 0), QPointF(100, 0)));
}

TEST(PathArrowHeads, HeadsComeFromTheFactorysUnitPaths)
{
    const BezierPath line = BezierPath::line(QPointF(0, 0), QPointF(100, 0));
    // This has to run before the factory is installed: without one the head is empty.
    EXPECT_TRUE(QLDrawablePath::arrowHeadForPath(line, 3, true).isEmpty());
    FakeArrowHeadPaths paths;
    QLArrowHeadPaths::setShared(&paths);
    // One oval of side 15 centred on the end.
    const QRectF oval = QLDrawablePath::arrowHeadForPath(line, 3, true).bounds();
    EXPECT_NEAR(oval.center().x(), 100, 1e-6);
    EXPECT_NEAR(oval.width(), 15, 1e-6);
    // Three feathers, 15 x 0.8 x 0.6 apart, from the start.
    EXPECT_EQ(QLDrawablePath::arrowHeadForPath(line, 6, false).elementCount(), 3 * 6);
    EXPECT_TRUE(QLDrawablePath::arrowHeadElementForKind(0).isEmpty());
    // The fake's unit paths start at x -0.5, while the element starts at 0, half a unit further
    // right.
    EXPECT_EQ(QLDrawablePath::arrowHeadElementForKind(1).bounds(), QRectF(0, -0.5, 1, 1));
    // The head ends exactly at the path's end, x 100, and does not stick out beyond it.
    EXPECT_NEAR(QLDrawablePath::arrowHeadForPathEnd(line).bounds().right(), 100, 1e-6);
    EXPECT_FLOAT_EQ(QLDrawablePath::trimLengthForKind(2), 3.35f);
    EXPECT_FLOAT_EQ(QLDrawablePath::trimLengthForKind(9), 4.5f);
    // The factory is a local object held by pointer, so it must be removed before the test
    // returns.
    QLArrowHeadPaths::setShared(nullptr);
}

}  // namespace
