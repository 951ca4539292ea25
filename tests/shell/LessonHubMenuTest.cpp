/*
 * Drives the hub menu of one new lesson with a mouse click and a scripted file panel: the toolbar
 * button shows the menu's window, and operation 1 asks for a file to open and hides that window
 * again.
 */
#include "LessonTestFixture.h"

#include "hubmenu/QLHubMenuViewController.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLMainToolbarController.h"
#include "toolbars/QLToolbarController.h"
#include "uicontrols/QLFloatingPanel.h"
#include "uicontrols/QLFloatingWC.h"
#include "uicontrols/QLToolbarButton.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class LessonHubMenu : public LessonTestFixture {};

TEST_F(LessonHubMenu, TheHubMenuButtonOpensThePanelOfThisLessonAndOpenReachesTheOpenPanel)
{
    QLUDocument* lesson = QLUDocument::newDocument();
    QLToolbarController* toolbars = lesson->lessonWindow().toolbarController();
    QLHubMenuViewController* panel = toolbars->getHubMenuViewController();
    EXPECT_EQ(panel->currentDocument(), &lesson->hubMenu());
    EXPECT_EQ(toolbars->getHubMenuViewController(), panel);

    QTest::mouseClick(toolbars->mainToolbarController().hubMenuButton(), Qt::LeftButton);
    QWidget* window = toolbars->getHubMenuWindow()->window();
    // Showing is polled instead of read once, and a failure stops the test, since the later wait
    // for hiding means nothing if the window never appeared.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }));
    EXPECT_EQ(panel->view()->window(), window);
    EXPECT_EQ(panel->view()->height(), 505);

    // The answer is queued first because the panel is already on record when the operation
    // returns.
    mPanels.answerWith({QString()});
    panel->performHubMenuOperationFor(1);
    ASSERT_EQ(mPanels.shown().size(), 1);
    EXPECT_EQ(mPanels.shown()[0].mode, QFileDialog::AcceptOpen);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }));
}

}  // namespace
