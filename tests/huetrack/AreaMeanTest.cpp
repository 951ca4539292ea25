/*
 * Tests the averaging of a picture's extent down to one pixel at two levels. The plan tests look
 * at the arithmetic alone: which kernels run, by how much they divide together, and what
 * correction makes up for it. The fixture tests run the whole filter through meanOf and compare
 * its single output pixel with a known or directly summed mean.
 */
#include "huetrack/AreaMeanFilter.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include "huetrack/TrackingFiltersPlugInLoader.h"

namespace {

using huetrack::ReductionPlan;

// Keeps just the kernel of each pass, in plan order, so that a plan can be compared with a plain
// list.
std::vector<huetrack::KernelIndex> kernelsOf(const ReductionPlan& plan)
{
    std::vector<huetrack::KernelIndex> kernels;
    for (const auto& pass : plan.passes) {
        kernels.push_back(pass.kernel);
    }
    return kernels;
}

// The correction is the factor divided by the area: 3 by 1 is halved to 2 and then to 1, a factor
// of 4 over 3 pixels, hence 4/3.
struct PlanCase {
    double width;
    double height;
    std::vector<huetrack::KernelIndex> kernels;
    double factor;
    double correction;
};

class ReductionPlans : public testing::TestWithParam<PlanCase> { };

TEST_P(ReductionPlans, PassesAndFactor)
{
    const PlanCase& expected = GetParam();
    const ReductionPlan plan = huetrack::reductionPlan(expected.width, expected.height);
    EXPECT_EQ(kernelsOf(plan), expected.kernels);
    EXPECT_EQ(plan.factor, expected.factor);
    // The table rounds 262144 / 90000 to 2.9127, so this needs a tolerance; the factors are powers
    // of two and compare exactly.
    EXPECT_NEAR(plan.correction, expected.correction, 1e-4);
}

using enum huetrack::KernelIndex;
// 300 divided by 4 and rounded up goes through 75, 19, 5 and 2 on both axes, then one halving each
// way reaches 1. The factor is 16 * 16 * 16 * 16 * 2 * 2 = 262144.
INSTANTIATE_TEST_SUITE_P(
    Table, ReductionPlans,
    testing::Values(PlanCase{2, 2, {kScaleY2Kernel, kScaleX2Kernel}, 4, 1.0}, PlanCase{1, 1, {}, 1, 1.0},
                    PlanCase{3, 1, {kScaleX2Kernel, kScaleX2Kernel}, 4, 4.0 / 3},
                    PlanCase{300, 300,
                             {kScaleXY4Kernel, kScaleXY4Kernel, kScaleXY4Kernel, kScaleXY4Kernel, kScaleY2Kernel, kScaleX2Kernel},
                             262144, 2.9127}));

TEST(AreaMean, TwoByTwoNeedsNoColourMatrix) { EXPECT_EQ(huetrack::reductionPlan(2, 2).correction, 1.0); }

TEST(AreaMean, RegionOfAPassRoundsOutward)
{
    // 4.6875 * 4 is 18.75, which has to grow to 19 or the last partial pixel would be lost. Each
    // axis has its own scale: in the second case only x and width double.
    EXPECT_EQ(huetrack::GPUGemsAreaMean::regionOf(QRectF(0, 0, 4.6875, 4.6875), 4, 4), QRectF(0, 0, 19, 19));
    EXPECT_EQ(huetrack::GPUGemsAreaMean::regionOf(QRectF(1, 2, 3, 1), 2, 1), QRectF(2, 2, 6, 1));
}

class AreaMeanFilter : public testing::Test {
protected:
    QImage meanOf(const QImage& picture, const QRectF& extent)
    {
        huetrack::GPUGemsAreaMean filter(mKernels);
        filter.setValue("inputImage", picture);
        filter.setValue("inputExtent", extent);
        return filter.outputImage();
    }

    huetrack::SharedKernels mKernels =
        std::make_shared<const huetrack::KernelSet>(*huetrack::kernelsFromList(huetrack::readKernelList()));
};

// The black surround gives the moved case its force: a pixel read from outside the extent would
// darken the mean.
TEST_F(AreaMeanFilter, AUniformExtentGivesItsColourWhereverItLies)
{
    QImage picture(400, 300, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    const QRgb colour = qRgb(40, 120, 200);
    QImage patch(37, 23, QImage::Format_ARGB32_Premultiplied);
    patch.fill(colour);
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 37; ++x) {
            picture.setPixel(100 + x, 50 + y, colour);
        }
    }
    const QImage atOrigin = meanOf(patch, QRectF(0, 0, 37, 23));
    const QImage moved = meanOf(picture, QRectF(100, 50, 37, 23));
    ASSERT_EQ(atOrigin.size(), QSize(1, 1));
    EXPECT_EQ(atOrigin.pixel(0, 0), colour);
    EXPECT_EQ(moved.pixel(0, 0), colour);
}

// The fixed seed repeats the same picture on every run. The sums are taken from the finished
// pixel, so the unspecified order of the three random calls does not matter.
TEST_F(AreaMeanFilter, ARandomPictureGivesItsDirectMean)
{
    QRandomGenerator random(11);
    QImage picture(300, 300, QImage::Format_ARGB32_Premultiplied);
    double sums[4] = {0, 0, 0, 0};
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 300; ++x) {
            const QRgb pixel = qRgb(random.bounded(256), random.bounded(256), random.bounded(256));
            picture.setPixel(x, y, pixel);
            sums[0] += qRed(pixel);
            sums[1] += qGreen(pixel);
            sums[2] += qBlue(pixel);
            sums[3] += qAlpha(pixel);
        }
    }
    const QRgb mean = meanOf(picture, QRectF(0, 0, 300, 300)).pixel(0, 0);
    EXPECT_NEAR(qRed(mean), sums[0] / 90000, 1.0);
    EXPECT_NEAR(qGreen(mean), sums[1] / 90000, 1.0);
    EXPECT_NEAR(qBlue(mean), sums[2] / 90000, 1.0);
    EXPECT_NEAR(qAlpha(mean), 255, 1.0);
}

// Blue neighbours would show in the result if the one-pixel extent bled outward. An extent of zero
// width still yields a 1 by 1 image, fully transparent.
TEST_F(AreaMeanFilter, OnePixelIsItsOwnMeanAndAnEmptyExtentIsClear)
{
    QImage picture(3, 3, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::blue);
    picture.setPixel(1, 1, qRgb(10, 20, 30));
    EXPECT_EQ(meanOf(picture, QRectF(1, 1, 1, 1)).pixel(0, 0), qRgb(10, 20, 30));
    const QImage empty = meanOf(picture, QRectF(1, 1, 0, 2));
    ASSERT_EQ(empty.size(), QSize(1, 1));
    EXPECT_EQ(empty.pixel(0, 0), 0u);
}

}  // namespace
