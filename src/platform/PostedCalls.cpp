#include "platform/PostedCalls.h"

#include <QCoreApplication>
#include <QThread>

namespace platform {

void PostedCalls::post(std::function<void()> call)
{
    {
        std::lock_guard guard(mLock);
        mCalls.push_back(std::move(call));
    }
    QMetaObject::invokeMethod(this, "runNext", Qt::QueuedConnection);
}

PostedCalls& PostedCalls::ofMainThread()
{
    static PostedCalls* const calls = [] {
        auto* made = new PostedCalls;
        made->moveToThread(QCoreApplication::instance()->thread());
        return made;
    }();
    return *calls;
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
