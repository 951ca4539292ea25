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
                   {"inputStrength", platform::scalarAttribute(2.0)}})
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
    const float strength = float(std::clamp(number("inputStrength"), -diagonalOf(source), diagonalOf(source)));
    const double variance = std::clamp(number("inputVariance"), 1.0, diagonalOf(source) + 1.0);
    const float phase = float(2.0 * std::numbers::pi / variance);
    const int width = source.width();
    const int height = source.height();
    // Each column's shift down, each row's shift across, worked out once.
    auto down = std::vector<float>(size_t(width));
    for (int x = 0; x < width; ++x)
        down[size_t(x)] = strength * std::sin(phase * float(x));
    QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        const float across = strength * std::sin(phase * float(y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x)
            out[x] = toPixel(sampleBilinear(source, float(x) + 0.5f + across, float(y) + 0.5f + down[size_t(x)]));
    }
    return result;
}
