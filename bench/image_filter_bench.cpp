// Each image filter by name on a 1000 × 750 picture, beside a bare scanline loop of the same
// arithmetic (Bare/<filter>) in the same run; the box blur at radius 10 and 100; the unit
// loading after its first call.

#include <QCoreApplication>
#include <QImage>
#include <QVector4D>
#include <QPainter>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

#include "platform/gui/Color.h"
#include "platform/gui/FilterPixels.h"
#include "platform/gui/ImageFilter.h"
#include "platform/gui/ImageUnitLoading.h"

namespace {

using namespace platform::filterpixels;
using platform::Color;

const QImage& picture()
{
    static const QImage image = [] {
        QRandomGenerator random(5);
        QImage made(1000, 750, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < made.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(made.scanLine(y));
            for (int x = 0; x < made.width(); ++x) {
                line[x] = qRgb(x % 256, y % 256, random.bounded(256));
            }
        }
        return made;
    }();
    return image;
}

struct FilterRun {
    const char* name;
    std::map<QString, QVariant> inputs;
    std::function<QImage(const QImage&)> bare;
};

QImage bareColorControls(const QImage& in)
{
    return mapPixels(in, [](QRgb p) {
        const Rgba c = unpremultiplied(p);
        const float grey = luma(c);
        const auto adjust = [&](float v) { return ((grey + (v - grey) * 0.8f) - 0.5f) * 1.2f + 0.5f + 0.1f; };
        return premultiplied({adjust(c.r), adjust(c.g), adjust(c.b), c.a});
    });
}

QImage bareInvert(const QImage& in)
{
    return mapPixels(in, [](QRgb p) {
        const int a = qAlpha(p);
        return qRgba(a - qRed(p), a - qGreen(p), a - qBlue(p), a);
    });
}

QImage bareMonochrome(const QImage& in)
{
    return mapPixels(in, [](QRgb p) {
        const Rgba c = unpremultiplied(p);
        const float grey = luma(c);
        const auto mix = [](float original, float toned) { return original + (toned - original) * 1.0f; };
        return premultiplied({mix(c.r, grey * 0.7f), mix(c.g, grey * 0.7f), mix(c.b, grey * 0.7f), c.a});
    });
}

QImage bareFalseColor(const QImage& in)
{
    return mapPixels(in, [](QRgb p) {
        const Rgba c = unpremultiplied(p);
        const float t = luma(c);
        return premultiplied({1.0f, 1.0f - 0.1f * t, 1.0f - 0.2f * t, (0.14f + 0.86f * t) * c.a});
    });
}

QImage bareColorMatrix(const QImage& in)
{
    const QVector4D rows[4] = {{0.5f, 0, 0, 0}, {0, 0.5f, 0, 0}, {0, 0, 0.5f, 0}, {0, 0, 0, 1}};
    constexpr float unit = 1.0f / 255.0f;
    return mapPixels(in, [&](QRgb p) {
        const QVector4D c(float(qRed(p)) * unit, float(qGreen(p)) * unit, float(qBlue(p)) * unit, float(qAlpha(p)) * unit);
        const float a = std::clamp(QVector4D::dotProduct(rows[3], c), 0.0f, 1.0f);
        const auto component = [&](int row) { return toByte(std::min(QVector4D::dotProduct(rows[row], c), a)); };
        return qRgba(component(0), component(1), component(2), toByte(a));
    });
}

QImage barePixellate(const QImage& in)
{
    QImage out(in.size(), QImage::Format_ARGB32_Premultiplied);
    const int scale = 25;
    for (int y = 0; y < in.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(in.constScanLine(std::min(in.height() - 1, y / scale * scale + scale / 2)));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < in.width(); ++x) {
            dst[x] = src[std::min(in.width() - 1, x / scale * scale + scale / 2)];
        }
    }
    return out;
}

QImage bareTwirl(const QImage& in)
{
    QImage out = in.copy();
    const float cx = 500.0f;
    const float cy = 375.0f;
    const float radius = 300.0f;
    for (int y = 75; y < 675; ++y) {
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        const float dy = float(y) + 0.5f - cy;
        for (int x = 200; x < 800; ++x) {
            const float dx = float(x) + 0.5f - cx;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d >= radius) {
                continue;
            }
            const float turn = float(std::numbers::pi) * (1.0f - d / radius);
            const float c = std::cos(turn);
            const float s = std::sin(turn);
            dst[x] = toPixel(sampleBilinear(in, cx + dx * c - dy * s, cy + dx * s + dy * c));
        }
    }
    return out;
}

QImage bareRipple(const QImage& in)
{
    QImage out(in.size(), QImage::Format_ARGB32_Premultiplied);
    const float cx = 500.0f;
    const float cy = 375.0f;
    const float outer = 0.4f * (625.0f + 50.0f);
    const float inner = outer - 50.0f;
    for (int y = 0; y < in.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        const float dy = float(y) + 0.5f - cy;
        for (int x = 0; x < in.width(); ++x) {
            const float dx = float(x) + 0.5f - cx;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d >= outer || d <= inner) {
                dst[x] = src[x];
            } else {
                const float bend = std::sin((d - inner) / 50.0f * float(std::numbers::pi)) * 50.0f * 0.2f;
                const float pull = (d - bend) / d;
                dst[x] = toPixel(sampleBilinear(in, cx + dx * pull, cy + dy * pull));
            }
        }
    }
    return out;
}

// Running sums along rows, then down the columns.
QImage bareBoxBlur(const QImage& in, int radius)
{
    const int w = in.width();
    const int h = in.height();
    const int window = 2 * radius + 1;
    QImage rows(in.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        const uchar* src = in.constScanLine(y);
        uchar* dst = rows.scanLine(y);
        int sum[4] = {0, 0, 0, 0};
        for (int x = 0; x < std::min(radius, w); ++x) {
            for (int c = 0; c < 4; ++c) sum[c] += src[x * 4 + c];
        }
        for (int x = 0; x < w; ++x) {
            for (int c = 0; c < 4; ++c) {
                if (x + radius < w) sum[c] += src[(x + radius) * 4 + c];
                if (x - radius - 1 >= 0) sum[c] -= src[(x - radius - 1) * 4 + c];
                dst[x * 4 + c] = uchar((sum[c] + window / 2) / window);
            }
        }
    }
    QImage out(in.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<int> sums(size_t(w) * 4, 0);
    for (int y = 0; y < std::min(radius, h); ++y) {
        const uchar* src = rows.constScanLine(y);
        for (size_t i = 0; i < sums.size(); ++i) sums[i] += src[i];
    }
    for (int y = 0; y < h; ++y) {
        const uchar* add = y + radius < h ? rows.constScanLine(y + radius) : nullptr;
        const uchar* remove = y - radius - 1 >= 0 ? rows.constScanLine(y - radius - 1) : nullptr;
        uchar* dst = out.scanLine(y);
        for (size_t i = 0; i < sums.size(); ++i) {
            if (add) sums[i] += add[i];
            if (remove) sums[i] -= remove[i];
            dst[i] = uchar((sums[i] + window / 2) / window);
        }
    }
    return out;
}

QImage bareAddition(const QImage& in)
{
    QImage out(in.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < in.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < in.width(); ++x) {
            const QRgb p = src[x];
            dst[x] = qRgba(std::min(255, 2 * qRed(p)), std::min(255, 2 * qGreen(p)), std::min(255, 2 * qBlue(p)), std::min(255, 2 * qAlpha(p)));
        }
    }
    return out;
}

QImage bareMask(const QImage& in)
{
    QImage out(in.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    const float limit = 0.3f * 0.3f;
    for (int y = 0; y < in.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < in.width(); ++x) {
            const int a = qAlpha(src[x]);
            if (a == 0) continue;
            const float s = 1.0f / float(a);
            const float dr = float(qRed(src[x])) * s - 0.9f;
            const float dg = float(qGreen(src[x])) * s - 0.34f;
            const float db = float(qBlue(src[x])) * s - 0.75f;
            if (dr * dr + dg * dg + db * db <= limit) dst[x] = 0xffffffffu;
        }
    }
    return out;
}

const std::vector<FilterRun>& runs()
{
    static const std::vector<FilterRun> all = {
        {"CIColorControls", {{"inputSaturation", 0.8}, {"inputContrast", 1.2}, {"inputBrightness", 0.1}}, bareColorControls},
        {"CIColorInvert", {}, bareInvert},
        {"CIColorMonochrome", {{"inputColor", QVariant::fromValue(Color(0.7f, 0.7f, 0.7f))}}, bareMonochrome},
        {"CIFalseColor", {{"inputColor0", QVariant::fromValue(Color(1, 1, 1, 0.14f))}}, bareFalseColor},
        {"CIColorMatrix", {{"inputRVector", QVector4D(0.5, 0, 0, 0)}, {"inputGVector", QVector4D(0, 0.5, 0, 0)},
                           {"inputBVector", QVector4D(0, 0, 0.5, 0)}}, bareColorMatrix},
        {"CIPixellate", {{"inputScale", 25.0}, {"inputCenter", QPointF(0, 0)}}, barePixellate},
        {"CITwirlDistortion", {{"inputCenter", QPointF(500, 375)}}, bareTwirl},
        {"CIRippleTransition", {{"inputCenter", QPointF(500, 375)}, {"inputExtent", QRectF(0, 0, 1000, 750)},
                                {"inputTime", 0.4}, {"inputWidth", 50.0}}, bareRipple},
        {"CIBoxBlur", {}, [](const QImage& in) { return bareBoxBlur(in, 10); }},
        {"CIAdditionCompositing", {}, bareAddition},
        {"CICrop", {{"inputRectangle", QRectF(100, 100, 800, 550)}}, [](const QImage& in) { return in.copy(100, 100, 800, 550); }},
        {"MaskFromColor", {{"inputThreshold", 0.3}}, bareMask},
    };
    return all;
}

void runFilter(benchmark::State& state, const FilterRun& run)
{
    platform::loadAllPlugIns();
    auto filter = platform::ImageFilter::filterWithName(QString::fromLatin1(run.name));
    if (!filter) {
        state.SkipWithError("no such filter");
        return;
    }
    for (const auto& [key, value] : run.inputs) {
        filter->setValue(key, value);
    }
    filter->setValue("inputImage", picture());
    if (QString::fromLatin1(run.name) == QLatin1String("CIAdditionCompositing")) {
        filter->setValue("inputBackgroundImage", picture());
    }
    if (QString::fromLatin1(run.name) == QLatin1String("CIRippleTransition")) {
        filter->setValue("inputTargetImage", picture());
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(filter->outputImage());
    }
}

void runBare(benchmark::State& state, const FilterRun& run)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(run.bare(picture()));
    }
}

void BM_BoxBlurRadius(benchmark::State& state)
{
    auto filter = platform::ImageFilter::filterWithName(QStringLiteral("CIBoxBlur"));
    filter->setValue("inputImage", picture());
    filter->setValue("inputRadius", double(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(filter->outputImage());
    }
}
BENCHMARK(BM_BoxBlurRadius)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_LoadAllPlugInsAgain(benchmark::State& state)
{
    platform::loadAllPlugIns();
    for (auto _ : state) {
        platform::loadAllPlugIns();
    }
}
BENCHMARK(BM_LoadAllPlugInsAgain);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    for (const FilterRun& run : runs()) {
        benchmark::RegisterBenchmark((std::string("Filter/") + run.name).c_str(), runFilter, run)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("Bare/") + run.name).c_str(), runBare, run)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
