#include "effects/QLCompositionRenderers.h"

#include "model/QLConcurrentIndices.h"
#include "platform/gui/FilterPixels.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using namespace platform::filterpixels;

constexpr int kMostSamples = 32;
constexpr int kBands = 4;

// The picture drawn to fill the buffer.
QImage fitted(const QVariant& value, QSize size)
{
    const QImage picture = value.value<QImage>().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull() || picture.size() == size)
        return picture;
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Where one resampled copy reads along an axis: source = scale × (destination + 0.5) + shift.
struct AxisMap {
    float scale = 1.0f;
    float shift = 0.0f;
};

// For each destination coordinate, the two source pixels and the weight of the second.
struct Taps {
    std::vector<int> first;
    std::vector<float> weight;
};

Taps tapsOf(AxisMap map, int count)
{
    Taps taps{std::vector<int>(size_t(count)), std::vector<float>(size_t(count))};
    for (int i = 0; i < count; ++i) {
        const float source = map.scale * (float(i) + 0.5f) + map.shift - 0.5f;
        const float below = std::floor(source);
        taps.first[size_t(i)] = int(below);
        taps.weight[size_t(i)] = source - below;
    }
    return taps;
}

// The mean of bilinear copies of the picture, copy k reading through (xs[k], ys[k]); pixels
// beyond the picture count as clear. Each copy's taps are worked out once per row and column.
bool meanOfCopies(const QImage& source, QImage& output, const std::vector<std::pair<AxisMap, AxisMap>>& maps)
{
    if (source.isNull() || maps.empty())
        return false;
    const int width = output.width();
    const int height = output.height();
    std::vector<Taps> columns;
    std::vector<Taps> rows;
    for (const auto& [xs, ys] : maps) {
        columns.push_back(tapsOf(xs, width));
        rows.push_back(tapsOf(ys, height));
    }
    const int sourceWidth = source.width();
    const auto rowOf = [&](int y) {
        return y >= 0 && y < source.height() ? reinterpret_cast<const QRgb*>(source.constScanLine(y)) : nullptr;
    };
    const auto pixelOf = [sourceWidth](const QRgb* row, int x) { return row && x >= 0 && x < sourceWidth ? row[x] : 0u; };
    const float share = 1.0f / float(maps.size());
    // Rows are written through one detached buffer, so that the bands never detach it.
    uchar* bits = output.bits();
    const qsizetype stride = output.bytesPerLine();
    const auto band = [&](int from, int to) {
        std::vector<float> sums(size_t(width) * 4);
        for (int y = from; y < to; ++y) {
            std::fill(sums.begin(), sums.end(), 0.0f);
            for (size_t k = 0; k < maps.size(); ++k) {
                const int y0 = rows[k].first[size_t(y)];
                const float wy = rows[k].weight[size_t(y)];
                const QRgb* upper = rowOf(y0);
                const QRgb* lower = rowOf(y0 + 1);
                if (!upper && !lower)
                    continue;
                const int* firsts = columns[k].first.data();
                const float* weights = columns[k].weight.data();
                for (int x = 0; x < width; ++x) {
                    const int x0 = firsts[x];
                    const float wx = weights[x];
                    const QRgb p00 = pixelOf(upper, x0), p10 = pixelOf(upper, x0 + 1), p01 = pixelOf(lower, x0), p11 = pixelOf(lower, x0 + 1);
                    const float w00 = (1 - wx) * (1 - wy), w10 = wx * (1 - wy), w01 = (1 - wx) * wy, w11 = wx * wy;
                    float* sum = sums.data() + size_t(x) * 4;
                    sum[0] += w00 * qRed(p00) + w10 * qRed(p10) + w01 * qRed(p01) + w11 * qRed(p11);
                    sum[1] += w00 * qGreen(p00) + w10 * qGreen(p10) + w01 * qGreen(p01) + w11 * qGreen(p11);
                    sum[2] += w00 * qBlue(p00) + w10 * qBlue(p10) + w01 * qBlue(p01) + w11 * qBlue(p11);
                    sum[3] += w00 * qAlpha(p00) + w10 * qAlpha(p10) + w01 * qAlpha(p01) + w11 * qAlpha(p11);
                }
            }
            auto* out = reinterpret_cast<QRgb*>(bits + y * stride);
            for (int x = 0; x < width; ++x) {
                const float* sum = sums.data() + size_t(x) * 4;
                out[x] = toPixel({sum[0] * share, sum[1] * share, sum[2] * share, sum[3] * share});
            }
        }
    };
    // The slowest effects: rows in bands on a few threads, each band its own output rows.
    forEachIndexConcurrently(std::size_t(kBands), [&](std::size_t i) {
        band(height * int(i) / kBands, height * (int(i) + 1) / kBands);
    });
    return true;
}

// One copy a pixel apart along the longest blur, from 0 to the whole length.
std::vector<float> samplePoints(double length)
{
    const int count = std::clamp(int(std::ceil(std::abs(length))), 1, kMostSamples);
    std::vector<float> points;
    for (int i = 0; i < count; ++i)
        points.push_back(count == 1 ? 0.0f : float(i) / float(count - 1));
    return points;
}

// Each pixel the mean along the line towards the centre, amount × its distance long: the
// mean of copies scaled about the centre by 1 - amount × t.
bool zoomBlur(const QVariantMap& inputs, QImage& output, double)
{
    const QImage source = fitted(inputs.value("inputImage"), output.size());
    const float amount = std::clamp(inputs.value("amount").toFloat(), -1.0f, 1.0f);
    const float cx = 0.5f * float(output.width());
    const float cy = 0.5f * float(output.height());
    std::vector<std::pair<AxisMap, AxisMap>> maps;
    for (float t : samplePoints(amount * std::hypot(cx, cy))) {
        const float scale = 1.0f - amount * t;
        maps.push_back({{scale, cx * (1 - scale)}, {scale, cy * (1 - scale)}});
    }
    return meanOfCopies(source, output, maps);
}

// Each pixel the mean along radius pixels in the direction of the angle (degrees).
bool motionBlur(const QVariantMap& inputs, QImage& output, double)
{
    const QImage source = fitted(inputs.value("inputImage"), output.size());
    const double radius = clampToDiagonal(inputs.value("radius").toDouble(), output);
    const double angle = inputs.value("angle").toDouble() * std::numbers::pi / 180.0;
    const float dx = std::isfinite(angle) ? float(radius * std::cos(angle)) : 0.0f;
    const float dy = std::isfinite(angle) ? float(-radius * std::sin(angle)) : 0.0f;
    std::vector<std::pair<AxisMap, AxisMap>> maps;
    for (float t : samplePoints(radius))
        maps.push_back({{1.0f, dx * t}, {1.0f, dy * t}});
    return meanOfCopies(source, output, maps);
}

}  // namespace

QLOfflineEffectRenderer::Renderer compositionRendererNamed(const QString& name)
{
    if (name == QLatin1String("zoomBlur"))
        return zoomBlur;
    if (name == QLatin1String("motionBlur"))
        return motionBlur;
    return {};
}
