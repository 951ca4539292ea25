/*
 * Creates the main window and its frame, and passes mode changes and close requests on to a
 * delegate. A close click runs from the view controller to windowCloseNotification, where a
 * delegate takes over the decision and the closing; without one, the window is closed here and the
 * Dock and menu bar come back. Two application-wide hooks report focus changes and windows leaving
 * the minimised state.
 */
#include "uicontrols/QLMainWindowController.h"

#include "platform/DistributedCenter.h"
#include "platform/UserDefaults.h"
#include "platform/gui/MenuBar.h"
#include "platform/gui/Modal.h"
#include "platform/gui/Screen.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLMainViewController.h"
#include "uicontrols/QLMainWindow.h"
#include "uicontrols/QLUserDefaultsAppend.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWindow>
#include <QWindowStateChangeEvent>

QLMainWindowController::QLMainWindowController()
    : mWindow(new QLMainWindow(this)), mMainViewController(new QLMainViewController(this))
{
    const QRect visible = platform::Screen::main().visibleFrame().toRect();
    mWindow->setGeometry(visible);
    auto* layout = new QVBoxLayout(mWindow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mMainViewController->view());
    // These are the window's own recorded limits, not QWidget's, so zooming to full screen can
    // still exceed the visible area.
    mWindow->setMaxSize(visible.size());
    mWindow->setMinSize(QSize(1046, 600));
    mMainViewController->setDelegate(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [](QWindow* window) {
        // Null means that no window of the application has the focus; then nothing is posted.
        if (window)
            platform::NotificationCenter::defaultCenter().post(kMainWindowDidBecomeKey);
    });
    qApp->installEventFilter(this);
}

QLMainWindowController::~QLMainWindowController()
{
    // Cleared first so that nothing set off by deleting the window reaches the delegate.
    mDelegate = nullptr;
    delete mWindow;
}

void QLMainWindowController::setContent(QWidget* view)
{
    mContentView = view;
    mMainViewController->setContentView(view);
}

QWidget* QLMainWindowController::contentView() const
{
    return mMainViewController->mainWindowContentView();
}

void QLMainWindowController::setWindowFrame(const QRect& frame)
{
    // The given height is for the area below the title bar: 600 makes a window of 600 +
    // kTitleBarHeight, with the top-left corner as given.
    mWindow->setGeometry(frame.x(), frame.y(), frame.width(), frame.height() + kTitleBarHeight);
}

void QLMainWindowController::windowModeChangeNotification(int mode)
{
    if (mDelegate)
        mDelegate->mainWindowModeChangeNotification(mode);
}

void QLMainWindowController::windowCloseNotification(QWidget* sender)
{
    if (mDelegate) {
        if (mDelegate->windowShouldClose(this))
            mDelegate->mainWindowDidClosedNotification(this);
        return;
    }
    QWidget* window = sender ? sender->window() : mWindow;
    platform::stopModal(window);
    window->close();
    platform::DistributedCenter::defaultCenter().post(kShowDock);
    writeToUserDefaults(platform::UserDefaults::standard(), {{kDockVisibleKey, true}});
    platform::setMenuBarVisible(true);
}

// A window of the process coming back from the Dock shows the child windows again.
bool QLMainWindowController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->isWindow()) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        // Going from minimised to normal or maximised posts; going from normal to maximised does
        // not, since the old state was not minimised.
        if ((change->oldState() & Qt::WindowMinimized) && !(static_cast<QWidget*>(watched)->windowState() & Qt::WindowMinimized))
            platform::DistributedCenter::defaultCenter().post(kShowChildWindows);
    }
    return false;
}
