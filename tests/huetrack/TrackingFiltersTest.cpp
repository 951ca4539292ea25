/*
 * Runs the tracking filters on small painted pictures and checks attributes, regions and output
 * pixels. Most filters come from loadedFilter, which goes through the plug-in loader and a
 * registry as a program would. Where a test has to see what a kernel receives, it builds the
 * filter directly on a changed copy of the standard kernels.
 */
#include "huetrack/TrackingFilters.h"

#include <QColor>

#include <gtest/gtest.h>

#include "huetrack/TrackingFiltersPlugInLoader.h"
#include "platform/gui/ImageFilterRegistry.h"

namespace {

using platform::Color;

huetrack::SharedKernels standardKernels()
{
    return std::make_shared<const huetrack::KernelSet>(*huetrack::kernelsFromList(huetrack::readKernelList()));
}

std::unique_ptr<platform::ImageFilter> loadedFilter(const char* name)
{
    // Built once, on the first call, and shared by the tests that follow; each call still creates
    // its own filter, so values set in one test do not reach another.
    static platform::ImageFilterRegistry registry = [] {
        platform::ImageFilterRegistry loaded;
        huetrack::TrackingFiltersPlugInLoader().load(loaded);
        return loaded;
    }();
    return registry.create(QString::fromLatin1(name));
}

TEST(MaskFromColor, ReportsItsAttributes)
{
    const auto mask = loadedFilter("MaskFromColor");
    ASSERT_NE(mask, nullptr);
    const auto& attributes = mask->customAttributes();
    EXPECT_EQ(attributes.at("inputColor").defaultValue.value<Color>(), Color(0.9f, 0.34f, 0.75f, 1.0f));
    const auto& threshold = attributes.at("inputThreshold");
    EXPECT_EQ(threshold.type, platform::FilterValueType::Scalar);
    EXPECT_EQ(threshold.defaultValue.toDouble(), 0.02);
    EXPECT_EQ(threshold.sliderMin, 0.0);
    EXPECT_EQ(threshold.sliderMax, 1.0);
}

// Colour and threshold are left unset, so this also relies on the defaults checked above. 0.9,
// 0.34 and 0.75 times 255 round to 230, 87 and 191. The threshold 0.02 is about 5.1 steps of 255:
// the second band lies some 2.4 steps from the first, the third 7.
TEST(MaskFromColor, WhitensExactlyThePixelsWithinTheThreshold)
{
    // Three bands: the default colour, one 0.012 away, one 0.024 away.
    const QRgb exact = qRgb(230, 87, 191);
    const QRgb near = qRgb(232, 88, 190);
    const QRgb far = qRgb(236, 90, 189);
    QImage picture(64, 64, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            picture.setPixel(x, y, x < 20 ? exact : x < 40 ? near : far);
        }
    }
    auto mask = loadedFilter("MaskFromColor");
    mask->setValue("inputImage", picture);
    const QImage out = mask->outputImage();
    ASSERT_EQ(out.size(), picture.size());
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // A fatal check, so a wrong mask stops at its first bad pixel instead of reporting up
            // to 4096.
            ASSERT_EQ(out.pixel(x, y), x < 40 ? 0xffffffffu : 0u) << x << "," << y;
        }
    }
}

TEST(CoordinateMaskWithColor, HandsItsKernelTheInverseSize)
{
    auto kernels = *standardKernels();
    QVariant handed;
    // Stands in for the real kernel, notes its first argument and hands the picture back
    // unchanged. It captures a local by reference, which therefore has to outlive the filter.
    kernels[huetrack::kCoordinateMaskKernel] = [&](const huetrack::KernelCall& call) {
        handed = call.arguments.at(0);
        return call.samplers.at(0);
    };
    huetrack::CoordinateMaskWithColor filter(std::make_shared<const huetrack::KernelSet>(kernels));
    QImage picture(200, 100, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    filter.setValue("inputImage", picture);
    // A deliberately wrong value: the filter must replace it with 1/200 and 1/100 from the
    // picture's size.
    filter.setValue("invSize", QPointF(7, 7));
    filter.outputImage();
    EXPECT_EQ(handed.toPointF(), QPointF(0.005, 0.01));
}

// The overlay can land anywhere, so its region has no bounds. The location is a single pixel,
// needed whole whatever the destination, even one far away from it.
TEST(CompositeFilter, AsksEachInputForItsRegion)
{
    const QRectF destination(10, 20, 30, 40);
    EXPECT_EQ(huetrack::CompositeFilter::regionOf(0, destination), destination);
    EXPECT_EQ(huetrack::CompositeFilter::regionOf(1, destination), huetrack::infinitePlane());
    EXPECT_EQ(huetrack::CompositeFilter::regionOf(2, destination), QRectF(0, 0, 1, 1));
    EXPECT_EQ(huetrack::CompositeFilter::regionOf(2, QRectF(500, 500, 3, 3)), QRectF(0, 0, 1, 1));
}

TEST(CompositeFilter, DrawsTheOverlayWhereTheLocationSays)
{
    QImage picture(40, 40, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    QImage overlay(2, 2, QImage::Format_ARGB32_Premultiplied);
    overlay.fill(Qt::red);
    QImage location(1, 1, QImage::Format_ARGB32_Premultiplied);
    location.setPixel(0, 0, qRgb(128, 64, 0));  // about (0.5, 0.25) of the picture
    auto composite = loadedFilter("CompositeFilter");
    composite->setValue("inputImage", picture);
    composite->setValue("inputOverlayImage", overlay);
    composite->setValue("inputLocation", location);
    composite->setValue("inputOffset", QPointF(0, 0));
    composite->setValue("inputScale", 1.0);
    const QImage out = composite->outputImage();
    // 128/255 * 40 is about 20.1 and 64/255 * 40 about 10.0, so a 2 by 2 overlay starting there
    // covers (21, 11).
    EXPECT_EQ(out.pixel(21, 11), qRgb(255, 0, 0));
    EXPECT_EQ(out.pixel(5, 5), qRgb(0, 0, 0));
}

}  // namespace
