/*
 * Watches one frameless window's input through an application-wide event filter, turns it into
 * notifications, and computes the geometry the window zooms to. eventFilter picks out the window's
 * events for watchEvent, which posts by kind of input without consuming anything. For a mode
 * change, setCurrentFrame has to come before zoom, because standardFrame reads the mode and frame
 * it stored. Closing a visible window goes to the controller as long as that has a delegate.
 */
#include "uicontrols/QLMainWindow.h"

#include "platform/KeyCodes.h"
#include "platform/NotificationCenter.h"
#include "platform/gui/Screen.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLMainWindowController.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWindow>

namespace {

void postWithoutSender(const QString& name, const QVariantMap& userInfo = {})
{
    platform::NotificationCenter::defaultCenter().post(name, nullptr, userInfo);
}

bool isTextEditor(const QWidget* widget)
{
    return qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

// Input that reaches the window besides key-downs and left presses.
bool isOtherInput(QEvent::Type type)
{
    switch (type) {
    // A left press does not get this far, since watchEvent handles it in an earlier branch.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyRelease:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::Enter:
    case QEvent::Leave:
        return true;
    default:
        return false;
    }
}

}  // namespace

QLMainWindow::QLMainWindow(QLMainWindowController* controller)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), mController(controller)
{
    // Filtering the application, not just this widget, lets the window see menus opening and the
    // events sent to its QWindow.
    qApp->installEventFilter(this);
}

QLMainWindow::~QLMainWindow() = default;

void QLMainWindow::setCurrentFrame(const QRect& frame, int mode)
{
    mWindowFrame = frame;
    mWindowMode = mode;
}

QWidget* QLMainWindow::contentView() const
{
    return mController->contentView();
}

QRect QLMainWindow::standardFrame() const
{
    if (mWindowMode == 2 || mWindowMode == 3)
        return mWindowFrame;
    const platform::Screen screen = platform::Screen::main();
    return (mWindowMode == 0 ? screen.frame() : screen.visibleFrame()).toRect();
}

void QLMainWindow::zoom()
{
    setGeometry(standardFrame());
}

void QLMainWindow::dismissAcceleratorWindow()
{
    postWithoutSender(kHideAcceleratorWindow);
    postWithoutSender(kQLOrderOutWindow);
}

void QLMainWindow::postShortcutEventNotificationForKey(int key, Qt::KeyboardModifiers modifiers)
{
    if ((modifiers & Qt::ControlModifier) && (modifiers & Qt::MetaModifier))
        postWithoutSender(kApplicationReceivedHotkey, {{kNotificationObjectKey, platform::keyCodeFor(Qt::Key(key))}});
}

void QLMainWindow::watchEvent(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        postWithoutSender(kQLDisableEyeDropper);
        postWithoutSender(kHideAcceleratorWindow);
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Independent of the hot key check below: Control+Meta+B typed in a text editor posts both
        // notifications, Control+B only this one.
        if (isTextEditor(QApplication::focusWidget()) && (key->modifiers() & Qt::ControlModifier))
            postWithoutSender(kKeyDownCmdBoldItalicUnderline, {{kNotificationObjectKey, platform::keyCodeFor(Qt::Key(key->key()))}});
        postShortcutEventNotificationForKey(key->key(), key->modifiers());
    } else if (isOtherInput(event->type())) {
        postWithoutSender(kQLDisableEyeDropper);
    }
}

// Every input event reaches the window's QWindow once, before its widgets.
bool QLMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends the same input on to the widgets, so matching only the QWindow keeps one press from
    // posting several times. Until the native window exists windowHandle() is null, and only menus
    // are noticed.
    if (watched == windowHandle() && windowHandle())
        watchEvent(event);
    else if (event->type() == QEvent::Show && qobject_cast<QMenu*>(watched))
        dismissAcceleratorWindow();
    // False lets the event go on to its target.
    return false;
}

void QLMainWindow::closeEvent(QCloseEvent* event)
{
    // The delegate may refuse or ask about saving first, and hides the window itself; a
    // window already hidden by that road closes as it is.
    if (isVisible() && mController->delegate() != nullptr) {
        event->ignore();
        mController->windowCloseNotification(nullptr);
        return;
    }
    // Without a delegate the controller itself calls close(), which arrives here and must reach
    // the base class; asking the controller again would loop.
    QWidget::closeEvent(event);
}
