/*
 * Runs bodies on threads that delete themselves after finishing, which turns the stored pointers
 * null. waitForAll spins an event loop before it blocks, since a worker inside
 * runOnThreadOfAndWait may need the waiting thread to serve its call.
 */
#include "toolbars/QLWorkerThreads.h"

#include "platform/ThreadBody.h"

#include <QEventLoop>

void QLWorkerThreads::start(const char* what, std::function<void()> body)
{
    QThread* thread = QThread::create([what, body = std::move(body)] { platform::runCaught(what, body); });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    mThreads.removeAll(nullptr);
    mThreads.append(thread);
    thread->start();
}

bool QLWorkerThreads::isBusy() const
{
    for (const QPointer<QThread>& thread : mThreads)
        if (thread != nullptr && !thread->isFinished())
            return true;
    return false;
}

void QLWorkerThreads::waitForAll()
{
    // Threads started meanwhile are waited for too.
    while (!mThreads.isEmpty()) {
        const QPointer<QThread> thread = mThreads.takeFirst();
        if (thread == nullptr)
            continue;
        if (!thread->isFinished()) {
            QEventLoop loop;
            QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
            // Checked again because a thread that finished before the connection was made would
            // never quit the loop.
            if (!thread->isFinished())
                loop.exec();
        }
        // Its deferred deletion may have run meanwhile.
        if (thread != nullptr)
            thread->wait();
    }
}

void runOnThreadOfAndWait(QObject* context, const std::function<void()>& fn)
{
    // A blocking queued call to the current thread would deadlock, so fn runs directly there.
    if (QThread::currentThread() == context->thread())
        fn();
    else
        QMetaObject::invokeMethod(context, fn, Qt::BlockingQueuedConnection);
}
