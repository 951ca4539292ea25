/*
 * Checks the knobs around a selected shape: where they lie, which one a point hits, and what
 * dragging one does. A drag runs through mouse down, dragged and up with a fixed part code, after
 * which the undo event group is closed so that the whole drag is one step. The expected values
 * depend on the page's zoom, mode and aspect lock, the layer's selection and the shape's lock
 * state, which the tests set directly. The last test draws the selection into an image and samples
 * pixels at the computed knob points.
 */
#include "FakeLayer.h"
#include "drawables/QLDrawableShape.h"
#include "platform/StandardFolders.h"
#include "platform/gui/GraphicsContext.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Shape = QLDrawableShape;

void expectKnobPoint(QPointF actual, QPointF expected, double tolerance = 1e-4)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
}

platform::MouseEvent withModifiers(platform::Modifiers modifiers)
{
    // The kind stays Dragged for mouse down and up as well; the shape is told the phase by the
    // method called, and the tests vary the modifiers.
    platform::MouseEvent event;
    event.kind = platform::MouseEvent::Kind::Dragged;
    event.modifiers = modifiers;
    return event;
}

// A selected 100 x 50 shape at (100, 100) on a 1024 x 768 page at zoom 1.
class ShapeKnobs : public testing::Test {
protected:
    void SetUp() override
    {
        layer->page = &page;
        layer->snapShift = QPointF(0, 0);
        shape->initWithRect(QRectF(50, 75, 100, 50));
        layer->hold(shape);
        layer->selection = shape.get();
        page.undo.removeAllActions();
    }

    // One mouse operation, closed as the tool layer closes it.
    void drag(int part, QPointF from, QPointF to, platform::Modifiers modifiers = {})
    {
        shape->mouseDownAtPoint(from, part, withModifiers(modifiers));
        shape->mouseDraggedAtPoint(to, part, withModifiers(modifiers));
        shape->mouseUpAtPoint(to, part, withModifiers(modifiers));
        page.undo.closeEventGroup();
    }

    FakePage page;
    std::shared_ptr<FakeLayer> layer = std::make_shared<FakeLayer>();
    std::shared_ptr<Shape> shape = std::make_shared<Shape>();
};

TEST_F(ShapeKnobs, SelectionFrameAndKnobPointsAtZoomOne)
{
    EXPECT_EQ(shape->location(), QPointF(100, 100));
    // At zoom 1 the frame lies 6 outside the shape, the corner knobs another 6 out, and the
    // rotation knob 25 above the frame: 69 - 25 = 44.
    EXPECT_EQ(shape->boundsWithRespectToInitialPosition(), QRectF(44, 69, 112, 62));
    expectKnobPoint(shape->knobPoint(Shape::kPartTopLeft), QPointF(38, 63));
    expectKnobPoint(shape->knobPoint(Shape::kPartTopRight), QPointF(162, 63));
    expectKnobPoint(shape->knobPoint(Shape::kPartBottomLeft), QPointF(38, 137));
    expectKnobPoint(shape->knobPoint(Shape::kPartBottomRight), QPointF(162, 137));
    expectKnobPoint(shape->knobPoint(Shape::kPartRotation), QPointF(100, 44));
    expectKnobPoint(shape->knobPoint(Shape::kPartContextMenu), QPointF(181, 106));
    // The right edge's point lies 0.3 of the height below the middle.
    expectKnobPoint(shape->knobPoint(Shape::kPartRight), QPointF(160, 115));
    expectKnobPoint(shape->knobPoint(Shape::kPartOrigin), QPointF(100, 100));
    EXPECT_EQ(shape->knobRect(Shape::kPartBottomRight), QRectF(150, 125, 24, 24));
    EXPECT_EQ(shape->knobRect(Shape::kPartContextMenu), QRectF(165, 90, 32, 32));

    const QList<platform::BezierPath> paths = shape->selectionPath();
    ASSERT_EQ(paths.size(), 2);
    EXPECT_EQ(paths[0].bounds(), QRectF(44, 69, 112, 62));
    EXPECT_EQ(paths[0].dashPattern(), (QList<double>{4, 2}));
    EXPECT_EQ(paths[0].lineWidth(), 2);
    EXPECT_EQ(paths[1].bounds(), QRectF(100, 44, 0, 25));
    // The bounds take in every knob.
    EXPECT_TRUE(shape->bounds().contains(shape->knobRect(Shape::kPartContextMenu)));
    EXPECT_TRUE(shape->bounds().contains(shape->knobRect(Shape::kPartRotation)));
}

TEST_F(ShapeKnobs, AtZoomTwoKnobsKeepTheirScreenSize)
{
    page.zoom = 2;
    // Of the 12 between shape corner and knob, 6 shrink with the zoom: 6 + 6 / 2 = 9, and 50 - 9 =
    // 41. The stem, dashes, line width and knob size are halved.
    expectKnobPoint(shape->knobPoint(Shape::kPartTopLeft), QPointF(41, 66));
    const QList<platform::BezierPath> paths = shape->selectionPath();
    EXPECT_EQ(paths[1].bounds().height(), 12.5);
    EXPECT_EQ(paths[0].dashPattern(), (QList<double>{2, 1}));
    EXPECT_EQ(paths[0].lineWidth(), 1);
    EXPECT_EQ(shape->knobRect(Shape::kPartTopLeft).size(), QSizeF(12, 12));
}

TEST_F(ShapeKnobs, KnobsTurnWithTheShape)
{
    shape->rotateToAngle(std::numbers::pi / 2);
    // A quarter turn clockwise on the page carries the top-left knob to the top right.
    expectKnobPoint(shape->knobPoint(Shape::kPartTopLeft), QPointF(137, 38));
    expectKnobPoint(shape->knobPoint(Shape::kPartRotation), QPointF(156, 100));
    // The angle is measured in the shape's own unturned frame, where the rotation knob stays
    // straight above the centre, so turning the shape does not change it.
    EXPECT_NEAR(shape->knobAngleFromOrigin(Shape::kPartRotation), -std::numbers::pi / 2, 1e-6);
}

struct KnobDragCase {
    const char* name;
    bool shift;
    bool aspectLock;
    QSizeF size;
    QPointF location;
};

class KnobDragTest : public ShapeKnobs, public testing::WithParamInterface<KnobDragCase> {};

TEST_P(KnobDragTest, BottomRightKnobResizesAboutTheTopLeftCorner)
{
    // The pointer stands 6 outside the edge it drags, so the new width is 200 - 6 - 50 = 144 and
    // the height 160 - 6 - 75 = 79. With Shift or the aspect lock the 2:1 ratio holds and the
    // width follows the height: 2 * 79 = 158.
    const KnobDragCase& c = GetParam();
    page.aspectLock = c.aspectLock;
    const platform::Modifiers keys = c.shift ? platform::Modifiers(platform::Modifier::Shift) : platform::Modifiers();
    shape->mouseDownAtPoint(QPointF(162, 137), Shape::kPartBottomRight, withModifiers(keys));
    shape->mouseDraggedAtPoint(QPointF(200, 160), Shape::kPartBottomRight, withModifiers(keys));
    // During the drag the shape hangs from its top-left corner.
    EXPECT_EQ(shape->offset(), QSizeF(-0.5, -0.5));
    EXPECT_EQ(shape->location(), QPointF(50, 75));
    EXPECT_FLOAT_EQ(float(shape->size().width()), float(c.size.width())) << c.name;
    EXPECT_FLOAT_EQ(float(shape->size().height()), float(c.size.height())) << c.name;
    // Mouse up puts the anchor back to the centre without moving the shape, so the location
    // becomes 50 + 144 / 2 = 122 and 75 + 79 / 2 = 114.5 in the first case.
    shape->mouseUpAtPoint(QPointF(200, 160), Shape::kPartBottomRight, withModifiers(keys));
    page.undo.closeEventGroup();
    EXPECT_EQ(shape->offset(), QSizeF(0, 0));
    expectKnobPoint(shape->location(), c.location);
    expectKnobPoint(shape->transformedPath().bounds().topLeft(), QPointF(50, 75));
    EXPECT_EQ(page.undo.undoActionName(), QStringLiteral("Resize"));
    page.undo.undo();
    EXPECT_EQ(shape->size(), QSizeF(100, 50));
    EXPECT_EQ(shape->location(), QPointF(100, 100));
}

// Test names may hold letters, digits and underscores, so the index serves as the name, and the
// readable text, which has spaces, goes into the failure message.
INSTANTIATE_TEST_SUITE_P(Keys, KnobDragTest,
                         testing::Values(KnobDragCase{"no keys", false, false, {144, 79}, {122, 114.5}},
                                         KnobDragCase{"shift", true, false, {158, 79}, {129, 114.5}},
                                         KnobDragCase{"aspect lock", false, true, {158, 79}, {129, 114.5}}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(ShapeKnobs, EdgeDragsIgnoreTheAspectLock)
{
    // Shift is held, yet the height stays 50: this knob changes the width alone. The new width is
    // 206 - 6 - 50 = 150.
    drag(Shape::kPartRight, QPointF(156, 100), QPointF(206, 100), platform::Modifier::Shift);
    EXPECT_EQ(shape->size(), QSizeF(150, 50));
    EXPECT_EQ(shape->transformedPath().bounds(), QRectF(50, 75, 150, 50));
}

struct SnapCase {
    float raw;
    float snapped;
};

class RotationSnapTest : public ShapeKnobs, public testing::WithParamInterface<SnapCase> {};

TEST_P(RotationSnapTest, ShiftSnapsToFifteenDegreeSteps)
{
    // Drag the rotation knob so that the raw angle is the case's.
    const double direction = GetParam().raw - std::numbers::pi / 2;
    // The knob of an unturned shape lies at -pi / 2 from the centre, hence the shift applied to
    // the raw angle. The distance of 100 does not affect the angle.
    const QPointF to = shape->location() + 100 * QPointF(std::cos(direction), std::sin(direction));
    shape->mouseDownAtPoint(shape->rotationKnobPoint(), Shape::kPartRotation, withModifiers({}));
    shape->mouseDraggedAtPoint(to, Shape::kPartRotation, withModifiers(platform::Modifier::Shift));
    EXPECT_NEAR(shape->angle(), GetParam().snapped, 1e-6);
}

// The step is about 0.2618. Of the positive angles, 0.2 goes up to the nearer step and 0.1 down.
// The negative ones go toward zero: -0.2 gives 0, and -0.3, just past one step, gives -0.2618.
INSTANTIATE_TEST_SUITE_P(Angles, RotationSnapTest,
                         testing::Values(SnapCase{0.2f, 0.2617994f}, SnapCase{0.1f, 0.0f}, SnapCase{-0.2f, 0.0f},
                                         SnapCase{-0.3f, -0.2617994f}, SnapCase{0.5f, 0.5235988f}));

TEST_F(ShapeKnobs, RotationWithoutShiftFollowsTheMouse)
{
    drag(Shape::kPartRotation, shape->rotationKnobPoint(), QPointF(200, 100));
    EXPECT_NEAR(shape->angle(), std::numbers::pi / 2, 1e-6);
    EXPECT_EQ(page.undo.undoActionName(), QStringLiteral("Rotate"));
    EXPECT_FLOAT_EQ(shape->angularConstraintAngle(), 0.2617994f);
}

TEST_F(ShapeKnobs, LockedAndCloneShapesIgnoreDrags)
{
    for (int lock : {kQLLockStateLocked, kQLLockStateClone}) {
        shape->setLockState(lock);
        drag(Shape::kPartBody, QPointF(100, 100), QPointF(300, 300));
        drag(Shape::kPartBottomRight, QPointF(162, 137), QPointF(300, 300));
        EXPECT_EQ(shape->location(), QPointF(100, 100));
        EXPECT_EQ(shape->size(), QSizeF(100, 50));
    }
}

TEST_F(ShapeKnobs, PlayModeMovesButNeitherResizesNorRotates)
{
    page.mode = QLDrawablePage::kPlayMode;
    drag(Shape::kPartBottomRight, QPointF(162, 137), QPointF(300, 300));
    drag(Shape::kPartRotation, QPointF(100, 44), QPointF(300, 100));
    EXPECT_EQ(shape->size(), QSizeF(100, 50));
    EXPECT_EQ(shape->angle(), 0);
    drag(Shape::kPartBody, QPointF(100, 100), QPointF(130, 110));
    EXPECT_EQ(shape->location(), QPointF(130, 110));
    EXPECT_EQ(page.undo.undoActionName(), QStringLiteral("Move"));
}

// The page is 1024 wide and the shape reaches 50 left of its centre. At x = 1009 it shows 1024 -
// 959 = 65, at x = 1039 it shows 35. A refused move leaves the last accepted location.
TEST_F(ShapeKnobs, MovesThatLeaveTooLittleOnThePageAreRefused)
{
    // 65 points of the outline stay on the page: accepted.
    drag(Shape::kPartBody, QPointF(100, 100), QPointF(1009, 300));
    EXPECT_EQ(shape->location(), QPointF(1009, 300));
    // 35 points: refused.
    drag(Shape::kPartBody, QPointF(1009, 300), QPointF(1039, 300));
    EXPECT_EQ(shape->location(), QPointF(1009, 300));
    drag(Shape::kPartBody, QPointF(1009, 300), QPointF(500, 400));
    EXPECT_EQ(shape->location(), QPointF(500, 400));
}

TEST_F(ShapeKnobs, ShrinkingThroughTheOppositeSideIsRefused)
{
    // The target lies above and left of the fixed corner (50, 75), so the width would be 20 - 6 -
    // 50 = -36.
    drag(Shape::kPartBottomRight, QPointF(162, 137), QPointF(20, 20));
    EXPECT_EQ(shape->size(), QSizeF(100, 50));
    page.drawingState = true;
    // While a drawing tool is active the shape mirrors instead.
    drag(Shape::kPartBottomRight, QPointF(162, 137), QPointF(20, 20));
    EXPECT_LT(shape->size().width(), 0);
}

struct HitCase {
    QPointF point;
    int part;
};

class KnobHitTest : public ShapeKnobs, public testing::WithParamInterface<HitCase> {};

TEST_P(KnobHitTest, PartUnderThePoint)
{
    EXPECT_EQ(shape->hitSelectedPart(GetParam().point, false), GetParam().part);
}

// Side codes are single bits, left 1, top 2, right 4 and bottom 8, and a corner is the sum of its
// two sides: 3 = 1 + 2 and 12 = 4 + 8. The rotation knob is 103, the contextual-menu knob 104, and
// -1 stands for the body.
INSTANTIATE_TEST_SUITE_P(Points, KnobHitTest,
                         testing::Values(HitCase{{162, 137}, 12}, HitCase{{38, 63}, 3}, HitCase{{162, 63}, 6},
                                         HitCase{{38, 137}, 9}, HitCase{{100, 44}, 103}, HitCase{{181, 106}, 104},
                                         HitCase{{100, 69}, 2}, HitCase{{100, 131}, 8}, HitCase{{44, 100}, 1},
                                         HitCase{{156, 100}, 4}, HitCase{{100, 100}, -1}));

TEST_F(ShapeKnobs, UnselectedOrDistortedShapesOfferNoKnobs)
{
    layer->selection = nullptr;
    EXPECT_EQ(shape->hitSelectedPart(QPointF(162, 137), false), -1);
    layer->selection = shape.get();
    shape->setOperationMode(1);
    EXPECT_EQ(shape->hitSelectedPart(QPointF(162, 137), false), -1);
    // A snap hit test grows the corner knobs by 3.
    shape->setOperationMode(0);
    // The bottom-right knob covers 150 to 174 by 125 to 149, so (175, 150) misses it by 1; grown
    // by 3 it is hit.
    EXPECT_EQ(shape->hitSelectedPart(QPointF(175, 150), false), -1);
    EXPECT_EQ(shape->hitSelectedPart(QPointF(175, 150), true), 12);
}

TEST_F(ShapeKnobs, TheContextMenuKnobTogglesAtMouseUp)
{
    // Down and up at the same point make a click. The first one shows the menu and the second
    // hides it, so the shape has to remember which state it is in.
    drag(Shape::kPartContextMenu, QPointF(181, 106), QPointF(181, 106));
    EXPECT_EQ(layer->menuShownFor, shape.get());
    EXPECT_TRUE(shape->isAcceleratorMenuDispalyed());
    drag(Shape::kPartContextMenu, QPointF(181, 106), QPointF(181, 106));
    EXPECT_EQ(layer->menusHidden, 1);
    EXPECT_FALSE(shape->isAcceleratorMenuDispalyed());
}

TEST_F(ShapeKnobs, UndoNamesAndOppositeKnobs)
{
    EXPECT_EQ(Shape::undoActionNameForPartCode(0), QStringLiteral("????"));
    EXPECT_EQ(Shape::undoActionNameForPartCode(-1), QStringLiteral("Move"));
    EXPECT_EQ(Shape::undoActionNameForPartCode(103), QStringLiteral("Rotate"));
    EXPECT_EQ(Shape::undoActionNameForPartCode(32), QStringLiteral("Move Origin"));
    EXPECT_EQ(Shape::undoActionNameForPartCode(9), QStringLiteral("Resize"));
    // The opposite swaps left with right and top with bottom. Codes 5 and 11 combine facing sides
    // and give 0; the rotation knob is its own opposite. The way back is skipped for 0, which
    // several codes share.
    const std::pair<int, int> opposites[] = {{1, 4}, {2, 8}, {3, 12}, {6, 9}, {5, 0}, {11, 0}, {103, 103}};
    for (const auto& [part, opposite] : opposites) {
        EXPECT_EQ(Shape::partcodeOppositeKnob(part), opposite) << part;
        if (opposite != 0 && part != 103)
            EXPECT_EQ(Shape::partcodeOppositeKnob(opposite), part);
    }
    EXPECT_EQ(shape->initialPartcodeForObjectCreation(), 12);
}

class SideKnobsOnly : public QLDrawableShape {
public:
    int knobMask() const override { return kPartLeft | kPartRight; }
};

TEST_F(ShapeKnobs, ANarrowedMaskChangesTheCreationKnobAndRefusesOthers)
{
    auto narrow = std::make_shared<SideKnobsOnly>();
    narrow->initWithRect(QRectF(50, 75, 100, 50));
    // The usual creation knob 12 is outside this mask, and the answer is the mask's own value, 1 |
    // 4 = 5. Moving the bottom knob, also outside it, leaves the size alone.
    EXPECT_EQ(narrow->initialPartcodeForObjectCreation(), 5);
    narrow->moveKnob(Shape::kPartBottom, QPointF(100, 400), false, false);
    EXPECT_EQ(narrow->size(), QSizeF(100, 50));
}

class SelectionDrawing : public ShapeKnobs {
protected:
    QImage draw()
    {
        QImage image(300, 250, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        platform::GraphicsContext context(painter, platform::DrawingDevice::Screen);
        shape->drawSelectedState();
        return image;
    }
    static bool isWhite(const QImage& image, QPointF p) { return image.pixelColor(p.toPoint()) == QColor(Qt::white); }
};

TEST_F(SelectionDrawing, KnobsAndFrameStandWhereTheGeometrySaysOnScreenOnly)
{
    const QImage image = draw();
    for (int part : {3, 6, 9, 12, 103})
        EXPECT_FALSE(isWhite(image, shape->knobPoint(part))) << part;
    // The contextual-menu knob's picture has a white arrow at its centre.
    EXPECT_FALSE(platform::pathForResource(platform::kMainBundle, QStringLiteral("Context_Out.png")).isEmpty());
    // The sample point is 10 up and left of the centre, within the knob's 32 x 32 rectangle but
    // clear of the arrow.
    EXPECT_FALSE(isWhite(image, shape->knobPoint(104) + QPointF(-10, -10)));
    // The dashed frame: a dash starts at its corner.
    EXPECT_FALSE(isWhite(image, QPointF(46, 69)));
    EXPECT_TRUE(isWhite(image, QPointF(100, 100)));
    EXPECT_TRUE(isWhite(image, QPointF(250, 200)));

    layer->hideSelection = true;
    QImage blank(300, 250, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(draw(), blank);
    // The flag is reset so that the second blank image is due to the play mode alone.
    layer->hideSelection = false;
    page.mode = QLDrawablePage::kPlayMode;
    EXPECT_EQ(draw(), blank);
}

}  // namespace
