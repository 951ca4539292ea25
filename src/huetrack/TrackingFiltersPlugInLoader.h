#pragma once

#include <QString>

#include <functional>

#include "huetrack/TrackingFilters.h"

namespace platform {
class ImageFilterRegistry;
}

namespace huetrack {

// The kernel list of the unit's resources (":/Huetrack/TrackingKernels.cikernel"); empty
// when missing.
QString readKernelList();

// Registers the unit's five filters, once the kernel list has been read and mapped to the
// kernels; the list is read on the first load that finds it whole and kept for good.
class TrackingFiltersPlugInLoader {
public:
    using ListReader = std::function<QString()>;
    explicit TrackingFiltersPlugInLoader(ListReader reader = readKernelList);

    // False, registering nothing, while the list is missing or names fewer than eight kernels.
    bool load(platform::ImageFilterRegistry& host);

private:
    ListReader mReader;
    SharedKernels mKernels;
};

}  // namespace huetrack
