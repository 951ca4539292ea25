#include "effects/QLCompositionRenderers.h"

#include "platform/gui/FilterPixels.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using namespace platform::filterpixels;

constexpr int kMostSamples = 32;

// The picture drawn to fill the buffer.
QImage fitted(const QVariant& value, QSize size)
{
    const QImage picture = value.value<QImage>().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull() || picture.size() == size)
        return picture;
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The mean of samples spaced one pixel apart from the pixel's centre along (dx, dy), whose
// length is the blur's.
template <typename Direction>
bool blurAlong(const QImage& source, QImage& output, Direction direction)
{
    if (source.isNull())
        return false;
    for (int y = 0; y < output.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(output.scanLine(y));
        for (int x = 0; x < output.width(); ++x) {
            const float px = float(x) + 0.5f;
            const float py = float(y) + 0.5f;
            const auto [dx, dy] = direction(px, py);
            const float length = std::sqrt(dx * dx + dy * dy);
            const int samples = std::clamp(int(std::ceil(length)), 1, kMostSamples);
            Sample sum;
            for (int i = 0; i < samples; ++i) {
                const float t = samples == 1 ? 0.0f : float(i) / float(samples - 1);
                const Sample s = sampleBilinear(source, px + dx * t, py + dy * t);
                sum.r += s.r;
                sum.g += s.g;
                sum.b += s.b;
                sum.a += s.a;
            }
            const float share = 1.0f / float(samples);
            out[x] = toPixel({sum.r * share, sum.g * share, sum.b * share, sum.a * share});
        }
    }
    return true;
}

bool zoomBlur(const QVariantMap& inputs, QImage& output, double)
{
    const QImage source = fitted(inputs.value("inputImage"), output.size());
    const float amount = std::clamp(inputs.value("amount").toFloat(), -1.0f, 1.0f);
    const float cx = 0.5f * float(output.width());
    const float cy = 0.5f * float(output.height());
    return blurAlong(source, output, [=](float x, float y) { return std::pair((cx - x) * amount, (cy - y) * amount); });
}

bool motionBlur(const QVariantMap& inputs, QImage& output, double)
{
    const QImage source = fitted(inputs.value("inputImage"), output.size());
    const double radius = clampToDiagonal(inputs.value("radius").toDouble(), output);
    const double angle = inputs.value("angle").toDouble() * std::numbers::pi / 180.0;
    const float dx = std::isfinite(angle) ? float(radius * std::cos(angle)) : 0.0f;
    const float dy = std::isfinite(angle) ? float(-radius * std::sin(angle)) : 0.0f;
    return blurAlong(source, output, [=](float, float) { return std::pair(dx, dy); });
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
