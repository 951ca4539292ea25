/*
 * Prepares one large page of random pen strokes and gathers event timings for benchmarks. The
 * constructor adds each stroke to the layer as a shape while also keeping its points and bounds,
 * then renders the layer once and gives it that picture as its cache. strokePage builds this on
 * first use and shares it, so changes made by one benchmark are seen by the next.
 */
#include "BenchStrokePage.h"

#include "drawables/QLDrawableShape.h"
#include "platform/gui/GraphicsContext.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>

#include <cmath>
#include <numeric>
#include <random>

BenchStrokePage::BenchStrokePage()
{
    page->setUndoManager(undo);
    page->setDocument(&document);
    layer = page->addNewLayer<QLElementDrawingLayer>();
    page->attachView(&view);
    std::mt19937 random(5000);
    // A stroke is 99 steps of 1.5, or 148.5 long, so the 150 kept free means none can run off the
    // right edge.
    std::uniform_real_distribution<double> x(0, kSize.width() - 150);
    std::uniform_real_distribution<double> y(20, kSize.height() - 20);
    std::uniform_real_distribution<double> turn(-0.4, 0.4);
    // Recording is off while the strokes are added, so the setup leaves no undo steps behind.
    undo->disableUndoRegistration();
    for (int i = 0; i < kStrokes; ++i) {
        std::vector<QPointF> points;
        QPointF p(x(random), y(random));
        double heading = turn(random) * 4;
        platform::BezierPath path;
        path.moveTo(p);
        points.push_back(p);
        for (int k = 1; k < kPoints; ++k) {
            // Small random turns add up, which makes a smoothly wandering line instead of a jagged
            // one.
            heading += turn(random);
            p += QPointF(1.5 * std::cos(heading), 1.5 * std::sin(heading));
            path.lineTo(p);
            points.push_back(p);
        }
        auto shape = QLDrawableShape::drawableShapeWithPath(path, platform::Color(float(i % 7) / 7, 0.3f, 0.6f), kWidth);
        shape->setElementType(kQLElementTypeFreehand);
        shape->setPenType(QStringLiteral("Normal"));
        layer->addObject(shape);
        boxes.push_back(path.controlPointBounds());
        strokes.push_back(std::move(points));
    }
    undo->enableUndoRegistration();
    picture = QImage(kSize.toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    platform::GraphicsContext context(painter, platform::DrawingDevice::Image);
    layer->drawRect(QRectF(QPointF(0, 0), kSize));
    painter.end();
    layer->setObjectRederingCacheImage(picture);
    // Forgets the area collected during setup, so a benchmark sees only its own repaints.
    view.dirty = QRectF();
}

BenchStrokePage& strokePage()
{
    static BenchStrokePage instance;
    return instance;
}

// Takes times in milliseconds, and at least one of them, since the maximum of an empty list cannot
// be read.
void reportEventTimes(benchmark::State& state, const std::vector<double>& eventMs)
{
    const double total = std::accumulate(eventMs.begin(), eventMs.end(), 0.0);
    state.SetIterationTime(total / 1000);
    state.counters["events"] = state.counters["events"].value + double(eventMs.size());
    state.counters["total_ms"] = state.counters["total_ms"].value + total;
    // Divides the running totals updated above, so iterations weigh by their events: two events of
    // 4 ms together, then one of 5 ms, give 3, not 3.5.
    state.counters["mean_event_ms"] = state.counters["total_ms"].value / state.counters["events"].value;
    state.counters["max_event_ms"] = std::max(state.counters["max_event_ms"].value,
                                              *std::max_element(eventMs.begin(), eventMs.end()));
}
