/*
 * Moves SIGTERM and SIGINT out of the signal handler: it writes a byte to a pipe, and a notifier
 * in the event loop drains the pipe and calls the stored function. The application object must
 * exist first, since the notifier takes it as its parent.
 */
#include "platform/QuitSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

int gSignalPipe[2] = {-1, -1};

void writeToPipe(int)
{
    // write() may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a pending quit.
    [[maybe_unused]] const ssize_t written = ::write(gSignalPipe[1], &byte, 1);
    errno = saved;
}

std::function<void()>& quitFunction()
{
    static std::function<void()> quit;
    return quit;
}

bool openPipe()
{
    if (gSignalPipe[0] >= 0)
        return true;
    if (::pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    auto* notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char bytes[64];
        // Reading until empty turns several waiting signals into one call.
        while (::read(gSignalPipe[0], bytes, sizeof bytes) > 0) {
        }
        if (quitFunction())
            quitFunction()();
    });
    struct sigaction action {};
    action.sa_handler = writeToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    return true;
}

}  // namespace

void onQuitSignal(std::function<void()> quit)
{
    // Stored first, so a signal arriving once the handlers are installed finds it.
    quitFunction() = std::move(quit);
    openPipe();
}

}  // namespace platform
