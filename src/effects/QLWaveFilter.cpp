/*
 * Distorts a picture into waves by reading each output pixel from a shifted place in the source.
 * The inputs are first brought into workable ranges and the extent is clipped to the picture.
 * Column shifts are then computed ahead and row shifts once per row, so the inner loop only adds
 * and samples.
 */
#include "effects/QLWaveFilter.h"

#include "platform/gui/FilterPixels.h"
#include "platform/gui/ImageFilterRegistry.h"

#include <cmath>
#include <numbers>
#include <vector>

using namespace platform::filterpixels;

QLWaveFilter::QLWaveFilter()
    : ImageFilter({{"inputImage", platform::imageAttribute()},
                   {"inputVariance", platform::scalarAttribute(50.0)},
                   {"inputStrength", platform::scalarAttribute(2.0)},
                   {"inputExtent", platform::rectangleAttribute(QRectF())}})
{
}

void QLWaveFilter::registerFilter()
{
    platform::registerFilter(
        QStringLiteral("QLWaveFilter"), [](const QString&) { return std::make_unique<QLWaveFilter>(); },
        {{QStringLiteral("displayName"), QStringLiteral("Wave Filter")},
         {QStringLiteral("categories"),
          QStringList{QStringLiteral("CICategoryColorAdjustment"), QStringLiteral("CICategoryVideo"),
                      QStringLiteral("CICategoryStillImage"), QStringLiteral("CICategoryInterlaced"),
                      QStringLiteral("CICategoryNonSquarePixels")}}});
}

QImage QLWaveFilter::render() const
{
    const QImage source = image("inputImage");
    // The shift is held to the picture's diagonal either way; a negative strength turns the wave
    // round.
    const float strength = float(std::clamp(number("inputStrength"), -diagonalOf(source), diagonalOf(source)));
    // The lower limit of 1 keeps the division below away from zero, and the added 1 keeps the
    // upper limit from falling under it when the diagonal is 0.
    const double variance = std::clamp(number("inputVariance"), 1.0, diagonalOf(source) + 1.0);
    // With the defaults, variance 50 and strength 2, the phase is about 0.126 per pixel: column 12
    // shifts by about 2.0 pixels and column 25 by nearly 0.
    const float phase = float(2.0 * std::numbers::pi / variance);
    const QRect whole = source.rect();
    // A fractional extent grows outward to whole pixels before it is clipped. One wholly outside
    // the picture ends up empty and gives a null image.
    const QRect extent = rectangle("inputExtent").isEmpty() ? whole : rectangle("inputExtent").toAlignedRect() & whole;
    if (extent.isEmpty())
        return {};
    // Each column's shift down, each row's shift across, worked out once.
    auto down = std::vector<float>(size_t(extent.width()));
    // The sine runs on picture coordinates, not on positions within the extent, so a part rendered
    // alone matches the same part of the whole.
    for (int x = 0; x < extent.width(); ++x)
        down[size_t(x)] = strength * std::sin(phase * float(extent.x() + x));
    QImage result(extent.size(), QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < extent.height(); ++row) {
        const int y = extent.y() + row;
        const float across = strength * std::sin(phase * float(y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(row));
        for (int column = 0; column < extent.width(); ++column) {
            const float x = float(extent.x() + column);
            // The added 0.5 aims at the pixel's centre.
            out[column] = toPixel(sampleBilinear(source, x + 0.5f + across, float(y) + 0.5f + down[size_t(column)]));
        }
    }
    return result;
}
