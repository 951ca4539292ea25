/*
 * Checks what a lesson's toolbars and window hand on to the current state and what they do
 * themselves. SetUp makes a RecordingState current, so its calls list shows which requests
 * arrived, in which order and with which arguments. That state leaves the active tool alone, so a
 * tool that changes while it is current was changed by the lesson's own toggle. Tests that need
 * real handling put the edit state back first and give it a fake layer or real shapes.
 */
#include "ViewModeFixture.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLSelectionLists.h"
#include "drawables/QLDrawableShape.h"
#include "shell/QLEditState.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLToolbarButton.h"

#include <QTextEdit>

namespace {

using viewmodes::FakeEditingLayer;
using viewmodes::PostCounter;

// A current state that records each request with its arguments and answers YES.
class RecordingState : public QLBaseState {
public:
    using QLBaseState::QLBaseState;
    QStringList calls;

    bool validateTextToolbarWithTag(int tag) override { return record("validateText", tag); }
    bool validateGeneralPropertiesToolbarWithTag(int tag) override { return record("validateGP", tag); }
    bool validateMainToolbarItemWithTag(int tag) override { return record("validateMain", tag); }
    void performGPToolbarActionForTag(int tag) override { record("performGP", tag); }
    void performDrawingToolbarActionForTag(int tag) override { record("performDrawing", tag); }
    void performMainToolbarActionForTag(int tag) override { record("performMain", tag); }
    void performPageAction(QAbstractButton* control) override { record("performPage", tagOf(control)); }
    bool validatePageControl(QAbstractButton* control) override { return record("validatePage", tagOf(control)); }
    bool isToolbarWithTagActive(int tag) override { return record("isActive", tag); }
    void didSelectTextTool(QAbstractButton* sender, int tag) override { record("textTool", tag, sender); }
    void showNextPage(QAbstractButton* sender) override { record("next", tagOf(sender)); }
    void showPreviousPage(QAbstractButton* sender) override { record("previous", tagOf(sender)); }
    void switchToActiveCanvasPage(QLCanvasView* view) override { record("switch", view != nullptr ? 1 : 0); }

private:
    static int tagOf(const QAbstractButton* control)
    {
        // qobject_cast accepts null, so a missing sender and a button of another class both give
        // -1. The nullptr passed to showPreviousPage is therefore logged as "previous -1".
        const auto* button = qobject_cast<const QLToolbarButton*>(control);
        return button != nullptr ? button->tag() : -1;
    }
    bool record(const char* name, int argument, const QAbstractButton* sender = nullptr)
    {
        // An entry is the name, the number and, if a sender was given, the word sender: tag 3010
        // sent by a button gives "textTool 3010 sender".
        calls << QStringLiteral("%1 %2%3").arg(QLatin1String(name)).arg(argument).arg(sender != nullptr ? " sender" : "");
        return true;
    }
};

class ToolForwarding : public viewmodes::ViewModeTest {
protected:
    void SetUp() override
    {
        ViewModeTest::SetUp();
        lesson = lessonWithPages(2);
        // lessonWithPages ends by making the edit state current, so the recorder can take over
        // only after it.
        recorder = std::make_unique<RecordingState>(*lesson->stateMachine());
        lesson->stateMachine()->setCurrentState(recorder.get());
    }

    QLUDocument* lesson = nullptr;
    // setCurrentState is given a bare pointer, so the fixture keeps the recorder alive. As a
    // member it outlasts TearDown, which removes the documents.
    std::unique_ptr<RecordingState> recorder;
};

TEST_F(ToolForwarding, EachRequestReachesTheCurrentStateWithItsArgumentsAndAnswer)
{
    QLToolbarButton control;
    control.setTag(65);
    // Counts from here on. The five posts expected below come from main tags 58 and 54,
    // general-properties tag 1016 and text tags 3010 and 3003; the drawing requests 2044 and 2004
    // add none here.
    PostCounter tools(QStringLiteral("ToolBarSlectionToolIsChanged"));
    EXPECT_TRUE(lesson->toolbars().validateMainToolbarItemWithTag(57));
    lesson->toolbars().performMainToolbarActionForTag(58);
    EXPECT_TRUE(lesson->toolbars().validatePageControl(&control));
    lesson->toolbars().performPageAction(&control);
    lesson->toolbars().showNextPage(&control);
    lesson->toolbars().showPreviousPage(nullptr);
    lesson->switchToActiveCanvasPage(lesson->lessonWindow().canvasViewRight());
    EXPECT_TRUE(lesson->toolbars().validateGeneralPropertiesToolbarWithTag(1009));
    lesson->toolbars().performGPToolbarActionForTag(1016);
    EXPECT_TRUE(lesson->toolbars().validateTextToolbarWithTag(3012));
    EXPECT_TRUE(lesson->toolbars().isToolbarWithTagActive(3014));
    lesson->toolbars().didSelectTextTool(&control, 3010);
    lesson->toolbars().performDrawingToolbarActionForTag(2044);
    lesson->toolbars().sendPenToolActionWithPenType(2004);
    // Tag 54 arrives as an ordinary main action, while 0 and 70 leave no entry.
    lesson->toolbars().sendMainToolbarAction(54);
    lesson->toolbars().sendMainToolbarAction(0);
    lesson->toolbars().sendMainToolbarAction(70);
    // Page tags turn into directions: 63 asks for the previous page and 65 for the next, while 64
    // leaves no entry.
    lesson->toolbars().sendPageActionWithPage(63);
    lesson->toolbars().sendPageActionWithPage(65);
    lesson->toolbars().sendPageActionWithPage(64);
    lesson->toolbars().didSelectTextToolWithTag(3003);
    EXPECT_EQ(recorder->calls,
              (QStringList{"validateMain 57", "performMain 58", "validatePage 65", "performPage 65", "next 65",
                           "previous -1", "switch 1", "validateGP 1009", "performGP 1016", "validateText 3012",
                           "isActive 3014", "textTool 3010 sender", "performDrawing 2044", "performDrawing 2004",
                           "performMain 54", "previous 63", "next 65", "textTool 3003"}));
    // After every main, general-properties and text tool action.
    EXPECT_EQ(tools.count, 5);
    // PostCounter keeps only the last user info, which is that of the final text tool.
    EXPECT_EQ(tools.userInfo.value(kNotificationObjectKey).toInt(), 3003);
}

TEST_F(ToolForwarding, ASecondPressOfTheArmedRedPenTurnsTheToggleOffAndStillForwards)
{
    lesson->toolbars().performDrawingToolbarActionForTag(2003);
    EXPECT_TRUE(lesson->state());
    EXPECT_EQ(recorder->calls, QStringList{"performDrawing 2003"});
    // The recorder does not arm the tool, so the test does it by hand. The next press then finds
    // 2003 active, turns the toggle off and returns to tool 50, yet still forwards.
    lesson->setActiveTool(2003u);
    lesson->toolbars().performDrawingToolbarActionForTag(2003);
    EXPECT_FALSE(lesson->state());
    EXPECT_EQ(lesson->activeTool(), 50u);
    EXPECT_EQ(recorder->calls.size(), 2);
}

TEST_F(ToolForwarding, ASecondPressOfTheArmedEraserEndsAtTheSelectToolWithoutForwarding)
{
    lesson->setActiveTool(2010u);
    lesson->toolbars().performDrawingToolbarActionForTag(2010);
    EXPECT_FALSE(lesson->state());
    EXPECT_EQ(lesson->activeTool(), 50u);
    // Unlike the red pen, the eraser stops at the toggle, and the state is not asked.
    EXPECT_TRUE(recorder->calls.isEmpty());
}

TEST_F(ToolForwarding, WithTheEditStateThePenIsArmedAgainThenAThirdPressOnlyDeselects)
{
    QLStateMachine& machine = *lesson->stateMachine();
    machine.setCurrentState(machine.editState());
    FakeEditingLayer fake;
    machine.editState()->setActiveLayer(&fake);
    PostCounter tools(QStringLiteral("ToolBarSlectionToolIsChanged"));
    lesson->toolbars().performDrawingToolbarActionForTag(2003);
    EXPECT_EQ(lesson->activeTool(), 2003u);
    EXPECT_EQ(tools.count, 1);
    lesson->toolbars().performDrawingToolbarActionForTag(2003);
    EXPECT_FALSE(lesson->state());
    // With the recorder, such a press ended at tool 50. Here the edit state gets the forwarded
    // request and arms 2003 again, so the pen is active although the toggle is off.
    EXPECT_EQ(lesson->activeTool(), 2003u);
    EXPECT_EQ(tools.count, 2);
    // With something selected, the press clears the selection and goes no further: there is no
    // third post, and the pen stays armed.
    fake.yes << QStringLiteral("selectionNotEmpty");
    lesson->toolbars().performDrawingToolbarActionForTag(2003);
    EXPECT_TRUE(lesson->state());
    EXPECT_EQ(lesson->activeTool(), 2003u);
    EXPECT_EQ(tools.count, 2);
    EXPECT_TRUE(fake.received.contains(QStringLiteral("deselectAll")));
}

TEST_F(ToolForwarding, ATextToolPressedTwiceTurnsTheToggleOffAndPostsEachTime)
{
    PostCounter tools(QStringLiteral("ToolBarSlectionToolIsChanged"));
    lesson->setActiveTool(3026u);
    lesson->toolbars().didSelectTextTool(nullptr, 3026);
    // Tool 3026 was active, so the first press returns to 50. The recorder does not set it again,
    // so the second press finds another tool active and turns the toggle on.
    EXPECT_FALSE(lesson->state());
    EXPECT_EQ(lesson->activeTool(), 50u);
    lesson->toolbars().didSelectTextTool(nullptr, 3026);
    EXPECT_TRUE(lesson->state());
    EXPECT_EQ(recorder->calls, (QStringList{"textTool 3026", "textTool 3026"}));
    EXPECT_EQ(tools.count, 2);
}

TEST_F(ToolForwarding, OnlyTheHandAndTheReadingToolsDoNotSelectShapes)
{
    for (quint32 tool : {54u, 3026u, 3027u, 3050u, 3054u}) {
        lesson->setActiveTool(tool);
        EXPECT_FALSE(lesson->shouldSelectShape()) << tool;
    }
    for (quint32 tool : {50u, 2002u, 3003u}) {
        lesson->setActiveTool(tool);
        EXPECT_TRUE(lesson->shouldSelectShape()) << tool;
    }
    lesson->setActiveTool(2010u);
    EXPECT_TRUE(lesson->isActiveToolFreehand());
    lesson->setActiveTool(2041u);
    EXPECT_FALSE(lesson->isActiveToolFreehand());
}

TEST_F(ToolForwarding, TheAlignmentGivesItsTextToolbarTag)
{
    // The tags do not run in step with the alignment values, and 0 shares tag 3014 with 4.
    const std::pair<int, int> rows[] = {{1, 3016}, {2, 3015}, {3, 3017}, {4, 3014}, {0, 3014}};
    for (auto [alignment, tag] : rows) {
        lesson->setCurrentTextAlignment(alignment);
        EXPECT_EQ(lesson->toolbars().currentAlignment(), tag) << alignment;
    }
}

// The active page's layer with that many shapes, all selected.
QLElementDrawingLayer& selectShapes(QLUDocument& lesson, int count)
{
    auto* layer = dynamic_cast<QLElementDrawingLayer*>(lesson.canvasRenderer()->activeCanvasPage()->activeLayer());
    for (int i = 0; i < count; ++i) {
        auto shape = std::make_shared<QLDrawableShape>();
        // Squares 20 wide start 30 apart, at 10, 40, 70 and so on, so they never overlap.
        shape->initWithRect(QRectF(10 + 30 * i, 10, 20, 20));
        layer->addObject(shape);
        layer->addToSelection(shape);
    }
    return *layer;
}

TEST_F(ToolForwarding, ThePenBecomesTheToolAtWidthSixUnlessObjectsAreSelected)
{
    QLElementDrawingLayer& layer = selectShapes(*lesson, 3);
    ASSERT_EQ(layer.selectionLists().countSelectedObjectsForGrouping(), 3);
    lesson->toolbars().setPenAsActiveTool();
    lesson->toolbars().setTextAsActiveTool();
    EXPECT_EQ(lesson->activeTool(), 50u);
    EXPECT_EQ(lesson->strokeWidth(), 1);

    layer.deselectAll();
    lesson->toolbars().setPenAsActiveTool();
    QLCanvasDrawing* page = lesson->canvasRenderer()->activeCanvasPage().get();
    // Tool and drawing state are set on the lesson and on its active page alike, so both are
    // checked. The width becomes 6 both as the current and as the previous value.
    EXPECT_EQ(lesson->activeTool(), 2002u);
    EXPECT_EQ(page->activeTool(), 2002u);
    EXPECT_EQ(lesson->strokeWidth(), 6);
    EXPECT_EQ(lesson->previousStrokeWidth(), 6);
    EXPECT_TRUE(lesson->isDrawingState());
    EXPECT_TRUE(page->isDrawingState());
    lesson->toolbars().setTextAsActiveTool();
    EXPECT_EQ(page->activeTool(), 3003u);
}

TEST_F(ToolForwarding, TheSameDocumentModePostsButDoesNotDeselect)
{
    QLStateMachine& machine = *lesson->stateMachine();
    machine.setCurrentState(machine.editState());
    QLElementDrawingLayer& layer = selectShapes(*lesson, 2);
    PostCounter modes(QStringLiteral("DocumentModeChangedNotification"));
    // The lesson is already in mode 0, so the selection is kept, but the post is still made.
    lesson->setCurrentDocumentMode(0);
    EXPECT_EQ(modes.count, 1);
    // The sender is kept as a bare address. The cast gives the address of the QLCanvasDocument
    // part, which may differ from that of the whole lesson object.
    EXPECT_EQ(modes.sender, static_cast<QLCanvasDocument*>(lesson));
    EXPECT_TRUE(layer.selectionNotEmpty());
    lesson->setCurrentDocumentMode(1);
    EXPECT_EQ(modes.count, 2);
    EXPECT_EQ(lesson->currentDocumentMode(), 1);
    EXPECT_FALSE(layer.selectionNotEmpty());
}

TEST_F(ToolForwarding, ResigningFromTextEndsTheTypingInTheActiveView)
{
    // Parented to the canvas view, so Qt deletes it with the view at the latest and the test does
    // not.
    auto* editor = new QTextEdit(lesson->lessonWindow().canvasView());
    lesson->lessonWindow().canvasView()->setTextEditingView(editor);
    lesson->lessonWindow().resignFromTextShape();
    EXPECT_EQ(lesson->lessonWindow().canvasView()->textEditingView(), nullptr);
}

}  // namespace
