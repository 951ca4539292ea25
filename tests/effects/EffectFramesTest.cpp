#include "effects/QLEffect.h"

#include <QImage>
#include <QPainter>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// One run: how many frames it takes to flip, and the current values it leaves.
struct Run {
    int frames;
    std::vector<float> values;
};

struct FrameCase {
    int type;
    Run hide;
    Run show;
};

// Steps the effect until its flag flips (at most 200 frames); the frames it took.
int framesToFlip(QLEffect& effect)
{
    const bool start = effect.isEnabled();
    for (int frame = 1; frame <= 200; ++frame) {
        effect.updateFrameForTimeInterval(0.0);
        if (effect.isEnabled() != start)
            return frame;
    }
    return -1;
}

void expectValues(const QLEffect& effect, const std::vector<float>& values, const char* run)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_NEAR(effect.value(int(i)).current, values[i], 1e-4) << run << " value " << i;
}

class EffectFrames : public testing::TestWithParam<FrameCase> {};

TEST_P(EffectFrames, HideAndShowFromTheDefaults)
{
    const FrameCase& row = GetParam();
    const auto effect = QLEffect::effectWithType(row.type);
    ASSERT_TRUE(effect);
    EXPECT_EQ(framesToFlip(*effect), row.hide.frames);
    EXPECT_FALSE(effect->isEnabled());
    expectValues(*effect, row.hide.values, "hide");
    EXPECT_EQ(framesToFlip(*effect), row.show.frames);
    EXPECT_TRUE(effect->isEnabled());
    expectValues(*effect, row.show.values, "show");
}

// The same runs by play, on the animation's timer: each ends with the values of its flip.
TEST_P(EffectFrames, PlayRunsTheStepsOnTheTimer)
{
    const FrameCase& row = GetParam();
    const auto effect = QLEffect::effectWithType(row.type);
    ASSERT_TRUE(effect);
    // The composition blurs play only once a render has made their renderer.
    QImage picture(40, 30, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::darkCyan);
    effect->applyEffectWithElementImage(picture);
    effect->setDuration(60.0);
    effect->play();
    EXPECT_FALSE(effect->isAnimating());
    EXPECT_FALSE(effect->isEnabled());
    expectValues(*effect, row.hide.values, "hide");
    effect->play();
    EXPECT_TRUE(effect->isEnabled());
    expectValues(*effect, row.show.values, "show");
}

INSTANTIATE_TEST_SUITE_P(
    Table, EffectFrames,
    testing::Values(FrameCase{13, {7, {-0.1f, 0.7f}}, {8, {0.6f, 0.8f}}},   // brightness and contrast
                    FrameCase{7, {6, {-0.02f}}, {8, {0.12f}}},              // zoom blur (float steps: 8, not 7)
                    FrameCase{8, {7, {-0.01f, -36}}, {8, {0.06f, 216}}},    // directional blur
                    FrameCase{4, {12, {-5}}, {13, {55}}},                   // mosaic
                    FrameCase{5, {65, {-5, -0.2f}}, {66, {320, 5.2f}}},     // drop shadow
                    FrameCase{3, {9, {0, 0}}, {3, {0.1f, 70}}},             // ripple
                    FrameCase{6, {7, {-1}}, {8, {6}}},                      // box blur
                    FrameCase{1, {12, {-1}}, {13, {11}}},                   // swirl
                    FrameCase{2, {3, {0}}, {4, {96}}},                      // wave
                    FrameCase{9, {7, {-0.1f}}, {8, {0.6f}}},                // transparent colour
                    FrameCase{12, {1, {}}, {1, {}}},                        // invert
                    FrameCase{11, {1, {}}, {1, {}}},                        // monochrome
                    FrameCase{10, {1, {}}, {1, {}}}));                      // old movie

TEST(EffectRuns, ARunCutByItsDurationKeepsItsFlagAndGoesOnNextPlay)
{
    const auto shadow = QLEffect::effectWithType(5);
    shadow->setDuration(0.05);
    shadow->play();
    EXPECT_TRUE(shadow->isEnabled());
    const float reached = shadow->value(0).current;
    EXPECT_LT(reached, 315.0f);
    EXPECT_GT(reached, 0.0f);
    shadow->play();
    EXPECT_TRUE(shadow->isEnabled());
    EXPECT_LT(shadow->value(0).current, reached);
}

TEST(EffectRuns, ShownBelowItsMinimumAnEffectHidesInTheFirstFrame)
{
    const auto blur = QLEffect::effectWithType(6);
    blur->value(0).current = -3;
    blur->updateFrameForTimeInterval(0);
    EXPECT_FALSE(blur->isEnabled());
    EXPECT_FLOAT_EQ(blur->value(0).current, -1);
}

TEST(EffectRuns, ACopyOfAPlayedOffEffectStaysOffAtItsStoredValues)
{
    const auto mosaic = QLEffect::effectWithType(4);
    framesToFlip(*mosaic);
    const auto copy = std::dynamic_pointer_cast<QLEffect>(mosaic->copy());
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_FLOAT_EQ(copy->value(0).current, 50);
}

TEST(EffectRuns, AnEffectFreedDuringItsRunEndsTheRun)
{
    // Its holder lets go of it mid-run (a closed lesson, an undo): the run ends without
    // touching it again.
    std::shared_ptr<QLEffect> held = QLEffect::effectWithType(6);
    held->setDuration(10.0);
    QLEffect* running = held.get();
    QObject context;
    QTimer::singleShot(40, &context, [&held] { held.reset(); });
    running->play();
    EXPECT_EQ(held, nullptr);
}

// The page cache's thread draws the effect's output while the main thread plays it.
TEST(EffectRuns, AnotherThreadDrawsTheOutputOfAPlayingEffect)
{
    const auto swirl = QLEffect::effectWithType(1);
    QImage picture(64, 48, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::darkGreen);
    swirl->setOutputImage(swirl->applyEffectWithElementImage(picture));
    std::atomic<bool> running = true;
    std::atomic<int> draws = 0;
    std::thread cache([&] {
        QImage page(80, 60, QImage::Format_ARGB32_Premultiplied);
        while (running) {
            QPainter painter(&page);
            painter.drawImage(0, 0, swirl->outputImage());
            ++draws;
        }
    });
    swirl->play();
    running = false;
    cache.join();
    EXPECT_FALSE(swirl->isEnabled());
    EXPECT_GT(draws.load(), 0);
}

}  // namespace
