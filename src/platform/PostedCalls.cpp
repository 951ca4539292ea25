#include "platform/PostedCalls.h"

#include <QCoreApplication>

namespace {

platform::PostedCalls* sMainThreadCalls = nullptr;

// On the main thread, before any other thread can post.
void makeMainThreadCalls()
{
    if (sMainThreadCalls == nullptr)
        sMainThreadCalls = new platform::PostedCalls;
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(makeMainThreadCalls)

namespace platform {

PostedCalls::~PostedCalls()
{
    // A post from a thread that has just ended may still hold the lock.
    std::lock_guard guard(mLock);
}

void PostedCalls::post(std::function<void()> call)
{
    // The queued call is made under the lock too: Qt reads this object for it.
    std::lock_guard guard(mLock);
    mCalls.push_back(std::move(call));
    QMetaObject::invokeMethod(this, "runNext", Qt::QueuedConnection);
}

PostedCalls& PostedCalls::ofMainThread()
{
    return *sMainThreadCalls;
}

void PostedCalls::runNext()
{
    std::function<void()> call;
    {
        std::lock_guard guard(mLock);
        if (mCalls.empty())
            return;
        call = std::move(mCalls.front());
        mCalls.pop_front();
    }
    call();
}

}  // namespace platform
