/*
 * Checks shadow offsets set by angle and their mapping into device space. The mapping is tested
 * first as a plain function of a shadow, a transform and a flipped flag, then through the current
 * graphics context, where the painter's transform takes effect and the resulting shadow is kept.
 */
#include "geometry/ShadowAdditions.h"

#include "platform/gui/GraphicsContext.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ShadowAdditions, AngleFromTheYAxisSetsTheOffset)
{
    platform::Shadow shadow;
    // The x offset is distance * sin(angle) and the y offset distance * cos(angle), so 90 degrees
    // puts the whole 10 on x.
    setShadowAngleInDegrees(shadow, 90, 10);
    EXPECT_NEAR(shadow.offset.x(), 10, 1e-9);
    EXPECT_NEAR(shadow.offset.y(), 0, 1e-9);
    setShadowAngleInDegrees(shadow, 0, 4);
    EXPECT_NEAR(shadow.offset.x(), 0, 1e-9);
    EXPECT_NEAR(shadow.offset.y(), 4, 1e-9);
}

class ShadowAngleRoundTrip : public ::testing::TestWithParam<double> {};

TEST_P(ShadowAngleRoundTrip, GetterReturnsTheSetAngle)
{
    platform::Shadow shadow;
    setShadowAngleInDegrees(shadow, GetParam(), 7);
    EXPECT_NEAR(shadowAngleInDegrees(shadow), GetParam(), 1e-9);
    setShadowAngle(shadow, GetParam() * M_PI / 180, 3);
    EXPECT_NEAR(shadowAngle(shadow), GetParam() * M_PI / 180, 1e-9);
}

// -60 must come back as -60 and not as 300: the getter's angles are signed.
INSTANTIATE_TEST_SUITE_P(Angles, ShadowAngleRoundTrip, ::testing::Values(0.0, 30.0, 135.0, -60.0));

// A transform and flag, with the offset and blur expected for a shadow of offset (3, 4) and blur
// 2. The flag negates y after the mapping: scale 2 gives (6, 8), then (6, -8). Where the transform
// already mirrors y, the two negations cancel and (3, 4) stays. At scale 20 the blur stops at 2 *
// 5 = 10, while the offset grows in full.
struct FlippedCase {
    QTransform transform;
    bool flipped;
    QPointF offset;
    double blur;
};

class AbsoluteFlipped : public ::testing::TestWithParam<FlippedCase> {};

TEST_P(AbsoluteFlipped, MapsTheOffsetAndScalesTheBlur)
{
    const FlippedCase& c = GetParam();
    const platform::DeviceShadow shadow = absoluteFlippedShadow({QPointF(3, 4), 2, {}}, c.transform, c.flipped);
    EXPECT_NEAR(shadow.offset.x(), c.offset.x(), 1e-9);
    EXPECT_NEAR(shadow.offset.y(), c.offset.y(), 1e-9);
    EXPECT_NEAR(shadow.blurRadius, c.blur, 1e-9);
}

// A turn by 45 degrees keeps the blur: the scale, not a + c, grows it; at most five times.
INSTANTIATE_TEST_SUITE_P(
    Transforms, AbsoluteFlipped,
    ::testing::Values(FlippedCase{QTransform(2, 0, 0, 2, 0, 0), true, QPointF(6, -8), 4},
                      FlippedCase{QTransform(2, 0, 0, 2, 0, 0), false, QPointF(6, 8), 4},
                      FlippedCase{QTransform(1, 0, 0, -1, 5, 9), true, QPointF(3, 4), 2},
                      FlippedCase{QTransform().rotate(45), false,
                                  QPointF(3 * M_SQRT1_2 - 4 * M_SQRT1_2, 3 * M_SQRT1_2 + 4 * M_SQRT1_2), 2},
                      FlippedCase{QTransform::fromScale(20, 20), false, QPointF(60, 80), 10}));

TEST(ShadowAdditions, SetInTheCurrentContext)
{
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.scale(2, 2);
    setAbsolute({QPointF(1, 1), 1, {}});
    platform::GraphicsContext context(painter, platform::DrawingDevice::Image);
    setAbsolute({QPointF(3, 4), 1, {}});
    // The shadow is dereferenced below, so the test has to stop here if none is set.
    ASSERT_TRUE(platform::GraphicsContext::currentShadow());
    EXPECT_EQ(platform::GraphicsContext::currentShadow()->offset, QPointF(6, 8));
    EXPECT_DOUBLE_EQ(platform::GraphicsContext::currentShadow()->blurRadius, 2);
    setAbsoluteFlipped({QPointF(3, 4), 1, {}}, true);
    // The second call replaces the shadow of the first.
    EXPECT_EQ(platform::GraphicsContext::currentShadow()->offset, QPointF(6, -8));
}

}  // namespace
