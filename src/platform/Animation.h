#pragma once

#include <memory>

namespace platform {

// A timed animation: startAnimation runs frames at 60 per second, each through
// setCurrentProgress with the curved progress 0..1, until stopAnimation or the end of the
// duration. A run blocks its caller: painting and timers go on, the user's input during the
// run is dropped; nothing busy-waits.
class Animation {
public:
    // The curves by their stored numbers.
    enum class Curve { EaseInOut = 0, EaseIn = 1, EaseOut = 2, Linear = 3 };
    static constexpr double kFramesPerSecond = 60.0;

    explicit Animation(double duration = 1.0, Curve curve = Curve::EaseInOut);
    // A copy takes the duration and the curve, not a run.
    Animation(const Animation& other);
    Animation& operator=(const Animation&) = delete;
    virtual ~Animation();

    double duration() const { return mDuration; }
    void setDuration(double seconds) { mDuration = seconds; }
    Curve animationCurve() const { return mCurve; }
    void setAnimationCurve(Curve curve) { mCurve = curve; }

    // Returns when the run has ended; nothing while one runs.
    void startAnimation();
    void stopAnimation();
    bool isAnimating() const { return mRun != nullptr; }
    double currentProgress() const { return mProgress; }

    // The frame callback; the base keeps the progress.
    virtual void setCurrentProgress(double progress) { mProgress = progress; }

private:
    struct Run;
    void frame();

    double mDuration = 1.0;
    Curve mCurve = Curve::EaseInOut;
    double mProgress = 0.0;
    // Shared with the running startAnimation, which outlives an animation destroyed mid-run.
    std::shared_ptr<Run> mRun;
    // False once the animation is destroyed, for a run still on the stack.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace platform
