#include "platform/gui/Modal.h"

#include "platform/gui/Screen.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

constexpr const char* kWorksWhenModalProperty = "platform.worksWhenModal";

struct ModalSession {
    QPointer<QWidget> window;
    QEventLoop loop;
    int response = kModalResponseStop;
    bool stopped = false;

    void stop(int code)
    {
        if (stopped)
            return;
        stopped = true;
        response = code;
        loop.exit();
    }
};

std::vector<ModalSession*>& sessions()
{
    static std::vector<ModalSession*> running;
    return running;
}

ModalResponder*& responder()
{
    static ModalResponder* installed = nullptr;
    return installed;
}

bool isInputEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

// Keeps input away from every window but the innermost modal one, its popups and the
// windows that work when modal; ends a run whose window goes away.
class ModalFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (sessions().empty())
            return false;
        if (event->type() == QEvent::Hide) {
            for (ModalSession* session : sessions())
                if (session->window == watched)
                    session->stop(kModalResponseAbort);
            return false;
        }
        ModalSession* innermost = sessions().back();
        if (!isInputEvent(event->type()) || !watched->isWidgetType())
            return false;
        const QWidget* target = static_cast<QWidget*>(watched)->window();
        // A popup (the list of a pop-up button, a completer's list, a menu) opens only from
        // a window that takes input, so it is the modal window's own.
        return target != innermost->window && target->windowType() != Qt::Popup && !worksWhenModal(target);
    }
};

ModalFilter& filter()
{
    static ModalFilter* const installed = new ModalFilter;
    return *installed;
}

}  // namespace

void setModalResponder(ModalResponder* installed)
{
    responder() = installed;
}

int runModal(QWidget* window)
{
    if (!window)
        return kModalResponseAbort;
    ModalSession session;
    session.window = window;
    if (sessions().empty())
        qApp->installEventFilter(&filter());
    sessions().push_back(&session);
    // A window not yet on screen starts centred, as dialogs do.
    if (!window->isVisible() && window->isWindow())
        window->move(Screen::main().visibleFrame().center().toPoint() - window->rect().center());
    window->show();
    window->raise();
    window->activateWindow();
    QObject::connect(window, &QObject::destroyed, &session.loop, [&session] { session.stop(kModalResponseAbort); });
    if (ModalResponder* answering = responder())
        QTimer::singleShot(0, &session.loop, [answering, &session] {
            if (!session.stopped && session.window)
                answering->modalRunDidStart(session.window);
        });
    if (!session.stopped)
        session.loop.exec();
    auto& running = sessions();
    running.erase(std::remove(running.begin(), running.end(), &session), running.end());
    if (running.empty())
        qApp->removeEventFilter(&filter());
    return session.response;
}

void stopModal(int response)
{
    if (!sessions().empty())
        sessions().back()->stop(response);
}

void stopModal(QWidget* window, int response)
{
    for (ModalSession* session : sessions())
        if (session->window == window)
            session->stop(response);
}

bool isRunningModal(const QWidget* window)
{
    return std::any_of(sessions().begin(), sessions().end(),
                       [window](const ModalSession* session) { return session->window == window && !session->stopped; });
}

QWidget* modalWindow()
{
    return sessions().empty() ? nullptr : sessions().back()->window.data();
}

void setWorksWhenModal(QWidget* window, bool works)
{
    window->setProperty(kWorksWhenModalProperty, works);
}

bool worksWhenModal(const QWidget* window)
{
    return window && window->property(kWorksWhenModalProperty).toBool();
}

}  // namespace platform
