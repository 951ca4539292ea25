#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

class QLMainWindowController;

// The borderless main window. It watches every input event that reaches it and posts
// the notifications with which the application closes floating windows, ends eye-dropper
// picking and receives its hot keys. Window modes: 0 full screen, 1 maximised,
// 2 restored from full screen, 3 restored from maximised.
class QLMainWindow : public QWidget {
    Q_OBJECT
public:
    explicit QLMainWindow(QLMainWindowController* controller);
    ~QLMainWindow() override;

    int windowMode() const { return mWindowMode; }
    void setWindowMode(int mode) { mWindowMode = mode; }
    QRect mainWindowFrame() const { return mWindowFrame; }
    void setMainWindowFrame(const QRect& frame) { mWindowFrame = frame; }
    void setCurrentFrame(const QRect& frame, int mode);

    // The size limits of the resize grip (content size; the window has no border).
    QSize minSize() const { return mMinSize; }
    void setMinSize(const QSize& size) { mMinSize = size; }
    QSize maxSize() const { return mMaxSize; }
    void setMaxSize(const QSize& size) { mMaxSize = size; }

    // The inner content area that the lesson views go into.
    QWidget* contentView() const;

    // The frame the window zooms to: the recorded frame in modes 2 and 3, the screen's
    // full area in full screen and its visible area when maximised.
    QRect standardFrame() const;
    void zoom();

    void dismissAcceleratorWindow();

    // The event watch, before the window's widgets get the event.
    void watchEvent(QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A close asked for by the window manager or by code takes the close button's road.
    void closeEvent(QCloseEvent* event) override;

private:
    void postShortcutEventNotificationForKey(int key, Qt::KeyboardModifiers modifiers);

    QLMainWindowController* mController;
    QRect mWindowFrame;
    int mWindowMode = 1;
    QSize mMinSize{1046, 600};
    QSize mMaxSize{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
};
