/*
 * Checks the main window: which notifications its keyboard and mouse events post, how it changes
 * between full screen, maximised and normal, how the resize grip limits its size and who decides
 * whether it closes. Events are sent to the native window handle so that they pass through the
 * window's own routing before any widget sees them. Mode changes go through the frame's view
 * controller, which informs the delegate, stores whether the Dock is visible in the user defaults
 * and posts the Dock names to the distributed centre. Menu bar visibility and user defaults are
 * shared by the whole process, so they outlive a single window.
 */
#include "UiTestSupport.h"

#include "platform/DistributedCenter.h"
#include "platform/UserDefaults.h"
#include "platform/gui/MenuBar.h"
#include "platform/gui/Screen.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLMainViewController.h"
#include "uicontrols/QLMainWindow.h"
#include "uicontrols/QLMainWindowController.h"
#include "uicontrols/QLMainWindowFrameViews.h"

#include <QKeyEvent>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using uitest::NotificationRecorder;
using uitest::waitUntil;

// Answers the question about closing from allowClose and records what it is told, with the modes
// in order of arrival.
class RecordingDelegate : public QLMainWindowDelegate {
public:
    bool windowShouldClose(QLMainWindowController*) override { return allowClose; }
    void mainWindowDidClosedNotification(QLMainWindowController*) override { ++closed; }
    void mainWindowModeChangeNotification(int mode) override { modes << mode; }

    bool allowClose = true;
    int closed = 0;
    QList<int> modes;
};

// Shows an active main window with a text editor as its content. The window starts out maximised,
// which several tests rely on.
class MainWindow : public testing::Test {
protected:
    MainWindow()
    {
        editor = new QTextEdit;
        controller.setContent(editor);
        EXPECT_TRUE(uitest::showActive(controller.window()));
    }
    // Full-screen tests hide the menu bar for the whole process, and some end in that state, so it
    // is shown again for the next test.
    ~MainWindow() override { platform::setMenuBarVisible(true); }

    QWindow* handle() { return controller.window()->windowHandle(); }
    void sendKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        // Sent synchronously: any posts the key causes are in the recorder when this returns.
        QCoreApplication::sendEvent(handle(), &press);
    }
    QLMainViewController& frame() { return *controller.mainViewController(); }
    // The mode actions take the widget that triggered them. The tests pass the close button
    // throughout, as the result does not depend on which button it is.
    QWidget* sender() { return frame().closeButton(); }

    QLMainWindowController controller;
    QTextEdit* editor;
};

TEST_F(MainWindow, ControlMetaAndAKeyPostTheHotKeyWithItsCode)
{
    NotificationRecorder recorder({kApplicationReceivedHotkey, kKeyDownCmdBoldItalicUnderline});
    // Takes the focus away from the editor, because the same keys are treated as text style keys
    // while an editor has it.
    controller.window()->setFocus();
    sendKey(Qt::Key_B, Qt::ControlModifier | Qt::MetaModifier);
    ASSERT_EQ(recorder.names(), QStringList{kApplicationReceivedHotkey});
    // The payload is not Qt's key value: Qt::Key_B is 66, while observers receive 11. The key is
    // translated before it is posted.
    EXPECT_EQ(recorder.posts[0].userInfo.value(kNotificationObjectKey).toInt(), 11);
}

TEST_F(MainWindow, ControlInATextEditorPostsOnlyTheTextStyleKey)
{
    editor->setFocus();
    // Focus may arrive only through the event loop. A key sent too early would be routed as if no
    // editor were in use.
    ASSERT_TRUE(waitUntil([&] { return editor->hasFocus(); }));
    NotificationRecorder recorder({kApplicationReceivedHotkey, kKeyDownCmdBoldItalicUnderline});
    sendKey(Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(recorder.names(), QStringList{kKeyDownCmdBoldItalicUnderline});
    EXPECT_EQ(recorder.posts[0].userInfo.value(kNotificationObjectKey).toInt(), 34);
}

TEST_F(MainWindow, ControlOutsideATextEditorPostsNeither)
{
    controller.window()->setFocus();
    NotificationRecorder recorder({kApplicationReceivedHotkey, kKeyDownCmdBoldItalicUnderline});
    sendKey(Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(recorder.posts.empty());
}

TEST_F(MainWindow, MovesAndWheelEventsEndEyeDropperPickingKeyDownsDoNot)
{
    NotificationRecorder recorder({kQLDisableEyeDropper, kHideAcceleratorWindow});
    QMouseEvent move(QEvent::MouseMove, QPointF(300, 300), QPointF(300, 300), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle(), &move);
    QWheelEvent wheel(QPointF(300, 300), QPointF(300, 300), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(handle(), &wheel);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(300, 300), QPointF(300, 300), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(handle(), &release);
    // One post for each of the move, the wheel and the release, and no kHideAcceleratorWindow
    // among them.
    EXPECT_EQ(recorder.names(), (QStringList{kQLDisableEyeDropper, kQLDisableEyeDropper, kQLDisableEyeDropper}));
    recorder.clear();
    sendKey(Qt::Key_A, Qt::NoModifier);
    EXPECT_TRUE(recorder.posts.empty());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(300, 300), QPointF(300, 300), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(handle(), &press);
    // A press is the one event here that posts both names, the eye dropper first.
    EXPECT_EQ(recorder.names(), (QStringList{kQLDisableEyeDropper, kHideAcceleratorWindow}));
}

TEST_F(MainWindow, SetWindowFrameAddsTheTitleBar)
{
    controller.setWindowFrame(QRect(20, 30, 1046, 600));
    // The frame passed in is the content's size. The title bar adds 25 to the height, 600 + 25 =
    // 625, and the position stays as given.
    EXPECT_EQ(controller.window()->geometry(), QRect(20, 30, 1046, 625));
}

TEST_F(MainWindow, TheGripStopsAtTheSmallestSizeWithTheTopFixed)
{
    const QRect start(100, 100, 1200, 800);
    // The offset is added to the size and the result is held between the two limits. 1200 - 500 =
    // 700 becomes 1046 and 800 - 500 = 300 becomes 600. In the next case 2100 by 1700 is cut to
    // 1440 by 878, and in the last one 1220 by 770 fits and stays.
    EXPECT_EQ(QLCustomResizeView::resizedFrame(start, QPoint(-500, -500), QSize(1046, 600), QSize(1440, 878)),
              QRect(100, 100, 1046, 600));
    EXPECT_EQ(QLCustomResizeView::resizedFrame(start, QPoint(900, 900), QSize(1046, 600), QSize(1440, 878)),
              QRect(100, 100, 1440, 878));
    EXPECT_EQ(QLCustomResizeView::resizedFrame(start, QPoint(20, -30), QSize(1046, 600), QSize(1440, 878)),
              QRect(100, 100, 1220, 770));

    QLMainWindow* window = controller.window();
    // Lifts the upper limit out of the way so that only the smallest size can stop the drag below.
    window->setMaxSize(QSize(4000, 4000));
    window->setGeometry(start);
    QLCustomResizeView* grip = frame().resizeView();
    const QPoint from = grip->mapToGlobal(QPoint(8, 8));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(8, 8), from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grip, &press);
    // The pointer moves by 400 both ways. That would give 800 by 400, and both values are below
    // the minimum of 1046 by 600. A move event names no button of its own and reports the held one
    // separately.
    QMouseEvent drag(QEvent::MouseMove, QPointF(-400, -400), from - QPoint(400, 400), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(grip, &drag);
    EXPECT_EQ(window->geometry(), QRect(100, 100, 1046, 600));
}

TEST_F(MainWindow, FullScreenAndBackFromTheStartReturnsToMaximised)
{
    RecordingDelegate delegate;
    controller.setDelegate(&delegate);
    frame().fullScreenMainWindow(sender());
    // The modes seen in these tests are 0 for full screen, 1 for maximised, 3 after a maximised
    // window is restored and 2 after full screen returns to the normal frame.
    EXPECT_EQ(frame().windowCurrentMode(), 0);
    EXPECT_FALSE(platform::menuBarVisible());
    frame().restoreFullScreenWindow(sender());
    EXPECT_EQ(frame().windowCurrentMode(), 1);
    EXPECT_EQ(frame().windowPreviousMode(), 0);
    // The delegate hears of both changes, entering and leaving, in that order.
    EXPECT_EQ(delegate.modes, (QList<int>{0, 1}));
    EXPECT_TRUE(platform::menuBarVisible());
}

TEST_F(MainWindow, FullScreenFromARestoredWindowReturnsToTheNormalFrame)
{
    // Maximising first gives the restore a maximised window to start from, whatever state the
    // fixture left. Full screen must then remember that it came from a restored window and not
    // from a maximised one.
    frame().maximizeMainWindow(sender());
    frame().restoreMaximizeWindow(sender());
    EXPECT_EQ(frame().windowCurrentMode(), 3);
    frame().fullScreenMainWindow(sender());
    frame().restoreFullScreenWindow(sender());
    EXPECT_EQ(frame().windowCurrentMode(), 2);
    EXPECT_EQ(controller.window()->geometry(), frame().currentWindowFrame());
}

TEST_F(MainWindow, DockVisibleIsNoOnlyInFullScreen)
{
    auto& defaults = platform::UserDefaults::standard();
    // Reads the stored value afresh on each call, so every check sees what the latest mode change
    // wrote.
    const auto dockVisible = [&] { return defaults.value(kDockVisibleKey); };
    frame().fullScreenMainWindow(sender());
    EXPECT_EQ(dockVisible(), QVariant(false));
    frame().restoreFullScreenWindow(sender());
    EXPECT_EQ(dockVisible(), QVariant(true));
    frame().restoreMaximizeWindow(sender());
    EXPECT_EQ(dockVisible(), QVariant(true));
    frame().maximizeMainWindow(sender());
    EXPECT_EQ(dockVisible(), QVariant(true));
}

TEST_F(MainWindow, TheButtonsShownFollowTheMode)
{
    // The window starts maximised, so the button for maximising is hidden and the one for
    // restoring is offered in its place.
    EXPECT_TRUE(frame().maxmizeButton()->isHidden());
    EXPECT_FALSE(frame().restoreMaxSizeButton()->isHidden());
    frame().fullScreenMainWindow(sender());
    EXPECT_TRUE(frame().fullScreenButton()->isHidden());
    EXPECT_FALSE(frame().restoreFullScreenButton()->isHidden());
    // A full-screen window cannot be resized by hand, so the grip goes too.
    EXPECT_TRUE(frame().resizeView()->isHidden());
}

TEST_F(MainWindow, ADelegateThatSaysNoKeepsTheWindowOpen)
{
    // The close button, and a close asked for by the window manager or by code.
    const struct {
        const char* road;
        bool closeButton;
    } cases[] = {{"close button", true}, {"close()", false}};
    // Both cases share one window, and the second needs it still visible after the agreed close of
    // the first.
    for (const auto& sample : cases) {
        RecordingDelegate delegate;
        delegate.allowClose = false;
        controller.setDelegate(&delegate);
        const auto close = [&] {
            if (sample.closeButton)
                frame().closeMainWindow(sender());
            else
                controller.window()->close();
        };
        close();
        EXPECT_EQ(delegate.closed, 0) << sample.road;
        EXPECT_TRUE(controller.window()->isVisible()) << sample.road;
        delegate.allowClose = true;
        close();
        EXPECT_EQ(delegate.closed, 1) << sample.road;
        // The delegate is a local of this round, so the controller must let go of it before it is
        // destroyed.
        controller.setDelegate(nullptr);
    }
}

TEST_F(MainWindow, AWindowTheDelegateHidAlreadyClosesWithoutAsking)
{
    RecordingDelegate delegate;
    controller.setDelegate(&delegate);
    // A window that is already hidden has nothing left to ask about: close() succeeds and the
    // delegate is not told again.
    controller.window()->hide();
    EXPECT_TRUE(controller.window()->close());
    EXPECT_EQ(delegate.closed, 0);
}

TEST_F(MainWindow, TheUntitledButtonKeepsItsTitle)
{
    EXPECT_EQ(frame().closeButton()->text(), QStringLiteral("Close"));
}

TEST(MainWindowNormalFrame, IsCentredOnTheVisibleAreasSize)
{
    const platform::Screen screen(QRectF(0, 0, 1440, 900), QRectF(0, 22, 1440, 878));
    // The margins are (1440 - 1046) / 2 = 197 and (878 - 600) / 2 = 139. The visible area's own
    // origin is not added, or y would be 139 + 22 = 161.
    EXPECT_EQ(screen.toBottomLeft(QLMainViewController::normalFrameFor(screen)), QRectF(197, 139, 1046, 600));
}

// The Dock names reach observers of the distributed centre: at once without a session
// bus, from the event loop over one.
class MainWindowDock : public MainWindow {};

TEST_F(MainWindowDock, NamesReachDistributedObservers)
{
    auto& center = platform::DistributedCenter::defaultCenter();
    // Without a session bus the centre delivers inside the process, so the bus is required only
    // where the environment offers one.
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
        EXPECT_TRUE(center.usesSessionBus());
    }
    QStringList heard;
    platform::ObserverToken token =
        center.addObserver(QString(), [&](const platform::Notification& note) { heard << note.name; });
    frame().fullScreenMainWindow(sender());
    frame().restoreFullScreenWindow(sender());
    frame().minimizeMainWindow(frame().miniMizebutton());
    // Three calls lead to five posts, three of them kShowDock. The comparison keeps duplicates, so
    // a missing or an extra post is noticed too.
    const QStringList expected{kHideDock, kShowDock, kShowDock, kShowDock, kHideChildWindows};
    // The bus does not keep the order of names posted on different roads: compare them sorted.
    const auto sorted = [](QStringList names) {
        names.sort();
        return names.join(u' ').toStdString();
    };
    // The result is dropped on purpose: on a timeout the comparison that follows fails and prints
    // both lists.
    waitUntil([&] { return sorted(heard) == sorted(expected); });
    EXPECT_EQ(sorted(heard), sorted(expected));
}

TEST_F(MainWindowDock, ClosingWithoutADelegateShowsTheDock)
{
    QStringList heard;
    platform::ObserverToken token = platform::DistributedCenter::defaultCenter().addObserver(
        kShowDock, [&](const platform::Notification& note) { heard << note.name; });
    frame().closeMainWindow(sender());
    // With no delegate set, the controller agrees to the close and hides the window itself.
    EXPECT_FALSE(controller.window()->isVisible());
    EXPECT_TRUE(waitUntil([&] { return heard.contains(kShowDock); }));
    EXPECT_EQ(platform::UserDefaults::standard().value(kDockVisibleKey), QVariant(true));
}

}  // namespace
