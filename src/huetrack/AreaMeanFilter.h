#pragma once

#include <vector>

#include "huetrack/TrackingFilters.h"

namespace huetrack {

// One reduction pass: the kernel, how it scales the domain, and the blocks it averages.
struct ReductionPass {
    KernelIndex kernel;
    double scaleX;
    double scaleY;
    int blockPixels;
};

// The passes that take a width × height extent down below one pixel each way: 4 × 4 while
// both edges lie beyond 2, then halving down, then halving across; factor is the product of
// their block sizes.
struct ReductionPlan {
    std::vector<ReductionPass> passes;
    double factor = 1.0;
    // factor / (width × height): what turns the padded average into the extent's mean.
    double correction = 1.0;
};
ReductionPlan reductionPlan(double width, double height);

// "GPUGemsAreaMean": a one-pixel picture holding the mean colour of "inputExtent" (x, y,
// width, height) of the picture; a clear pixel for an empty extent.
class GPUGemsAreaMean : public TrackingFilter {
public:
    explicit GPUGemsAreaMean(SharedKernels kernels);

    // The source rectangle a reduction pass with scale (sx, sy) reads for a destination one.
    static QRectF regionOf(const QRectF& destination, double sx, double sy);

protected:
    QImage render() const override;
};

}  // namespace huetrack
