#pragma once

#include <QObject>

#include <deque>
#include <functional>
#include <mutex>

namespace platform {

// Calls handed from any thread to the thread this object lives on, run there one at a time
// from its event loop, in the order they came. A call is posted and taken under a lock of
// ours and the queued call Qt makes carries nothing, so a thread checker sees what a call
// brings over; each is destroyed on the thread that ran it. Calls still waiting when the
// object goes are dropped: its owner stops the threads that post before destroying it.
class PostedCalls : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~PostedCalls() override;

    void post(std::function<void()> call);

    // The calls of the application's main thread, made with the application; never destroyed.
    static PostedCalls& ofMainThread();

private:
    Q_INVOKABLE void runNext();

    std::mutex mLock;
    std::deque<std::function<void()>> mCalls;
};

}  // namespace platform
