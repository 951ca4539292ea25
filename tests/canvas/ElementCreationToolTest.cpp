/*
 * Plays mouse presses through a layer that holds an element creation tool, and looks at the
 * objects, undo steps and notifications that follow. Each tool is built around a prototype, and
 * every new object is a copy of it, dressed with the document's current style. The fixture
 * registers a tool under a name, installs it on the layer and sends down, dragged and up events in
 * that order. Later tests turn to the registry of tools itself, which is shared by name and not
 * tied to a layer.
 */
#include "SelectionFixture.h"
#include "canvas/QLElementCreationTool.h"
#include "drawables/QLDrawablePath.h"

#include <gtest/gtest.h>

namespace {

using platform::Color;
using platform::MouseEvent;

// The smallest prototype that a drag can stretch: a unit rectangle that may be filled. The element
// type 15 is only a mark to recognise in the copies.
std::shared_ptr<QLDrawableShape> rectPrototype()
{
    auto shape = std::make_shared<QLDrawableShape>();
    shape->setPath(platform::BezierPath::rect(QLDrawableShape::unitRectAtOrigin()));
    shape->setElementType(15);
    shape->setCanFillPath(true);
    return shape;
}

std::shared_ptr<QLDrawablePath> pathPrototype(int elementType, int editingMode)
{
    auto path = std::make_shared<QLDrawablePath>();
    path->setElementType(elementType);
    path->setPathEditingMode(editingMode);
    return path;
}

class CreationTool : public testing::Test {
protected:
    // The layer lets go of its tool while the fixture's members are still alive.
    void TearDown() override { f.layer->setDrawingTool(nullptr); }

    // Runs one press of the tool through the page's tool layer.
    void press(const std::shared_ptr<QLCanvasTool>& tool, const QList<QPointF>& points)
    {
        f.layer->setDrawingTool(tool);
        f.layer->setAutomaticallyRevertsToSelectionTool(false);
        // The first point is the press and each later one a drag; the last point is also the
        // release. Two points thus give down, dragged, up. The list must not be empty, since
        // first() and last() need an element.
        send(MouseEvent::Kind::Down, points.first());
        for (qsizetype i = 1; i < points.size(); ++i)
            send(MouseEvent::Kind::Dragged, points[i]);
        send(MouseEvent::Kind::Up, points.last());
        f.endEvent();
    }
    void send(MouseEvent::Kind kind, QPointF point)
    {
        const MouseEvent event{kind, point, 1, {}};
        // The event is also made the current one, because canvas code such as snapping reads the
        // modifiers from there and not from an argument.
        platform::setCurrentEvent(event);
        if (kind == MouseEvent::Kind::Down)
            f.layer->mouseDown(event, nullptr);
        else if (kind == MouseEvent::Kind::Dragged)
            f.layer->mouseDragged(event, nullptr);
        else
            f.layer->mouseUp(event, nullptr);
    }
    // Registers the tool around the given prototype itself, not a copy. Using a name again
    // replaces the tool that had it, so tests can share names such as "Rect".
    std::shared_ptr<QLElementCreationTool> registered(std::shared_ptr<QLDrawableElement> prototype,
                                                      const QString& name)
    {
        auto tool = std::make_shared<QLElementCreationTool>(std::move(prototype));
        QLCanvasTool::registerTool(tool, name);
        return tool;
    }

    SelectionFixture f;
};

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct FillCase {
    const char* name;
    std::optional<Color> fill;
    std::optional<Color> previousFill;
    std::optional<Color> expected;
};

class CreationFill : public CreationTool, public testing::WithParamInterface<FillCase> {};

TEST_P(CreationFill, ARectDragMakesOneShapeWithTheDocumentsOrThePreviousFill)
{
    // The document's style has to be set before the press, as the new object takes it on while it
    // is being made.
    f.document.fill = GetParam().fill;
    f.document.previousFill = GetParam().previousFill;
    f.document.stroke = Color(0, 0, 1);
    f.document.width = 3;
    press(registered(rectPrototype(), QStringLiteral("Rect")), {QPointF(100, 100), QPointF(200, 180)});

    // Stops the test here if nothing was made, because first() below needs an object.
    ASSERT_EQ(f.layer->objects().size(), 1);
    const QLDrawableRef made = f.layer->objects().first();
    EXPECT_EQ(made->elementType(), 15);
    EXPECT_TRUE(made->canFillPath());
    EXPECT_EQ(made->fillColor(), GetParam().expected);
    EXPECT_EQ(made->strokeColor(), Color(0, 0, 1));
    EXPECT_EQ(made->strokeWidth(), 3);
    // Drawn out from the press point to the release point, less the stroke.
    const QRectF frame = made->logicalBounds();
    EXPECT_EQ(frame.topLeft(), QPointF(100, 100));
    // With a stroke of 3 the edges are expected near 200 - 6 = 194 and 180 - 6 = 174, within one
    // unit.
    EXPECT_NEAR(frame.right(), 200 - 2 * 3, 1.0);
    EXPECT_NEAR(frame.bottom(), 180 - 2 * 3, 1.0);
}

// A clear fill and a missing fill both count as no fill to use, so the previous one steps in; a
// real colour wins over the previous one.
INSTANTIATE_TEST_SUITE_P(
    Fills, CreationFill,
    testing::Values(FillCase{"Current", Color(1, 0, 0), Color(0, 1, 0), Color(1, 0, 0)},
                    FillCase{"ClearTakesPrevious", Color::clearColor(), Color(0, 1, 0), Color(0, 1, 0)},
                    FillCase{"MissingTakesPrevious", std::nullopt, Color(0, 1, 0), Color(0, 1, 0)}),
    [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST_F(CreationTool, TheCreationIsOneUndoStepNamedAfterTheTool)
{
    press(registered(rectPrototype(), QStringLiteral("Rect")), {QPointF(100, 100), QPointF(200, 180)});
    ASSERT_EQ(f.layer->objects().size(), 1);
    EXPECT_EQ(f.undo->undoActionName(), QStringLiteral("New Rect"));
    // One undo must take away the whole creation, including the sizing done by the drags, and one
    // redo must bring it back.
    f.undo->undo();
    EXPECT_TRUE(f.layer->objects().isEmpty());
    EXPECT_EQ(f.undo->redoActionName(), QStringLiteral("New Rect"));
    f.undo->redo();
    EXPECT_EQ(f.layer->objects().size(), 1);
}

TEST_F(CreationTool, AnEraserNeverTakesTheStrokeColourAndOtherPensDo)
{
    f.document.stroke = Color(1, 0, 0);
    // Differs from the current stroke, so that a pen falling back to it would show up.
    f.document.previousStroke = Color(0, 1, 0);
    for (const QString& pen : {QStringLiteral("Eraser"), QStringLiteral("Normal")}) {
        auto prototype = rectPrototype();
        prototype->setPenType(pen);
        press(registered(prototype, QStringLiteral("Freehand")), {QPointF(100, 100), QPointF(150, 150)});
        // Both rounds draw on the same layer, and the newest object is the last one.
        const QLDrawableRef made = f.layer->objects().last();
        // The eraser's object is left with no stroke colour at all, rather than with some default.
        EXPECT_EQ(made->strokeColor(), pen == QLatin1String("Eraser") ? std::nullopt : f.document.stroke) << pen.toStdString();
    }
}

TEST_F(CreationTool, ALineClickLeavesNothingAndAnswersPartZero)
{
    auto tool = registered(pathPrototype(1, 1), QStringLiteral("Line"));
    f.layer->setDrawingTool(tool);
    // Calls the tool directly, without the layer, to see the part code that the press alone
    // returns; no object may be left even before a release.
    EXPECT_EQ(tool->mouseDownAtPoint(QPointF(50, 50), nullptr, f.layer.get(), MouseEvent{}), 0);
    EXPECT_TRUE(f.layer->objects().isEmpty());
    // The same click as a full press: down, a drag that does not move, and up at the same point.
    press(tool, {QPointF(50, 50), QPointF(50, 50)});
    EXPECT_TRUE(f.layer->objects().isEmpty());
}

TEST_F(CreationTool, NewObjectsAreCopiesAndLaterPrototypeChangesReachThem)
{
    auto prototype = rectPrototype();
    auto tool = registered(prototype, QStringLiteral("Rect"));
    NotificationCount making(kQLCanvasToolWillMakeNewObjectNotification, tool.get());
    // Changed after registering: the tool still holds this very object, so the next copy carries
    // 16 instead of 15.
    prototype->setElementType(16);
    const auto made = tool->newObject();
    EXPECT_NE(made.get(), prototype.get());
    EXPECT_EQ(made->elementType(), 16);
    EXPECT_EQ(making.count, 1);
    EXPECT_EQ(tool->prototype(), prototype.get());
}

TEST_F(CreationTool, RegisteringCopiesTheObjectAndASecondRectReplacesTheFirst)
{
    const auto prototype = rectPrototype();
    // Unlike registered() above, this takes the object by reference and copies it, so the tool's
    // prototype is another object.
    QLElementCreationTool::registerCanvasToolForObject(*prototype, QStringLiteral("Rect"));
    const auto first = QLCanvasTool::canvasToolWithName(QStringLiteral("Rect"));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->prototype(), prototype.get());
    EXPECT_EQ(first->registeredName(), QStringLiteral("Rect"));

    // Counting starts after the first registration, so the one post belongs to the second.
    NotificationCount registering(kQLCanvasToolWasRegisteredNotification, nullptr);
    const auto second = registered(rectPrototype(), QStringLiteral("Rect"));
    EXPECT_EQ(registering.count, 1);
    EXPECT_EQ(QLCanvasTool::canvasToolWithName(QStringLiteral("Rect")), second);
    // The replaced tool lives on through this pointer but loses its name, which becomes null and
    // not just empty.
    EXPECT_TRUE(first->registeredName().isNull());
}

TEST_F(CreationTool, NamesAreInStringOrderAndUnknownNamesGiveNoTool)
{
    registered(rectPrototype(), QStringLiteral("Rect"));
    registered(pathPrototype(3, 1), QStringLiteral("ArrowAtEnd"));
    registered(pathPrototype(2, 1), QStringLiteral("ArrowAtStart"));
    // The registry is static and may also list names that other tests in the same process
    // registered. So only the first name and the sorting are checked, not the whole list.
    const QStringList names = QLCanvasTool::toolNames();
    EXPECT_EQ(names.first(), QStringLiteral("ArrowAtEnd"));
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(QLCanvasTool::canvasToolWithName(QStringLiteral("NeverRegistered")), nullptr);
}

}  // namespace
