/*
 * Drives floating panels as real Qt windows and checks what shows on screen: how they grow when
 * opened, when they close and whether they still take clicks. The order-out tests post to the
 * shared notification centre and read the answer from a recorder or from the panel's visibility.
 * Expected frames are written with the origin at the bottom left and converted through kScreen,
 * since Qt counts y downwards from the top. Animations and delayed closing need the event loop, so
 * those tests poll with waitUntil. The last tests check the content view's painting and step the
 * height animation by hand, without a clock.
 */
#include "UiTestSupport.h"

#include "platform/Precondition.h"
#include "platform/gui/Modal.h"
#include "platform/gui/Screen.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLFloatingPanel.h"
#include "uicontrols/QLFloatingWC.h"
#include "uicontrols/QLWindowAnimation.h"
#include "uicontrols/QLWindowContentView.h"

#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using uitest::NotificationRecorder;
using uitest::waitUntil;

using uitest::kScreen;

TEST(FloatingWindows, EachControllerAnswersAnOrderOutOnceEvenWithNoneOpen)
{
    std::vector<std::unique_ptr<QLFloatingWC>> controllers;
    for (int i = 0; i < 3; ++i)
        controllers.push_back(std::make_unique<QLFloatingWC>());
    NotificationRecorder recorder({kQLFloatingWindowDidOrderOut});
    // Any address will do as the sender here: the controllers must answer a post that comes from
    // an object they know nothing about.
    int testProgram = 0;
    platform::NotificationCenter::defaultCenter().post(kQLOrderOutWindow, &testProgram);
    // Stops the test on a wrong count, because the loop below indexes posts by controller. It also
    // fixes the order: answers come in the order the controllers were created.
    ASSERT_EQ(recorder.posts.size(), 3u);
    for (size_t i = 0; i < controllers.size(); ++i)
        EXPECT_EQ(recorder.posts[i].sender, controllers[i].get());
}

TEST(FloatingWindows, OrderOutHidesAnOpenPanel)
{
    QLFloatingWC controller;
    controller.setContentView(new QWidget);
    controller.performWindowDropAnimation();
    EXPECT_TRUE(controller.window()->isVisible());
    platform::NotificationCenter::defaultCenter().post(kQLOrderOutWindow);
    EXPECT_FALSE(controller.window()->isVisible());
}

TEST(FloatingWindows, ADropGrowsDownFromTheTopEdge)
{
    QLFloatingWC controller;
    const QRect full = kScreen.fromBottomLeft(QRectF(10, 500, 200, 300)).toRect();
    controller.setFrame(full);
    controller.performWindowDropAnimation();
    // The drop starts collapsed on the top edge. With the origin at the bottom left that edge is
    // at 500 + 300 = 800, so the first frame has y 800 and height 0.
    EXPECT_EQ(kScreen.toBottomLeft(controller.frame()), QRectF(10, 800, 200, 0));
    ASSERT_NE(controller.runningAnimation(), nullptr);
    EXPECT_EQ(controller.runningAnimation()->duration(), 200);
    EXPECT_EQ(controller.runningAnimation()->easingCurve().type(), QEasingCurve::InQuad);
    EXPECT_TRUE(waitUntil([&] { return controller.frame() == full; }));
    EXPECT_EQ(kScreen.toBottomLeft(controller.frame()), QRectF(10, 500, 200, 300));
}

TEST(FloatingWindows, APopUpGrowsUpFromTheBottomEdge)
{
    QLFloatingWC controller;
    const QRect full = kScreen.fromBottomLeft(QRectF(10, 500, 200, 300)).toRect();
    controller.setFrame(full);
    controller.performWindowPopUpAnimation();
    // The pop-up differs from the drop only in the edge that stays put: it starts at the bottom
    // edge, y 500, again with height 0.
    EXPECT_EQ(kScreen.toBottomLeft(controller.frame()), QRectF(10, 500, 200, 0));
    EXPECT_TRUE(waitUntil([&] { return controller.frame() == full; }));
}

TEST(FloatingWindows, ResizingToAContentViewKeepsTheBottomLeftCorner)
{
    QLFloatingWC controller;
    controller.setFrame(kScreen.fromBottomLeft(QRectF(50, 60, 100, 100)).toRect());
    auto* view = new QWidget;
    view->resize(320, 40);
    controller.resizeAndSetContentView(view);
    // The panel takes the view's size, 320 by 40, and keeps the corner at (50, 60). Its top edge
    // therefore comes down from 160 to 100, which in Qt's own coordinates means that y changes
    // too.
    EXPECT_EQ(kScreen.toBottomLeft(controller.frame()), QRectF(50, 60, 320, 40));
    EXPECT_EQ(view->parentWidget(), controller.window());
}

TEST(FloatingWindows, ANullContentViewRaisesThePrecondition)
{
    QLFloatingWC controller;
    // Both setters have the same signature, so one loop over member pointers covers them. The
    // exact message is compared because it names the parameter that was null.
    for (auto set : {&QLFloatingWC::setContentView, &QLFloatingWC::resizeAndSetContentView}) {
        try {
            (controller.*set)(nullptr);
            FAIL() << "no exception";
        } catch (const platform::PreconditionFailure& failure) {
            EXPECT_STREQ(failure.what(), "Invalid parameter not satisfying: inContentView");
        }
    }
}

TEST(FloatingWindows, InputIsHandledWhileThePanelGrows)
{
    QLFloatingWC controller;
    controller.setFrame(QRect(100, 100, 200, 100));
    auto* content = new QWidget;
    auto* button = new QPushButton(QStringLiteral("Pick"), content);
    button->setGeometry(10, 10, 80, 30);
    controller.setContentView(content);
    QSignalSpy clicks(button, &QPushButton::clicked);
    controller.performWindowDropAnimation();
    // The button ends at y 40 in the content, so a panel more than 50 high has room for it, while
    // a full height of 100 leaves the animation time to be still running.
    ASSERT_TRUE(waitUntil([&] { return controller.frame().height() > 50; }));
    // Full height with no animation means that the growth ended between two polls. There is then
    // no moment left in which to click, so the test is skipped rather than failed.
    if (controller.runningAnimation() == nullptr && controller.frame().height() == 100)
        GTEST_SKIP() << "the panel grew whole before the first look (a slow sanitizer build)";
    ASSERT_NE(controller.runningAnimation(), nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    // The animation must outlast the click. Otherwise the click might have been handled only after
    // the panel had finished growing.
    EXPECT_NE(controller.runningAnimation(), nullptr);
}

// Agrees whenever it is asked to let the window go, and counts the questions so that a test can
// tell one from several.
class ClosingDelegate : public QLFloatingWindowDelegate {
public:
    bool shouldResignWindow() override
    {
        ++asked;
        return true;
    }
    int asked = 0;
};

TEST(FloatingWindows, WithoutADelegateAPanelStaysOpenWhenAnotherWindowBecomesKey)
{
    QLFloatingWC controller;
    controller.setContentView(new QWidget);
    controller.performWindowDropAnimation();
    // The call reports the loss of key status directly, and showing another active window then
    // causes a real one. Neither may close a panel that has no delegate to ask.
    controller.windowDidResignKey();
    QWidget other;
    ASSERT_TRUE(uitest::showActive(&other));
    EXPECT_TRUE(controller.window()->isVisible());
}

TEST(FloatingWindows, ADelegateThatLetsGoClosesThePanelAfterItResignsKey)
{
    QLFloatingWC controller;
    ClosingDelegate delegate;
    controller.setDelegate(&delegate);
    controller.setContentView(new QWidget);
    controller.performWindowDropAnimation();
    controller.windowDidResignKey();
    // Polled rather than checked at once, so the panel may close from the event loop after
    // windowDidResignKey has returned.
    EXPECT_TRUE(waitUntil([&] { return !controller.window()->isVisible(); }));
    EXPECT_EQ(delegate.asked, 1);
}

TEST(FloatingWindows, APanelWorksWhileAModalDialogRuns)
{
    QLFloatingWC controller;
    auto* content = new QWidget;
    auto* button = new QPushButton(QStringLiteral("Pick"), content);
    button->setGeometry(0, 0, 80, 30);
    controller.setContentView(content);
    controller.performWindowDropAnimation();
    QSignalSpy panelClicks(button, &QPushButton::clicked);
    // The control for this test: an ordinary window that must ignore its click, which proves that
    // the dialog really blocks other windows while the panel gets through.
    QWidget blockedWindow;
    auto* blockedButton = new QPushButton(QStringLiteral("Behind"), &blockedWindow);
    blockedWindow.show();
    QSignalSpy blockedClicks(blockedButton, &QPushButton::clicked);
    QWidget dialog;
    // Queued before runModal so that the clicks arrive while the dialog is running. stopModal
    // comes last, since it ends the modal run and lets the checks below go ahead.
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(blockedButton, Qt::LeftButton);
        platform::stopModal(&dialog);
    });
    platform::runModal(&dialog);
    EXPECT_EQ(panelClicks.count(), 1);
    EXPECT_EQ(blockedClicks.count(), 0);
    EXPECT_TRUE(platform::worksWhenModal(controller.window()));
}

TEST(WindowContentView, HasRoundedCornersOverThePalettePattern)
{
    QLWindowContentView view;
    view.resize(60, 40);
    EXPECT_EQ(view.borderRadius(), 8.0);
    ASSERT_FALSE(view.backgroundImage().isNull());
    const QImage picture = view.grab().toImage();
    // The point (30, 20) is the middle of the 60 by 40 view, well away from the corners of radius
    // 8, so rounding cannot affect the pixel that is compared.
    EXPECT_EQ(picture.pixelColor(30, 20), view.backgroundImage().pixelColor(5, 5));
}

}  // namespace

namespace {

TEST(WindowAnimation, GrowsTheHeightWithTheBottomEdgeFixed)
{
    QWidget window;
    window.setGeometry(10, 100, 200, 300);
    QLWindowAnimation animation;
    animation.setWindow(&window);
    // setWindow takes the window's present geometry as the full frame. Later steps are measured
    // from it and not from the shrunken window, which is why progress 1.0 can restore the height
    // of 300 after the window was 150 high.
    EXPECT_EQ(animation.windowFrame(), QRect(10, 100, 200, 300));
    animation.setCurrentProgress(0.5);
    // Half of 300 is 150. The bottom edge stays at 100 + 300 = 400, so the top moves to 400 - 150
    // = 250.
    EXPECT_EQ(window.geometry(), QRect(10, 250, 200, 150));
    animation.setCurrentProgress(1.0);
    EXPECT_EQ(window.geometry(), QRect(10, 100, 200, 300));
}

}  // namespace
