/*
 * Checks that an animation's start call blocks until the run is over, whether it ends by its
 * duration, by a stop or by destruction. The tests drive it through a subclass that records each
 * progress value. Runs meant to be cut short last 30 seconds, so reaching the natural end cannot
 * be mistaken for stopping.
 */
#include "platform/Animation.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using platform::Animation;

// Counts its frames and stops itself after a given number.
class CountingAnimation : public Animation {
public:
    using Animation::Animation;
    int frames = 0;
    // Zero means the run is not stopped from here.
    int stopAfter = 0;
    // Starts outside the range 0 to 1, so a run without frames is noticed.
    double lastProgress = -1;

    // The base is told first, then the frame is counted, so a stop comes from inside the frame
    // callback.
    void setCurrentProgress(double progress) override
    {
        Animation::setCurrentProgress(progress);
        lastProgress = progress;
        ++frames;
        if (stopAfter > 0 && frames == stopAfter)
            stopAnimation();
    }
};

TEST(Animation, RunsFramesUntilStoppedAndReturnsAfterTheRun)
{
    CountingAnimation animation(30.0, Animation::Curve::Linear);
    animation.stopAfter = 4;
    EXPECT_FALSE(animation.isAnimating());
    animation.startAnimation();
    EXPECT_EQ(animation.frames, 4);
    EXPECT_FALSE(animation.isAnimating());
    EXPECT_GE(animation.lastProgress, 0.0);
    EXPECT_LT(animation.lastProgress, 1.0);
}

TEST(Animation, EndsWithTheDurationOnProgressOne)
{
    CountingAnimation animation(0.05, Animation::Curve::EaseInOut);
    animation.startAnimation();
    // The frame count depends on the machine, but the last frame must be exactly 1 even with an
    // easing curve.
    EXPECT_GE(animation.frames, 1);
    EXPECT_DOUBLE_EQ(animation.lastProgress, 1.0);
    EXPECT_FALSE(animation.isAnimating());
}

TEST(Animation, ACopyTakesTheSettingsNotTheRun)
{
    CountingAnimation animation(2.5, Animation::Curve::Linear);
    const Animation copy(animation);
    EXPECT_DOUBLE_EQ(copy.duration(), 2.5);
    EXPECT_EQ(copy.animationCurve(), Animation::Curve::Linear);
    EXPECT_FALSE(copy.isAnimating());
}

TEST(Animation, TimersGoOnDuringARun)
{
    CountingAnimation animation(30.0, Animation::Curve::Linear);
    bool fired = false;
    // Can fire only if the blocking call keeps processing events.
    QTimer::singleShot(30, [&] {
        fired = true;
        animation.stopAnimation();
    });
    animation.startAnimation();
    EXPECT_TRUE(fired);
}

TEST(Animation, DestroyedDuringItsRunTheRunEnds)
{
    auto* animation = new CountingAnimation(30.0, Animation::Curve::Linear);
    // Clearing the pointer shows afterwards that the deletion took place during the run;
    // startAnimation then has to return without touching its object.
    QTimer::singleShot(30, [&] { delete animation; animation = nullptr; });
    animation->startAnimation();
    EXPECT_EQ(animation, nullptr);
}

}  // namespace
