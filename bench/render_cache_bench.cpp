// A background cache pass over a page of 5,000 stroked shapes (rectangles and ovals, some
// filled) after one of them moved: the snapshot on the main thread (recording the moved
// object again), then the snapshot drawn into the page image as the worker does; beside
// bare QPainter stroking and filling the very same paths with the same pens and brushes
// into an image of the same size, in the same run.

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementOwnerLayer.h"
#include "canvas/QLLayerRenderCache.h"
#include "drawables/QLDrawableShape.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kShapes = 5000;
const QSize kPage(1684, 1190);

struct Scene {
    std::shared_ptr<QLCanvasDrawing> page = QLCanvasDrawing::create(QSizeF(kPage));
    std::shared_ptr<QLElementOwnerLayer> layer = page->addNewLayer<QLElementOwnerLayer>();
    // What each shape draws, for the bare painter.
    struct Bare {
        QPainterPath path;
        QPen pen;
        QBrush brush;
    };
    std::vector<Bare> bare;
    QLLayerRenderCache cache{*layer, [layer = layer.get()] { return layer->objects(); },
                             [](const QLDrawableElement& object) { object.drawContentWithSelectedState(false); }};

    Scene()
    {
        for (int i = 0; i < kShapes; ++i) {
            const QRectF frame((i * 37) % (kPage.width() - 80), (i * 53) % (kPage.height() - 60), 40 + i % 40,
                               30 + i % 30);
            auto shape = std::make_shared<QLDrawableShape>();
            if (i % 2 == 0)
                shape->initWithRect(frame);
            else
                shape->initWithOvalInRect(frame);
            const platform::Color colour(float(i % 7) / 7, float(i % 5) / 5, float(i % 3) / 3);
            shape->setStrokeColor(colour);
            shape->setStrokeWidth(2 + i % 3);
            const bool filled = i % 4 == 0;
            shape->setCanFillPath(filled);
            if (filled)
                shape->setFillColor(platform::Color(1, 1, 0.8f));
            layer->addObject(shape);
            QPen pen(colour.toQColor(), shape->strokeWidth());
            bare.push_back({shape->renderingPath().toQPainterPath(), pen,
                            filled ? QBrush(QColor::fromRgbF(1, 1, 0.8f)) : QBrush(Qt::NoBrush)});
        }
        // Running and warm, as on a shown page: changes drop their objects' recordings.
        cache.start();
        cache.snapshot(kPage);
    }

};

Scene& scene()
{
    static Scene instance;
    return instance;
}

void BM_BarePainter(benchmark::State& state)
{
    const Scene& s = scene();
    for (auto _ : state) {
        QImage image(kPage, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const Scene::Bare& shape : s.bare) {
            painter.setPen(shape.pen);
            painter.setBrush(shape.brush);
            painter.drawPath(shape.path);
        }
        painter.end();
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_BarePainter)->Unit(benchmark::kMillisecond);

// Moves one object, as a pen stroke changes one object between passes.
void changeOneObject(Scene& s, int round)
{
    s.layer->objects().at(round % kShapes)->moveByX(round % 2 == 0 ? 1 : -1, 0);
}

// A whole pass after one change: the main thread's share and the worker's, one after the other.
void BM_CachePass(benchmark::State& state)
{
    Scene& s = scene();
    int round = 0;
    for (auto _ : state) {
        changeOneObject(s, round++);
        const QLLayerRenderCache::Snapshot snapshot = s.cache.snapshot(kPage);
        QImage image = QLLayerRenderCache::drawSnapshot(snapshot, kPage);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_CachePass)->Unit(benchmark::kMillisecond);

// The main thread's share of a pass after one change: the snapshot.
void BM_CachePassMainThreadShare(benchmark::State& state)
{
    Scene& s = scene();
    int round = 0;
    for (auto _ : state) {
        changeOneObject(s, round++);
        QLLayerRenderCache::Snapshot snapshot = s.cache.snapshot(kPage);
        benchmark::DoNotOptimize(snapshot);
    }
}
BENCHMARK(BM_CachePassMainThreadShare)->Unit(benchmark::kMillisecond);

// The main thread's share of the first pass, every object recorded.
void BM_FirstPassMainThreadShare(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state) {
        s.cache.forgetRecordings();
        QLLayerRenderCache::Snapshot snapshot = s.cache.snapshot(kPage);
        benchmark::DoNotOptimize(snapshot);
    }
}
BENCHMARK(BM_FirstPassMainThreadShare)->Unit(benchmark::kMillisecond);

}  // namespace
