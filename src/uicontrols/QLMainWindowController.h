#pragma once

#include "platform/NotificationCenter.h"

#include <QObject>
#include <QPointer>
#include <QRect>

class QLMainViewController;
class QLMainWindow;
class QLMainWindowController;

// The document that owns the main window.
class QLMainWindowDelegate {
public:
    virtual ~QLMainWindowDelegate() = default;
    // False vetoes closing.
    virtual bool windowShouldClose(QLMainWindowController*) { return true; }
    // The user closed the main window; the delegate asks about saving and shows the Dock.
    virtual void mainWindowDidClosedNotification(QLMainWindowController* controller) = 0;
    virtual void mainWindowModeChangeNotification(int mode) {}
};

// Owns the main window and its frame (title bar, window buttons, grip, content area).
class QLMainWindowController : public QObject {
    Q_OBJECT
public:
    static constexpr int kTitleBarHeight = 25;

    QLMainWindowController();
    ~QLMainWindowController() override;

    QLMainWindow* window() const { return mWindow; }
    QLMainViewController* mainViewController() const { return mMainViewController; }

    QLMainWindowDelegate* delegate() const { return mDelegate; }
    void setDelegate(QLMainWindowDelegate* delegate) { mDelegate = delegate; }

    // The view fills the inner content area.
    void setContent(QWidget* view);
    QWidget* contentView() const;
    QWidget* content() const { return mContentView; }

    // The frame with room for the title bar: 25 higher than asked.
    void setWindowFrame(const QRect& frame);

    void windowModeChangeNotification(int mode);
    // The close button: the delegate, unless it vetoes; without one the window closes,
    // the Dock is shown and "dockVisible" recorded.
    void windowCloseNotification(QWidget* sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLMainWindow* mWindow;
    QLMainViewController* mMainViewController;
    QLMainWindowDelegate* mDelegate = nullptr;
    QPointer<QWidget> mContentView;
};
