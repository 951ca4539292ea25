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

#include "BareFilters.h"
#include "platform/gui/Color.h"
#include "platform/gui/ImageFilter.h"
#include "platform/gui/ImageUnitLoading.h"

namespace {

using platform::Color;

// A table of named filters is run over one generated picture, each through the filter found by its
// name and through a bare function. main() turns every table entry into a Filter/ and a Bare/
// benchmark. On the filter side the inputs are set once, before the clock starts, and the loop
// times outputImage(); on the bare side the loop times the entry's function. The picture and the
// table are made on first use and shared from then on.
const QImage& picture()
{
    static const QImage image = [] {
        QRandomGenerator random(5);
        QImage made(1000, 750, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < made.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(made.scanLine(y));
            for (int x = 0; x < made.width(); ++x) {
                // qRgb sets alpha to 255, so the values are valid premultiplied pixels as they
                // stand. Red and green repeat every 256 pixels: at x = 300, y = 260 they are 44
                // and 4.
                line[x] = qRgb(x % 256, y % 256, random.bounded(256));
            }
        }
        return made;
    }();
    return image;
}

// One filter and its bare counterpart. An input left out of the map stays as the filter has it, so
// the bare call must supply that value itself: the twirl entry sets just the centre, while its
// bare call also passes 300 and pi. When a value changes, change it on both sides.
struct FilterRun {
    const char* name;
    std::map<QString, QVariant> inputs;
    std::function<QImage(const QImage&)> bare;
};

const std::vector<FilterRun>& runs()
{
    static const std::vector<FilterRun> all = {
        {"CIColorControls", {{"inputSaturation", 0.8}, {"inputContrast", 1.2}, {"inputBrightness", 0.1}},
         [](const QImage& in) { return bare::colorControls(in, 0.8f, 0.1f, 1.2f); }},
        {"CIColorInvert", {}, bare::invert},
        {"CIColorMonochrome", {{"inputColor", QVariant::fromValue(Color(0.7f, 0.7f, 0.7f))}},
         [](const QImage& in) { return bare::monochrome(in, Color(0.7f, 0.7f, 0.7f), 1.0f); }},
        {"CIFalseColor", {{"inputColor0", QVariant::fromValue(Color(1, 1, 1, 0.14f))}},
         [](const QImage& in) { return bare::falseColor(in, Color(1, 1, 1, 0.14f), Color(1, 0.9f, 0.8f, 1)); }},
        {"CIColorMatrix", {{"inputRVector", QVector4D(0.5, 0, 0, 0)}, {"inputGVector", QVector4D(0, 0.5, 0, 0)},
                           {"inputBVector", QVector4D(0, 0, 0.5, 0)}},
         [](const QImage& in) { return bare::scaleColours(in, 0.5f); }},
        {"CIPixellate", {{"inputScale", 25.0}, {"inputCenter", QPointF(0, 0)}},
         [](const QImage& in) { return bare::pixellate(in, 25.0, QPointF(0, 0)); }},
        {"CITwirlDistortion", {{"inputCenter", QPointF(500, 375)}},
         [](const QImage& in) { return bare::twirl(in, QPointF(500, 375), 300.0f, float(std::numbers::pi)); }},
        {"CIRippleTransition", {{"inputCenter", QPointF(500, 375)}, {"inputExtent", QRectF(0, 0, 1000, 750)},
                                {"inputTime", 0.4}, {"inputWidth", 50.0}},
         [](const QImage& in) { return bare::ripple(in, QPointF(500, 375), 0.4f, 50.0f, 50.0f); }},
        {"CIBoxBlur", {}, [](const QImage& in) { return bare::boxBlur(in, 10); }},
        {"CIAdditionCompositing", {}, [](const QImage& in) { return bare::addition(in, in); }},
        {"CICrop", {{"inputRectangle", QRectF(100, 100, 800, 550)}}, [](const QImage& in) { return in.copy(100, 100, 800, 550); }},
        {"MaskFromColor", {{"inputThreshold", 0.3}},
         [](const QImage& in) { return bare::mask(in, Color(0.9f, 0.34f, 0.75f), 0.3f); }},
    };
    return all;
}

void runFilter(benchmark::State& state, const FilterRun& run)
{
    platform::loadAllPlugIns();
    auto filter = platform::ImageFilter::filterWithName(QString::fromLatin1(run.name));
    // SkipWithError only marks the run as failed and does not leave the function, so the return is
    // what keeps the null filter from being used.
    if (!filter) {
        state.SkipWithError("no such filter");
        return;
    }
    for (const auto& [key, value] : run.inputs) {
        filter->setValue(key, value);
    }
    filter->setValue("inputImage", picture());
    // Filters that take two pictures get their second one here. It is the first picture again, to
    // match bare::addition(in, in).
    if (QString::fromLatin1(run.name) == QLatin1String("CIAdditionCompositing")) {
        filter->setValue("inputBackgroundImage", picture());
    }
    // The transition's target is the same picture as well; its bare counterpart takes a single
    // image.
    if (QString::fromLatin1(run.name) == QLatin1String("CIRippleTransition")) {
        filter->setValue("inputTargetImage", picture());
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(filter->outputImage());
    }
}

// Going through std::function costs one indirect call a pass, which is lost beside 750,000 pixels.
void runBare(benchmark::State& state, const FilterRun& run)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(run.bare(picture()));
    }
}

// The two radii show how the cost follows the radius: a blur that adds up its whole window for
// each pixel would take far longer at 100 than at 10, one that keeps running sums about the same.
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
    // The first call is made before the clock starts, so the loop sees repeated calls alone.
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
    // Registration has to come before RunSpecifiedBenchmarks, which runs what is registered by
    // then. The 12 entries give 24 benchmarks, and each keeps its own copy of the entry.
    for (const FilterRun& run : runs()) {
        benchmark::RegisterBenchmark((std::string("Filter/") + run.name).c_str(), runFilter, run)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("Bare/") + run.name).c_str(), runBare, run)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
