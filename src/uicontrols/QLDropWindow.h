#pragma once

#include "platform/NotificationCenter.h"

#include <QPointer>
#include <QWidget>

// The drop window a button has open. While one is recorded it follows
// "QLWindowOwnerChanged": when another button opened its window, this one is closed and
// forgotten.
class QLDropWindow {
public:
    explicit QLDropWindow(const void* owner) : mOwner(owner) {}

    QWidget* window() const { return mWindow; }
    void set(QWidget* window);

private:
    const void* mOwner;
    QPointer<QWidget> mWindow;
    platform::ObserverToken mOwnerObserver;
};

// Closes a drop window: a floating panel is ordered out for good, any other window hidden.
void orderOutDropWindow(QWidget* window);
