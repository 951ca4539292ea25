/*
 * Runs callables on plain threads, pool threads or an owner's worker threads, and hands calls back
 * to the main thread. The ways of starting a body all go through runCaught(), which logs an
 * exception instead of letting it leave the thread. A worker may block in runOnMainThreadAndWait()
 * while its owner sits in waitForAll(), which runs an event loop on the waiting thread for that
 * reason.
 */
#include "platform/ThreadBody.h"

#include "platform/PostedCalls.h"

#include <QDebug>
#include <QEventLoop>
#include <QRunnable>
#include <QScopeGuard>
#include <QThreadPool>

#include <condition_variable>
#include <exception>
#include <mutex>

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
// Qt's pool hands a task over through locks the thread sanitizer cannot see: the task says
// so itself before it reads anything the caller wrote.
static char sHandOver;
#endif

namespace {

class PooledBody : public QRunnable {
public:
    // Only the pointer to the name is kept, so the text must live until the task has run; a string
    // literal does.
    PooledBody(const char* what, std::function<void()> body) : mWhat(what), mBody(std::move(body))
    {
#if defined(__SANITIZE_THREAD__)
        __tsan_release(&sHandOver);
#endif
    }

    void run() override
    {
#if defined(__SANITIZE_THREAD__)
        __tsan_acquire(&sHandOver);
#endif
        platform::runCaught(mWhat, mBody);
    }

private:
    const char* mWhat;
    std::function<void()> mBody;
};

}  // namespace

namespace platform {

// An exception that left a thread's function would end the whole process through std::terminate.
bool runCaught(const char* what, const std::function<void()>& body) noexcept
{
    try {
        body();
        return true;
    } catch (const std::exception& exception) {
        qWarning("%s failed: %s", what, exception.what());
    } catch (...) {
        qWarning("%s failed", what);
    }
    return false;
}

std::thread startCaught(const char* what, std::function<void()> body)
{
    return std::thread([what, body = std::move(body)] { runCaught(what, body); });
}

void runPooled(const char* what, std::function<void()> body, QThreadPool* pool)
{
    QThreadPool* runner = pool != nullptr ? pool : QThreadPool::globalInstance();
    // The pool deletes the task once it has run.
    runner->start(new PooledBody(what, std::move(body)));
}

void WorkerThreads::start(const char* what, std::function<void()> body)
{
    QThread* thread = QThread::create([what, body = std::move(body)] { runCaught(what, body); });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Drops the entries whose thread object has been deleted since, which keeps the list from
    // growing with each start.
    mThreads.removeAll(nullptr);
    mThreads.append(thread);
    thread->start();
}

bool WorkerThreads::isBusy() const
{
    for (const QPointer<QThread>& thread : mThreads)
        if (thread != nullptr && !thread->isFinished())
            return true;
    return false;
}

void WorkerThreads::waitForAll()
{
    // Threads started meanwhile are waited for too.
    while (!mThreads.isEmpty()) {
        const QPointer<QThread> thread = mThreads.takeFirst();
        if (thread == nullptr)
            continue;
        if (!thread->isFinished()) {
            QEventLoop loop;
            // Connected before the second check: a thread that ends before the connection is seen
            // by isFinished(), and one that ends later posts quit() to this loop. Checking only
            // before connecting could leave the loop waiting forever.
            QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
            if (!thread->isFinished())
                loop.exec();
        }
        // Its deferred deletion may have run meanwhile.
        if (thread != nullptr)
            thread->wait();
    }
}

void runOnMainThreadAndWait(const std::function<void()>& fn)
{
    PostedCalls& mainThread = PostedCalls::ofMainThread();
    // Posting from the main thread and then waiting would block the very thread that has to run
    // the call.
    if (QThread::currentThread() == mainThread.thread()) {
        fn();
        return;
    }
    std::mutex lock;
    std::condition_variable ran;
    bool done = false;
    mainThread.post([&] {
        // Told under the lock: the waiting thread owns all three.
        const auto tell = qScopeGuard([&] {
            // The guard runs even when fn throws, so the waiting thread is released in that case
            // too.
            std::lock_guard guard(lock);
            done = true;
            ran.notify_one();
        });
        fn();
    });
    std::unique_lock guard(lock);
    // The predicate covers a call that finished before the wait began, as well as spurious
    // wake-ups.
    ran.wait(guard, [&] { return done; });
}

}  // namespace platform
