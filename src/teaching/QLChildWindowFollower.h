#pragma once

#include "platform/NotificationCenter.h"

#include <QPointer>
#include <QWidget>

// Hides the window that holds a view while the main window is minimised
// ("HideChildWindows": alpha 0) and shows it again on "ShowChildWindows", but only a window
// whose alpha is exactly 0, the one that notification hid.
class QLChildWindowFollower {
public:
    explicit QLChildWindowFollower(QWidget* view);

private:
    QPointer<QWidget> mView;
    platform::ObserverToken mHideObserver;
    platform::ObserverToken mShowObserver;
};
