// One animation frame of each image effect (a step, the render and the repaint of the view)
// on a 1000 × 750 picture of a 1024 × 768 page in an offscreen canvas view, at the defaults
// and at the sliders' maximums, beside the bare loop of its filter plus a repaint of the page
// with the plain picture (Bare/...), in the same run; and a drag of a swirled picture beside
// one of a plain picture.

#include "BareFilters.h"
#include "BenchPicture.h"
#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasHolderView.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "drawables/QLImageShape.h"
#include "effects/QLEffect.h"
#include "effects/QLEffectTypes.h"
#include "platform/UndoManager.h"
#include "platform/gui/Shadow.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <functional>
#include <numbers>

namespace {

using platform::Color;

// The page with its picture, shown at 100 % in an offscreen view.
struct Stage {
    Stage()
    {
        page->setUndoManager(undo);
        layer = page->addNewLayer<QLElementDrawingToolLayer>();
        holder.resize(1024, 768);
        view = new QLCanvasView(page.get(), &holder);
        holder.show();
        picture = std::make_shared<QLImageShape>();
        picture->initWithRect(QRectF(12, 9, 1000, 750));
        picture->setImage(benchPicture());
        layer->addObject(picture);
        undo->closeEventGroup();
        QCoreApplication::processEvents();
    }

    void repaint() { view->repaint(); }

    std::shared_ptr<QLCanvasDrawing> page = QLCanvasDrawing::create(QSizeF(1024, 768));
    std::shared_ptr<platform::UndoManager> undo = std::make_shared<platform::UndoManager>();
    std::shared_ptr<QLElementDrawingToolLayer> layer;
    QLCanvasHolderView holder;
    QLCanvasView* view = nullptr;
    std::shared_ptr<QLImageShape> picture;
};

// Made in main after the application object and gone before it: its widgets must not
// outlive QApplication.
Stage* theStage = nullptr;

Stage& stage()
{
    return *theStage;
}

// The bare work of a type's filter at the defaults (false) or the maximums (true).
using Bare = std::function<QImage(const QImage&, bool)>;

QImage shadowed(const QImage& in, double distance)
{
    QImage out(in.width() + 20, in.height() + 20, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    const QRectF placed(10, 10, in.width(), in.height());
    platform::drawWithShadow(painter, {QPointF(distance, distance), 5.0, Color(0, 0, 0, 1)}, placed,
                             [&](QPainter& p) { p.drawImage(placed, in); });
    return out;
}

const std::map<int, Bare>& bareWork()
{
    static const std::map<int, Bare> work = {
        {kQLEffectSwirl, [](const QImage& in, bool max) { return bare::twirl(in, QPointF(500, 375), max ? 500.0f : 250.0f, 30.0f); }},
        {kQLEffectWave, [](const QImage& in, bool max) { return bare::wave(in, max ? 14.0f : 2.0f, 50.0f); }},
        {kQLEffectRipple,
         [](const QImage& in, bool max) { return bare::ripple(in, QPointF(500, 375), max ? 0.6f : 0.42f, max ? 50.0f : 5.0f, 50.0f); }},
        {kQLEffectMosaic, [](const QImage& in, bool max) { return bare::pixellate(in, max ? 50.0 : 25.0, QPointF(500, 375)); }},
        {kQLEffectDropShadow, [](const QImage& in, bool max) { return shadowed(in, max ? 10.0 : 5.0); }},
        {kQLEffectStandardBlur, [](const QImage& in, bool max) { return bare::boxBlur(in, max ? 100 : 50); }},
        {kQLEffectZoomBlur, [](const QImage& in, bool max) { return bare::zoomBlur(in, max ? 0.016f : 0.008f); }},
        {kQLEffectDirectionalBlur, [](const QImage& in, bool max) { return bare::motionBlur(in, max ? 10.0f : 5.0f, max ? 180.0f : -180.0f); }},
        {kQLEffectTransparentColour,
         [](const QImage& in, bool max) { return bare::addition(bare::mask(in, Color(0.5f, 0, 0.5f), max ? 1.0f : 0.5f), in); }},
        {kQLEffectOldMovieColour, [](const QImage& in, bool) { return bare::falseColor(in, Color(1, 1, 1, 0.14f), Color(1, 0.9f, 0.8f, 1)); }},
        {kQLEffectMonochromeColour, [](const QImage& in, bool) { return bare::monochrome(in, Color(0.7f, 0.7f, 0.7f), 1.0f); }},
        {kQLEffectInvertColour, [](const QImage& in, bool) { return bare::invert(in); }},
        {kQLEffectAdjustBrightnessContrast,
         [](const QImage& in, bool max) { return bare::colorControls(in, 0.8f, max ? 1.0f : 0.0f, max ? 2.0f : 0.5f); }},
    };
    return work;
}

// One frame of the effect: shown at its stored values (the maximums when asked), one step,
// the render and the view's repaint.
void effectFrame(benchmark::State& state, int type, bool atMaximum)
{
    Stage& s = stage();
    auto effect = QLEffect::effectWithType(type);
    if (atMaximum)
        for (int i = 0; i < effect->valueCount(); ++i)
            effect->value(i).set(effect->value(i).maximum);
    s.picture->setEffect(effect);
    // The fixed-colour effects turn on in their frame; the others take a step while shown.
    const bool instant = effect->valueCount() == 0;
    for (auto _ : state) {
        effect->resetValues();
        effect->setEnable(!instant);
        effect->setCurrentProgress(0.0);
    }
    s.picture->setEffect(nullptr);
}

void bareFrame(benchmark::State& state, int type, bool atMaximum)
{
    Stage& s = stage();
    const QImage picture = s.picture->image();
    const Bare& work = bareWork().at(type);
    for (auto _ : state) {
        benchmark::DoNotOptimize(work(picture, atMaximum));
        s.picture->refresh();
        s.repaint();
    }
}

// Moves the picture back and forth by a point, repainting the view after each move.
void drag(benchmark::State& state, bool swirled)
{
    Stage& s = stage();
    if (swirled)
        s.picture->setEffect(QLEffect::effectWithType(kQLEffectSwirl));
    QPointF centre = s.picture->bounds().center();
    double step = 1.0;
    for (auto _ : state) {
        centre += QPointF(step, 0);
        step = -step;
        s.picture->refresh();
        s.picture->moveToPoint(centre);
        s.picture->refresh();
        s.repaint();
    }
    s.picture->setEffect(nullptr);
}

const char* const kNames[] = {"", "swirl", "wave", "ripple", "mosaic", "dropShadow", "boxBlur", "zoomBlur",
                              "directionalBlur", "transparentColour", "oldMovie", "monochrome", "invert",
                              "brightnessContrast"};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    for (int type = 1; type <= 13; ++type) {
        for (bool atMaximum : {false, true}) {
            const std::string suffix = std::string(kNames[type]) + (atMaximum ? "/maximum" : "/defaults");
            benchmark::RegisterBenchmark(("Frame/" + suffix).c_str(), effectFrame, type, atMaximum)->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("Bare/" + suffix).c_str(), bareFrame, type, atMaximum)->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RegisterBenchmark("Drag/plain", drag, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Drag/swirled", drag, true)->Unit(benchmark::kMillisecond);
    Stage made;
    theStage = &made;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
