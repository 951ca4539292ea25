#pragma once

#include "platform/gui/BezierPath.h"

#include <QObject>
#include <QPointF>
#include <QTimer>

#include <functional>

// Moves a target along a path at a speed in path units per second, on a 1/30 s timer that
// also fires inside mouse-tracking loops. The target answers false to stop the motion.
class PathMotion : public QObject {
    Q_OBJECT
public:
    using Target = std::function<bool(QPointF point, double position, double slope)>;
    // Seconds from any fixed start.
    using Clock = std::function<double()>;

    explicit PathMotion(QObject* parent = nullptr);

    void setClock(Clock clock) { mClock = std::move(clock); }
    // Places the target at the start and runs on from there; does nothing for fewer than
    // two elements, a speed not above 0 or no target, nor when the target refuses the start.
    void moveObject(const platform::BezierPath& path, double speed, bool loop, Target target);
    bool isRunning() const { return mTimer.isActive(); }
    void stop() { mTimer.stop(); }
    // One timer step: the distance run since the start, wrapped with a loop, else cut to
    // the path's length, which ends the run.
    void step();

private:
    platform::BezierPath mPath;
    double mSpeed = 0;
    bool mLoop = false;
    Target mTarget;
    double mLength = 0;
    double mStartTime = 0;
    Clock mClock;
    QTimer mTimer;
};
