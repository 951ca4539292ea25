#include "geometry/KnobResize.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct ResizeCase {
    const char* name;
    KnobSides sides;
    QSizeF offset;
    QPointF knob;
    std::optional<double> aspect;
    QSizeF expected;
};

// A 100 x 50 frame.
const QSizeF kSize(100, 50);

class KnobResizeTest : public testing::TestWithParam<ResizeCase> {};

TEST_P(KnobResizeTest, SizeForTheDraggedKnob)
{
    const ResizeCase& c = GetParam();
    const QSizeF size = resizedByKnob(c.sides, kSize, c.offset, c.knob, c.aspect);
    EXPECT_DOUBLE_EQ(size.width(), c.expected.width());
    EXPECT_DOUBLE_EQ(size.height(), c.expected.height());
}

INSTANTIATE_TEST_SUITE_P(
    Knobs, KnobResizeTest,
    testing::Values(
        // The opposite corner anchored: the knob's distance is the new size.
        ResizeCase{"BottomRightFromTopLeft", {1, 1}, {-0.5, -0.5}, {140, 70}, std::nullopt, {140, 70}},
        ResizeCase{"TopLeftFromBottomRight", {-1, -1}, {0.5, 0.5}, {-140, -70}, std::nullopt, {140, 70}},
        // Centre anchored: twice the distance.
        ResizeCase{"RightFromCentre", {1, 0}, {0, 0}, {80, 999}, std::nullopt, {160, 50}},
        ResizeCase{"TopFromCentre", {0, -1}, {0, 0}, {999, -40}, std::nullopt, {100, 80}},
        // A side knob keeps the other length.
        ResizeCase{"LeftOnly", {-1, 0}, {0.5, 0}, {-30, 12}, std::nullopt, {30, 50}},
        ResizeCase{"BottomOnly", {0, 1}, {0, -0.5}, {12, 20}, std::nullopt, {100, 20}},
        // Beyond the anchor the length turns negative.
        ResizeCase{"ThroughTheAnchor", {1, 1}, {-0.5, -0.5}, {-20, 10}, std::nullopt, {-20, 10}},
        ResizeCase{"NoSides", {0, 0}, {-0.5, -0.5}, {300, 300}, std::nullopt, {100, 50}},
        // Aspect lock: a left or right knob sets the width, the height follows.
        ResizeCase{"RightAspect", {1, 0}, {-0.5, 0}, {60, 0}, 0.5, {60, 30}},
        // A knob on the top or bottom, corners included, sets the height and the width
        // follows, negative when exactly one of the lengths was.
        ResizeCase{"CornerAspect", {1, 1}, {-0.5, -0.5}, {200, 10}, 0.5, {20, 10}},
        ResizeCase{"BottomAspect", {0, 1}, {0, -0.5}, {0, 40}, 0.5, {80, 40}},
        ResizeCase{"MirroredBottomAspect", {0, 1}, {0, -0.5}, {0, -40}, 0.5, {80, -40}},
        ResizeCase{"BothNegativeAspect", {1, 1}, {-0.5, -0.5}, {-10, -40}, 0.5, {-80, -40}}),
    [](const testing::TestParamInfo<ResizeCase>& info) { return std::string(info.param.name); });

}  // namespace
