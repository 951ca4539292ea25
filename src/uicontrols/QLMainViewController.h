#pragma once

#include "uicontrols/QLViewController.h"

#include <QPointer>
#include <QRect>

class QLCustomResizeView;
class QLMainWindowController;
class QLMainWindowTitleBar;
class QLToolbarButton;

namespace platform {
class Screen;
}

// Runs the main window's frame ("QLMainWindowView"): the title bar with its six window
// buttons, the grip and the inner content area; switches the window modes, records
// "dockVisible" and tells other programs to show or hide the Dock.
class QLMainViewController : public QLViewController {
    Q_OBJECT
public:
    static constexpr int kNormalWidth = 1046;
    static constexpr int kNormalHeight = 600;

    explicit QLMainViewController(QObject* parent = nullptr);
    ~QLMainViewController() override;

    QWidget* view() override;

    // The normal frame: 1046 x 600, centred on the visible area's size (its origin is not
    // added), in bottom-left coordinates, converted to top-left.
    static QRect normalFrameFor(const platform::Screen& screen);
    void setWindowRestoreFrame();
    void setContentView(QWidget* view);
    // A bar under the title bar, above the content; hidden in full screen. Taken over (its
    // parent becomes the frame).
    void setMenuBar(QWidget* bar);
    QWidget* menuBar() const { return mMenuBar; }

    QWidget* mainWindowContentView() const { return mMainWindowContentView; }
    QLToolbarButton* closeButton() const { return mCloseButton; }
    QLToolbarButton* miniMizebutton() const { return mMiniMizebutton; }
    QLToolbarButton* maxmizeButton() const { return mMaxmizebutton; }
    QLToolbarButton* restoreMaxSizeButton() const { return mRestoreMaxSizeButton; }
    QLToolbarButton* restoreFullScreenButton() const { return mRestoreFullScreenButton; }
    QLToolbarButton* fullScreenButton() const { return mFullScreenButton; }
    QLMainWindowTitleBar* titleBar() const { return mTitleBar; }
    QLCustomResizeView* resizeView() const { return mResizeView; }

    bool isFullScreen() const { return mIsFullScreen; }
    bool isMaxScreen() const { return mIsMaxScreen; }
    int windowCurrentMode() const { return mWindowCurrentMode; }
    int windowPreviousMode() const { return mWindowPreviousMode; }
    QRect currentWindowFrame() const { return mWindowFrame; }
    void setCurrentWindowFrame(const QRect& frame) { mWindowFrame = frame; }

    QLMainWindowController* delegate() const { return mDelegate; }
    void setDelegate(QLMainWindowController* delegate) { mDelegate = delegate; }

    void sendCurrentWindowModeNotification();
    void maximizeMainWindow(QWidget* sender);
    void fullScreenMainWindow(QWidget* sender);
    void restoreMaximizeWindow(QWidget* sender);
    void restoreFullScreenWindow(QWidget* sender);
    void minimizeMainWindow(QWidget* sender);
    void closeMainWindow(QWidget* sender);

private:
    void buildView();
    void layoutFrame();
    void showDock(bool shown);
    void zoomTo(QWidget* sender, int mode);
    void enterZoomedMode(QWidget* sender, bool fullScreen);
    void restoreFrame(QWidget* sender, int mode);

    QPointer<QWidget> mView;
    QLToolbarButton* mCloseButton = nullptr;
    QLToolbarButton* mMaxmizebutton = nullptr;
    QLToolbarButton* mMiniMizebutton = nullptr;
    QLToolbarButton* mRestoreMaxSizeButton = nullptr;
    QLToolbarButton* mRestoreFullScreenButton = nullptr;
    QLToolbarButton* mFullScreenButton = nullptr;
    QLMainWindowTitleBar* mTitleBar = nullptr;
    QWidget* mMainWindowContentView = nullptr;
    QLCustomResizeView* mResizeView = nullptr;
    QPointer<QWidget> mMenuBar;
    QLMainWindowController* mDelegate = nullptr;
    QRect mWindowFrame;
    int mWindowCurrentMode = 1;
    int mWindowPreviousMode = 1;
    bool mIsFullScreen = false;
    bool mIsMaxScreen = true;
};
