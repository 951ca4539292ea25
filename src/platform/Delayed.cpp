/*
 * Makes each delayed call a QObject child of its target with a timer of its own. The call runs
 * when the timer fires or when performNow finds it, and the cancel functions delete it. The
 * target's child list is the only record of what is pending, and it is read and changed without a
 * lock, so this work belongs on the target's thread.
 */
#include "platform/Delayed.h"

#include "platform/Precondition.h"

#include <QPointer>
#include <QThread>
#include <QTimerEvent>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// Calls are asked on their targets' threads.
std::atomic<quint64> asked{0};

// One pending call, a child of its target so that it dies with it.
class DelayedCall : public QObject {
public:
    DelayedCall(QObject* target, const QString& key, double seconds, std::function<void()> fn)
        : QObject(target), mKey(key), mSeconds(seconds), mNumber(++asked), mFn(std::move(fn))
    {
        // A negative or NaN delay becomes 0, and the upper limit keeps the milliseconds within an
        // int. 1.5 s gives 1500, 0.0004 s rounds to 0.
        const double milliseconds = seconds > 0 ? std::min(seconds * 1000.0, 2.0e9) : 0.0;
        mTimerId = startTimer(static_cast<int>(std::lround(milliseconds)), Qt::PreciseTimer);
    }

    const QString& key() const { return mKey; }
    double seconds() const { return mSeconds; }
    quint64 number() const { return mNumber; }

    // Deletes the object at once, so the caller must not touch it afterwards.
    void cancel()
    {
        killTimer(mTimerId);
        delete this;
    }

    void perform()
    {
        killTimer(mTimerId);
        // Leave the target first: the call may cancel, or destroy, its target.
        setParent(nullptr);
        // Deletion waits for the event loop because perform may be running inside this object's
        // own timerEvent.
        deleteLater();
        std::function<void()> fn = std::move(mFn);
        fn();
    }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        if (event->timerId() == mTimerId)
            perform();
    }

private:
    QString mKey;
    double mSeconds;
    quint64 mNumber;
    std::function<void()> mFn;
    int mTimerId = 0;
};

template <typename Matches>
void cancelMatching(QObject* target, Matches matches)
{
    QL_PRECONDITION(target);
    // A copy, because cancel takes the call out of the target's own list during the loop.
    const QObjectList children = target->children();
    for (QObject* child : children) {
        auto* call = dynamic_cast<DelayedCall*>(child);
        if (call && matches(*call))
            call->cancel();
    }
}

}  // namespace

void performAfter(QObject* target, const QString& key, double seconds, std::function<void()> fn)
{
    QL_PRECONDITION(target && fn);
    QL_PRECONDITION(target->thread() == QThread::currentThread());
    new DelayedCall(target, key, seconds, std::move(fn));
}

void performNow(QObject* target, const QString& key)
{
    QL_PRECONDITION(target);
    // A call may cancel or destroy the calls after it, or the target.
    std::vector<QPointer<DelayedCall>> calls;
    for (QObject* child : target->children())
        if (auto* call = dynamic_cast<DelayedCall*>(child); call && call->key() == key)
            calls.emplace_back(call);
    // A call that has already run has no parent but may still await deletion; the parent check
    // keeps it from running twice.
    for (const QPointer<DelayedCall>& call : calls)
        if (call && call->parent() != nullptr)
            call->perform();
}

void cancelDelayed(QObject* target)
{
    cancelMatching(target, [](const DelayedCall&) { return true; });
}

void cancelDelayed(QObject* target, const QString& key)
{
    cancelMatching(target, [&key](const DelayedCall& call) { return call.key() == key; });
}

std::vector<PendingCall> pendingCalls(const QObject* target)
{
    QL_PRECONDITION(target);
    std::vector<PendingCall> pending;
    for (const QObject* child : target->children())
        if (const auto* call = dynamic_cast<const DelayedCall*>(child))
            pending.push_back({call->key(), call->seconds(), call->number()});
    return pending;
}

}  // namespace platform
