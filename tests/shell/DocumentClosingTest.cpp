/*
 * Presses the close box of a lesson's main window and checks what becomes of the lesson, its
 * window and the dock. An edited lesson first asks whether to save, and the fixture's alert and
 * panel scripts give the answers. Cancel, or Yes without a file chosen, keeps the lesson open; No,
 * or a completed save, lets it close. Closing finishes in the event loop, so the tests wait for it
 * before judging the outcome.
 */
#include "LessonTestFixture.h"

#include "platform/DistributedCenter.h"
#include "support/WaitFor.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLMainWindow.h"

#include <QPointer>

namespace {

class DocumentClosing : public LessonTestFixture {
protected:
    void SetUp() override
    {
        LessonTestFixture::SetUp();
        readSettings({});
        // Starts as false, so that finding it true after the close proves the dock was brought
        // back.
        platform::UserDefaults::standard().setValue(kDockVisibleKey, false);
        mLesson = QLUDocument::newDocument();
        mWindow = mLesson->documentWindow();
        mDockShown = platform::DistributedCenter::defaultCenter().addObserver(
            kShowDock, [this](const platform::Notification&) { ++mShowDocks; });
    }

    bool isOpen() const
    {
        // Looks for the pointer without following it, since the lesson may already have been
        // deleted.
        const auto& open = platform::DocumentController::sharedDocumentController().documents();
        return std::find(open.begin(), open.end(), mLesson) != open.end();
    }

    // The close box of the lesson's main window.
    void pressCloseBox() { mLesson->lessonWindow().mainWindowController()->windowCloseNotification(nullptr); }

    // A closed lesson is deleted from the event loop; the watch tells when.
    bool closedAndDocked()
    {
        // Waits both for the notification and for the lesson to leave the list, and reads the
        // stored setting only after that.
        return waitFor([this] { return mShowDocks > 0 && !isOpen(); }) &&
               platform::UserDefaults::standard().boolValue(kDockVisibleKey);
    }

    QLUDocument* mLesson = nullptr;
    // Becomes null when the widget is deleted, so a test can ask about a window that may be gone.
    QPointer<QWidget> mWindow;
    int mShowDocks = 0;
    platform::ObserverToken mDockShown;
};

TEST_F(DocumentClosing, CancelKeepsTheEditedLessonAndItsWindow)
{
    mLesson->updateChangeCount(platform::Document::kChangeDone);
    // The alert's own close box counts as Cancel. The lesson stays edited after the first round,
    // which is why the second press asks again.
    for (const QString& answer : {QStringLiteral("saveCancelButtonClicked:"), testsupport::AlertScript::kCloseBox}) {
        mAlerts.answerWith({answer});
        pressCloseBox();
        EXPECT_TRUE(isOpen());
        ASSERT_FALSE(mWindow.isNull());
        EXPECT_TRUE(mWindow->isVisible());
        EXPECT_TRUE(mLesson->isDocumentEdited());
    }
    EXPECT_EQ(mAlerts.layoutsShown(), (QStringList{"QLDialogSaveView", "QLDialogSaveView"}));
    EXPECT_EQ(mShowDocks, 0);
}

TEST_F(DocumentClosing, NoClosesTheWindowAndBringsTheDockBack)
{
    mLesson->updateChangeCount(platform::Document::kChangeDone);
    mAlerts.answerWith({"saveNoButtonClicked:"});
    pressCloseBox();
    // Right after the press the window may be deleted or merely hidden, and either will do.
    EXPECT_TRUE(mWindow.isNull() || !mWindow->isVisible());
    EXPECT_TRUE(closedAndDocked());
}

TEST_F(DocumentClosing, AnUnsavedAnswerOfYesKeepsTheWindow)
{
    mLesson->updateChangeCount(platform::Document::kChangeDone);
    mAlerts.answerWith({"saveYesButtonClicked:"});
    pressCloseBox();
    // A lesson without a file needs a name first, so one panel appears. No answer is scripted for
    // it, no file is chosen, and the close is given up.
    ASSERT_EQ(mPanels.shown().size(), 1);
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(mWindow->isVisible());
}

TEST_F(DocumentClosing, ASavedLessonClosesAfterTheSave)
{
    mLesson->updateChangeCount(platform::Document::kChangeDone);
    mAlerts.answerWith({"saveYesButtonClicked:"});
    mPanels.answerWith({path("closing.qlbk")});
    pressCloseBox();
    // The file is checked before any waiting: the save is complete when the press returns, and
    // only the close is still to come.
    EXPECT_TRUE(QFileInfo(path("closing.qlbk")).isFile());
    EXPECT_TRUE(closedAndDocked());
}

TEST_F(DocumentClosing, AnUneditedLessonClosesWithoutAQuestion)
{
    pressCloseBox();
    EXPECT_TRUE(closedAndDocked());
    EXPECT_TRUE(mAlerts.shown().isEmpty());
}

}  // namespace
