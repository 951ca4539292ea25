#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <functional>

// The worker threads of one owner. Each runs its body once and ends; waitForAll() lets the
// main thread go on serving the calls the workers wait for until every one has ended.
class QLWorkerThreads {
public:
    QLWorkerThreads() = default;
    ~QLWorkerThreads() { waitForAll(); }
    QLWorkerThreads(const QLWorkerThreads&) = delete;
    QLWorkerThreads& operator=(const QLWorkerThreads&) = delete;

    // What the body throws is logged under the name.
    void start(const char* what, std::function<void()> body);
    bool isBusy() const;
    void waitForAll();

private:
    QList<QPointer<QThread>> mThreads;
};

// Runs fn on the context's thread and waits for it; at once when already there.
void runOnThreadOfAndWait(QObject* context, const std::function<void()>& fn);
