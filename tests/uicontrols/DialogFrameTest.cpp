/*
 * Covers the dialog frame: sizing a window around its content, the close box in and out of a modal
 * run, dragging by the title, and the notifications that background views post on mouse events.
 * QLDialogController puts the content into a placeholder and resizes the window to fit. Modal
 * cases queue their actions on a zero timer first, because runModal() blocks and the actions have
 * to run inside its event loop.
 */
#include "UiTestSupport.h"

#include "platform/gui/Modal.h"
#include "platform/gui/Screen.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLDialogBackgrounds.h"
#include "uicontrols/QLDialogController.h"
#include "uicontrols/QLDialogWindow.h"
#include "uicontrols/QLToolbarButton.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using uitest::NotificationRecorder;

using uitest::content;

TEST(DialogFrame, TheWindowIsTheContentPlusTheTitleAndTen)
{
    QLDialogController dialog;
    ASSERT_EQ(dialog.dialogViewController()->titlebarHeight(), 23);
    QWidget* view = content(400, 200);
    ASSERT_TRUE(dialog.setContent(view));
    // The width is taken over unchanged; the height is 200 + 23 for the title + 10 = 233.
    EXPECT_EQ(dialog.window()->size(), QSize(400, 233));
    EXPECT_EQ(view->parentWidget(), dialog.dialogViewController()->placeholder());
    // The fraction is cut off, not rounded: 23.9 gives 23, where rounding would give 24.
    EXPECT_EQ(QLDialogViewController::truncatedHeight(23.9), 23);
}

TEST(DialogFrame, ASecondContentReplacesTheFirstAndResizes)
{
    QLDialogController dialog;
    QWidget* first = content(400, 200);
    QWidget* second = content(300, 100);
    dialog.setContent(first);
    dialog.setContent(second);
    EXPECT_EQ(dialog.window()->size(), QSize(300, 133));
    EXPECT_NE(first->parentWidget(), dialog.dialogViewController()->placeholder());
    EXPECT_EQ(dialog.dialogViewController()->placeholder()->size(), QSize(300, 100));
    // The replaced view is no longer a child of the placeholder, so it is deleted here, while the
    // second one stays in the placeholder.
    delete first;
}

TEST(DialogFrame, TheTitleGoesToTheTitleLine)
{
    QLDialogController dialog;
    dialog.setTitle(QStringLiteral("Quillora"));
    EXPECT_EQ(dialog.dialogViewController()->titleField()->text(), QStringLiteral("Quillora"));
}

class BrokenLayout : public QLDialogViewController {
protected:
    QWidget* loadView() override { throw std::runtime_error("the layout is missing"); }
};

TEST(DialogFrame, ALayoutThatCannotBeBuiltIsReportedNotFatal)
{
    QLDialogController dialog(std::make_unique<BrokenLayout>());
    QWidget* view = content(400, 200);
    EXPECT_FALSE(dialog.setContent(view));
    // After a failed setContent() the view has no parent, so it still belongs to the caller, who
    // deletes it.
    EXPECT_EQ(view->parentWidget(), nullptr);
    delete view;
}

class CloseListener : public QLDialogWindowClosedCallBacks {
public:
    void dialogWindowDidClosedNotification(QLDialogFrameController* controller) override
    {
        ++calls;
        last = controller;
    }
    int calls = 0;
    QLDialogFrameController* last = nullptr;
};

TEST(DialogFrame, WithADelegateTheCloseBoxNeitherStopsNorCloses)
{
    QLDialogController dialog;
    dialog.setContent(content(200, 100));
    CloseListener listener;
    dialog.setDelegate(&listener);
    int response = 0;
    // The close box only informs the delegate, so the window stays open and the run goes on. The
    // callback must therefore end the run itself with stopModal(); otherwise runModal() would not
    // return.
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(dialog.dialogViewController()->closeBox(), Qt::LeftButton);
        EXPECT_TRUE(dialog.window()->isVisible());
        EXPECT_TRUE(platform::isRunningModal(dialog.window()));
        // The listener is declared after the dialog and destroyed before it, so it is detached
        // while both still exist.
        dialog.setDelegate(nullptr);
        platform::stopModal(dialog.window(), 7);
    });
    response = platform::runModal(dialog.window());
    EXPECT_EQ(response, 7);
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(listener.last, &dialog);
}

TEST(DialogFrame, WithoutADelegateTheCloseBoxStopsOnlyItsOwnRun)
{
    QLDialogController palette;
    palette.setContent(content(200, 100));
    palette.window()->show();
    QLDialogController alert;
    alert.setContent(content(200, 100));
    QTimer::singleShot(0, [&] {
        // The palette is open but not modal. Its close box hides it and must leave the alert's run
        // alone; the click on the alert's own close box then ends that run with
        // kModalResponseStop.
        palette.windowCloseNotification(palette.dialogViewController()->closeBox());
        EXPECT_FALSE(palette.window()->isVisible());
        EXPECT_TRUE(platform::isRunningModal(alert.window()));
        QTest::mouseClick(alert.dialogViewController()->closeBox(), Qt::LeftButton);
    });
    EXPECT_EQ(platform::runModal(alert.window()), platform::kModalResponseStop);
    EXPECT_FALSE(alert.window()->isVisible());
}

TEST(DialogTitle, DraggingNeverLiftsTheTopAboveTheVisibleArea)
{
    const QRect visible(0, 22, 1440, 878);
    const QRect window(100, 100, 400, 233);
    // The new origin is the old one plus the pointer's move since the press. Here y is 100 + (-200
    // - 10) = -110, which is raised to 22, the top of the visible area.
    EXPECT_EQ(QLWindowTitleTextField::draggedOrigin(window, QPoint(50, -200), QPoint(50, 10), visible), QPoint(100, 22));
    EXPECT_EQ(QLWindowTitleTextField::draggedOrigin(window, QPoint(90, 500), QPoint(50, 10), visible), QPoint(140, 590));
    // x is 100 + (-450 - 50) = -400 and stays so: the window may leave the visible area at the
    // left, as only the top is held back.
    EXPECT_EQ(QLWindowTitleTextField::draggedOrigin(window, QPoint(-450, 10), QPoint(50, 10), visible),
              QPoint(-400, 100));
}

// Names the view for makeBackground() and lists the notifications expected for each half of a
// click, in posting order. An empty list means that nothing may be posted.
struct SinkCase {
    const char* view;
    QStringList onPress;
    QStringList onRelease;
};

QWidget* makeBackground(const QString& kind)
{
    if (kind == QLatin1String("window"))
        return new QLDailogWindowBackGroundVIiew;
    if (kind == QLatin1String("box"))
        return new QLDailogBoxView;
    if (kind == QLatin1String("grab"))
        return new QLDialogBgndView;
    // Any other name ends up here, so a misspelt kind in the table would silently give the square
    // view.
    return new QLDialogBackroundWithoutRoundEdge;
}

class BackgroundNotifications : public testing::TestWithParam<SinkCase> {};

TEST_P(BackgroundNotifications, FollowTheTable)
{
    std::unique_ptr<QWidget> view(makeBackground(QString::fromLatin1(GetParam().view)));
    view->resize(100, 80);
    ASSERT_TRUE(uitest::showActive(view.get()));
    NotificationRecorder recorder({kQLOrderOutWindow, kQLMosueHit, kQLDisableEyeDropper});
    QTest::mousePress(view.get(), Qt::LeftButton);
    EXPECT_EQ(recorder.names(), GetParam().onPress);
    // Cleared between the two halves, so the release is compared without the notifications of the
    // press.
    recorder.clear();
    QTest::mouseRelease(view.get(), Qt::LeftButton);
    EXPECT_EQ(recorder.names(), GetParam().onRelease);
}

INSTANTIATE_TEST_SUITE_P(
    Views, BackgroundNotifications,
    testing::Values(SinkCase{"window", {kQLOrderOutWindow, kQLMosueHit, kQLDisableEyeDropper}, {kQLMosueHit}},
                    SinkCase{"box", {kQLOrderOutWindow, kQLDisableEyeDropper}, {}},
                    SinkCase{"grab", {kQLOrderOutWindow, kQLMosueHit}, {kQLMosueHit}},
                    SinkCase{"square", {}, {}}));

TEST(VideoBackground, KeepsItsOwnersColourAndFallsBackToThePattern)
{
    QLVideoBackgroundView view;
    EXPECT_EQ(view.backgroundBrush().style(), Qt::TexturePattern);
    view.setBackgroundColor(Qt::black);
    EXPECT_EQ(view.backgroundBrush().color(), QColor(Qt::black));
    EXPECT_EQ(view.backgroundBrush().style(), Qt::SolidPattern);
}

}  // namespace
