/*
 * Swallows the user's input for the whole application through an event filter that the constructor
 * installs and the destructor takes off, letting through what the admission function accepts.
 */
#include "platform/UserInput.h"

#include <QCoreApplication>

#include <utility>

namespace platform {

bool isUserInputEvent(QEvent::Type type)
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
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

UserInputBlocker::UserInputBlocker(Admission admits) : mAdmits(std::move(admits))
{
    // A filter on the application object sees events before their receivers do. Without an
    // application there is nothing to filter, and the blocker does nothing.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

UserInputBlocker::~UserInputBlocker()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool UserInputBlocker::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true stops the event. An empty mAdmits is tested before the call, since calling it
    // would throw; with none set, all user input is dropped.
    return isUserInputEvent(event->type()) && !(mAdmits && mAdmits(watched));
}

}  // namespace platform
