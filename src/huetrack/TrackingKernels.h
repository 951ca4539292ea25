#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace huetrack {

// The eight kernels, by their place in the kernel list.
enum KernelIndex {
    kMaskFromColorKernel = 0,
    kSampleAndScaleKernel = 1,
    kCoordinateMaskKernel = 2,
    kCentroidKernel = 3,
    kOverlayCompositeKernel = 4,
    kScaleXY4Kernel = 5,
    kScaleX2Kernel = 6,
    kScaleY2Kernel = 7,
};
inline constexpr int kKernelCount = 8;

// One application of a kernel: its samplers (pictures), then its other arguments in order,
// and the domain of the output, whose pixels the kernel computes.
struct KernelCall {
    std::vector<QImage> samplers;
    std::vector<QVariant> arguments;
    QRect domain;
};

using Kernel = std::function<QImage(const KernelCall&)>;
using KernelSet = std::array<Kernel, kKernelCount>;

// The kernel with that name (maskFromColor, sampleAndScale, ...); empty for another name.
Kernel kernelNamed(const QString& name);

// The kernels the list text names, one name a line in kernel order (blank lines and lines
// starting with '#' left out); none when it names fewer than eight or a name we have no
// kernel for.
std::optional<KernelSet> kernelsFromList(const QString& text);

}  // namespace huetrack
