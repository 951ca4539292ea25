#include "platform/gui/Modal.h"

#include "platform/UserInput.h"
#include "platform/gui/Screen.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <memory>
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

// Whether window is owner or a window opened from it (a file panel's own questions).
bool isOwnedBy(const QWidget* window, const QWidget* owner)
{
    for (const QWidget* w = window; w != nullptr; w = w->parentWidget() != nullptr ? w->parentWidget()->window() : nullptr)
        if (w == owner)
            return true;
    return false;
}

// Input reaches only the innermost modal window, the windows it opens, its popups and the
// windows that work when modal. A popup (the list of a pop-up button, a completer's list, a
// menu) opens only from a window that takes input, so it is the modal window's own.
bool admitsWhileModal(QObject* receiver)
{
    if (sessions().empty() || !receiver->isWidgetType())
        return true;
    const QWidget* target = static_cast<QWidget*>(receiver)->window();
    return isOwnedBy(target, sessions().back()->window) || target->windowType() == Qt::Popup || worksWhenModal(target);
}

// Blocks input as above while any run lasts, and ends a run whose window goes away. A press
// on a blocked window brings the modal window back in front of it.
class ModalFilter : public UserInputBlocker {
public:
    ModalFilter() : UserInputBlocker(admitsWhileModal) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) {
            for (ModalSession* session : sessions())
                if (session->window == watched)
                    session->stop(kModalResponseAbort);
            return false;
        }
        const bool blocked = UserInputBlocker::eventFilter(watched, event);
        if (blocked && event->type() == QEvent::MouseButtonPress)
            if (QWidget* modal = modalWindow()) {
                modal->raise();
                modal->activateWindow();
            }
        return blocked;
    }
};

std::unique_ptr<ModalFilter>& filter()
{
    static std::unique_ptr<ModalFilter> installed;
    return installed;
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
    if (!filter())
        filter() = std::make_unique<ModalFilter>();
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
        filter().reset();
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
