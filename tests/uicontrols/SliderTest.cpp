/*
 * Checks how QLSlider converts between its value, the knob's rectangle and the mouse, in both
 * orientations. Each test builds a slider of known size and range, then sets a value and reads the
 * knob, or sends mouse events and reads the value back. The expected numbers come from a knob 13
 * wide and 14 high, so changing the knob's size or a slider's size means working them out again.
 */
#include "uicontrols/QLSlider.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// No value is set here, so a test that depends on the starting position must call setValue itself.
// An orientation of 0 gives the horizontal slider.
std::unique_ptr<QLSlider> slider(int orientation, QSize size, double min, double max)
{
    auto made = std::make_unique<QLSlider>();
    made->resize(size);
    made->setOrientation(orientation);
    made->setMinValue(min);
    made->setMaxValue(max);
    return made;
}

std::unique_ptr<QLSlider> vertical01()
{
    return slider(QLSlider::kVertical, QSize(20, 100), 0, 1);
}

TEST(Slider, VerticalValuesPlaceTheKnobWithTheMaximumAtTheTop)
{
    auto s = vertical01();
    s->setValue(1.0);
    // The knob is centred across the width, (20 - 13) / 2 = 3.5, and can travel 100 - 14 = 86 down
    // the height. The maximum is at top 0 and the minimum at top 86, where no value also puts it.
    EXPECT_EQ(s->knobRect(), QRectF(3.5, 0, 13, 14));
    s->setValue(0.0);
    EXPECT_DOUBLE_EQ(s->knobRect().top(), 86);
    s->setValue(std::nullopt);
    EXPECT_DOUBLE_EQ(s->knobRect().top(), 86);
}

TEST(Slider, AClickMovesTheKnobUnderThePointerAndSendsTheAction)
{
    auto s = vertical01();
    s->setValue(1.0);
    QSignalSpy action(s.get(), &QAbstractButton::clicked);
    QTest::mousePress(s.get(), Qt::LeftButton, {}, QPoint(10, 50));
    // The knob centres on the pointer: 50 - 7 = 43, half of the travel of 86, hence 0.5.
    EXPECT_DOUBLE_EQ(s->knobRect().top(), 43);
    EXPECT_DOUBLE_EQ(s->doubleValue(), 0.5);
    QTest::mouseMove(s.get(), QPoint(10, 2));
    // A move event names no button of its own; the held left button is in the buttons argument,
    // which marks this as a drag. Centring on y 2 would give top -5, so the knob stops at 0.
    QMouseEvent drag(QEvent::MouseMove, QPointF(10, 2), QPointF(10, 2), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(s.get(), &drag);
    QTest::mouseRelease(s.get(), Qt::LeftButton, {}, QPoint(10, 2));
    EXPECT_DOUBLE_EQ(s->knobRect().top(), 0);
    EXPECT_DOUBLE_EQ(s->doubleValue(), 1.0);
    EXPECT_GE(action.count(), 2);
}

struct IntValueCase {
    double value;
    double max;
    int expected;
};

class SliderIntValue : public testing::TestWithParam<IntValueCase> {};

TEST_P(SliderIntValue, RoundsUpButNotPastTheMaximum)
{
    auto s = slider(QLSlider::kVertical, QSize(20, 100), 0, GetParam().max);
    s->setValue(GetParam().value);
    EXPECT_EQ(s->intValue(), GetParam().expected);
}

// 0.2 rounds up to 1 and whole values stay as they are. 9.5 would round up to 10, past the maximum
// of 9.5, so the result is 9.
INSTANTIATE_TEST_SUITE_P(Table, SliderIntValue,
                         testing::Values(IntValueCase{0.2, 10, 1}, IntValueCase{3.0, 10, 3},
                                         IntValueCase{9.5, 9.5, 9}, IntValueCase{0.0, 10, 0}));

TEST(Slider, HorizontalValuesAreMeasuredFromTheMinimum)
{
    auto s = slider(0, QSize(100, 20), 2, 6);
    s->setValue(4.0);
    // The value is (4 - 2) / (6 - 2) = 0.5 of the way along, which gives left 43. Leaving out the
    // minimum would give 4 / 6 instead.
    EXPECT_DOUBLE_EQ(s->knobRect().left(), (100 - 14) / 2.0);
    EXPECT_DOUBLE_EQ(s->knobRect().top(), 3);
    QTest::mouseClick(s.get(), Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_DOUBLE_EQ(s->doubleValue(), 2.0);
}

TEST(Slider, AClickPastTheTravelGivesTheMaximum)
{
    auto s = slider(0, QSize(100, 20), 0, 10);
    QTest::mouseClick(s.get(), Qt::LeftButton, {}, QPoint(99, 10));
    // The knob stops at 100 - 13 = 87, one beyond the 86 over which the previous test's value was
    // spread, yet the value must not exceed 10.
    EXPECT_DOUBLE_EQ(s->knobRect().left(), 87);
    EXPECT_DOUBLE_EQ(s->doubleValue(), 10.0);
    EXPECT_EQ(s->intValue(), 10);
}

TEST(Slider, AnEmptyRangeKeepsTheKnobAtTheStartAndGivesTheMinimum)
{
    // With equal limits, (value - min) / (max - min) is 0 / 0, which is NaN in floating point, so
    // this range needs its own handling.
    auto s = slider(0, QSize(100, 20), 3, 3);
    s->setValue(3.0);
    EXPECT_DOUBLE_EQ(s->knobRect().left(), 0);
    QTest::mouseClick(s.get(), Qt::LeftButton, {}, QPoint(50, 10));
    EXPECT_DOUBLE_EQ(s->doubleValue(), 3.0);
    EXPECT_FALSE(std::isnan(s->knobRect().left()));
}

TEST(Slider, ADisabledSliderIgnoresTheMouse)
{
    auto s = vertical01();
    s->setValue(1.0);
    s->setEnabled(false);
    QSignalSpy action(s.get(), &QAbstractButton::clicked);
    QTest::mouseClick(s.get(), Qt::LeftButton, {}, QPoint(10, 50));
    EXPECT_DOUBLE_EQ(s->doubleValue(), 1.0);
    EXPECT_EQ(action.count(), 0);
}

TEST(Slider, DrawsTheKnobOverTheFilledBand)
{
    auto s = vertical01();
    s->setValue(0.5);
    const QImage image = s->grab().toImage();
    // The filled band starts under the knob and runs to the bottom.
    EXPECT_GT(qAlpha(image.pixel(10, 95)), 0);
    // At 0.5 the knob covers y 43 to 57, so y 50 samples the knob and y 95 the band below it.
    EXPECT_GT(qAlpha(image.pixel(10, 50)), 0);
}

}  // namespace
