#include "platform/Delayed.h"

#include "platform/Precondition.h"

#include <QThread>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// One pending call, a child of its target so that it dies with it.
class DelayedCall : public QObject {
public:
    DelayedCall(QObject* target, const QString& key, int milliseconds, std::function<void()> fn)
        : QObject(target), mKey(key), mFn(std::move(fn))
    {
        mTimerId = startTimer(milliseconds, Qt::PreciseTimer);
    }

    const QString& key() const { return mKey; }

    void cancel()
    {
        killTimer(mTimerId);
        delete this;
    }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        if (event->timerId() != mTimerId)
            return;
        killTimer(mTimerId);
        // Leave the target first: the call may cancel, or destroy, its target.
        setParent(nullptr);
        deleteLater();
        std::function<void()> fn = std::move(mFn);
        fn();
    }

private:
    QString mKey;
    std::function<void()> mFn;
    int mTimerId = 0;
};

template <typename Matches>
void cancelMatching(QObject* target, Matches matches)
{
    QL_PRECONDITION(target);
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
    const double milliseconds = seconds > 0 ? std::min(seconds * 1000.0, 2.0e9) : 0.0;
    new DelayedCall(target, key, static_cast<int>(std::lround(milliseconds)), std::move(fn));
}

void cancelDelayed(QObject* target)
{
    cancelMatching(target, [](const DelayedCall&) { return true; });
}

void cancelDelayed(QObject* target, const QString& key)
{
    cancelMatching(target, [&key](const DelayedCall& call) { return call.key() == key; });
}

}  // namespace platform
