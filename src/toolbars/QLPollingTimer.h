#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

// A toolbar's validation timer: starting it again replaces the running one, so one
// timer polls at a time.
class QLPollingTimer {
public:
    void start(QObject* owner, int milliseconds, std::function<void()> poll)
    {
        stop();
        mTimer = new QTimer(owner);
        mTimer->setInterval(milliseconds);
        QObject::connect(mTimer, &QTimer::timeout, owner, std::move(poll));
        mTimer->start();
    }
    void stop() { delete mTimer; }
    // The running timer; null when none runs.
    const QTimer* timer() const { return mTimer; }

private:
    QPointer<QTimer> mTimer;
};
