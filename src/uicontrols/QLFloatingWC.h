#pragma once

#include "platform/NotificationCenter.h"

#include <QObject>
#include <QPointer>
#include <QPropertyAnimation>
#include <QRect>

class QLFloatingPanel;
class QWidget;

// Asked whether a floating window may close after it stopped being the key window.
class QLFloatingWindowDelegate {
public:
    virtual ~QLFloatingWindowDelegate() = default;
    virtual bool shouldResignWindow() = 0;
};

// Owns one floating panel: takes its content, shows it growing from one edge and orders
// it out when anyone posts "QLOrderOutWindow". The owner places the panel (setFrame)
// before showing it.
class QLFloatingWC : public QObject {
    Q_OBJECT
public:
    static constexpr int kAnimationMilliseconds = 200;

    QLFloatingWC();
    ~QLFloatingWC() override;

    QLFloatingPanel* window() const;

    // Frames are in Qt's top-left screen coordinates.
    QRect frame() const;
    void setFrame(const QRect& frame);

    // The view fills the panel, whose frame stays.
    void setContentView(QWidget* view);
    // The panel takes the view's size, keeping its bottom-left corner, then the view.
    void resizeAndSetContentView(QWidget* view);

    // Shows the panel growing upward from its bottom edge / downward from its top edge.
    void performWindowPopUpAnimation();
    void performWindowDropAnimation();
    // Fades a visible panel out.
    void hideWindow();
    // Orders the panel out and posts "QLFloatingWindowDidOrderOut", visible or not.
    void orderOutWindow();
    // Orders out a visible panel.
    void windowWillClose();
    // After the panel stopped being key: with a delegate, validateClose 0.2 s later.
    void windowDidResignKey();
    void validateClose();

    QLFloatingWindowDelegate* delegate() const { return mDelegate; }
    void setDelegate(QLFloatingWindowDelegate* delegate) { mDelegate = delegate; }

    // The running grow animation, or nullptr.
    QPropertyAnimation* runningAnimation() const { return mAnimation; }

private:
    void animate(const QRect& start, const QRect& end);
    void requireContentView(QWidget* view) const;

    QLFloatingPanel* mPanel;
    QPointer<QWidget> mContentView;
    QLFloatingWindowDelegate* mDelegate = nullptr;
    QPointer<QPropertyAnimation> mAnimation;
    platform::ObserverToken mOrderOutObserver;
};
