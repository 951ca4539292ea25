/*
 * Loads the unit: it reads the kernel list, maps it to a kernel set and registers one factory per
 * filter name with the host. A failed load leaves the loader without kernels, so a later call
 * reads the list again; after a success the same set is reused.
 */
#include "huetrack/TrackingFiltersPlugInLoader.h"

#include <QDebug>
#include <QFile>

#include "huetrack/AreaMeanFilter.h"
#include "platform/gui/ImageFilterRegistry.h"

namespace huetrack {

QString readKernelList()
{
    QFile list(QStringLiteral(":/Huetrack/TrackingKernels.cikernel"));
    if (!list.open(QIODevice::ReadOnly)) {
        // Empty text names no kernel, so kernelsFromList gives none and load() returns false.
        return {};
    }
    return QString::fromUtf8(list.readAll());
}

TrackingFiltersPlugInLoader::TrackingFiltersPlugInLoader(ListReader reader) : mReader(std::move(reader)) { }

bool TrackingFiltersPlugInLoader::load(platform::ImageFilterRegistry& host)
{
    if (!mKernels) {
        auto kernels = kernelsFromList(mReader());
        if (!kernels) {
            qWarning() << "Huetrack: the kernel list is missing or names fewer than eight kernels; no filters";
            return false;
        }
        mKernels = std::make_shared<const KernelSet>(std::move(*kernels));
    }
    const auto add = [&](const char* name, auto make) {
        // Each factory holds its own reference to the set, so filters can still be made and run
        // after the loader is gone.
        host.registerFilter(QString::fromLatin1(name), [kernels = mKernels, make](const QString&) { return make(kernels); });
    };
    add("MaskFromColor", [](SharedKernels k) { return std::make_unique<MaskFromColor>(k); });
    add("CoordinateMaskWithColor", [](SharedKernels k) { return std::make_unique<CoordinateMaskWithColor>(k); });
    add("Centroid", [](SharedKernels k) { return std::make_unique<Centroid>(k); });
    add("CompositeFilter", [](SharedKernels k) { return std::make_unique<CompositeFilter>(k); });
    add("GPUGemsAreaMean", [](SharedKernels k) { return std::make_unique<GPUGemsAreaMean>(k); });
    return true;
}

}  // namespace huetrack
