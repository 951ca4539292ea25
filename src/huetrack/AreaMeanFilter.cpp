/*
 * Averages the pixels of a picture's extent down to one pixel. The plan is worked out from the
 * size alone; render then runs its passes one after another, each on the result of the last, and
 * scales the final pixel by the plan's correction.
 */
#include "huetrack/AreaMeanFilter.h"

#include <QVector4D>

#include <cmath>

namespace huetrack {

// Both sizes must be above zero, as they divide at the end; render returns early for an empty
// extent. For 6 by 4, one 4 by 4 pass leaves 1.5 by 1 and one halving in x leaves 0.75 by 1. The
// factor is 16 * 2 = 32 and the correction 32 / 24, about 1.33. For 8 by 4 it is 32 / 32 = 1.
ReductionPlan reductionPlan(double width, double height)
{
    ReductionPlan plan;
    double right = width;
    double top = height;
    const auto run = [&](const ReductionPass& pass) {
        plan.passes.push_back(pass);
        plan.factor *= pass.blockPixels;
        right *= pass.scaleX;
        top *= pass.scaleY;
    };
    while (right > 2 && top > 2) {
        run({kScaleXY4Kernel, 0.25, 0.25, 16});
    }
    while (top > 1) {
        run({kScaleY2Kernel, 1.0, 0.5, 2});
    }
    while (right > 1) {
        run({kScaleX2Kernel, 0.5, 1.0, 2});
    }
    plan.correction = plan.factor / (width * height);
    return plan;
}

GPUGemsAreaMean::GPUGemsAreaMean(SharedKernels kernels)
    : TrackingFilter({{"inputImage", platform::imageAttribute()},
                      {"inputExtent", platform::rectangleAttribute(QRectF(0, 0, 300, 300))}},
                     std::move(kernels))
{
}

// Rounds outwards so that partly covered pixels count: a unit square at (1, 1) with scales 0.5 and
// 2 gives left 0, top 2, width 1 and height 2.
QRectF GPUGemsAreaMean::regionOf(const QRectF& destination, double sx, double sy)
{
    const double left = std::floor(destination.left() * sx);
    const double top = std::floor(destination.top() * sy);
    return QRectF(left, top, std::ceil(destination.right() * sx) - left, std::ceil(destination.bottom() * sy) - top);
}

QImage GPUGemsAreaMean::render() const
{
    const QImage picture = image("inputImage");
    // An extent beyond the picture holds no pixels to average: it is kept to the picture.
    const QRect extent = rectangle("inputExtent").toAlignedRect().intersected(picture.rect());
    if (extent.isEmpty()) {
        QImage clear(1, 1, QImage::Format_ARGB32_Premultiplied);
        clear.fill(Qt::transparent);
        return clear;
    }
    // Float channels keep the passes from rounding to 8 bits each time.
    QImage current = picture.copy(extent).convertToFormat(QImage::Format_RGBA32FPx4_Premultiplied);
    const ReductionPlan plan = reductionPlan(extent.width(), extent.height());
    QRectF domain(0, 0, extent.width(), extent.height());
    for (const ReductionPass& pass : plan.passes) {
        // The domain keeps its fractions and only the rendered rectangle is rounded up: a width of
        // 300 goes to 75, then 18.75, drawn as 19.
        domain = QRectF(domain.topLeft(), QSizeF(domain.width() * pass.scaleX, domain.height() * pass.scaleY));
        KernelCall call;
        call.samplers = {current};
        call.domain = domain.toAlignedRect();
        current = apply(pass.kernel, call);
    }
    // Sides that are powers of two give exactly 1, so comparing doubles is exact here.
    if (plan.correction == 1.0) {
        return current.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    auto matrix = ImageFilter::filterWithName(QStringLiteral("CIColorMatrix"));
    const float t = float(plan.correction);
    matrix->setValue(QStringLiteral("inputImage"), current);
    matrix->setValue(QStringLiteral("inputRVector"), QVector4D(t, 0, 0, 0));
    matrix->setValue(QStringLiteral("inputGVector"), QVector4D(0, t, 0, 0));
    matrix->setValue(QStringLiteral("inputBVector"), QVector4D(0, 0, t, 0));
    matrix->setValue(QStringLiteral("inputAVector"), QVector4D(0, 0, 0, t));
    matrix->setValue(QStringLiteral("inputBiasVector"), QVector4D(0, 0, 0, 0));
    return matrix->outputImage();
}

}  // namespace huetrack
