/*
 * Checks what the layer answers about a point on the page: which native element a click belongs
 * to, which object an id or a picker point finds, and how a mouse move sets the cursor. The click
 * tests build shapes that ask for a rendering view, send a synthetic event through clickAt and
 * compare the result with the expected shape or null. The last test sends moves to a fake view and
 * counts what it was asked to show.
 */
#include "SelectionFixture.h"

#include <gtest/gtest.h>

namespace {

// Filled, so that a click inside hits the body.
void fill(QLDrawableShape& shape)
{
    shape.setCanFillPath(true);
    shape.setFillColor(platform::Color::whiteColor());
}

// A media or widget placeholder: it asks for a native view.
class NativeShape : public QLDrawableShape {
public:
    bool requireRenderingView() const override { return true; }
};

class PointerQueries : public ::testing::Test {
protected:
    SelectionFixture f;

    std::shared_ptr<QLDrawableShape> addNative(const QRectF& frame, int type = 50)
    {
        auto shape = std::make_shared<NativeShape>();
        shape->setElementType(type);
        shape->initWithRect(frame);
        fill(*shape);
        f.layer->addObject(shape);
        return shape;
    }
    // Passes a null view, so the expected answers rest on the layer's state and the event alone.
    QLDrawableRef clickAt(QPointF point, platform::MouseEvent::Kind kind = platform::MouseEvent::Kind::Down) const
    {
        platform::MouseEvent event;
        event.kind = kind;
        event.location = point;
        return f.layer->getClickedInteractiveElement(event, nullptr);
    }
};

}  // namespace

TEST_F(PointerQueries, AnUnselectedVideoTakesTheClickASelectedOneNot)
{
    auto video = addNative({100, 100, 200, 150});
    EXPECT_EQ(clickAt({200, 170}), video);
    EXPECT_EQ(clickAt({600, 600}), nullptr);
    f.layer->addToSelection(video);
    EXPECT_EQ(clickAt({200, 170}), nullptr);
    // With tool 2002 the video is refused even after it is deselected, so this null comes from the
    // tool and not from the selection.
    f.document.tool = 2002;
    f.layer->deselectAll();
    EXPECT_EQ(clickAt({200, 170}), nullptr);
}

TEST_F(PointerQueries, AKnobOfTheSelectionNamesNothingEvenOverAVideo)
{
    addNative({100, 100, 200, 150});
    auto shape = f.addShape({150, 150, 100, 50});
    f.layer->addToSelection(shape);
    // The point is a corner of the selected shape and also lies inside the video, which spans 100
    // to 300 by 100 to 250. A nonzero part proves that a knob is there, so the null below is due
    // to it.
    ASSERT_NE(shape->hitPart({150, 150}), 0);
    EXPECT_EQ(clickAt({150, 150}), nullptr);
}

TEST_F(PointerQueries, AWidgetInAnUnselectedGroupIsNamed)
{
    auto widget = std::make_shared<NativeShape>();
    widget->setElementType(53);
    widget->initWithRect({100, 100, 100, 100});
    fill(*widget);
    auto plain = std::make_shared<QLDrawableShape>();
    plain->setElementType(15);
    plain->initWithRect({300, 100, 50, 50});
    fill(*plain);
    auto group = QLShapeGroup::groupWithObjects({widget, plain});
    f.layer->addObject(group);
    // The widget itself is returned, not its group. The second point is inside the plain member,
    // which needs no native view, so it yields null.
    EXPECT_EQ(clickAt({150, 150}), widget);
    EXPECT_EQ(clickAt({320, 120}), nullptr);
}

TEST_F(PointerQueries, ElementsAreFoundByIdIgnoringCaseButNotInsideGroups)
{
    auto top = f.addShape({10, 10, 20, 20});
    fill(*top);
    top->setElementID(QStringLiteral("Box-ABC"));
    auto member = std::make_shared<QLDrawableShape>();
    member->initWithRect({100, 100, 10, 10});
    member->setElementID(QStringLiteral("inner"));
    auto other = std::make_shared<QLDrawableShape>();
    other->initWithRect({200, 100, 10, 10});
    f.layer->addObject(QLShapeGroup::groupWithObjects({member, other}));
    EXPECT_EQ(f.layer->elementWithId(QStringLiteral("box-abc")), top);
    EXPECT_EQ(f.layer->elementWithId(QStringLiteral("INNER")), nullptr);
    EXPECT_EQ(f.layer->objectForPickerPoint({20, 20}), top);
}

TEST_F(PointerQueries, TheCrosshairOverAnObjectThatHidesAndRevealsItself)
{
    // Its own object, hidden: the action's own answer.
    struct SelfHiding : testsupport::FakeAction {
        // Turns true once the layer has stored the object in current, which mouseMoved must do
        // before it asks.
        bool isSelfTargetElement() const override { return current.lock() != nullptr; }
    };
    auto selfHiding = f.addShape({100, 100, 100, 100});
    fill(*selfHiding);
    auto action = std::make_shared<SelfHiding>();
    action->type = 2;
    selfHiding->setBehavior(action);
    auto otherAction = f.addShape({300, 100, 100, 100});
    fill(*otherAction);
    auto link = std::make_shared<SelfHiding>();
    link->type = 4;
    otherAction->setBehavior(link);
    FakeView view;
    platform::MouseEvent event;
    event.kind = platform::MouseEvent::Kind::Moved;

    event.location = {150, 150};
    f.layer->mouseMoved(event, &view);
    EXPECT_EQ(view.crosshairs, 1);
    EXPECT_EQ(action->current.lock(), selfHiding);
    // The first point is over the shape with the type 4 action, the second over empty page. Both
    // add a cursor update and neither adds a crosshair.
    for (QPointF elsewhere : {QPointF(350, 150), QPointF(700, 700)}) {
        event.location = elsewhere;
        f.layer->mouseMoved(event, &view);
    }
    EXPECT_EQ(view.crosshairs, 1);
    EXPECT_EQ(view.cursorUpdates, 2);
    EXPECT_EQ(link->current.lock(), nullptr) << "only hide-and-reveal actions are told their object";
}
