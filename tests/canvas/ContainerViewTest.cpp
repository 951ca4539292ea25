/*
 * Checks the container that holds the live views of page objects: which objects get a controller,
 * how points are mapped into a turned view, and how updates, activation and deletion are passed
 * on. A fake factory makes the controllers, counts those made and those still alive, and keeps a
 * pointer to the last one. In the tests that use the factory, it has to exist before an element is
 * added.
 */
#include "LiveViewFakes.h"
#include "canvas/QLContainerView.h"
#include "drawables/QLDrawableShape.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::shared_ptr<QLDrawableShape> objectOfType(int elementType)
{
    auto shape = std::make_shared<QLDrawableShape>();
    shape->setElementType(elementType);
    shape->initWithRect(QRectF(0, 0, 100, 100));
    return shape;
}

struct ContainerFixture {
    // Declared first, so the factory is there before the container and outlives it.
    FakeLiveViews views;
    QLContainerView container;
};

TEST(ContainerView, OneControllerPerLiveObjectAndNoneForOtherTypes)
{
    ContainerFixture f;
    const auto video = objectOfType(51);
    f.container.addElement(video.get());
    // Adding the same element again must keep the controller it has.
    f.container.addElement(video.get());
    EXPECT_EQ(f.views.made, 1);
    EXPECT_EQ(f.container.viewForElement(video.get())->parentWidget(), &f.container);
    for (int type : {26, 24, 15}) {
        const auto other = objectOfType(type);
        f.container.addElement(other.get());
    }
    EXPECT_EQ(f.views.made, 1);
    EXPECT_EQ(f.container.countElements(), 1);
}

TEST(ContainerView, WithoutAFactoryNoLiveViewIsMade)
{
    // No factory is set up here. The element is then not counted, and asking for its view or hit
    // gives null and false.
    QLContainerView container;
    const auto video = objectOfType(50);
    container.addElement(video.get());
    EXPECT_EQ(container.countElements(), 0);
    EXPECT_EQ(container.viewForElement(video.get()), nullptr);
    EXPECT_FALSE(container.mouseHitForElement(video.get()));
}

struct PointCase {
    const char* name;
    double degrees;
    // Both points are offsets from the centre of the view, so the table doesn't depend on where
    // the view lies.
    QPointF offset;
    QPointF expected;
};

class ContainerPoints : public testing::TestWithParam<PointCase> {};

TEST_P(ContainerPoints, UndoTheTurnOrKeepThePointOutsideTheView)
{
    ContainerFixture f;
    const auto widget = objectOfType(53);
    widget->rotateToAngle(GetParam().degrees * M_PI / 180.0);
    f.container.addElement(widget.get());
    QWidget* view = f.container.viewForElement(widget.get());
    // The view is 100 x 40 around (150, 120), so it reaches 50 to each side but just 20 up and
    // down. The outside case depends on this difference.
    view->setGeometry(100, 100, 100, 40);
    const QPointF centre = QRectF(view->geometry()).center();
    const QPointF mapped = f.container.transformedPoint(centre + GetParam().offset, widget.get(), 2.0);
    EXPECT_NEAR(mapped.x() - centre.x(), GetParam().expected.x(), 1e-6);
    EXPECT_NEAR(mapped.y() - centre.y(), GetParam().expected.y(), 1e-6);
}

// A quarter turn undone takes (15, 0) to (0, -15), which lies within the half height of 20 and is
// used. (40, 0) would become (0, -40), outside the view, so the point is kept as it was.
INSTANTIATE_TEST_SUITE_P(
    Table, ContainerPoints,
    testing::Values(PointCase{"Unturned", 0, QPointF(10, 5), QPointF(10, 5)},
                    PointCase{"QuarterTurn", 90, QPointF(15, 0), QPointF(0, -15)},
                    PointCase{"QuarterTurnOutsideKeepsThePoint", 90, QPointF(40, 0), QPointF(40, 0)}),
    [](const testing::TestParamInfo<PointCase>& info) { return std::string(info.param.name); });

TEST(ContainerView, AViewThatTurnsItselfGetsThePointAsItIs)
{
    ContainerFixture f;
    const auto widget = objectOfType(52);
    widget->rotateToAngle(M_PI / 2);
    f.container.addElement(widget.get());
    f.views.last->rotates = true;
    f.container.viewForElement(widget.get())->setGeometry(0, 0, 100, 100);
    // The point is 10 to the right of the centre (50, 50). Undoing the turn would give (50, 40),
    // so an unchanged point shows that the turn was left to the view.
    EXPECT_EQ(f.container.transformedPoint(QPointF(60, 50), widget.get(), 1.0), QPointF(60, 50));
}

TEST(ContainerView, DeletingTheKeyElementClearsItAndRemovesTheController)
{
    ContainerFixture f;
    const auto movie = objectOfType(50);
    const auto audio = objectOfType(51);
    f.container.addElement(movie.get());
    f.container.addElement(audio.get());
    f.container.setKeyEventElement(movie.get());
    // Deleting another element must leave the key element alone; deleting the key element itself
    // has to clear the pointer, or it would dangle.
    f.container.deleteElement(audio.get());
    EXPECT_EQ(f.container.keyEventElement(), movie.get());
    f.container.deleteElement(movie.get());
    EXPECT_EQ(f.container.keyEventElement(), nullptr);
    EXPECT_EQ(f.views.alive, 0);
}

TEST(ContainerView, UpdatesActivationAndHitsReachTheController)
{
    ContainerFixture f;
    const auto movie = objectOfType(50);
    f.container.addElement(movie.get());
    // The container decides how long the controller lives, so this pointer is read for the last
    // time before deleteAllElements().
    FakeViewController* controller = f.views.last;
    f.container.updateAllElements();
    f.container.updateElement(movie.get());
    f.container.setActivate(true, movie.get());
    controller->hitOnBackground = true;
    EXPECT_TRUE(f.container.mouseHitForElement(movie.get()));
    f.container.resetMouseHitForElement(movie.get());
    EXPECT_FALSE(controller->hitOnBackground);
    // One update comes from updating all elements and one from updating this one.
    EXPECT_EQ(controller->updates, 2);
    EXPECT_TRUE(controller->active);
    f.container.deleteAllElements();
    EXPECT_EQ(f.views.alive, 0);
}

TEST(ContainerView, ControllersCompareByStackingIndex)
{
    FakeLiveViews views;
    const auto object = objectOfType(50);
    auto low = views.controllerForElement(object.get());
    auto high = views.controllerForElement(object.get());
    static_cast<FakeViewController*>(low.get())->index = 1;
    static_cast<FakeViewController*>(high.get())->index = 3;
    EXPECT_EQ(QLContainerView::compareController(*low, *high), -1);
    EXPECT_EQ(QLContainerView::compareController(*high, *low), 1);
    // Equal indices give 1, not 0, so a caller can't recognise a tie by a zero.
    EXPECT_EQ(QLContainerView::compareController(*low, *low), 1);
}

}  // namespace
