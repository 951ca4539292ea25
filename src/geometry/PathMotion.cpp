/*
 * Runs a target along a path by clock time: moveObject places it at the start and stores the run,
 * then each timer step turns the seconds since then into a distance and hands the target the point
 * there.
 */
#include "geometry/PathMotion.h"

#include "geometry/BezierPathMeasuring.h"
#include "geometry/PathGeometry.h"

#include <QDateTime>

#include <cmath>

PathMotion::PathMotion(QObject* parent)
    : QObject(parent)
    , mClock([] { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; })
{
    mTimer.setInterval(1000 / 30);
    mTimer.setTimerType(Qt::PreciseTimer);
    connect(&mTimer, &QTimer::timeout, this, &PathMotion::step);
}

void PathMotion::moveObject(const platform::BezierPath& path, double speed, bool loop, Target target)
{
    if (path.elementCount() < 2 || !(speed > 0) || !target)
        return;
    // A run under way ends here even when the new target then refuses the start.
    mTimer.stop();
    double slope = 0;
    const QPointF start = pointOnPathAtLength(path, 0, &slope);
    if (!target(start, 0, slope))
        return;
    mPath = path;
    mSpeed = speed;
    mLoop = loop;
    mTarget = std::move(target);
    mLength = pathLength(path);
    mStartTime = mClock();
    mTimer.start();
}

void PathMotion::step()
{
    if (!mTarget)
        return;
    // Taken from the whole time elapsed, so late or missed timer steps do not slow the motion. At
    // speed 50 on a length of 120, 3 s give 150: a loop goes on at 30, a single run is cut to 120
    // and ends.
    double distance = (mClock() - mStartTime) * mSpeed;
    bool ends = false;
    if (mLoop) {
        distance = mLength > 0 ? std::fmod(distance, mLength) : 0;
    } else if (distance > mLength) {
        distance = mLength;
        ends = true;
    }
    double slope = 0;
    const QPointF point = pointOnPathAtLength(mPath, distance, &slope);
    if (!mTarget(point, distance, slope) || ends)
        mTimer.stop();
}
