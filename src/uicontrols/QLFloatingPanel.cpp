/*
 * Implements a frameless panel that keeps track of why it was hidden and where the keyboard should
 * go afterwards. Showing it records the active window, and hiding it may activate that window
 * again. mHiddenByDeactivation separates a temporary hide, undone when the application becomes
 * active, from orderOut().
 */
#include "uicontrols/QLFloatingPanel.h"

#include "platform/gui/Modal.h"
#include "uicontrols/QLSkinDrawing.h"

#include <QApplication>
#include <QEvent>
#include <QHideEvent>

QLFloatingPanel::QLFloatingPanel(Level level)
    : QWidget(nullptr, level == Level::ModalPanel ? Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                                  : Qt::Tool | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    platform::setWorksWhenModal(this, level == Level::ModalPanel);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &QLFloatingPanel::applicationStateChanged);
}

void QLFloatingPanel::orderOut()
{
    // Cleared before hide() because hideEvent() reads it and would otherwise not give the keyboard
    // back. For a panel already hidden by deactivation, this line alone keeps it from returning.
    mHiddenByDeactivation = false;
    hide();
}

void QLFloatingPanel::resizeEvent(QResizeEvent* event)
{
    // The slide-in of QLFloatingWC starts at height 0; no mask is made for such a size.
    if (!size().isEmpty())
        setMask(skin::roundedMask(size(), 8));
    QWidget::resizeEvent(event);
}

bool QLFloatingPanel::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        emit didResignKey();
    return QWidget::event(event);
}

void QLFloatingPanel::applicationStateChanged(Qt::ApplicationState state)
{
    if (state != Qt::ApplicationActive && isVisible()) {
        // Set before hide(), so that hideEvent() does not activate another window while the
        // application is going inactive. Panels that were already hidden are not marked and stay
        // hidden later.
        mHiddenByDeactivation = true;
        hide();
    } else if (state == Qt::ApplicationActive && mHiddenByDeactivation) {
        mHiddenByDeactivation = false;
        show();
    }
}

void QLFloatingPanel::showEvent(QShowEvent* event)
{
    QWidget* active = QApplication::activeWindow();
    // When no other window is active, the one recorded earlier is kept.
    if (active != nullptr && active != this)
        mReturnWindow = active;
    QWidget::showEvent(event);
}

QWidget* QLFloatingPanel::returnWindow() const
{
    // Panels that opened from each other may name each other: a few steps are enough.
    constexpr int kMostSteps = 8;
    // If the panel was opened from a second panel that is now hidden, and that one from a visible
    // dialog, the walk ends at the dialog. A hidden window that is not a panel ends it with null.
    QWidget* window = mReturnWindow;
    for (int step = 0; window != nullptr && !window->isVisible(); ++step) {
        const auto* panel = qobject_cast<QLFloatingPanel*>(window);
        window = panel != nullptr && step < kMostSteps ? panel->mReturnWindow.data() : nullptr;
    }
    return window;
}

void QLFloatingPanel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    const QWidget* active = QApplication::activeWindow();
    // The keyboard is handed back only when the program hid the panel and no other window is
    // active; otherwise activating one here would pull the keyboard from the window that now has
    // it.
    if (event->spontaneous() || mHiddenByDeactivation || (active != nullptr && active != this))
        return;
    // A panel that opened from this one is taking the keyboard.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const auto* panel = qobject_cast<QLFloatingPanel*>(window);
        if (panel != nullptr && panel != this && panel->isVisible() && panel->mReturnWindow == this)
            return;
    }
    if (QWidget* window = returnWindow())
        window->activateWindow();
}
