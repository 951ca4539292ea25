/*
 * Builds the window frame on the first call of view() and moves the window between full screen,
 * maximised and two windowed modes. Each window button passes itself to its action, which finds
 * the window through it. A mode change sets the Dock, menu bar and buttons, has QLMainWindow::zoom
 * apply the frame, then lays the pieces out and tells the delegate. mWindowFrame holds the
 * windowed geometry to return to, while the previous mode decides where leaving full screen leads.
 */
#include "uicontrols/QLMainViewController.h"

#include "platform/DistributedCenter.h"
#include "platform/PreferredLanguage.h"
#include "platform/UserDefaults.h"
#include "platform/gui/MenuBar.h"
#include "platform/gui/Screen.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLMainWindow.h"
#include "uicontrols/QLMainWindowController.h"
#include "uicontrols/QLMainWindowFrameViews.h"
#include "uicontrols/QLUIControlsManager.h"
#include "uicontrols/QLUserDefaultsAppend.h"

#include <QResizeEvent>

#include <functional>

namespace {

constexpr int kButtonSize = 25;

// Keeps the frame's pieces in place when the window changes size.
class MainWindowRoot : public QLMainWindowBackGroundColor {
public:
    explicit MainWindowRoot(std::function<void()> layout) : mLayout(std::move(layout))
    {
        // A click on the frame or on a toolbar button leaves the keyboard where it was: on
        // the page, or in the text being typed.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void resizeEvent(QResizeEvent*) override { mLayout(); }

private:
    std::function<void()> mLayout;
};

QLMainWindow* mainWindowOf(QWidget* sender)
{
    // Null for a null sender or one in another kind of window; zoomTo then leaves the geometry
    // alone, though its callers still switch their mode.
    return sender ? qobject_cast<QLMainWindow*>(sender->window()) : nullptr;
}

}  // namespace

QLMainViewController::QLMainViewController(QObject* parent) : QLViewController(parent) {}

QLMainViewController::~QLMainViewController()
{
    mDelegate = nullptr;
    // A window that took the view into its layout may have deleted it already; the QPointer is
    // then null and the delete does nothing.
    delete mView;
}

QWidget* QLMainViewController::view()
{
    if (!mView)
        buildView();
    return mView;
}

void QLMainViewController::buildView()
{
    mView = new MainWindowRoot([this] { layoutFrame(); });
    mTitleBar = new QLMainWindowTitleBar(mView);
    mMainWindowContentView = new QWidget(mView);
    mResizeView = new QLCustomResizeView(mView);
    const struct {
        QLToolbarButton** button;
        const char* glyph;
        QString tip;
        void (QLMainViewController::*action)(QWidget*);
    } buttons[] = {
        {&mCloseButton, "WindowClose", tr("Close"), &QLMainViewController::closeMainWindow},
        {&mMiniMizebutton, "WindowMinimize", tr("Minimise"), &QLMainViewController::minimizeMainWindow},
        {&mMaxmizebutton, "WindowMaximize", tr("Maximise"), &QLMainViewController::maximizeMainWindow},
        {&mRestoreMaxSizeButton, "WindowRestore", tr("Restore"), &QLMainViewController::restoreMaximizeWindow},
        {&mRestoreFullScreenButton, "WindowRestore", tr("Leave full screen"),
         &QLMainViewController::restoreFullScreenWindow},
        {&mFullScreenButton, "WindowFullScreen", tr("Full screen"), &QLMainViewController::fullScreenMainWindow},
    };
    for (const auto& entry : buttons) {
        auto* button = new QLUntitledButton(mTitleBar);
        button->setText(entry.tip);
        button->setToolTip(entry.tip);
        button->setPicture(QLUIControlsManager::sharedManager().loadImageNamed(QString::fromLatin1(entry.glyph),
                                                                               QStringLiteral("png")));
        // The action is copied into the lambda because the table ends with this method, while the
        // connection lives on.
        connect(button, &QAbstractButton::clicked, this, [this, button, action = entry.action] { (this->*action)(button); });
        *entry.button = button;
    }
    // The start state is maximised.
    mMaxmizebutton->hide();
    mRestoreFullScreenButton->hide();
    // Gives a restore its frame before any windowed geometry has been recorded.
    setWindowRestoreFrame();
    mTitleBar->setDelegate(this);
}

// The content fills the area below the title bar. The buttons sit at the right of the title bar, mirrored to the left for Arabic.
void QLMainViewController::layoutFrame()
{
    const int width = mView->width();
    const int height = mView->height();
    mTitleBar->setGeometry(0, 0, width, QLMainWindowController::kTitleBarHeight);
    int top = QLMainWindowController::kTitleBarHeight;
    if (mMenuBar) {
        mMenuBar->setVisible(!mIsFullScreen);
        if (!mIsFullScreen) {
            const int barHeight = mMenuBar->sizeHint().height();
            mMenuBar->setGeometry(0, top, width, barHeight);
            top += barHeight;
        }
    }
    mMainWindowContentView->setGeometry(0, top, width, height - top);
    for (QWidget* content : mMainWindowContentView->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        content->setGeometry(mMainWindowContentView->rect());
    mResizeView->move(width - mResizeView->width(), height - mResizeView->height());
    mResizeView->raise();
    const bool mirrored = platform::isArabicPreferredLanguage();
    int slot = 0;
    for (QLToolbarButton* button : {mCloseButton, mMaxmizebutton, mRestoreMaxSizeButton, mFullScreenButton,
                                    mRestoreFullScreenButton, mMiniMizebutton}) {
        // Slots count from the outer edge, close button first. A hidden button takes none, so the
        // others move up.
        if (button->isHidden())
            continue;
        // With a width of 1046 the first button gets offset 4 and x 1017, the second offset 31 and
        // x 990; mirrored, they sit at x 4 and 31.
        const int offset = 4 + slot++ * (kButtonSize + 2);
        button->setGeometry(mirrored ? offset : width - offset - kButtonSize, 0, kButtonSize, kButtonSize);
    }
}

QRect QLMainViewController::normalFrameFor(const platform::Screen& screen)
{
    // A visible area of 1440 x 860 gives x = (1440 - 1046) / 2 = 197 and, counted from the bottom,
    // y = (860 - 600) / 2 = 130.
    const QRectF visible = screen.visibleFrame();
    const QRectF bottomLeft((visible.width() - kNormalWidth) * 0.5, (visible.height() - kNormalHeight) * 0.5,
                            kNormalWidth, kNormalHeight);
    return screen.fromBottomLeft(bottomLeft).toRect();
}

void QLMainViewController::setWindowRestoreFrame()
{
    mWindowFrame = normalFrameFor(platform::Screen::main());
}

void QLMainViewController::setContentView(QWidget* content)
{
    view();
    for (QWidget* old : mMainWindowContentView->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (old != content) {
            // Earlier content is detached, not deleted, so no parent is left here to delete it.
            old->hide();
            old->setParent(nullptr);
        }
    content->setParent(mMainWindowContentView);
    content->setGeometry(mMainWindowContentView->rect());
    content->show();
}

void QLMainViewController::setMenuBar(QWidget* bar)
{
    view();
    // A replaced bar is deleted. Passing the same bar again keeps it, and null just removes the
    // old one.
    if (mMenuBar && mMenuBar != bar)
        delete mMenuBar;
    mMenuBar = bar;
    if (bar != nullptr)
        bar->setParent(mView);
    layoutFrame();
}

void QLMainViewController::sendCurrentWindowModeNotification()
{
    if (mDelegate)
        mDelegate->windowModeChangeNotification(mWindowCurrentMode);
}

void QLMainViewController::showDock(bool shown)
{
    platform::DistributedCenter::defaultCenter().post(shown ? kShowDock : kHideDock);
    writeToUserDefaults(platform::UserDefaults::standard(), {{kDockVisibleKey, shown}});
}

void QLMainViewController::zoomTo(QWidget* sender, int mode)
{
    if (QLMainWindow* window = mainWindowOf(sender)) {
        // Modes 2 and 3 use mWindowFrame, so it must be up to date before the zoom; modes 0 and 1
        // take their frame from the screen.
        window->setCurrentFrame(mWindowFrame, mode);
        window->zoom();
    }
}

void QLMainViewController::maximizeMainWindow(QWidget* sender)
{
    enterZoomedMode(sender, false);
}

void QLMainViewController::fullScreenMainWindow(QWidget* sender)
{
    enterZoomedMode(sender, true);
}

// Maximised (mode 1) or full screen (mode 0); the frame from before either is kept for the
// restore.
void QLMainViewController::enterZoomedMode(QWidget* sender, bool fullScreen)
{
    showDock(!fullScreen);
    platform::setMenuBarVisible(!fullScreen);
    mMaxmizebutton->setVisible(fullScreen);
    mFullScreenButton->setVisible(!fullScreen);
    mRestoreMaxSizeButton->setVisible(!fullScreen);
    mRestoreFullScreenButton->setVisible(fullScreen);
    // Going straight between maximised and full screen must keep the older frame, because the
    // window's geometry is then a zoomed one. From a 1046 x 600 window, maximising records that
    // frame and full screen leaves it alone, so a later restore still finds it. The test needs the
    // flags of the mode being left, so they change only further down.
    if (!(fullScreen ? mIsMaxScreen : mIsFullScreen))
        if (QWidget* window = sender ? sender->window() : nullptr)
            mWindowFrame = window->geometry();
    const int mode = fullScreen ? 0 : 1;
    mWindowPreviousMode = mWindowCurrentMode;
    mWindowCurrentMode = mode;
    zoomTo(sender, mode);
    mIsMaxScreen = !fullScreen;
    mIsFullScreen = fullScreen;
    mResizeView->setVisible(!fullScreen);
    // The resize inside zoomTo may already have laid the frame out, but with the old mIsFullScreen
    // and so the old menu bar state.
    layoutFrame();
    sendCurrentWindowModeNotification();
}

void QLMainViewController::restoreMaximizeWindow(QWidget* sender)
{
    showDock(true);
    platform::setMenuBarVisible(true);
    mMaxmizebutton->show();
    mFullScreenButton->show();
    mRestoreMaxSizeButton->hide();
    restoreFrame(sender, 3);
}

void QLMainViewController::restoreFullScreenWindow(QWidget* sender)
{
    showDock(true);
    platform::setMenuBarVisible(true);
    // Full screen entered from maximised goes back there (modes 1, 0, 1). Entered from a windowed
    // mode such as 3, it ends in mode 2 at the kept frame.
    if (mWindowPreviousMode == 1) {
        maximizeMainWindow(sender);
        return;
    }
    mFullScreenButton->show();
    mMaxmizebutton->show();
    mRestoreFullScreenButton->hide();
    restoreFrame(sender, 2);
}

// Back to the kept frame in a windowed mode (2 or 3).
void QLMainViewController::restoreFrame(QWidget* sender, int mode)
{
    mWindowCurrentMode = mode;
    zoomTo(sender, mode);
    if (QWidget* window = sender ? sender->window() : nullptr)
        window->move(mWindowFrame.topLeft());
    mIsMaxScreen = false;
    mIsFullScreen = false;
    mResizeView->show();
    layoutFrame();
    sendCurrentWindowModeNotification();
}

void QLMainViewController::minimizeMainWindow(QWidget* sender)
{
    showDock(true);
    // A hidden menu bar is taken as full screen: the window is switched to maximised before it is
    // minimised. The minimise button serves as sender, so the main window is found even if the
    // caller passed null.
    if (!platform::menuBarVisible()) {
        platform::setMenuBarVisible(true);
        maximizeMainWindow(mMiniMizebutton);
    }
    if (QWidget* window = sender ? sender->window() : nullptr)
        window->showMinimized();
    platform::DistributedCenter::defaultCenter().post(kHideChildWindows);
}

void QLMainViewController::closeMainWindow(QWidget*)
{
    // The caller's sender is not used; the close button is passed on in its place. Without a
    // delegate nothing happens.
    if (mDelegate)
        mDelegate->windowCloseNotification(mCloseButton);
}
