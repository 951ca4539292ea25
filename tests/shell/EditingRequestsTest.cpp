/*
 * Checks what the edit and split-screen states do with the tags of the main, drawing,
 * general-properties and text toolbars. Both states share one fake layer, which records the
 * commands it gets and answers yes just to the questions a test lists, so a test can see what was
 * asked for and what was sent. Most tests walk tables of tags and compare the layer's record, the
 * active tool or the enabled state. A real text editor with the focus changes the route: undo, cut
 * and paste then concern the typed text instead of the page.
 */
#include "ViewModeFixture.h"

#include "canvas/QLCanvasHolderView.h"
#include "platform/UndoManager.h"
#include "platform/gui/Pasteboard.h"

#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLToolbarButton.h"

#include <QTextEdit>

namespace {

using viewmodes::FakeEditingLayer;
using viewmodes::PostCounter;

// What the layer records when a selection is dropped. The lists are compared in order: the
// selection is recorded for undo before it is cleared, and the commit comes last.
const QStringList kDeselection{QStringLiteral("recordSelectionForUndo"), QStringLiteral("deselectAll"),
                               QStringLiteral("commit Deselect All")};

class EditingRequests : public viewmodes::ViewModeTest {
protected:
    void SetUp() override
    {
        // The base class is set up first because lessonWithPages belongs to it.
        ViewModeTest::SetUp();
        lesson = lessonWithPages(2);
        edit = lesson->stateMachine()->editState();
        split = lesson->stateMachine()->splitScreenState();
        // One layer serves both states, so its record mixes their calls and has to be cleared
        // between steps that are compared separately.
        edit->setActiveLayer(&layer);
        split->setActiveLayer(&layer);
    }
    // A real editor in the lesson's window with the keyboard focus: text is being typed.
    QTextEdit* startTyping(const QString& text)
    {
        // The canvas view becomes the editor's Qt parent and owns it, so tests must not delete the
        // returned pointer.
        auto* editor = new QTextEdit(lesson->lessonWindow().canvasView());
        lesson->lessonWindow().canvasView()->setTextEditingView(editor);
        editor->show();
        editor->setFocus();
        // Inserted as an edit, so the text goes onto the editor's own undo stack, which the undo
        // test needs.
        editor->insertPlainText(text);
        return editor;
    }
    // Looked up on each call, so it follows the active page when that changes.
    QLCanvasDrawing& page() const { return *lesson->canvasRenderer()->activeCanvasPage(); }

    QLUDocument* lesson = nullptr;
    QLEditState* edit = nullptr;
    QLSplitScreenState* split = nullptr;
    FakeEditingLayer layer;
};

struct MainActionRow {
    int tag;
    // Expected record of the layer, in order; empty if the tag sends it nothing.
    QStringList received;
    int tool;  // 0: unchanged
};

TEST_F(EditingRequests, MainToolbarActionsOnTheLayerAndTheTool)
{
    const MainActionRow rows[] = {
        {50, QStringList{"hideDuringDrag 0"} + kDeselection, 50},
        {51, kDeselection, 51},
        {54, kDeselection, 54},
        {57, {"cut:"}, 0},
        {58, {"copy:"}, 0},
        {59, {"paste:"}, 0},
        {62, {"delete:"}, 0},
        {53, {}, 0},
    };
    for (const MainActionRow& row : rows) {
        SCOPED_TRACE(row.tag);
        layer.received.clear();
        // With a selection present, the tags that take a tool must drop it first, which is where
        // kDeselection comes from.
        layer.yes = {QStringLiteral("selectionNotEmpty")};
        // Lesson, page and drawing state are set back for each row, so a row whose tool is 0 can
        // be seen to leave 2003 alone.
        lesson->setActiveTool(2003u);
        page().setActiveTool(2003u);
        lesson->toolState().isDrawingState = true;
        edit->performMainToolbarActionForTag(row.tag);
        EXPECT_EQ(layer.received, row.received);
        EXPECT_EQ(lesson->activeTool(), quint32(row.tool != 0 ? row.tool : 2003));
        EXPECT_EQ(page().activeTool(), quint32(row.tool != 0 ? row.tool : 2003));
        // The rows for 50 and 51 must also leave the drawing state that was switched on above.
        if (row.tool == 50 || row.tool == 51)
            EXPECT_FALSE(lesson->isDrawingState());
    }
}

TEST_F(EditingRequests, SplitScreenLeavesPlayModeAndTheKeyboardAlone)
{
    lesson->setActiveTool(2003u);
    split->performMainToolbarActionForTag(51);
    split->performMainToolbarActionForTag(52);
    EXPECT_EQ(lesson->activeTool(), 2003u);
    // Both tags are enabled below, yet performing them in split screen reaches neither the tool
    // nor the layer.
    EXPECT_TRUE(layer.received.isEmpty());
    EXPECT_TRUE(split->validateMainToolbarItemWithTag(51));
    EXPECT_TRUE(split->validateMainToolbarItemWithTag(52));
}

struct ValidationRow {
    int tag;
    // Name of the layer's question that decides whether the tag is enabled.
    const char* question;  // nullptr: always enabled
};

TEST_F(EditingRequests, MainToolbarValidationAsksTheLayer)
{
    const ValidationRow rows[] = {
        {57, "canCutSelectedElements"}, {58, "selectionNotEmpty"}, {62, "canDeleteSelectedElements"},
        {50, nullptr}, {51, nullptr}, {52, nullptr}, {53, nullptr},
    };
    for (const ValidationRow& row : rows) {
        SCOPED_TRACE(row.tag);
        layer.yes.clear();
        // With an empty list the layer says no to everything, so just the tags without a question
        // stay enabled; naming the question then enables the rest.
        EXPECT_EQ(edit->validateMainToolbarItemWithTag(row.tag), row.question == nullptr);
        if (row.question != nullptr)
            layer.yes << QLatin1String(row.question);
        EXPECT_TRUE(edit->validateMainToolbarItemWithTag(row.tag));
    }
}

TEST_F(EditingRequests, PasteIsEnabledForTheLayersTypesOrAnImage)
{
    platform::Pasteboard& pasteboard = platform::Pasteboard::general();
    pasteboard.declareTypes({QStringLiteral("QL_Graphics_Object")});
    pasteboard.setData("x", QStringLiteral("QL_Graphics_Object"));
    // The type is on the pasteboard but the layer does not list it yet; adding it to layer.types
    // is what turns the answer round.
    EXPECT_FALSE(edit->validateMainToolbarItemWithTag(59));
    layer.types = {QStringLiteral("QL_Graphics_Object")};
    EXPECT_TRUE(edit->validateMainToolbarItemWithTag(59));
    pasteboard.declareTypes({platform::kPasteboardTypeTIFF});
    pasteboard.setData("x", platform::kPasteboardTypeTIFF);
    // The image is accepted although the layer's list still names just the graphics type.
    EXPECT_TRUE(edit->validateMainToolbarItemWithTag(59));

    // Split screen takes plain text only while typing, and never as an object.
    pasteboard.declareTypes({platform::kPasteboardTypeString});
    pasteboard.setData("x", platform::kPasteboardTypeString);
    layer.types = {platform::kPasteboardTypeString};
    EXPECT_TRUE(edit->validateMainToolbarItemWithTag(59));
    EXPECT_FALSE(split->validateMainToolbarItemWithTag(59));
    startTyping(QStringLiteral("a"));
    // The same text that was refused a moment ago is accepted now that an editor has the focus.
    EXPECT_TRUE(split->validateMainToolbarItemWithTag(59));
}

TEST_F(EditingRequests, ZoomInTwiceOutTwiceEndsFittedAtTheSelectTool)
{
    QLCanvasHolderView* holder = lesson->lessonWindow().canvasHolderView();
    EXPECT_FALSE(edit->validateMainToolbarItemWithTag(54));
    EXPECT_FALSE(edit->validateMainToolbarItemWithTag(56));
    // Zooming out from the fitted size does nothing: neither the count nor the scale goes below
    // its start.
    edit->performMainToolbarActionForTag(56);
    EXPECT_EQ(lesson->toolState().zoomCount, 0);
    EXPECT_DOUBLE_EQ(holder->zoomScale(), 1.0);

    EXPECT_TRUE(edit->validateMainToolbarItemWithTag(55));
    edit->performMainToolbarActionForTag(55);
    edit->performMainToolbarActionForTag(55);
    EXPECT_EQ(lesson->toolState().zoomCount, 2);
    // Each step multiplies by 1.1, so two steps give 1.1 * 1.1 = 1.21, compared with a tolerance
    // because the product is not exact in binary.
    EXPECT_NEAR(holder->zoomScale(), 1.21, 1e-9);
    EXPECT_TRUE(edit->validateMainToolbarItemWithTag(54));
    // Tool 54 is armed to show when it is given up: it stays at scale 1.1 and falls back to 50
    // once the view is fitted again, where 54 is no longer enabled.
    lesson->setActiveTool(54u);
    edit->performMainToolbarActionForTag(56);
    EXPECT_NEAR(holder->zoomScale(), 1.1, 1e-9);
    EXPECT_EQ(lesson->activeTool(), 54u);
    edit->performMainToolbarActionForTag(56);
    EXPECT_DOUBLE_EQ(holder->zoomScale(), 1.0);
    EXPECT_EQ(lesson->toolState().zoomCount, 0);
    EXPECT_EQ(lesson->activeTool(), 50u);
    EXPECT_EQ(page().activeTool(), 50u);
    EXPECT_FALSE(lesson->isDrawingState());
    EXPECT_FALSE(edit->validateMainToolbarItemWithTag(54));
    EXPECT_FALSE(edit->validateMainToolbarItemWithTag(56));
}

TEST_F(EditingRequests, UndoWhileTypingUndoesTheTypingNotThePage)
{
    platform::UndoManager undo;
    int pageUndos = 0;
    // The action only counts its calls, so pageUndos tells whether an undo went to the page.
    undo.registerUndo(this, [&pageUndos] { ++pageUndos; });
    layer.undo = &undo;
    EXPECT_TRUE(edit->validateMainToolbarItemWithTag(60));
    QTextEdit* editor = startTyping(QStringLiteral("typed"));
    EXPECT_TRUE(edit->validateMainToolbarItemWithTag(60));
    // Nothing has been undone in the editor yet, so 61 has nothing to bring back until 60 has run.
    EXPECT_FALSE(edit->validateMainToolbarItemWithTag(61));
    edit->performMainToolbarActionForTag(60);
    EXPECT_TRUE(editor->toPlainText().isEmpty());
    EXPECT_EQ(pageUndos, 0);
    EXPECT_TRUE(edit->validateMainToolbarItemWithTag(61));
    edit->performMainToolbarActionForTag(61);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("typed"));

    // Once the editor is closed the same tag reaches the page's undo manager, whose action was
    // left untouched until now.
    lesson->lessonWindow().canvasView()->endTextEditing();
    edit->performMainToolbarActionForTag(60);
    EXPECT_EQ(pageUndos, 1);
}

TEST_F(EditingRequests, DeleteWhileTypingEndsTheTypingFirst)
{
    startTyping(QStringLiteral("typed"));
    edit->performMainToolbarActionForTag(62);
    // Unlike undo, cut and paste, delete does not act on the text: the editor is closed and the
    // command goes to the layer.
    EXPECT_EQ(lesson->lessonWindow().canvasView()->textEditingView(), nullptr);
    EXPECT_EQ(layer.received, QStringList{"delete:"});
}

TEST_F(EditingRequests, CutAndPasteWhileTypingGoToTheText)
{
    QTextEdit* editor = startTyping(QStringLiteral("word"));
    // The selected word is what enables copying here, since the layer's list of yes answers is
    // empty. After the cut there is no selection and 58 is disabled.
    editor->selectAll();
    EXPECT_TRUE(edit->validateMainToolbarItemWithTag(58));
    edit->performMainToolbarActionForTag(57);
    EXPECT_TRUE(editor->toPlainText().isEmpty());
    EXPECT_FALSE(edit->validateMainToolbarItemWithTag(58));
    // The edit state hands the paste to the layer, and the fake just records it, so the editor
    // stays empty.
    edit->performMainToolbarActionForTag(59);
    EXPECT_EQ(layer.received, QStringList{"pasteInTextField"});
    // Split screen pastes into the editor itself, so the cut word comes back once.
    split->performMainToolbarActionForTag(59);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("word"));
}

struct PenRow {
    int tag;
    platform::Color colour;
    // Width expected for both the current and the previous stroke.
    int width;
};

TEST_F(EditingRequests, PensSetColourAndWidthAndTheirPreviousValues)
{
    // Tags 2002 to 2005 draw 6 wide and 2006 to 2009 draw 48 wide; 2005 and 2006 share their
    // colour and differ in width alone.
    const PenRow rows[] = {
        {2002, {0, 0, 0, 1}, 6},  {2003, {1, 0, 0, 1}, 6},  {2004, {0, 0, 1, 1}, 6},
        {2005, {0, 1, 0, 1}, 6},  {2006, {0, 1, 0, 1}, 48}, {2007, {1.0f, 0.12f, 1.0f, 1.0f}, 48},
        {2008, {1, 1, 0, 1}, 48}, {2009, {0, 0, 1, 1}, 48},
    };
    PostCounter tools(QStringLiteral("ToolBarSlectionToolIsChanged"));
    for (const PenRow& row : rows) {
        SCOPED_TRACE(row.tag);
        edit->performDrawingToolbarActionForTag(row.tag);
        EXPECT_EQ(lesson->activeTool(), quint32(row.tag));
        EXPECT_EQ(page().activeTool(), quint32(row.tag));
        EXPECT_TRUE(lesson->isDrawingState());
        EXPECT_EQ(lesson->strokeColor(), row.colour);
        // The previous values are set to the new pen's too, not to those of the pen before it.
        EXPECT_EQ(lesson->previousStrokeColor(), row.colour);
        EXPECT_EQ(lesson->strokeWidth(), row.width);
        EXPECT_EQ(lesson->previousStrokeWidth(), row.width);
        EXPECT_EQ(tools.userInfo.value(kNotificationObjectKey).toInt(), row.tag);
    }
    // One notification for each of the eight pens.
    EXPECT_EQ(tools.count, 8);

    // Other drawing tools keep colour and width; the armed tag only deselects.
    edit->performDrawingToolbarActionForTag(2044);
    // Still the width of 2009, the last pen of the table.
    EXPECT_EQ(lesson->strokeWidth(), 48);
    layer.yes << QStringLiteral("selectionNotEmpty");
    edit->performDrawingToolbarActionForTag(2044);
    // Two calls with 2044 add one notification, 8 + 1 = 9: the second finds the tool already armed
    // and, as there is a selection now, drops that instead.
    EXPECT_EQ(tools.count, 9);
    EXPECT_EQ(layer.received, kDeselection);
}

TEST_F(EditingRequests, GeneralPropertiesActionsSendTheLayerTheirCommand)
{
    const std::pair<int, const char*> rows[] = {
        {1002, "lockAndCloneObject:"},  {1003, "unlockObject:"},       {1004, "lockObject:"},
        {1006, "groupObjects:"},        {1007, "unGroupObject:"},      {1009, "alignLeftEdges:"},
        {1010, "alignHorizontalCentres:"}, {1011, "alignRightEdges:"}, {1012, "alignTopEdges:"},
        {1013, "alignVerticalCentres:"}, {1014, "alignBottomEdges:"},  {1016, "bringToFront:"},
        {1017, "bringForward:"},        {1018, "sendBack:"},           {1019, "sendBackwards:"},
        {1021, "flipVertically:"},      {1022, "flipHorizontally:"},   {1024, "duplicate:"},
    };
    for (auto [tag, command] : rows) {
        layer.received.clear();
        edit->performGPToolbarActionForTag(tag);
        // The whole record is compared, so a command sent twice or along with another one fails.
        EXPECT_EQ(layer.received, QStringList{QLatin1String(command)}) << tag;
    }
    layer.received.clear();
    // These tags send the layer no command, although several of them are validated like the others
    // in the next test.
    for (int tag : {1001, 1005, 1008, 1015, 1020, 1023, 1025})
        edit->performGPToolbarActionForTag(tag);
    EXPECT_TRUE(layer.received.isEmpty());
}

struct CountRule {
    int tag;
    // Question that must be answered before the tag is enabled, with a yes or with a count.
    const char* question;
    qsizetype enabledFrom;  // 0: a plain YES/NO question
};

TEST_F(EditingRequests, GeneralPropertiesValidationAsksTheLayer)
{
    const CountRule rows[] = {
        {1001, "countSelectedObjectsForGrouping", 1},
        {1002, "isLockAndCloneButtonEnabled", 0},
        {1003, "isUnLockButtonEnabled", 0},
        {1004, "isLockButtonEnabled", 0},
        {1005, "shouldEnableGroupingOfElements", 0},
        {1006, "countSelectedAvailableObjectsForGrouping", 2},
        {1007, "canUnGroupElements", 0},
        {1009, "countSelectedAvailableObjectsForGrouping", 2},
        {1014, "countSelectedAvailableObjectsForGrouping", 2},
        {1015, "shouldEnableOrderingOfElements", 0},
        {1016, "countSelectedAvailableObjects", 1},
        {1019, "countSelectedAvailableObjects", 1},
        {1020, "reflectionControlStatus", 0},
        {1022, "reflectionControlStatus", 0},
        {1023, "hasSelectedObjects", 0},
        {1024, "selectionNotEmpty", 0},
    };
    for (const CountRule& row : rows) {
        SCOPED_TRACE(row.tag);
        layer.yes = {QLatin1String(row.question)};
        // One below the limit must refuse and the limit itself must allow: with 2, a count of 1
        // gives no and 2 gives yes. Rows with 0 are enabled both times because the count plays no
        // part.
        layer.countAnswer = row.enabledFrom - 1;
        EXPECT_EQ(edit->validateGeneralPropertiesToolbarWithTag(row.tag), row.enabledFrom == 0);
        layer.countAnswer = row.enabledFrom;
        EXPECT_TRUE(edit->validateGeneralPropertiesToolbarWithTag(row.tag));
        // The count is still high enough, but with the question taken off the list the tag must be
        // disabled.
        layer.yes.clear();
        EXPECT_FALSE(edit->validateGeneralPropertiesToolbarWithTag(row.tag));
    }
    // 1008 needs grouping allowed and two objects.
    layer.yes = {QStringLiteral("countSelectedAvailableObjectsForGrouping")};
    layer.countAnswer = 2;
    // Two objects alone are not enough; the tag is enabled once grouping is allowed as well.
    EXPECT_FALSE(edit->validateGeneralPropertiesToolbarWithTag(1008));
    layer.yes << QStringLiteral("shouldEnableGroupingOfElements");
    EXPECT_TRUE(edit->validateGeneralPropertiesToolbarWithTag(1008));
    // Enabled although none of the listed answers concerns it.
    EXPECT_TRUE(edit->validateGeneralPropertiesToolbarWithTag(1025));
}

TEST_F(EditingRequests, TextValidationByTagInEditAndSplitScreen)
{
    for (int tag : {52, 3000, 3001, 3002, 3003, 3025, 3026, 3027, 3028, 3029, 3050, 3052, 3054, 3055, 3056}) {
        // The layer has no yes answers yet, so these tags do not depend on the selection.
        EXPECT_TRUE(edit->validateTextToolbarWithTag(tag)) << tag;
        EXPECT_TRUE(split->validateTextToolbarWithTag(tag)) << tag;
    }
    // A reference to the lesson's own flags, so changes made here are seen by the states.
    QLTextAttributeState& flags = lesson->textState();
    layer.yes = {QStringLiteral("isTextOrLabelShapeSelected")};
    // 3010 and 3011 need both a selected text or label shape and their flag, while 3012 needs the
    // selection alone.
    EXPECT_FALSE(edit->validateTextToolbarWithTag(3010));
    EXPECT_FALSE(edit->validateTextToolbarWithTag(3011));
    EXPECT_TRUE(edit->validateTextToolbarWithTag(3012));
    flags.isBoldEnabled = flags.isItalicEnabled = true;
    EXPECT_TRUE(edit->validateTextToolbarWithTag(3010));
    EXPECT_TRUE(edit->validateTextToolbarWithTag(3011));
    layer.yes.clear();
    // The flag is still on, but without the selection it does not count.
    EXPECT_FALSE(edit->validateTextToolbarWithTag(3010));

    const int singleText[] = {3013, 3014, 3017, 3018, 3019, 3022, 3051, 3053, 3057, 3058};
    for (int tag : singleText)
        EXPECT_FALSE(edit->validateTextToolbarWithTag(tag)) << tag;
    // These tags need a text shape selected and a count of one; with a count of 2 further down,
    // 3014 is refused.
    layer.yes = {QStringLiteral("isTextShapeSelected"), QStringLiteral("countOfFirstLevelSelectedObjects")};
    layer.countAnswer = 1;
    for (int tag : singleText)
        EXPECT_TRUE(edit->validateTextToolbarWithTag(tag)) << tag;
    // In the edit state 3023 also waits for isNoBulletEnabled; split screen does not ask for it.
    EXPECT_FALSE(edit->validateTextToolbarWithTag(3023));
    EXPECT_TRUE(split->validateTextToolbarWithTag(3023));
    flags.isNoBulletEnabled = true;
    EXPECT_TRUE(edit->validateTextToolbarWithTag(3023));
    layer.countAnswer = 2;
    EXPECT_FALSE(edit->validateTextToolbarWithTag(3014));

    // Spelling: a text box on the page, or (edit only) one selected.
    EXPECT_TRUE(edit->validateTextToolbarWithTag(3024));
    // A selected text shape is enough for the edit state, but split screen refuses until the layer
    // reports that the page contains one.
    EXPECT_FALSE(split->validateTextToolbarWithTag(3024));
    layer.yes = {QStringLiteral("containsTextShape")};
    EXPECT_TRUE(split->validateTextToolbarWithTag(3024));
}

TEST_F(EditingRequests, AnInvalidTextTagIsAnsweredNoAndNothingAborts)
{
    // These are tags of other toolbars, gaps in the text range such as 3004 and 3030, and 3059,
    // just past the highest text tag used here.
    for (int tag : {0, 50, 2003, 3004, 3030, 3059})
        EXPECT_FALSE(edit->validateTextToolbarWithTag(tag)) << tag;
}

TEST_F(EditingRequests, TextToolActionsByTag)
{
    QLTextAttributeState& flags = lesson->textState();
    edit->didSelectTextTool(nullptr, 3002);
    EXPECT_EQ(lesson->activeTool(), 3002u);
    EXPECT_TRUE(lesson->isDrawingState());
    EXPECT_EQ(layer.received, QStringList{"endEditingActiveText"});
    layer.received.clear();
    edit->didSelectTextTool(nullptr, 3003);
    // Both text tools end the running edit first, but only 3003 is passed on to the layer
    // afterwards.
    EXPECT_EQ(page().activeTool(), 3003u);
    EXPECT_EQ(layer.received, (QStringList{"endEditingActiveText", "text 3003"}));

    layer.received.clear();
    QLToolbarButton bold;
    // A button that is not checkable ignores setChecked, so this has to come first.
    bold.setCheckable(true);
    bold.setChecked(true);
    edit->didSelectTextTool(&bold, 3010);
    EXPECT_TRUE(flags.isBold);
    // The flag is taken from the button's checked state and not flipped on each call; the layer is
    // told both times.
    bold.setChecked(false);
    edit->didSelectTextTool(&bold, 3010);
    EXPECT_FALSE(flags.isBold);
    edit->didSelectTextTool(nullptr, 3058);
    // Without a button to read from, the flag ends up on.
    EXPECT_TRUE(flags.isSuperscriptActive);
    EXPECT_EQ(layer.received, (QStringList{"text 3010", "text 3010", "text 3058"}));

    // Reading tools take the tool only while the toggle is on; spelling returns to select.
    layer.received.clear();
    lesson->toolState().toolToggle = false;
    edit->didSelectTextTool(nullptr, 3026);
    // With the toggle off, the tool stays at the 3003 chosen earlier, yet the layer still gets
    // 3026, as the list below shows.
    EXPECT_EQ(lesson->activeTool(), 3003u);
    lesson->toolState().toolToggle = true;
    edit->didSelectTextTool(nullptr, 3054);
    EXPECT_EQ(lesson->activeTool(), 3054u);
    EXPECT_FALSE(lesson->isDrawingState());
    edit->didSelectTextTool(nullptr, 3024);
    EXPECT_EQ(lesson->activeTool(), 50u);
    edit->didSelectTextTool(nullptr, 3015);
    EXPECT_EQ(layer.received, (QStringList{"text 3026", "text 3054", "text 3024", "text 3015"}));

    layer.received.clear();
    edit->didSelectTextTool(nullptr, 3001);
    // 3001 takes the tool without a word to the layer, not even to end an edit.
    EXPECT_EQ(lesson->activeTool(), 3001u);
    EXPECT_TRUE(layer.received.isEmpty());
}

TEST_F(EditingRequests, ButtonsShownActiveFollowTheToolAndTheFlags)
{
    const std::pair<quint32, QList<int>> rows[] = {
        {50, {50}},         {54, {54}},           {2005, {2001}},     {2010, {2001}}, {2020, {2020}},
        {2043, {2040}},     {2066, {2060}},       {3001, {3000, 3001}}, {3002, {3000, 3002}},
        {3003, {3003}},     {3026, {3025}},       {3050, {3050}},     {3054, {3054}},
    };
    const int asked[] = {50, 54, 2001, 2020, 2040, 2060, 3000, 3001, 3002, 3003, 3025, 3050, 3054};
    lesson->setCurrentTextAlignment(0);
    for (const auto& [tool, active] : rows) {
        lesson->setActiveTool(tool);
        // Each tool must light exactly the listed tags and none of the others asked: 2005 and 2010
        // both light 2001, while 3001 lights 3000 and itself. The rows for 3026 and 3054 count on
        // the toggle being on at the start.
        for (int tag : asked)
            EXPECT_EQ(edit->isToolbarWithTagActive(tag), active.contains(tag)) << tool << " " << tag;
    }
    lesson->toolState().toolToggle = false;
    lesson->setActiveTool(3054u);
    // The tool is still 3054, but with the toggle off its button is not shown as active.
    EXPECT_FALSE(edit->isToolbarWithTagActive(3054));

    // Alignment 0, set before the loop, lights 3014 and not 3016; split screen lights neither this
    // tag nor the text tool's.
    EXPECT_TRUE(edit->isToolbarWithTagActive(3014));
    EXPECT_FALSE(edit->isToolbarWithTagActive(3016));
    EXPECT_FALSE(split->isToolbarWithTagActive(3014));
    lesson->setActiveTool(3003u);
    EXPECT_FALSE(split->isToolbarWithTagActive(3003));

    QLTextAttributeState& flags = lesson->textState();
    flags.isItalic = flags.isRoundBullet = flags.isSubscriptActive = true;
    // The three flags set above light 3011, 3021 and 3057 in that order; the other tags asked stay
    // dark.
    for (int tag : {3010, 3011, 3012, 3019, 3020, 3021, 3022, 3023, 3057, 3058})
        EXPECT_EQ(edit->isToolbarWithTagActive(tag), tag == 3011 || tag == 3021 || tag == 3057) << tag;
    EXPECT_FALSE(edit->isToolbarWithTagActive(1016));
}

}  // namespace
