/*
 * Feeds synthetic mouse events to a layer and checks what a press leaves behind: selection,
 * marquee, moved objects, undo names, tool-made shapes, actions and scrolling. The fixture
 * registers a recording tool under a name that its token table gives for identifier 2041, so a
 * test takes the tool's road by putting 2041 in the document. Without it, a press selects or drags
 * what lies under the point. The press helper sends the down, the drags and the up in that order
 * and then ends the event, so undo can be examined afterwards. The scrolling test sends its events
 * by hand, since it needs a view and has to wait between them.
 */
#include "SelectionFixture.h"
#include "canvas/QLCanvasTool.h"
#include "canvas/QLLayerSelection.h"
#include "canvas/QLShapeTokenNames.h"
#include "drawables/support/FakeElementParts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

namespace {

using platform::Modifier;
using platform::MouseEvent;

// Makes a shape of its element type at the press, selected, and records the drags.
class MakingTool : public QLCanvasTool {
public:
    int elementType = 15;
    QList<int> dragParts;
    int ups = 0;

    int mouseDownAtPoint(QPointF point, QLDrawableElement*, QLDrawingLayer* layer, const MouseEvent&) override
    {
        auto shape = std::make_shared<QLDrawableShape>();
        shape->setElementType(elementType);
        shape->initWithRect(QRectF(point, QSizeF(40, 30)));
        // Colour and width are there to be recognised: ElbowLikeLines compares both on the object
        // that is in the layer after the press.
        shape->setStrokeColor(platform::Color(1, 0, 0));
        shape->setStrokeWidth(5);
        auto* owner = dynamic_cast<QLElementDrawingLayer*>(layer);
        owner->addObject(shape);
        owner->addToSelection(shape);
        // This is the part code for the drags unless the layer puts another in its place. ToolDrag
        // expects 7 back for element type 1 and a direction code for type 15.
        return 7;
    }
    void mouseDraggedToPoint(QPointF, QLDrawableElement*, int partcode, QLDrawingLayer*, const MouseEvent&) override
    {
        dragParts.append(partcode);
    }
    void mouseUpAtPoint(QPointF, QLDrawableElement*, int, QLDrawingLayer*, const MouseEvent&) override { ++ups; }
    QString actionName() const override { return QStringLiteral("New Test Shape"); }
};

// Knows a single identifier; any other number gets a null string, which names no tool.
class TestTokens : public QLShapeTokenNames {
public:
    QString toolNameForIdentifier(quint32 identifier) const override
    {
        return identifier == 2041 ? QStringLiteral("TestShape") : QString();
    }
};

class CountingAction : public testsupport::FakeAction {
public:
    int runs = 0;
    int executeAction() override
    {
        ++runs;
        return 1;
    }
};

class MouseRoad : public testing::Test {
protected:
    void SetUp() override
    {
        // Two lookups have to meet: 2041 gives the name TestShape here, and that name gives the
        // tool registered below. Changing the string in one place only would break the link.
        QLShapeTokenNames::setShared(&tokens);
        QLCanvasTool::registerTool(tool, QStringLiteral("TestShape"));
    }
    void TearDown() override
    {
        QLElementDrawingToolLayer::drawingTool();
        f.layer->setDrawingTool(nullptr);
        // The shared pointer refers to a member of this fixture, so it is cleared before that
        // member is destroyed.
        QLShapeTokenNames::setShared(nullptr);
    }

    // The tests press at the centre of the body, which is also what location() reports: a frame of
    // (100, 100, 50, 50) is hit at (125, 125).
    std::shared_ptr<QLDrawableShape> addFilled(const QRectF& frame)
    {
        auto shape = f.addShape(frame);
        shape->setCanFillPath(true);
        shape->setFillColor(platform::Color(0, 1, 0));
        return shape;
    }
    void send(MouseEvent::Kind kind, QPointF point, platform::Modifiers modifiers)
    {
        const MouseEvent event{kind, point, 1, modifiers};
        // The event is made current before the handler runs, so code that asks the platform for
        // the current event sees the same one that the handler gets as its argument.
        platform::setCurrentEvent(event);
        if (kind == MouseEvent::Kind::Down)
            f.layer->mouseDown(event, nullptr);
        else if (kind == MouseEvent::Kind::Dragged)
            f.layer->mouseDragged(event, nullptr);
        else
            f.layer->mouseUp(event, nullptr);
    }
    // Down at the first point, drags through the others, up at the last.
    void press(const QList<QPointF>& points, platform::Modifiers modifiers = {})
    {
        // The list must hold at least one point. A single point gives a click: down and up at the
        // same place, with no drag between them.
        send(MouseEvent::Kind::Down, points.first(), modifiers);
        for (qsizetype i = 1; i < points.size(); ++i)
            send(MouseEvent::Kind::Dragged, points[i], modifiers);
        send(MouseEvent::Kind::Up, points.last(), modifiers);
        f.endEvent();
    }

    SelectionFixture f;
    TestTokens tokens;
    std::shared_ptr<MakingTool> tool = std::make_shared<MakingTool>();
};

TEST_F(MouseRoad, AClickOnEmptyCanvasDeselectsAll)
{
    const auto a = addFilled(QRectF(100, 100, 50, 50));
    // Something has to be selected first, otherwise an empty selection at the end would prove
    // nothing.
    f.layer->replaceSelection(a);
    press({QPointF(500, 500)});
    EXPECT_TRUE(f.layer->selection().empty());
    EXPECT_EQ(f.layer->layerSelection().undoActionNameForSelectionOp(), QStringLiteral("Deselect All"));
}

TEST_F(MouseRoad, ClickingABodySelectsItAndShiftAddsAsOneTemporaryGroup)
{
    const auto a = addFilled(QRectF(100, 100, 50, 50));
    const auto b = addFilled(QRectF(300, 100, 50, 50));
    press({QPointF(125, 125)});
    EXPECT_EQ(f.layer->singleSelection(), a);
    press({QPointF(325, 125)}, Modifier::Shift);
    // Two selected objects are held as one temporary group, and its members keep the order a, b.
    ASSERT_NE(f.temporaryGroup(), nullptr);
    EXPECT_EQ(f.temporaryGroup()->groupObjects(), (Objects{a, b}));
}

TEST_F(MouseRoad, CommandKeepsAMultipleSelectionAndShiftDissolvesIt)
{
    const auto a = addFilled(QRectF(100, 100, 50, 50));
    const auto b = addFilled(QRectF(300, 100, 50, 50));
    const auto group = f.layer->createAndAddTempGroupWithObjects({a, b});
    f.layer->replaceSelection(group);
    // The point lies on neither object, so only the modifier decides: Command leaves the group
    // selected, while the Shift press below dissolves it and puts a and b back into the layer in
    // their old order.
    press({QPointF(700, 600)}, Modifier::Command);
    EXPECT_EQ(f.layer->singleSelection(), group);
    press({QPointF(700, 600)}, Modifier::Shift);
    EXPECT_TRUE(f.layer->selection().empty());
    EXPECT_EQ(f.layer->objects(), (Objects{a, b}));
}

TEST_F(MouseRoad, AMarqueeTouchingACornerSelectsAndOneTouchingNothingChangesNothing)
{
    const auto a = addFilled(QRectF(100, 100, 50, 50));
    const auto b = addFilled(QRectF(300, 300, 50, 50));
    // The marquee runs from (40, 40) to (103, 103) and overlaps the corner of a at (100, 100) by
    // three units, while b starts at 300 and stays out. The middle point at (90, 90) touches
    // nothing yet.
    press({QPointF(40, 40), QPointF(90, 90), QPointF(103, 103)});
    EXPECT_EQ(f.layer->singleSelection(), a);
    // The marquee is cleared on mouse up, so nothing is left of it for a later redraw.
    EXPECT_TRUE(f.layer->marquee().isNull());
    // With Shift, a marquee over empty canvas keeps the earlier selection of a.
    press({QPointF(600, 600), QPointF(620, 610)}, Modifier::Shift);
    EXPECT_EQ(f.layer->singleSelection(), a);
    // From 30 to 400 in both directions covers both frames, so the two objects end up in a
    // temporary group.
    press({QPointF(30, 30), QPointF(400, 400)});
    ASSERT_NE(f.temporaryGroup(), nullptr);
    EXPECT_EQ(f.temporaryGroup()->groupObjects(), (Objects{a, b}));
    EXPECT_EQ(f.undo->undoActionName(), QStringLiteral("Select Objects"));
}

struct DragDirection {
    const char* name;
    // An absolute point, to be compared with the press at (400, 400).
    QPointF to;
    int elementType;
    int partcode;
};

class ToolDrag : public MouseRoad, public testing::WithParamInterface<DragDirection> {};

TEST_P(ToolDrag, ShapesAreDrawnOutByTheKnobOfTheDragDirection)
{
    f.document.tool = 2041;
    tool->elementType = GetParam().elementType;
    press({QPointF(400, 400), GetParam().to});
    // The press has two points, so exactly one drag must reach the tool.
    ASSERT_EQ(tool->dragParts.size(), 1);
    EXPECT_EQ(tool->dragParts.first(), GetParam().partcode);
    EXPECT_EQ(tool->ups, 1);
    EXPECT_EQ(f.undo->undoActionName(), QStringLiteral("New Test Shape"));
    // The tool is let go on mouse up and does not stay behind for the next press.
    EXPECT_EQ(QLElementDrawingToolLayer::drawingTool(), nullptr);
}

// Measured from (400, 400), the point (380, 370) is 20 left and 30 up and gives code 3. Straight
// down gives 8, right gives 4, and down-right gives 12, the sum of the two. The last row repeats
// the up-left drag with element type 1, where the 7 returned by the tool's mouse down is kept.
INSTANTIATE_TEST_SUITE_P(Directions, ToolDrag,
                         testing::Values(DragDirection{"UpLeft", QPointF(380, 370), 15, 3},
                                         DragDirection{"Down", QPointF(400, 450), 15, 8},
                                         DragDirection{"Right", QPointF(450, 400), 15, 4},
                                         DragDirection{"DownRight", QPointF(450, 450), 15, 12},
                                         DragDirection{"LineKeepsTheToolsCode", QPointF(380, 370), 1, 7}),
                         [](const testing::TestParamInfo<DragDirection>& info) { return std::string(info.param.name); });

TEST_F(MouseRoad, DraggingACloneLeavesItAndDragsAnUnlockedCopy)
{
    const auto clone = addFilled(QRectF(100, 100, 50, 50));
    clone->setLockState(kQLLockStateClone);
    // A click without a drag must not copy the clone, so the count stays at one.
    press({QPointF(125, 125)});
    EXPECT_EQ(f.layer->countObjects(), 1);
    // The copy takes the mouse from the first drag on.
    press({QPointF(125, 125), QPointF(200, 125), QPointF(325, 125)});
    ASSERT_EQ(f.layer->countObjects(), 2);
    EXPECT_EQ(f.layer->objectAtIndex(0), clone);
    EXPECT_EQ(clone->location(), QPointF(125, 125));
    const auto copy = f.layer->objectAtIndex(1);
    EXPECT_EQ(copy->lockState(), kQLLockStateNone);
    // The copy starts where the clone is and follows the mouse from the first drag point at x =
    // 200. The rest of the way to 325 is 125, so it ends at 125 + 125 = 250 and not at 325.
    EXPECT_EQ(copy->location(), QPointF(250, 125));
    EXPECT_EQ(f.layer->singleSelection(), copy);
}

TEST_F(MouseRoad, MovingThreeObjectsIsOneUndoStep)
{
    const auto a = addFilled(QRectF(100, 100, 50, 50));
    const auto b = addFilled(QRectF(200, 100, 50, 50));
    const auto c = addFilled(QRectF(300, 100, 50, 50));
    f.layer->replaceSelection(f.layer->createAndAddTempGroupWithObjects({a, b, c}));
    f.endEvent();
    // The steps that made and grouped the objects are dropped, so the undo calls below can only
    // meet what the press and the deselect add.
    f.undo->removeAllActions();
    press({QPointF(125, 125), QPointF(135, 145), QPointF(145, 165)});
    EXPECT_EQ(f.undo->undoActionName(), QStringLiteral("Move Multiple Objects"));
    // Deselecting dissolves the temporary group, so the locations are read from plain objects of
    // the layer again. The mouse went 20 right and 40 down in two drags, which takes a from (125,
    // 125) to (145, 165).
    f.layer->deselectAll();
    EXPECT_EQ(a->location(), QPointF(145, 165));
    EXPECT_EQ(c->location(), QPointF(345, 165));
    f.endEvent();
    // Two undos are needed because the deselect is a step of its own, ended by the call above. The
    // first takes that back, the second takes back the move of all three objects.
    f.undo->undo();
    f.undo->undo();
    f.layer->deselectAll();
    EXPECT_NEAR(a->location().x(), 125, 1e-3);
    EXPECT_NEAR(c->location().y(), 125, 1e-3);
}

TEST_F(MouseRoad, MovingOneObjectCommitsWithoutTheMultipleName)
{
    const auto a = addFilled(QRectF(100, 100, 50, 50));
    f.endEvent();
    f.undo->removeAllActions();
    press({QPointF(125, 125), QPointF(145, 165)});
    EXPECT_EQ(a->location(), QPointF(145, 165));
    EXPECT_NE(f.undo->undoActionName(), QStringLiteral("Move Multiple Objects"));
    // One undo is enough here, since nothing was deselected after the move.
    f.undo->undo();
    EXPECT_EQ(a->location(), QPointF(125, 125));
}

TEST_F(MouseRoad, AClickThatMovesNothingLeavesTheLessonUnchanged)
{
    const auto a = addFilled(QRectF(100, 100, 50, 50));
    f.endEvent();
    // Adding the shape may have counted as a change, so counting starts again from zero.
    f.document.changes = 0;
    press({QPointF(125, 125)});
    EXPECT_EQ(f.layer->singleSelection(), a);
    // Selecting is not a change to the document; the drag that follows counts as exactly one.
    EXPECT_EQ(f.document.changes, 0);
    press({QPointF(125, 125), QPointF(145, 165)});
    EXPECT_EQ(f.document.changes, 1);
}

TEST_F(MouseRoad, ALockedObjectIsNotDragged)
{
    const auto a = addFilled(QRectF(100, 100, 50, 50));
    a->setLockState(kQLLockStateLocked);
    // The drag would have moved the object by 100 both ways if the lock did not hold.
    press({QPointF(125, 125), QPointF(225, 225)});
    EXPECT_EQ(a->location(), QPointF(125, 125));
}

class ElbowLikeLines : public MouseRoad, public testing::WithParamInterface<int> {};

TEST_P(ElbowLikeLines, BecomePlainShapesOfTheSameKind)
{
    // These two take indexes 0 and 1, so the shape made by the tool must turn up at index 2.
    addFilled(QRectF(10, 10, 20, 20));
    addFilled(QRectF(40, 10, 20, 20));
    f.document.tool = 2041;
    tool->elementType = GetParam();
    press({QPointF(400, 400), QPointF(450, 450)});
    ASSERT_EQ(f.layer->countObjects(), 3);
    const auto made = std::dynamic_pointer_cast<QLDrawableShape>(f.layer->objectAtIndex(2));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->elementType(), GetParam());
    EXPECT_EQ(made->strokeColor(), platform::Color(1, 0, 0));
    EXPECT_EQ(made->strokeWidth(), 5);
    EXPECT_EQ(f.layer->singleSelection(), made);
}

// Shapes of these three element types are still selected after the press, while the default type
// 15 in the next test leaves the selection empty.
INSTANTIATE_TEST_SUITE_P(Kinds, ElbowLikeLines, testing::Values(7, 8, 9));

TEST_F(MouseRoad, AShapeDrawnWithAToolIsDeselectedAfterwards)
{
    f.document.tool = 2041;
    press({QPointF(400, 400), QPointF(450, 450)});
    EXPECT_EQ(f.layer->countObjects(), 1);
    EXPECT_TRUE(f.layer->selection().empty());
}

TEST_F(MouseRoad, APlayModeClickRunsTheActionOnceAndADragNone)
{
    const auto a = addFilled(QRectF(100, 100, 50, 50));
    auto action = std::make_shared<CountingAction>();
    a->setBehavior(action);
    press({QPointF(125, 125)});
    // The same click runs nothing until the mode is set to 1, so the count of one further down
    // comes from the play-mode click alone.
    EXPECT_EQ(action->runs, 0);
    f.document.mode = 1;
    press({QPointF(125, 125)});
    EXPECT_EQ(action->runs, 1);
    // The action holds the clicked object weakly, hence the lock() before comparing.
    EXPECT_EQ(action->current.lock(), a);
    // Even a drag of five units each way is no longer a click, so the count stays at one.
    press({QPointF(125, 125), QPointF(130, 130)});
    EXPECT_EQ(action->runs, 1);
}

// Runs the event loop until the condition holds or a generous time has passed.
bool waitFor(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(10000);
    // The condition is tested before each round of events, and one round takes at most about 20
    // ms, so the deadline is looked at regularly even when events keep coming.
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more so that a condition met in the very last round still counts as success.
    return condition();
}

TEST_F(MouseRoad, TheViewScrollsWhileTheMouseIsDraggedUntilUp)
{
    FakeView view;
    f.page->attachView(&view);
    const MouseEvent down{MouseEvent::Kind::Down, QPointF(10, 10), 1, {}};
    platform::setCurrentEvent(down);
    f.layer->mouseDown(down, &view);
    // Scrolling is armed by the mouse down itself, before there has been any drag.
    EXPECT_TRUE(f.layer->isAutoscrolling());
    // This event is only made current and not sent to the layer, so the scrolling below has to
    // come from the event loop.
    platform::setCurrentEvent(MouseEvent{MouseEvent::Kind::Dragged, QPointF(2000, 10), 1, {}});
    // Two scrolls show that it repeats; one could come from a single reaction.
    EXPECT_TRUE(waitFor([&view] { return view.autoscrolls >= 2; }));
    const MouseEvent up{MouseEvent::Kind::Up, QPointF(2000, 10), 1, {}};
    platform::setCurrentEvent(up);
    f.layer->mouseUp(up, &view);
    EXPECT_FALSE(f.layer->isAutoscrolling());
    // The count is taken after the mouse up. Another round of events must not raise it, or a tick
    // would have survived the end of the drag.
    const int after = view.autoscrolls;
    QCoreApplication::processEvents();
    EXPECT_EQ(view.autoscrolls, after);
    // The view is a local object, so the page has to let go of it before the test returns.
    f.page->detachView(&view);
}

TEST_F(MouseRoad, ALockedLayerOnlyRedraws)
{
    const auto a = addFilled(QRectF(100, 100, 50, 50));
    f.layer->setLocked(true);
    press({QPointF(125, 125), QPointF(200, 200)});
    EXPECT_EQ(a->location(), QPointF(125, 125));
    EXPECT_FALSE(f.layer->isAutoscrolling());
}

}  // namespace
