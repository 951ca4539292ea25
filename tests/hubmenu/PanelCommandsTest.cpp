/*
 * Checks how the panel turns rows, clicks and view mode indices into commands on the connected
 * document. A primary row goes through performHubMenuOperationFor() and a view mode through
 * switchViewModeTo(), which first asks the document's guards where a mode has one.
 * performOperationFor() reaches the view modes only while their tab is shown. The result is read
 * from the calls that FakeDocument recorded, so both a missing and a surplus command are noticed.
 */
#include "HubMenuTestSupport.h"

#include "hubmenu/QLHubMenuPrimaryListView.h"
#include "hubmenu/QLHubMenuSecondoryListView.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace hubmenutest;

namespace {

// Takes over Qt's process-wide message handler for its lifetime and puts the previous one back.
// The handler is a plain function without an instance, so the messages sit in a static list, which
// is cleared at the start to keep out those of an earlier test. Meanwhile nothing is passed on to
// the previous handler.
struct WarningCatcher {
    WarningCatcher() { previous = qInstallMessageHandler(&WarningCatcher::handle); messages().clear(); }
    ~WarningCatcher() { qInstallMessageHandler(previous); }
    static QStringList& messages()
    {
        static QStringList all;
        return all;
    }
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) { messages() << message; }
    // Counts messages equal to the whole text; one that merely contains it is not counted.
    int count(const QString& text) const { return int(messages().count(text)); }
    QtMessageHandler previous;
};

const QString kNoAction = QStringLiteral("No action has been defined for this item");

}  // namespace

TEST(PanelCommands, EachPrimaryTagSendsItsCommandWithThePanelAsSender)
{
    // Rows 5 and 6 are left out because they follow other rules: 5 asks for the print panel
    // without passing a sender, and 6 switches the tab without sending anything.
    const struct {
        int row;
        const char* command;
    } table[] = {{0, "newDocument"},         {1, "openDocument"}, {2, "saveDocument"}, {3, "saveDocumentAs"},
                 {4, "insert"},              {7, "displaySettingsView"}, {8, "activites"}, {9, "launchHelp"},
                 {10, "exitQuillora"}};
    for (const auto& entry : table) {
        // A new panel for each row keeps `calls` down to that row's command. The ASSERT on the
        // size leaves the test before calls[0] could be read from an empty vector.
        Panel panel;
        panel.controller.performHubMenuOperationFor(entry.row);
        ASSERT_EQ(panel.document.calls.size(), 1u) << entry.row;
        EXPECT_EQ(panel.document.calls[0].command, QString::fromLatin1(entry.command));
        EXPECT_EQ(panel.document.calls[0].sender, &panel.controller);
    }
}

TEST(PanelCommands, PrintAsksForThePrintPanel)
{
    Panel panel;
    panel.controller.performHubMenuOperationFor(5);
    ASSERT_EQ(panel.document.calls.size(), 1u);
    EXPECT_EQ(panel.document.calls[0].command, "printShowingPrintPanel");
    EXPECT_EQ(panel.document.calls[0].argument, "YES");
}

TEST(PanelCommands, ClickingAnEntryRunsIt)
{
    Panel panel;
    QLHubMenuPrimaryListView* list = panel.controller.primaryListView();
    QTest::mouseClick(list, Qt::LeftButton, {}, list->rectOfRow(2).center());
    EXPECT_EQ(panel.document.commands(), QStringList{"saveDocument"});
}

TEST(PanelCommands, ViewModesTwiceShowsTheModesThenTheRecentListAndSendsNothing)
{
    Panel panel;
    QLHubMenuPrimaryListView* list = panel.controller.primaryListView();
    // Row 6 is a toggle, so switchMode() goes from 0 to 1 and back to 0 on the second click.
    QTest::mouseClick(list, Qt::LeftButton, {}, list->rectOfRow(6).center());
    EXPECT_EQ(panel.controller.switchMode(), 1);
    EXPECT_EQ(panel.controller.shownTab(), 1);
    // Opening the modes with the mouse marks no key row; opening them with the arrow key marks row
    // 0.
    EXPECT_EQ(panel.controller.secondoryListViewForViewModes()->keyEventRow(), -1);
    QTest::mouseClick(list, Qt::LeftButton, {}, list->rectOfRow(6).center());
    EXPECT_EQ(panel.controller.switchMode(), 0);
    EXPECT_EQ(panel.controller.shownTab(), 0);
    EXPECT_TRUE(panel.document.calls.empty());
}

TEST(PanelCommands, GuardAnswersDecideTheGuardedModes)
{
    // `answer` is a pointer to member, so one loop can set a different guard field for each entry.
    // Edit mode is enabled by false, the other three by true.
    const struct {
        int index;
        const char* command;
        bool FakeDocument::*answer;
        bool enablingAnswer;
    } table[] = {{0, "viewEditMode", &FakeDocument::editStateActive, false},
                 {1, "viewSplitMode", &FakeDocument::splitEnabled, true},
                 {2, "viewStoryboardMode", &FakeDocument::storyboardEnabled, true},
                 {6, "viewSidePanelMode", &FakeDocument::sidePanelEnabled, true}};
    for (const auto& entry : table) {
        for (const bool answer : {false, true}) {
            Panel panel;
            panel.document.*entry.answer = answer;
            panel.controller.switchViewModeTo(entry.index);
            // For edit mode with the answer true, true == false fails and no command is expected;
            // with the answer false the two are equal and viewEditMode is expected.
            const QStringList expected = answer == entry.enablingAnswer ? QStringList{entry.command} : QStringList{};
            EXPECT_EQ(panel.document.commands(), expected) << entry.index << " answer " << answer;
            // Validation has to agree with what switchViewModeTo() does, or an entry would look
            // enabled and do nothing.
            EXPECT_EQ(panel.controller.validateMenuItemFor(entry.index), answer == entry.enablingAnswer);
            if (!expected.isEmpty())
                EXPECT_EQ(panel.document.calls[0].sender, &panel.controller);
        }
    }
}

TEST(PanelCommands, FullScreenGlassAndSpotlightAreAlwaysSent)
{
    Panel panel;
    // All four guards are set to the answer that refuses their mode, so a command that still
    // arrives cannot depend on them.
    panel.document.editStateActive = true;
    panel.document.splitEnabled = panel.document.storyboardEnabled = panel.document.sidePanelEnabled = false;
    for (const int index : {4, 7, 8})
        panel.controller.switchViewModeTo(index);
    EXPECT_EQ(panel.document.commands(), (QStringList{"viewFullScreenMode", "viewGlassMode", "viewSpotlightMode"}));
}

TEST(PanelCommands, IndicesWithoutACommandSendNothingAndSaySo)
{
    Panel panel;
    WarningCatcher warnings;
    // 3 and 5 are separators within the list, and -1 and 9 lie just outside its range of 0 to 8.
    // Each logs the warning once, which makes 4.
    for (const int index : {3, 5, -1, 9})
        panel.controller.switchViewModeTo(index);
    EXPECT_TRUE(panel.document.calls.empty());
    EXPECT_EQ(warnings.count(kNoAction), 4);
}

TEST(PanelCommands, RowElevenRunsNothing)
{
    Panel panel;
    // Commands end at row 10, so 11 and -1 are the nearest values past either end.
    panel.controller.performHubMenuOperationFor(11);
    panel.controller.performHubMenuOperationFor(-1);
    EXPECT_TRUE(panel.document.calls.empty());
}

TEST(PanelCommands, TheRecentTabRunsNoModeAndTakesEveryRowAsValid)
{
    Panel panel;
    ASSERT_EQ(panel.controller.switchMode(), 0);
    // performOperationFor() depends on the tab: with switchMode() at 0 none of the nine rows sends
    // a command, and validation accepts even 3 and 5. Once the view modes are shown, the same two
    // indices are refused as separators.
    for (int row = 0; row < 9; ++row)
        panel.controller.performOperationFor(row);
    EXPECT_TRUE(panel.document.calls.empty());
    EXPECT_TRUE(panel.controller.validateMenuItemWithIndex(3));
    EXPECT_TRUE(panel.controller.validateMenuItemWithIndex(5));
    panel.controller.switchToViewModes(false);
    EXPECT_FALSE(panel.controller.validateMenuItemWithIndex(3));
    EXPECT_FALSE(panel.controller.validateMenuItemWithIndex(5));
    panel.controller.performOperationFor(4);
    EXPECT_EQ(panel.document.commands(), QStringList{"viewFullScreenMode"});
}

TEST(PanelCommands, AClickOnAViewModeRunsIt)
{
    Panel panel;
    panel.controller.switchToViewModes(false);
    QLHubMenuSecondoryListView* modes = panel.controller.secondoryListViewForViewModes();
    QTest::mouseClick(modes, Qt::LeftButton, {}, modes->rectOfRow(2).center());
    // Row 3 is a separator, so the second click must add nothing to the single command expected
    // below.
    QTest::mouseClick(modes, Qt::LeftButton, {}, modes->rectOfRow(3).center());
    EXPECT_EQ(panel.document.commands(), QStringList{"viewStoryboardMode"});
}

TEST(PanelCommands, TheFirstDocumentAnswersTheGuardsTheLatestTakesTheCommands)
{
    FakeDocument first;
    FakeDocument second;
    // The two answers differ on purpose. If the second document were asked, its true would refuse
    // edit mode, so viewEditMode arriving there shows that the first one answered and the second
    // received.
    first.editStateActive = false;
    second.editStateActive = true;
    QLHubMenuViewController controller;
    controller.view();
    controller.fwdDelegate(&first);
    controller.fwdDelegate(&second);
    EXPECT_EQ(controller.currentDocument(), &first);
    controller.switchViewModeTo(0);
    controller.performHubMenuOperationFor(0);
    EXPECT_TRUE(first.calls.empty());
    EXPECT_EQ(second.commands(), (QStringList{"viewEditMode", "newDocument"}));
}

TEST(PanelCommands, WithoutADocumentEveryGuardAnswersNo)
{
    QLHubMenuViewController controller;
    // Edit mode counts as enabled here because its guard enables on no, while the other three need
    // a yes. Index 4 has no guard at all.
    EXPECT_TRUE(controller.validateMenuItemFor(0));
    EXPECT_FALSE(controller.validateMenuItemFor(1));
    EXPECT_FALSE(controller.validateMenuItemFor(2));
    EXPECT_FALSE(controller.validateMenuItemFor(6));
    EXPECT_TRUE(controller.validateMenuItemFor(4));
    controller.switchViewModeTo(4);  // no delegate yet: nothing to reach
}

TEST(PanelCommands, RevertToSavedRevertsTheDocument)
{
    FakeDocument document;
    QLHubMenuViewController controller;
    controller.fwdDelegate(&document);
    // FakeDocument would record a direct call as revertToSaved. The different name shows that
    // delegate() is a go-between which turns the request into the document's own command.
    controller.delegate()->revertToSaved(&controller);
    EXPECT_EQ(document.commands(), QStringList{"revertDocumentToSaved"});
}
