#pragma once

#include <QRectF>

#include <memory>

#include "huetrack/TrackingKernels.h"
#include "platform/gui/ImageFilter.h"

namespace huetrack {

using SharedKernels = std::shared_ptr<const KernelSet>;

// A filter that applies one kernel of the set over its input picture's domain.
class TrackingFilter : public platform::ImageFilter {
public:
    TrackingFilter(platform::FilterAttributes attributes, SharedKernels kernels);

protected:
    QImage apply(KernelIndex kernel, const KernelCall& call) const;
    // Over the domain of the first sampler.
    QImage apply(KernelIndex kernel, std::vector<QImage> samplers, std::vector<QVariant> arguments) const;

private:
    SharedKernels mKernels;
};

// "MaskFromColor": opaque white where the picture is within "inputThreshold" of "inputColor".
class MaskFromColor : public TrackingFilter {
public:
    explicit MaskFromColor(SharedKernels kernels);

protected:
    QImage render() const override;
};

// "CoordinateMaskWithColor": each pixel's place, weighted by the picture's coverage.
class CoordinateMaskWithColor : public TrackingFilter {
public:
    explicit CoordinateMaskWithColor(SharedKernels kernels);

protected:
    QImage render() const override;
};

// "Centroid": from a mean coordinate mask to the place it weighs.
class Centroid : public TrackingFilter {
public:
    explicit Centroid(SharedKernels kernels);

protected:
    QImage render() const override;
};

// "CompositeFilter": an overlay drawn on the picture where a location picture says.
class CompositeFilter : public TrackingFilter {
public:
    explicit CompositeFilter(SharedKernels kernels);

    // What input index must supply for the destination rectangle: the picture that rectangle,
    // the overlay the whole plane, the location its one pixel at the origin.
    static QRectF regionOf(int index, const QRectF& destination);

protected:
    QImage render() const override;
};

// The whole plane, as region of interest.
QRectF infinitePlane();

}  // namespace huetrack
