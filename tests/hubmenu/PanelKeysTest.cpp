/*
 * Drives the panel with simulated key presses and checks the key row, the shown tab and the
 * commands sent. Each list keeps its own key row, where -1 means none; the primary rows run from 0
 * to 10 and the view modes from 0 to 8 with separators between. The forward arrow on primary row 6
 * hands the key row to the view modes, and the back arrow returns it. Left and right trade these
 * roles when the language is Arabic.
 */
#include "HubMenuTestSupport.h"

#include "hubmenu/QLHubMenuPrimaryListView.h"
#include "hubmenu/QLHubMenuSecondoryListView.h"
#include "hubmenu/QLRecentDocumentsListView.h"
#include "platform/NotificationCenter.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLFloatingPanel.h"
#include "uicontrols/QLFloatingWC.h"

#include <QApplication>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

using namespace hubmenutest;

namespace {

// Returns the key row after each press rather than only the last one, so skipped rows and the wrap
// show up in the result.
std::vector<int> keyRowsAfterPresses(QLHubMenuPrimaryListView* list, Qt::Key key, int presses)
{
    std::vector<int> rows;
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(list, key);
        rows.push_back(list->keyEventRow());
    }
    return rows;
}

}  // namespace

TEST(PanelPrimaryKeys, DownAndUpWithoutAKeyRowAndTheWrap)
{
    Panel panel;
    QLHubMenuPrimaryListView* list = panel.controller.primaryListView();
    ASSERT_EQ(list->keyEventRow(), -1);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->keyEventRow(), 0);
    list->setKeyEventRow(-1);
    // One step back from -1 would give -2, so up without a key row has to land on the last row,
    // 10.
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->keyEventRow(), 10);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->keyEventRow(), 0);
}

TEST(PanelPrimaryKeys, ShiftTabMovesDownTabUpAndTheFocusStays)
{
    Panel panel;
    QWidget* window = panel.controller.view();
    window->activateWindow();
    QLHubMenuPrimaryListView* list = panel.controller.primaryListView();
    list->setFocus();
    // The window system may grant activation and focus later, so this runs the event loop until
    // the list has the focus. Without it the last check would say nothing about the Tab keys.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == list; }));
    list->setKeyEventRow(3);
    // Qt reports Shift+Tab as Key_Backtab. It moves from 3 to 4, and the two plain Tabs then go
    // back through 3 to 2.
    QTest::keyClick(list, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(list->keyEventRow(), 4);
    QTest::keyClick(list, Qt::Key_Tab);
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_EQ(list->keyEventRow(), 2);
    EXPECT_EQ(QApplication::focusWidget(), list);
}

TEST(PanelPrimaryKeys, TheForwardArrowOpensTheViewModesOnlyFromViewModes)
{
    for (const QString language : {QString(), QStringLiteral("ar")}) {
        // The language is set before the panel exists, so the panel is built under it. The empty
        // string removes the setting and stands for the left-to-right case.
        ScopedLanguage scoped(language);
        Panel panel;
        const Qt::Key forward = language.isEmpty() ? Qt::Key_Right : Qt::Key_Left;
        const Qt::Key back = language.isEmpty() ? Qt::Key_Left : Qt::Key_Right;
        QLHubMenuPrimaryListView* list = panel.controller.primaryListView();
        // Two near misses come first: the right arrow on the wrong row, then the wrong arrow on
        // the right row. Neither may change the tab.
        list->setKeyEventRow(5);
        QTest::keyClick(list, forward);
        EXPECT_EQ(panel.controller.switchMode(), 0) << language.toStdString();
        list->setKeyEventRow(6);
        QTest::keyClick(list, back);
        EXPECT_EQ(panel.controller.switchMode(), 0);
        QTest::keyClick(list, forward);
        EXPECT_EQ(panel.controller.switchMode(), 1);
        EXPECT_EQ(panel.controller.shownTab(), 1);
        EXPECT_EQ(panel.controller.secondoryListViewForViewModes()->keyEventRow(), 0);
        // The key row moves over rather than being copied, so only one of the two lists has one
        // afterwards.
        EXPECT_EQ(list->keyEventRow(), -1);
    }
}

TEST(PanelViewModeKeys, DownAndUpSkipTheSeparators)
{
    Panel panel;
    panel.controller.switchToViewModes(true);
    QLHubMenuSecondoryListView* modes = panel.controller.secondoryListViewForViewModes();
    ASSERT_EQ(modes->keyEventRow(), 0);
    // Rows 3 and 5 are skipped as separators. Seven presses visit the seven modes and end on row 0
    // again, which is where the upward run then starts.
    EXPECT_EQ(keyRowsAfterPresses(modes, Qt::Key_Down, 7), (std::vector<int>{1, 2, 4, 6, 7, 8, 0}));
    EXPECT_EQ(keyRowsAfterPresses(modes, Qt::Key_Up, 7), (std::vector<int>{8, 7, 6, 4, 2, 1, 0}));
}

TEST(PanelViewModeKeys, AOnePageLessonInEditModeSkipsEditAndSplitScreen)
{
    Panel panel;
    // This refuses rows 0 and 1, so row 2 becomes the first one that can be chosen, both on
    // opening and when down wraps from row 8.
    panel.document.beOnePageInEditMode();
    panel.controller.switchToViewModes(true);
    QLHubMenuSecondoryListView* modes = panel.controller.secondoryListViewForViewModes();
    EXPECT_EQ(modes->keyEventRow(), 2);
    modes->setKeyEventRow(8);
    QTest::keyClick(modes, Qt::Key_Down);
    EXPECT_EQ(modes->keyEventRow(), 2);
}

TEST(PanelViewModeKeys, UpWithoutAKeyRowLandsOnTheLastMode)
{
    Panel panel;
    // Passing false opens the modes without a key row, whereas true would select the first enabled
    // one.
    panel.controller.switchToViewModes(false);
    QLHubMenuSecondoryListView* modes = panel.controller.secondoryListViewForViewModes();
    ASSERT_EQ(modes->keyEventRow(), -1);
    QTest::keyClick(modes, Qt::Key_Up);
    EXPECT_EQ(modes->keyEventRow(), 8);
    modes->setKeyEventRow(-1);
    QTest::keyClick(modes, Qt::Key_Tab);
    EXPECT_EQ(modes->keyEventRow(), 8);
}

TEST(PanelViewModeKeys, TheBackArrowReturnsToViewModesAndTheRecentList)
{
    for (const QString language : {QString(), QStringLiteral("ar")}) {
        ScopedLanguage scoped(language);
        Panel panel;
        panel.controller.switchToViewModes(true);
        QTest::keyClick(panel.controller.secondoryListViewForViewModes(), language.isEmpty() ? Qt::Key_Left : Qt::Key_Right);
        // The key row comes back to row 6, the entry that opened the modes, so the forward arrow
        // would work again at once.
        EXPECT_EQ(panel.controller.primaryListView()->keyEventRow(), 6) << language.toStdString();
        EXPECT_EQ(panel.controller.switchMode(), 0);
        EXPECT_EQ(panel.controller.shownTab(), 0);
        EXPECT_TRUE(panel.controller.recentDocumentsScrollView()->isVisible());
    }
}

TEST(PanelKeys, EscapeInEitherListOrdersTheFloatingWindowOutOnceAndKeepsTheKeyRow)
{
    Panel panel;
    QLFloatingWC floating;
    floating.resizeAndSetContentView(panel.controller.view());
    floating.window()->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return floating.window()->isVisible(); }));

    int posts = 0;
    // The posts are counted apart from the window's visibility, because a window ordered out twice
    // looks the same as one ordered out once.
    const platform::ObserverToken token = platform::NotificationCenter::defaultCenter().addObserver(
        kQLOrderOutWindow, nullptr, [&](const platform::Notification&) { ++posts; });
    QLHubMenuPrimaryListView* list = panel.controller.primaryListView();
    list->setKeyEventRow(4);
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(list->keyEventRow(), 4);
    // Waiting allows the window to disappear on a later turn of the event loop instead of within
    // the key press.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !floating.window()->isVisible(); }));

    // The window is already out by now, yet Escape in the other list must still post its own
    // notification.
    panel.controller.switchToViewModes(true);
    QLHubMenuSecondoryListView* modes = panel.controller.secondoryListViewForViewModes();
    modes->setKeyEventRow(7);
    QTest::keyClick(modes, Qt::Key_Escape);
    EXPECT_EQ(posts, 2);
    EXPECT_EQ(modes->keyEventRow(), 7);
}

TEST(PanelKeys, ReturnRunsTheKeyRow)
{
    Panel panel;
    QLHubMenuPrimaryListView* list = panel.controller.primaryListView();
    // Return is tried on the primary list and Space on the view modes, so the test covers both a
    // key and a list with each press.
    list->setKeyEventRow(1);
    QTest::keyClick(list, Qt::Key_Return);
    panel.controller.switchToViewModes(true);
    panel.controller.secondoryListViewForViewModes()->setKeyEventRow(4);
    QTest::keyClick(panel.controller.secondoryListViewForViewModes(), Qt::Key_Space);
    EXPECT_EQ(panel.document.commands(), (QStringList{"openDocument", "viewFullScreenMode"}));
}
