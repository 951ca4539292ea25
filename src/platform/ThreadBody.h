#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <functional>
#include <thread>

class QThreadPool;

// Every body that runs away from the calling thread starts here, outside the byte pipe, the
// node stream, the concurrent indices and the render cache: what it throws is logged under
// its name and goes no further.
namespace platform {

// Runs the body; what it throws is logged with `what` (the task's name) and goes no
// further. Whether the body returned normally.
bool runCaught(const char* what, const std::function<void()>& body) noexcept;

// A thread of its own that runs the body caught; the caller joins it.
std::thread startCaught(const char* what, std::function<void()> body);

// Runs the body caught on a thread of the pool (Qt's global pool when none is given).
void runPooled(const char* what, std::function<void()> body, QThreadPool* pool = nullptr);

// The worker threads of one owner. Each runs its body once, caught, and ends; waitForAll()
// lets the main thread go on serving the calls the workers wait for until every one has
// ended.
class WorkerThreads {
public:
    WorkerThreads() = default;
    ~WorkerThreads() { waitForAll(); }
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    void start(const char* what, std::function<void()> body);
    bool isBusy() const;
    void waitForAll();

private:
    QList<QPointer<QThread>> mThreads;
};

// Runs fn on the main thread (through PostedCalls::ofMainThread) and waits for it; at once
// when already there.
void runOnMainThreadAndWait(const std::function<void()>& fn);

}  // namespace platform
