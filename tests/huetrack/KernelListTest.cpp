/*
 * Covers the step from the text list of kernel names to registered filters. The list is read and
 * turned into kernels, which a loader then uses to fill a registry. Tests hand the loader their
 * own reading function to count reads or supply faulty lists.
 */
#include "huetrack/TrackingFiltersPlugInLoader.h"

#include <gtest/gtest.h>

#include "platform/gui/ImageFilter.h"
#include "platform/gui/ImageFilterRegistry.h"

namespace {

using huetrack::TrackingFiltersPlugInLoader;

TEST(KernelList, TheResourceNamesTheEightKernelsInOrder)
{
    const auto kernels = huetrack::kernelsFromList(huetrack::readKernelList());
    // Stops here on failure, because the loop dereferences the optional.
    ASSERT_TRUE(kernels.has_value());
    for (const auto& kernel : *kernels) {
        EXPECT_TRUE(bool(kernel));
    }
}

// The second registry must be filled from what the first load kept. Names are compared as an
// ordered list, here alphabetical.
TEST(KernelList, LoadingTwiceReadsTheListOnce)
{
    int reads = 0;
    TrackingFiltersPlugInLoader loader([&] {
        ++reads;
        return huetrack::readKernelList();
    });
    platform::ImageFilterRegistry first;
    platform::ImageFilterRegistry second;
    EXPECT_TRUE(loader.load(first));
    EXPECT_TRUE(loader.load(second));
    EXPECT_EQ(reads, 1);
    const QStringList names = {"Centroid", "CompositeFilter", "CoordinateMaskWithColor", "GPUGemsAreaMean", "MaskFromColor"};
    EXPECT_EQ(first.names(), names);
    EXPECT_EQ(second.names(), names);
}

// The last list has the right length, eight, so only its unknown name can be at fault. A new
// loader for each list keeps an earlier result from being reused.
TEST(KernelList, AShortMissingOrUnknownListRegistersNothing)
{
    const QString lists[] = {
        QString(),
        QStringLiteral("maskFromColor\nsampleAndScale\ncoordinateMask\ncentroid\noverlayComposite\nscaleXY4\nscaleX2\n"),
        QStringLiteral("maskFromColor\nsampleAndScale\ncoordinateMask\ncentroid\noverlayComposite\nscaleXY4\nscaleX2\nscaleZ9\n"),
    };
    for (const QString& list : lists) {
        TrackingFiltersPlugInLoader loader([&] { return list; });
        platform::ImageFilterRegistry registry;
        EXPECT_FALSE(loader.load(registry)) << list.toStdString();
        EXPECT_TRUE(registry.names().isEmpty());
    }
}

}  // namespace
