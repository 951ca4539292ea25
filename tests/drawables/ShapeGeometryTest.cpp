/*
 * Checks the geometry of a single shape: how its rectangle, offset, angle, flips and canonical
 * path combine into the outline on the page. Most tests start from the fixture's shape, which a
 * fake layer on a fake page holds. They change it through setters or named commands, then read
 * back the stored values or the transformed path. Undo tests close the current event group before
 * calling undo, because that group is what one undo step reverts. The later tests cover hit
 * testing, copying and archiving of the same state.
 */
#include "DrawablesRegistry.h"
#include "FakeLayer.h"
#include "drawables/QLDrawableClasses.h"
#include "drawables/QLDrawableNotifications.h"
#include "drawables/QLDrawableShape.h"
#include "drawables/support/FakeElementParts.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/NotificationCenter.h"
#include "platform/Precondition.h"
#include "platform/gui/ArchiveValueTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using platform::BezierPath;
using Shape = QLDrawableShape;

void expectRect(const QRectF& actual, const QRectF& expected, double tolerance = 1e-6)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
    EXPECT_NEAR(actual.width(), expected.width(), tolerance);
    EXPECT_NEAR(actual.height(), expected.height(), tolerance);
}

class ShapeGeometry : public testing::Test {
protected:
    void SetUp() override
    {
        layer->page = &page;
        layer->snapShift = QPointF(0, 0);
        shape->initWithRect(QRectF(10, 20, 100, 50));
        layer->hold(shape);
        // Drops whatever the setup registered, so a test that expects canUndo() to be false, or
        // undoes one step, sees its own changes alone.
        page.undo.removeAllActions();
    }

    // The page is declared first and therefore destroyed last, so the address kept in layer->page
    // outlives the layer and the shape.
    FakePage page;
    std::shared_ptr<FakeLayer> layer = std::make_shared<FakeLayer>();
    std::shared_ptr<Shape> shape = std::make_shared<Shape>();
};

TEST_F(ShapeGeometry, ARectangleShapeIsCentredOnItsRectangle)
{
    EXPECT_EQ(shape->size(), QSizeF(100, 50));
    EXPECT_EQ(shape->location(), QPointF(60, 45));
    EXPECT_EQ(shape->offset(), QSizeF(0, 0));
    EXPECT_EQ(shape->canonicalPath(), BezierPath::rect(Shape::unitRectAtOrigin()));
    expectRect(shape->transformedPath().bounds(), QRectF(10, 20, 100, 50));
    expectRect(shape->logicalBounds(), QRectF(10, 20, 100, 50));
}

TEST_F(ShapeGeometry, TheOffsetReAnchorsWithoutMoving)
{
    // The offset is a fraction of the size measured from the centre. With (-0.5, -0.5) the
    // location becomes the top-left corner: 60 - 0.5 * 100 = 10 and 45 - 0.5 * 50 = 20.
    shape->setOffset(QSizeF(-0.5, -0.5));
    EXPECT_EQ(shape->location(), QPointF(10, 20));
    expectRect(shape->transformedPath().bounds(), QRectF(10, 20, 100, 50));
    // The offset lands on the location whatever the angle.
    shape->rotateToAngle(0.7);
    EXPECT_EQ(shape->transform().map(QPointF(-0.5, -0.5)), QPointF(10, 20));
    page.undo.closeEventGroup();
    page.undo.undo();
    EXPECT_EQ(shape->location(), QPointF(60, 45));
    EXPECT_EQ(shape->offset(), QSizeF(0, 0));
    EXPECT_EQ(shape->angle(), 0);
}

// A setter given the value it already holds must neither post a change notification nor register
// an undo action.
TEST_F(ShapeGeometry, EqualValuesChangeNothing)
{
    int changes = 0;
    const platform::ObserverToken token = platform::NotificationCenter::defaultCenter().addObserver(
        kQLDrawableDidChangeNotification, shape.get(), [&changes](const platform::Notification&) { ++changes; });
    shape->rotateToAngle(shape->angle());
    shape->moveToPoint(shape->location());
    shape->setSize(shape->size());
    shape->moveByX(0, 0);
    shape->rotateByAngle(0);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(page.undo.canUndo());
}

TEST_F(ShapeGeometry, SettingAPathClearsTheFlipsUndoably)
{
    shape->setFlippedHorizontally(true);
    shape->setFlippedVertically(true);
    // Closing the group here separates the flips from the path change. The undo below then takes
    // back the path change alone and has to bring both flips back on.
    page.undo.closeEventGroup();
    shape->setPath(BezierPath::ovalInRect(Shape::unitRectAtOrigin()));
    EXPECT_FALSE(shape->flipH());
    EXPECT_FALSE(shape->flipV());
    page.undo.closeEventGroup();
    page.undo.undo();
    EXPECT_TRUE(shape->flipH());
    EXPECT_TRUE(shape->flipV());
    EXPECT_EQ(shape->canonicalPath(), BezierPath::rect(Shape::unitRectAtOrigin()));
}

TEST_F(ShapeGeometry, FlipCommandsMirrorTheAngle)
{
    shape->rotateToAngle(0.3);
    page.undo.closeEventGroup();
    EXPECT_TRUE(shape->perform(QStringLiteral("toggleHorizontalFlip:")));
    EXPECT_TRUE(shape->flipH());
    EXPECT_DOUBLE_EQ(shape->angle(), -0.3);
    EXPECT_EQ(page.undo.undoActionName(), QStringLiteral("Flip Horizontally"));
    page.undo.closeEventGroup();
    page.undo.undo();
    EXPECT_FALSE(shape->flipH());
    EXPECT_DOUBLE_EQ(shape->angle(), -0.3);
}

TEST_F(ShapeGeometry, FlipsMirrorTheDrawnPath)
{
    // The triangle lacks the top-right corner of the unit square, so a horizontal mirror shows.
    // Its first point moves from (-0.5, -0.5) to (0.5, -0.5) in path(), while the canonical path
    // stays as given.
    BezierPath wedge;
    wedge.moveTo(QPointF(-0.5, -0.5));
    wedge.lineTo(QPointF(0.5, 0.5));
    wedge.lineTo(QPointF(-0.5, 0.5));
    wedge.close();
    shape->setPath(wedge);
    shape->setFlippedHorizontally(true);
    EXPECT_EQ(shape->path().elementAt(0).points[0], QPointF(0.5, -0.5));
    EXPECT_EQ(shape->canonicalPath(), wedge);
}

TEST_F(ShapeGeometry, AdoptingAPathFitsTheBox)
{
    shape->adoptPath(BezierPath::rect(QRectF(0, 0, 40, 20)));
    EXPECT_EQ(shape->size(), QSizeF(40, 20));
    EXPECT_EQ(shape->offset(), QSizeF(0, 0));
    EXPECT_EQ(shape->location(), QPointF(20, 10));
    EXPECT_EQ(shape->canonicalPath(), BezierPath::rect(Shape::unitRectAtOrigin()));
}

TEST_F(ShapeGeometry, ResettingTheBoxKeepsTheOutlineWhereItIs)
{
    shape->rotateToAngle(std::numbers::pi / 6);
    shape->setFlippedVertically(true);
    const QRectF before = shape->transformedPath().bounds();
    // Resetting the box works the flip into the path and keeps the angle. The variant with
    // rotation further down works the angle in too. Neither may move the outline.
    shape->resetBoundingBox();
    expectRect(shape->transformedPath().bounds(), before);
    EXPECT_NEAR(shape->angle(), std::numbers::pi / 6, 1e-12);
    EXPECT_FALSE(shape->flipV());
    shape->resetBoundingBoxAndRotation();
    EXPECT_EQ(shape->angle(), 0);
    expectRect(shape->transformedPath().bounds(), before);
    // With the rotation gone, the size equals the page bounds of the turned shape: 100 * cos 30° +
    // 50 * sin 30° is about 111.6 wide, and the height is about 93.3.
    expectRect(QRectF(QPointF(), shape->size()), QRectF(QPointF(), before.size()));
}

TEST_F(ShapeGeometry, ShapesFromPathsCarryTheirRotation)
{
    const BezierPath box = BezierPath::rect(QRectF(0, 0, 80, 20));
    auto plain = Shape::drawableShapeWithPath(box, platform::Color::blackColor(), 2.9);
    // The fraction of the stroke width is cut off, not rounded: 2.9 gives 2.
    EXPECT_EQ(plain->strokeWidth(), 2);
    EXPECT_EQ(plain->strokeColor(), platform::Color::blackColor());
    expectRect(plain->transformedPath().bounds(), QRectF(0, 0, 80, 20));

    const double turn = 0.4;
    // Qt applies the left factor first: the box's centre (40, 10) goes to the origin, the turn
    // follows, and the last factor moves it back.
    const QTransform about = QTransform::fromTranslate(-40, -10) * QTransform().rotateRadians(turn)
        * QTransform::fromTranslate(40, 10);
    // The angle argument states the rotation already present in the path. The shape takes it as
    // its own angle and so recovers the unturned size of 80 x 20.
    auto turned = Shape::drawableShapeWithPath(box.transformed(about), turn, std::nullopt, 1);
    EXPECT_NEAR(turned->angle(), turn, 1e-12);
    EXPECT_NEAR(turned->size().width(), 80, 1e-9);
    EXPECT_NEAR(turned->size().height(), 20, 1e-9);
    expectRect(turned->transformedPath().bounds(), box.transformed(about).bounds());
}

TEST_F(ShapeGeometry, CanonicalPathsMustSpanTheUnitSquare)
{
    // The bounds must run from -0.5 to 0.5 on both axes. The oval reaches those four sides and
    // passes; a rectangle from 0 to 1 has the right size but the wrong place, and throws.
    EXPECT_NE(Shape::drawableShapeWithCanonicalPath(BezierPath::ovalInRect(Shape::unitRectAtOrigin())), nullptr);
    EXPECT_THROW(Shape::drawableShapeWithCanonicalPath(BezierPath::rect(QRectF(0, 0, 1, 1))),
                 platform::PreconditionFailure);
}

TEST_F(ShapeGeometry, AZeroSizedShapeStillInverts)
{
    auto line = std::make_shared<Shape>();
    // A height of zero makes a plain scaling matrix singular, yet the inverse has to stay finite.
    // Along the width the usual mapping holds: (100 - 50) / 100 = 0.5.
    line->initWithRect(QRectF(0, 10, 100, 0));
    const QPointF back = line->inverseTransform().map(QPointF(100, 10));
    EXPECT_TRUE(std::isfinite(back.x()) && std::isfinite(back.y()));
    EXPECT_NEAR(back.x(), 0.5, 1e-12);
}

TEST_F(ShapeGeometry, DistortionModesBakeTheEnvelopeOnLeaving)
{
    platform::MenuItem item;
    item.tag = 1;
    EXPECT_TRUE(shape->perform(QStringLiteral("setDistortMode:"), &item));
    EXPECT_EQ(shape->operationMode(), 1);
    ASSERT_NE(shape->distortionTransform(), nullptr);
    EXPECT_EQ(page.undo.undoActionName(), QStringLiteral("Change Transform Mode"));
    item.command.clear();
    EXPECT_TRUE(shape->validate(QStringLiteral("setDistortMode:"), item));
    EXPECT_EQ(item.state, 1);

    // Envelope points use the unit square's coordinates. Moving a corner from x = 0.5 to 1.5 adds
    // one full width, so the bounds grow from 100 to 200.
    auto corners = shape->distortionTransform()->envelopePoints();
    corners[2] = QPointF(1.5, 0.5);  // the bottom-right corner pulled out to the right
    shape->distortionTransform()->setEnvelopePoints(corners);
    const QRectF distorted = shape->transformedPath().bounds();
    EXPECT_NEAR(distorted.width(), 200, 1e-4);
    // Losing the selection ends the mode: the envelope is worked into the path and the transform
    // dropped, so the outline must stay put.
    shape->objectIsNoLongerSelected();
    EXPECT_EQ(shape->operationMode(), 0);
    EXPECT_EQ(shape->distortionTransform(), nullptr);
    expectRect(shape->transformedPath().bounds(), distorted, 1e-3);
}

TEST_F(ShapeGeometry, MenuValidation)
{
    platform::MenuItem item;
    EXPECT_FALSE(shape->validate(QStringLiteral("unrotate:"), item));
    shape->rotateToAngle(0.5);
    EXPECT_TRUE(shape->validate(QStringLiteral("unrotate:"), item));
    EXPECT_TRUE(shape->validate(QStringLiteral("resetBoundingBox:"), item));
    shape->setLockState(kQLLockStateLocked);
    EXPECT_FALSE(shape->validate(QStringLiteral("unrotate:"), item));
    EXPECT_FALSE(shape->validate(QStringLiteral("toggleVerticalFlip:"), item));
    EXPECT_TRUE(shape->validate(QStringLiteral("toggleShowBBox:"), item));
}

TEST_F(ShapeGeometry, RotateCommandTakesDegrees)
{
    platform::MenuItem item;
    item.floatValue = 90;
    shape->perform(QStringLiteral("rotate:"), &item);
    EXPECT_NEAR(shape->angle(), std::numbers::pi / 2, 1e-12);
    // 450 degrees is one full turn plus 90, so the angle wraps to pi / 2.
    shape->setRotationAngleInDegrees(450);
    EXPECT_NEAR(shape->angle(), std::numbers::pi / 2, 1e-6);
    shape->perform(QStringLiteral("unrotate:"));
    EXPECT_EQ(shape->angle(), 0);
}

TEST_F(ShapeGeometry, HitTestingAFilledAndAnOutlinedShape)
{
    // The point (12, 45) lies 2 inside the left edge at x = 10, and (60, 45) is the centre.
    // hitPart() answers -1 for the body and 0 for no part.
    shape->setStrokeColor(platform::Color::blackColor());
    shape->setStrokeWidth(4);
    // Outlined: only the band inside the outline is hit.
    EXPECT_TRUE(shape->pointHitsPath(QPointF(12, 45)));
    EXPECT_FALSE(shape->pointHitsPath(QPointF(60, 45)));
    EXPECT_EQ(shape->hitPart(QPointF(12, 45)), -1);
    EXPECT_EQ(shape->hitPart(QPointF(60, 45)), 0);
    EXPECT_EQ(shape->hitPart(QPointF(500, 500)), 0);
    EXPECT_TRUE(shape->intersectsRect(QRectF(0, 0, 15, 100)));
    EXPECT_FALSE(shape->intersectsRect(QRectF(30, 30, 20, 20)));
    // Filled: the inside counts as the body.
    shape->setCanFillPath(true);
    EXPECT_EQ(shape->hitPart(QPointF(60, 45)), -1);
    // Selected: the whole selection frame does.
    shape->setCanFillPath(false);
    layer->selection = shape.get();
    EXPECT_EQ(shape->hitPart(QPointF(60, 45)), -1);
}

TEST_F(ShapeGeometry, RectanglesHitWhatTheShapeDrawsNow)
{
    const QRectF covering(0, 0, 200, 200);
    const QRectF inside(40, 35, 20, 20);
    // The same rectangles are tested before and after the fill is switched off, so a result
    // remembered from the filled state would fail the last check.
    shape->setFillColor(platform::Color::whiteColor());
    shape->setCanFillPath(true);
    EXPECT_TRUE(shape->intersectsRect(covering));
    EXPECT_TRUE(shape->intersectsRect(inside));
    // No longer filled, it draws only its outline.
    shape->setCanFillPath(false);
    EXPECT_TRUE(shape->intersectsRect(covering));
    EXPECT_FALSE(shape->intersectsRect(inside));
}

TEST_F(ShapeGeometry, CopiesHaveANewIdentityAndTheSameGeometry)
{
    shape->rotateToAngle(0.25);
    shape->setFlippedHorizontally(true);
    shape->setOffset(QSizeF(0.5, 0.5));
    // A nonzero mode gives the shape a distortion transform. The copy needs one of its own, or
    // editing one envelope would bend both shapes.
    shape->setOperationMode(2);
    const auto copy = std::dynamic_pointer_cast<Shape>(shape->copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->elementID(), shape->elementID());
    EXPECT_EQ(copy->location(), shape->location());
    EXPECT_EQ(copy->offset(), shape->offset());
    EXPECT_EQ(copy->size(), shape->size());
    EXPECT_EQ(copy->angle(), shape->angle());
    EXPECT_TRUE(copy->flipH());
    ASSERT_NE(copy->distortionTransform(), nullptr);
    EXPECT_NE(copy->distortionTransform(), shape->distortionTransform());
    EXPECT_EQ(copy->transformedPath(), shape->transformedPath());
}

TEST_F(ShapeGeometry, ArchivesKeepTheEnvelopeButNotTheMode)
{
    shape->rotateToAngle(0.25);
    shape->setOffset(QSizeF(-0.5, 0.25));
    shape->setFlippedVertically(true);
    shape->setOperationMode(1);
    const QByteArray data = platform::KeyedArchiver::archivedData(drawablesRegistry(), *shape);
    const auto back = platform::KeyedUnarchiver::unarchiveObject<Shape>(drawablesRegistry(), data);
    ASSERT_NE(back, nullptr);
    // The mode comes back as 0 although the distortion transform is restored, so the decoded shape
    // keeps its envelope without being in an editing mode.
    EXPECT_EQ(back->operationMode(), 0);
    EXPECT_NE(back->distortionTransform(), nullptr);
    EXPECT_EQ(back->location(), shape->location());
    EXPECT_EQ(back->offset(), shape->offset());
    EXPECT_EQ(back->size(), shape->size());
    EXPECT_EQ(back->angle(), shape->angle());
    EXPECT_TRUE(back->flipV());
    EXPECT_EQ(back->canonicalPath(), shape->canonicalPath());
    EXPECT_EQ(back->elementID(), shape->elementID());
}

}  // namespace
