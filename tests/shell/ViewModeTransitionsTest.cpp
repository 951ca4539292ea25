/*
 * Checks how a lesson moves between its states: edit, split screen, storyboard, side panel and
 * full screen. A table runs view commands from several starting states and compares the new
 * current state, the state kept as next and the number of change posts. Other tests work the state
 * machine alone with StateDouble, the menu guards, and the external glass and spotlight tool,
 * whose command line is read from the user defaults. SetUp puts a stock command there and TearDown
 * takes it out, so a test that needs another one sets it itself.
 */
#include "ViewModeFixture.h"

#include "platform/Delayed.h"
#include "platform/DistributedCenter.h"
#include "platform/UserDefaults.h"
#include "shell/QLEditState.h"
#include "shell/QLFullScreenState.h"
#include "shell/QLSidePanelState.h"
#include "shell/QLSplitScreenState.h"
#include "shell/QLStoryBoardState.h"
#include "support/AlertScript.h"
#include "support/TempDir.h"
#include "support/WaitFor.h"
#include "uicontrols/QLControlsNotifications.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace {

using viewmodes::FakeEditingLayer;
using viewmodes::PostCounter;

// A state whose views may stay up while another state is current.
class StateDouble : public QLBaseState {
public:
    using QLBaseState::QLBaseState;
    // Follows a flag set by the test, not the two counting methods below, so that a state can
    // claim to be up before the machine switches to it.
    bool isActive() const override { return shown; }
    void becomeActiveState() override { ++activations; }
    void resignCurrentState() override { ++resigns; }
    bool shown = false;
    int activations = 0;
    int resigns = 0;
};

// The states a table row can start or end in. Full screen is only a command here, since its rows
// leave the current state as it was.
enum class Mode { Edit, Split, StoryBoard, SidePanel };
enum class Command { Edit, Split, StoryBoard, FullScreen, Glass, Spotlight, SidePanel };

class ViewModeTransitions : public viewmodes::ViewModeTest {
protected:
    void SetUp() override
    {
        ViewModeTest::SetUp();
        // Glass and spotlight both start the program named here. The command true ends at once
        // with success, so tests that do not care about the tool get no alert.
        platform::UserDefaults::standard().setValue(QString::fromLatin1(QLLessonViewModes::kGlassModeToolKey),
                                                    QStringList{QStringLiteral("true")});
    }
    void TearDown() override
    {
        platform::UserDefaults::standard().remove(QString::fromLatin1(QLLessonViewModes::kGlassModeToolKey));
        ViewModeTest::TearDown();
    }

    static QLBaseState* stateOf(const QLUDocument& lesson, Mode mode)
    {
        QLStateMachine& machine = *lesson.stateMachine();
        switch (mode) {
        case Mode::Edit:
            return machine.editState();
        case Mode::Split:
            return machine.splitScreenState();
        case Mode::StoryBoard:
            return machine.storyBoardState();
        case Mode::SidePanel:
            return machine.sidePanelState();
        }
        return nullptr;
    }
    // Slides the lesson's page column in without a switch of state.
    static void openColumn(const QLUDocument& lesson)
    {
        QLSidePanelState& column = *lesson.stateMachine()->sidePanelState();
        // Called on the column directly and not through setCurrentState, so the machine's current
        // and next states stay as they were.
        column.becomeActiveState();
        column.showSidePanelView(true);
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(column.isActive());
    }
    static void perform(QLUDocument& lesson, Command command)
    {
        switch (command) {
        case Command::Edit:
            return lesson.viewModes().viewEditMode();
        case Command::Split:
            return lesson.viewModes().viewSplitMode();
        case Command::StoryBoard:
            return lesson.viewModes().viewStoryboardMode();
        case Command::FullScreen:
            return lesson.viewModes().viewFullScreenMode();
        case Command::Glass:
            return lesson.viewModes().viewGlassMode();
        case Command::Spotlight:
            return lesson.viewModes().viewSpotlightMode();
        case Command::SidePanel:
            return lesson.viewModes().viewSidePanelMode();
        }
    }
};

struct TransitionRow {
    Mode from;
    // Whether the column is open before the command. It decides where the edit command leads from
    // split screen or storyboard: to the side panel if open, else to the edit state.
    bool sidePanelShown;
    Command command;
    Mode to;
    int posts;  // 0: current and next stay as they were
};

// An edit command in the edit state posts nothing, whereas setCurrentState with the state already
// current does, as a test below shows. The difference lies in the command, not in the machine.
const TransitionRow kTransitions[] = {
    {Mode::Edit, false, Command::Edit, Mode::Edit, 0},
    {Mode::Edit, false, Command::Split, Mode::Split, 1},
    {Mode::Edit, false, Command::StoryBoard, Mode::StoryBoard, 1},
    {Mode::Edit, false, Command::FullScreen, Mode::Edit, 0},
    {Mode::Edit, false, Command::Glass, Mode::Edit, 0},
    {Mode::Edit, false, Command::Spotlight, Mode::Edit, 0},
    {Mode::Edit, false, Command::SidePanel, Mode::SidePanel, 1},
    {Mode::Split, false, Command::Edit, Mode::Edit, 1},
    {Mode::Split, false, Command::StoryBoard, Mode::StoryBoard, 1},
    {Mode::Split, false, Command::FullScreen, Mode::Split, 0},
    {Mode::Split, true, Command::Edit, Mode::SidePanel, 1},
    {Mode::StoryBoard, false, Command::Edit, Mode::Edit, 1},
    {Mode::StoryBoard, true, Command::Edit, Mode::SidePanel, 1},
    {Mode::StoryBoard, false, Command::Split, Mode::Split, 1},
    {Mode::StoryBoard, false, Command::Glass, Mode::StoryBoard, 0},
    {Mode::SidePanel, true, Command::SidePanel, Mode::Edit, 1},
    {Mode::SidePanel, true, Command::Split, Mode::Split, 1},
    {Mode::SidePanel, true, Command::StoryBoard, Mode::StoryBoard, 1},
    {Mode::SidePanel, true, Command::Spotlight, Mode::SidePanel, 0},
};

TEST_F(ViewModeTransitions, EachCommandFromEachStateGivesTheTabledStateAndPosts)
{
    for (const TransitionRow& row : kTransitions) {
        SCOPED_TRACE(testing::Message() << "from " << int(row.from) << " command " << int(row.command));
        QLUDocument* lesson = lessonWithPages(3);
        QLStateMachine& machine = *lesson->stateMachine();
        QLBaseState* from = stateOf(*lesson, row.from);
        // Opened while the edit state is still current, so the starting state is entered with the
        // column already up.
        if (row.sidePanelShown)
            openColumn(*lesson);
        // The lesson starts in the edit state. Switching to it again would set the next state to
        // edit as well and change what the row begins with.
        if (from != machine.currentState())
            machine.setCurrentState(from);
        QLBaseState* nextBefore = machine.nextStateToSelect();
        // Made after the set-up, so that the switches there are not counted.
        PostCounter changes(kQLStateChangedNotification);
        perform(*lesson, row.command);
        EXPECT_EQ(changes.count, row.posts);
        EXPECT_EQ(machine.currentState(), stateOf(*lesson, row.to));
        // After a switch, the next state is the one just left: the edit command from split screen
        // with the column open makes the side panel current and split screen next.
        EXPECT_EQ(machine.nextStateToSelect(), row.posts == 0 ? nextBefore : from);
        if (row.posts > 0)
            EXPECT_EQ(changes.sender, stateOf(*lesson, row.to));
        platform::DocumentController::sharedDocumentController().removeAllDocuments();
    }
}

TEST_F(ViewModeTransitions, TheFirstSwitchResignsNothingAndLeavesNextNull)
{
    QLStateMachine machine(nullptr);
    StateDouble storyBoard(machine);
    StateDouble sidePanel(machine);
    PostCounter changes(kQLStateChangedNotification);
    machine.setCurrentState(&storyBoard);
    EXPECT_EQ(machine.currentState(), &storyBoard);
    EXPECT_EQ(machine.nextStateToSelect(), nullptr);
    EXPECT_EQ(storyBoard.resigns, 0);
    EXPECT_EQ(storyBoard.activations, 1);
    EXPECT_EQ(changes.count, 1);

    // Switching to the state already current is a full switch: it resigns, is activated again,
    // becomes its own next state and posts.
    machine.setCurrentState(&storyBoard);
    EXPECT_EQ(storyBoard.resigns, 1);
    EXPECT_EQ(storyBoard.activations, 2);
    EXPECT_EQ(machine.nextStateToSelect(), &storyBoard);
    EXPECT_EQ(changes.count, 2);

    // A column still shown is not activated by the switch.
    sidePanel.shown = true;
    // isActive is true, so the machine leaves out becomeActiveState but still posts.
    machine.setCurrentState(&sidePanel);
    EXPECT_EQ(sidePanel.activations, 0);
    EXPECT_EQ(changes.count, 3);
}

TEST_F(ViewModeTransitions, TheEditStateSwitchedToItselfShowsThePageAgainAndPosts)
{
    QLUDocument* lesson = lessonWithPages(2);
    QLStateMachine& machine = *lesson->stateMachine();
    PostCounter changes(kQLStateChangedNotification);
    // Detached first, so the last check can pass only if the switch puts the page back into the
    // view.
    lesson->lessonWindow().canvasView()->drawing()->detachView(lesson->lessonWindow().canvasView());
    machine.setCurrentState(machine.editState());
    EXPECT_EQ(machine.nextStateToSelect(), machine.editState());
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(lesson->lessonWindow().canvasView()->drawing(), lesson->canvasRenderer()->activeCanvasPage().get());
}

TEST_F(ViewModeTransitions, GuardsFollowTheStateAndThePageCount)
{
    QLUDocument* single = lessonWithPages(1);
    // Split screen needs a second page; with a single page, storyboard and side panel are still
    // offered.
    EXPECT_FALSE(single->hubMenu().shouldEnableSplitModeState());
    EXPECT_TRUE(single->hubMenu().isEditStateActive());
    EXPECT_TRUE(single->hubMenu().shouldEnableStoryBoardModeState());
    EXPECT_TRUE(single->hubMenu().shouldEnableSidePanelState());

    QLUDocument* lesson = lessonWithPages(2);
    EXPECT_TRUE(lesson->hubMenu().shouldEnableSplitModeState());
    lesson->viewModes().viewSplitMode();
    EXPECT_FALSE(lesson->hubMenu().shouldEnableSplitModeState());
    EXPECT_FALSE(lesson->hubMenu().isEditStateActive());
    EXPECT_FALSE(lesson->hubMenu().shouldEnableSidePanelState());

    lesson->viewModes().viewStoryboardMode();
    EXPECT_FALSE(lesson->hubMenu().isEditStateActive());
    EXPECT_FALSE(lesson->hubMenu().shouldEnableStoryBoardModeState());
    EXPECT_FALSE(lesson->hubMenu().shouldEnableSidePanelState());

    // Full screen as a state: the side panel's column decides.
    QLStateMachine& machine = *lesson->stateMachine();
    machine.setCurrentState(machine.fullScreenState());
    EXPECT_FALSE(lesson->hubMenu().isEditStateActive());
    openColumn(*lesson);
    EXPECT_TRUE(lesson->hubMenu().isEditStateActive());
}

TEST_F(ViewModeTransitions, AnotherLessonsPageListMovesNoStatesLayer)
{
    QLUDocument* lesson = lessonWithPages(2);
    QLUDocument* other = lessonWithPages(2);
    FakeEditingLayer fake;
    QLStateMachine& machine = *lesson->stateMachine();
    QLBaseState* states[] = {machine.editState(), machine.splitScreenState(), machine.storyBoardState(),
                             machine.fullScreenState(), machine.sidePanelState()};
    // The same fake goes into all five states, so a state that changes its layer shows up by its
    // pointer.
    for (QLBaseState* state : states)
        state->setActiveLayer(&fake);
    other->canvasRenderer()->setActiveCanvasPage(other->canvasRenderer()->pageAtIndex(1));
    for (QLBaseState* state : states)
        EXPECT_EQ(state->activeLayer(), &fake);

    // A page change in the lesson itself moves all five states to a real layer, including those
    // that are not current.
    lesson->canvasRenderer()->setActiveCanvasPage(lesson->canvasRenderer()->pageAtIndex(1));
    for (QLBaseState* state : states) {
        ASSERT_NE(state->activeLayer(), nullptr);
        EXPECT_NE(state->activeLayer(), &fake);
    }
}

TEST_F(ViewModeTransitions, FullScreenTwiceLeavesTheFlagAsItWas)
{
    QLUDocument* lesson = lessonWithPages(1);
    // Read, not assumed to be false, because only the toggling is tested.
    const bool before = lesson->viewModes().isInFullScreenMode();
    lesson->viewModes().viewFullScreenMode();
    EXPECT_NE(lesson->viewModes().isInFullScreenMode(), before);
    lesson->viewModes().viewFullScreenMode();
    EXPECT_EQ(lesson->viewModes().isInFullScreenMode(), before);
}

TEST_F(ViewModeTransitions, GlassAndSpotlightPostTheirViewModeAfterAFifthOfASecond)
{
    QLUDocument* lesson = lessonWithPages(1);
    QList<QVariantMap> posts;
    // The token stays in a local so that the observer lasts through both commands. The callback
    // writes to posts, which is declared first and so outlives the token.
    platform::ObserverToken token = platform::DistributedCenter::defaultCenter().addObserver(
        QStringLiteral("appLaunched"), [&posts](const platform::Notification& note) { posts << note.userInfo; });
    lesson->viewModes().viewGlassMode();
    EXPECT_TRUE(posts.isEmpty());
    const std::vector<platform::PendingCall> pending = platform::pendingCalls(&lesson->viewModes());
    // Exactly one call waits under this key, and its delay is read from the pending list, so the
    // test does not have to measure time.
    ASSERT_EQ(std::count_if(pending.begin(), pending.end(),
                            [](const platform::PendingCall& call) {
                                return call.key == u"sendNotifications" && call.seconds == QLLessonViewModes::kAppLaunchedDelay;
                            }),
              1);
    ASSERT_TRUE(waitFor([&] { return posts.size() == 1; }));
    // The viewMode value tells the listener which command ran: 999 for glass, 1000 for spotlight.
    EXPECT_EQ(posts.last().value(QStringLiteral("viewMode")).toInt(), 999);
    lesson->viewModes().viewSpotlightMode();
    ASSERT_TRUE(waitFor([&] { return posts.size() == 2; }));
    EXPECT_EQ(posts.last().value(QStringLiteral("viewMode")).toInt(), 1000);
}

TEST_F(ViewModeTransitions, TheConfiguredToolStartsWithItsArgumentVector)
{
    testsupport::TempDir folder;
    // Quotes and spaces reach the program as they are: no shell reads them.
    const QString marker = QString::fromStdString((folder / "a 'b' $c").string());
    // Replaces the value from SetUp. The list holds the program and then its arguments, and each
    // entry arrives as one argument, so the file gets the marker's exact name.
    platform::UserDefaults::standard().setValue(QString::fromLatin1(QLLessonViewModes::kGlassModeToolKey),
                                                QStringList{QStringLiteral("touch"), marker});
    QLUDocument* lesson = lessonWithPages(1);
    testsupport::AlertScript alerts;
    lesson->viewModes().viewGlassMode();
    EXPECT_TRUE(waitFor([&] { return QFileInfo::exists(marker); }));
    EXPECT_TRUE(alerts.shown().isEmpty());
}

TEST_F(ViewModeTransitions, AnUnsetOrMissingToolGivesTheAlertAndBreaksNothing)
{
    QLUDocument* lesson = lessonWithPages(1);
    testsupport::AlertScript alerts;
    // First there is no setting at all, then a program that does not exist; each gives one alert.
    platform::UserDefaults::standard().remove(QString::fromLatin1(QLLessonViewModes::kGlassModeToolKey));
    lesson->viewModes().viewGlassMode();
    platform::UserDefaults::standard().setValue(QString::fromLatin1(QLLessonViewModes::kGlassModeToolKey),
                                                QStringList{QStringLiteral("no-such-glass-tool-here")});
    lesson->viewModes().viewSpotlightMode();
    ASSERT_EQ(alerts.shown().size(), 2);
    EXPECT_TRUE(alerts.shown().first().texts.join(u' ').contains(QStringLiteral("not installed")));
    EXPECT_EQ(lesson->stateMachine()->currentState(), lesson->stateMachine()->editState());
}

TEST_F(ViewModeTransitions, FullScreenStateForwardsToTheStateToReturnToOrAnswersNo)
{
    QLUDocument* lesson = lessonWithPages(1);
    QLStateMachine& machine = *lesson->stateMachine();
    QLFullScreenState& fullScreen = *machine.fullScreenState();
    // With no state to return to, the validator answers no and the action has nowhere to go, so it
    // must simply return.
    machine.setNextStateToSelect(nullptr);
    EXPECT_FALSE(fullScreen.validateMainToolbarItemWithTag(58));
    fullScreen.performMainToolbarActionForTag(50);

    FakeEditingLayer fake;
    machine.editState()->setActiveLayer(&fake);
    // Full screen is not made current here; it looks up the next state and passes the requests
    // there.
    machine.setNextStateToSelect(machine.editState());
    EXPECT_TRUE(fullScreen.validateMainToolbarItemWithTag(53));
    PostCounter tools(QStringLiteral("ToolBarSlectionToolIsChanged"));
    // The edit state turns tag 1016 into a layer command. The post is made even though the state
    // is called directly and the toolbars take no part.
    fullScreen.performGPToolbarActionForTag(1016);
    EXPECT_EQ(fake.received, QStringList{QStringLiteral("bringToFront:")});
    EXPECT_EQ(tools.count, 1);
    EXPECT_EQ(tools.userInfo.value(kNotificationObjectKey).toInt(), 1016);
}

}  // namespace
