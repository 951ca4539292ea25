/*
 * Runs each animation on a timer inside a nested event loop, so startAnimation returns only when
 * its run is over. Every timeout turns the elapsed clock time into a curved progress for
 * setCurrentProgress, so a late frame jumps ahead instead of stretching the run. A callback may
 * stop, restart or destroy the animation while startAnimation is still on the stack, which is why
 * the run and the alive flag are shared.
 */
#include "platform/Animation.h"

#include "platform/UserInput.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace platform {

struct Animation::Run {
    QEventLoop loop;
    QTimer timer;
    QElapsedTimer clock;
};

namespace {

double curved(double t, Animation::Curve curve)
{
    switch (curve) {
    case Animation::Curve::Linear:
        return t;
    case Animation::Curve::EaseIn:
        return t * t;
    case Animation::Curve::EaseOut:
        return 1.0 - (1.0 - t) * (1.0 - t);
    case Animation::Curve::EaseInOut:
        break;
    }
    // Flat at both ends: t = 0.25 gives 0.0625 * 2.5 = 0.15625.
    return t * t * (3.0 - 2.0 * t);
}

}  // namespace

Animation::Animation(double duration, Curve curve) : mDuration(duration), mCurve(curve) { }

Animation::Animation(const Animation& other) : mDuration(other.mDuration), mCurve(other.mCurve) { }

Animation::~Animation()
{
    *mAlive = false;
    stopAnimation();
}

void Animation::startAnimation()
{
    if (mRun) {
        return;
    }
    const auto run = std::make_shared<Run>();
    mRun = run;
    const std::shared_ptr<bool> alive = mAlive;
    run->timer.setTimerType(Qt::PreciseTimer);
    run->timer.setInterval(int(1000.0 / kFramesPerSecond));
    QObject::connect(&run->timer, &QTimer::timeout, [this, alive] {
        if (*alive) {
            frame();
        }
    });
    run->clock.start();
    run->timer.start();
    mProgress = 0.0;
    // The run's own loop: its timers and painting go on, the user's input is dropped.
    {
        const UserInputBlocker blocker;
        run->loop.exec();
    }
    // A callback may have stopped this run and started another, whose mRun must stay.
    if (*alive && mRun == run) {
        mRun.reset();
    }
}

void Animation::stopAnimation()
{
    if (!mRun) {
        return;
    }
    mRun->timer.stop();
    mRun->loop.quit();
    mRun.reset();
}

void Animation::frame()
{
    const double seconds = mRun->clock.nsecsElapsed() / 1e9;
    const double t = mDuration > 0 ? std::clamp(seconds / mDuration, 0.0, 1.0) : 1.0;
    const std::shared_ptr<bool> alive = mAlive;
    setCurrentProgress(curved(t, mCurve));
    // The callback may have destroyed the animation, so the local flag is read before any member.
    if (*alive && mRun && t >= 1.0) {
        stopAnimation();
    }
}

}  // namespace platform
