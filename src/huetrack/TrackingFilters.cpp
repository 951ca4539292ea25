/*
 * Turns a filter's named attributes into kernel calls: each render() here gathers its pictures and
 * numbers and hands them to TrackingFilter::apply, which picks the kernel by index from the shared
 * set and runs it. The order of samplers and arguments is a contract with the kernel functions,
 * which read both by position. The output takes the size of the first sampler, so the main picture
 * has to come first.
 */
#include "huetrack/TrackingFilters.h"

#include <cfloat>

namespace huetrack {

using platform::Color;

TrackingFilter::TrackingFilter(platform::FilterAttributes attributes, SharedKernels kernels)
    : ImageFilter(std::move(attributes)), mKernels(std::move(kernels))
{
}

QImage TrackingFilter::apply(KernelIndex kernel, std::vector<QImage> samplers, std::vector<QVariant> arguments) const
{
    KernelCall call;
    // The size is taken before the samplers are moved into the call, as the local vector may be
    // empty afterwards. The list must hold at least one picture, because front() on an empty
    // vector is undefined.
    call.domain = QRect(QPoint(), samplers.front().size());
    call.samplers = std::move(samplers);
    call.arguments = std::move(arguments);
    return apply(kernel, call);
}

QImage TrackingFilter::apply(KernelIndex kernel, const KernelCall& call) const { return (*mKernels)[kernel](call); }

MaskFromColor::MaskFromColor(SharedKernels kernels)
    : TrackingFilter({{"inputImage", platform::imageAttribute()},
                      {"inputColor", platform::colourAttribute(Color(0.9f, 0.34f, 0.75f, 1.0f))},
                      {"inputThreshold", platform::scalarAttribute(0.02, 0.0, 1.0)}},
                     std::move(kernels))
{
}

QImage MaskFromColor::render() const
{
    return apply(kMaskFromColorKernel, {image("inputImage")}, {value("inputColor"), number("inputThreshold")});
}

CoordinateMaskWithColor::CoordinateMaskWithColor(SharedKernels kernels)
    : TrackingFilter({{"inputImage", platform::imageAttribute()}, {"invSize", platform::positionAttribute(QPointF(0, 0))}},
                     std::move(kernels))
{
}

QImage CoordinateMaskWithColor::render() const
{
    // "invSize" is declared but the vector always comes from the picture's extent.
    const QImage picture = image("inputImage");
    return apply(kCoordinateMaskKernel, {picture}, {QPointF(1.0 / picture.width(), 1.0 / picture.height())});
}

Centroid::Centroid(SharedKernels kernels) : TrackingFilter({{"inputImage", platform::imageAttribute()}}, std::move(kernels)) { }

QImage Centroid::render() const { return apply(kCentroidKernel, {image("inputImage")}, {}); }

CompositeFilter::CompositeFilter(SharedKernels kernels)
    : TrackingFilter({{"inputImage", platform::imageAttribute()},
                      {"inputOverlayImage", platform::imageAttribute()},
                      {"inputLocation", platform::imageAttribute()},
                      {"inputOffset", platform::positionAttribute(QPointF(145, 50))},
                      {"inputScale", platform::scalarAttribute(8.0, 0.0, 10.0)}},
                     std::move(kernels))
{
}

QRectF CompositeFilter::regionOf(int index, const QRectF& destination)
{
    switch (index) {
    case 0:
        return destination;
    case 1:
        return infinitePlane();
    default:
        return QRectF(0, 0, 1, 1);
    }
}

QImage CompositeFilter::render() const
{
    const QImage picture = image("inputImage");
    const QImage location = image("inputLocation");
    // The location shrinks to its pixel at the origin, the only one the kernel reads. A missing
    // location goes on as a null image, which the kernel takes as place (0, 0).
    return apply(kOverlayCompositeKernel,
                 {picture, image("inputOverlayImage"), location.isNull() ? QImage() : location.copy(regionOf(2, {}).toRect())},
                 {QPointF(picture.width(), picture.height()), position("inputOffset"), number("inputScale")});
}

// Starting at a quarter of DBL_MAX below zero with a width of half of it puts the right edge at
// DBL_MAX / 4, so the edges stay finite.
QRectF infinitePlane() { return QRectF(-DBL_MAX / 4, -DBL_MAX / 4, DBL_MAX / 2, DBL_MAX / 2); }

}  // namespace huetrack
