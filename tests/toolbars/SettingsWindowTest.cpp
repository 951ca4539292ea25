/*
 * Checks the settings window: which tabs it shows and in what order, and what OK and Cancel do
 * with edited tabs. The tab order is run as a table over lesson or no lesson and both writing
 * directions. The other tests share a fixture that puts the window's view into a dialog; those
 * that press a button do so from inside a modal run, because the run blocks its caller until it is
 * stopped. A tab's dirty flag decides whether OK applies it, and the fake lesson counts the
 * applications.
 */
#include "FakeSettingsLesson.h"
#include "factory/QLDocumentSettings.h"
#include "platform/UserDefaults.h"
#include "platform/gui/Modal.h"
#include "support/AlertScript.h"
#include "toolbars/QLDialogGeneralSettingsViewController.h"
#include "toolbars/QLDocumentSettingsViewController.h"
#include "toolbars/QLMultimediaSettingsViewController.h"
#include "toolbars/QLPageSettingsViewController.h"
#include "toolbars/QLSettingsViewController.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLDialogController.h"
#include "uicontrols/QLDialogWindow.h"
#include "uicontrols/QLPageSettingMatrix.h"
#include "uicontrols/QLTabView.h"
#include "uicontrols/QLTabViewController.h"
#include "uicontrols/QLTextField.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using FakeLesson = FakeSettingsLesson;

// One row of the table: whether there is a lesson, the writing direction, and the tab names
// expected from first to last.
struct TabOrderCase {
    bool lesson;
    bool rightToLeft;
    QStringList tabs;
};

// Names a tab by comparing its address with the window's own controllers, so the expected order
// can be written as text. A tab that is none of the four gives "?" and fails the comparison.
QString tabName(QLSettingsViewController& window, QLSettingsController* tab)
{
    if (tab == window.generalSettingsViewController())
        return QStringLiteral("general");
    if (tab == window.documentSettingsViewController())
        return QStringLiteral("document");
    if (tab == window.pageSettingsViewController())
        return QStringLiteral("page");
    return tab == window.multimediaSettingsViewController() ? QStringLiteral("multimedia") : QStringLiteral("?");
}

class SettingsTabOrder : public testing::TestWithParam<TabOrderCase> {
protected:
    // The language is written to the shared defaults, where an Arabic entry would turn the tabs
    // round in later tests.
    void TearDown() override { platform::UserDefaults::standard().remove(QStringLiteral("AppleLanguages")); }
};

TEST_P(SettingsTabOrder, FollowsTheLessonAndTheWritingDirection)
{
    const TabOrderCase& row = GetParam();
    // Set before the window is constructed, so that the direction is already in place when the
    // tabs are laid out.
    if (row.rightToLeft)
        platform::UserDefaults::standard().setValue(QStringLiteral("AppleLanguages"), QStringList{"ar"});
    FakeLesson lesson;
    QLSettingsViewController window(row.lesson ? &lesson : nullptr);
    window.view();
    QStringList order;
    for (QLSettingsController* tab : window.tabsInOrder())
        order << tabName(window, tab);
    EXPECT_EQ(order, row.tabs);
    EXPECT_EQ(window.tabViewController()->tabView()->numberOfTabViewItems(), row.tabs.size());
    // The page tab's controller exists exactly when there is a lesson; without one the getter
    // gives null.
    EXPECT_EQ(window.pageSettingsViewController() != nullptr, row.lesson);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SettingsTabOrder,
    testing::Values(TabOrderCase{true, false, {"general", "document", "page", "multimedia"}},
                    TabOrderCase{true, true, {"multimedia", "page", "document", "general"}},
                    TabOrderCase{false, false, {"general", "multimedia"}},
                    TabOrderCase{false, true, {"multimedia", "general"}}));

// The settings in a dialog, run modally; the function acts once the run started.
class SettingsWindow : public testing::Test {
protected:
    // The dialog is declared last and so destroyed first, before the controller whose view it
    // shows and before the lesson that controller points to.
    SettingsWindow() : mWindow(&mLesson) { mDialog.setContent(mWindow.view()); }

    // Returns whether the dialog was still running after the action, so false means that the
    // action closed it.
    bool runActing(const std::function<void()>& act)
    {
        bool stillRunning = false;
        // Queued before the run starts, because runModal does not return until the run is over;
        // the timer fires once the run's event loop turns. The locals captured by reference are
        // still alive then, as this frame waits in runModal.
        QTimer::singleShot(0, [&] {
            act();
            // Noted before the stop below, which would make the answer false every time. Without
            // that stop, a dialog left open would block the test for good.
            stillRunning = platform::isRunningModal(mDialog.window());
            if (stillRunning)
                platform::stopModal(mDialog.window());
        });
        platform::runModal(mDialog.window());
        return stillRunning;
    }

    FakeLesson mLesson;
    QLSettingsViewController mWindow;
    QLDialogController mDialog;
};

// The first OK finds the tab just filled with its initial values, hence clean, and applies
// nothing. Choosing a page size marks it dirty, so the second OK applies once. Both close the
// dialog.
TEST_F(SettingsWindow, OkAppliesOnlyDirtyTabsAndCloses)
{
    mWindow.documentSettingsViewController()->setInitialValuesForDocument();
    EXPECT_FALSE(runActing([&] { QTest::mouseClick(mWindow.okButton(), Qt::LeftButton); }));
    EXPECT_EQ(mLesson.applied, 0);
    mWindow.documentSettingsViewController()->selectedPageSizeForDocument();
    EXPECT_FALSE(runActing([&] { QTest::mouseClick(mWindow.okButton(), Qt::LeftButton); }));
    EXPECT_EQ(mLesson.applied, 1);
    EXPECT_FALSE(mDialog.window()->isVisible());
}

TEST_F(SettingsWindow, CancelAppliesNothingAndKeepsTheDirtyFlag)
{
    QLDocumentSettingsViewController& tab = *mWindow.documentSettingsViewController();
    tab.setInitialValuesForDocument();
    tab.positionMatrix()->selectCellWithTag(8);
    // The tab's handler is called by hand to stand for the user's choice; it makes the tab dirty
    // while the lesson keeps position 4.
    tab.backGroundImagePositionForDocument();
    EXPECT_FALSE(runActing([&] { QTest::mouseClick(mWindow.cancelButton(), Qt::LeftButton); }));
    EXPECT_EQ(mLesson.applied, 0);
    EXPECT_EQ(mLesson.settings.documentBackgroundImagePosition(), 4);
    EXPECT_TRUE(tab.isDirty());
    // Cancel leaves the flag set, and filling in the initial values again is what clears it.
    tab.setInitialValuesForDocument();
    EXPECT_FALSE(tab.isDirty());
}

// Presses OK in the settings window and answers the alerts it shows.
class OkPresser : public platform::ModalResponder {
public:
    // The constructor's body runs after the alerts member is built, so this object is the last to
    // be set as responder and passes alert windows on itself.
    OkPresser(QWidget* settings, QLButton* ok) : mSettings(settings), mOk(ok), alerts({}, false)
    {
        platform::setModalResponder(this);
    }
    ~OkPresser() override { platform::setModalResponder(nullptr); }
    // Called again for a run nested in the first: the click on OK opens the alert, whose own run
    // arrives here with another window and is answered before the click returns.
    void modalRunDidStart(QWidget* window) override
    {
        if (window != mSettings) {
            alerts.answer(window);
            return;
        }
        QTest::mouseClick(mOk, Qt::LeftButton);
        // Read before the stop, since it tells whether OK left the settings open.
        stillRunning = platform::isRunningModal(window);
        platform::stopModal(window);
    }
    bool stillRunning = false;

private:
    QWidget* mSettings;
    QLButton* mOk;

public:
    testsupport::AlertScript alerts;
};

// The picture's path does not exist, so applying the dirty tab fails with one alert. The OkPresser
// is needed here because that alert has to be answered while the click on OK is still in progress.
TEST_F(SettingsWindow, ADirtyTabThatFailsKeepsTheWindowOpen)
{
    QLDocumentSettingsViewController& tab = *mWindow.documentSettingsViewController();
    tab.setInitialValuesForDocument();
    tab.imagePathField()->setText(QStringLiteral("/no/such/folder/picture.png"));
    tab.documentImagePathEdited();
    OkPresser presser(mDialog.window(), mWindow.okButton());
    platform::runModal(mDialog.window());
    EXPECT_TRUE(presser.stillRunning);
    EXPECT_EQ(presser.alerts.layoutsShown(), QStringList{"QLGeneralAlertView"});
    EXPECT_EQ(mLesson.applied, 0);
}

// Needs no modal run: the selected tab item is compared with the one found for the document
// controller, so the tab's position does not matter.
TEST_F(SettingsWindow, ShowDocumentSettingsSelectsTheDocumentTab)
{
    mWindow.showDocumentSettings();
    QLTabView* tabs = mWindow.tabViewController()->tabView();
    EXPECT_EQ(tabs->selectedTabViewItem(),
              mWindow.tabViewController()->findTabViewItemForViewController(mWindow.documentSettingsViewController()));
}

}  // namespace
