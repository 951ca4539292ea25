// A pen stroke of 500 drag events on a page of 5,000 free-hand strokes, through the pen
// loop's per-event body: the point added, the new segment refreshed, the dirty area drawn
// by the layer with its cache image present, and every 12 events (0.2 s at 60 Hz) the main
// thread's share of a cache pass. Beside it, in the same run: appending to a QPainterPath,
// drawing the same cached image and stroking the path with a bare QPainter, clipped to the
// new segment. Counters: mean and slowest event in ms.

#include "BenchIterations.h"
#include "BenchStrokePage.h"

#include "canvas/QLLayerRenderCache.h"
#include "drawables/QLDrawablePath.h"
#include "platform/gui/EventTracker.h"
#include "platform/gui/GraphicsContext.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QPainterPath>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kEvents = 500;
constexpr int kEventsPerCachePass = 12;

QLLayerRenderCache& cache()
{
    static QLLayerRenderCache instance(
        *strokePage().layer, [] { return strokePage().layer->objects(); },
        [](const QLDrawableElement& object) { object.drawContentWithSelectedState(false); });
    return instance;
}

QPointF strokePoint(int i)
{
    return QPointF(100 + i * 1.6, 380 + 120 * std::sin(i / 40.0));
}

void BM_PenStroke(benchmark::State& state)
{
    BenchStrokePage& s = strokePage();
    cache().start();
    cache().snapshot(BenchStrokePage::kSize.toSize());
    QImage screen(BenchStrokePage::kSize.toSize(), QImage::Format_ARGB32_Premultiplied);
    state.counters["max_event_ms"] = 0;
    for (auto _ : state) {
        auto pen = std::make_shared<QLDrawablePath>();
        pen->setPathEditingMode(QLDrawablePath::kCreateFreehand);
        pen->setElementType(kQLElementTypeFreehand);
        pen->setPenType(QStringLiteral("Normal"));
        pen->setStrokeColor(platform::Color(0.8f, 0.1f, 0.1f));
        pen->setStrokeWidth(BenchStrokePage::kWidth);
        s.layer->addObject(pen);
        platform::EventTracker::Script script;
        for (int i = 1; i <= kEvents; ++i)
            script.append(platform::TrackedEvent::Kind::LeftMouseDragged, strokePoint(i));
        std::vector<double> eventMs;
        QElapsedTimer clock;
        int handed = 0;
        script.setHook([&](const platform::TrackedEvent&) {
            if (!s.view.dirty.isNull()) {
                QPainter painter(&screen);
                painter.setClipRect(s.view.dirty);
                platform::GraphicsContext context(painter, platform::DrawingDevice::Screen);
                s.layer->drawRect(s.view.dirty);
                s.view.dirty = QRectF();
            }
            if (handed % kEventsPerCachePass == kEventsPerCachePass - 1)
                cache().snapshot(BenchStrokePage::kSize.toSize());
            if (handed > 0)
                eventMs.push_back(double(clock.nsecsElapsed()) / 1e6);
            clock.restart();
            ++handed;
        });
        pen->mouseDownAtPoint(strokePoint(0), 0, platform::MouseEvent{});
        reportEventTimes(state, eventMs);
        // The finished stroke leaves the page as it came.
        s.layer->removeObject(s.layer->topObject());
        s.undo->removeAllActions();
    }
    cache().stop();
}
BENCHMARK(BM_PenStroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(benchIterations(5));

void BM_BarePenStroke(benchmark::State& state)
{
    BenchStrokePage& s = strokePage();
    QImage screen(BenchStrokePage::kSize.toSize(), QImage::Format_ARGB32_Premultiplied);
    const QPen pen(QColor::fromRgbF(0.8f, 0.1f, 0.1f), BenchStrokePage::kWidth, Qt::SolidLine, Qt::RoundCap,
                   Qt::RoundJoin);
    const QRectF page(QPointF(0, 0), BenchStrokePage::kSize);
    state.counters["max_event_ms"] = 0;
    for (auto _ : state) {
        std::vector<double> eventMs;
        QPainterPath path(strokePoint(0));
        for (int i = 1; i <= kEvents; ++i) {
            QElapsedTimer clock;
            clock.start();
            const QPointF from = strokePoint(i - 1);
            const QPointF to = strokePoint(i);
            path.lineTo(to);
            const double grow = BenchStrokePage::kWidth;
            QPainter painter(&screen);
            painter.setClipRect(QRectF(from, to).normalized().adjusted(-grow, -grow, grow, grow));
            painter.drawImage(page, s.picture);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(pen);
            painter.drawPath(path);
            painter.end();
            eventMs.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        reportEventTimes(state, eventMs);
    }
}
BENCHMARK(BM_BarePenStroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(benchIterations(5));

}  // namespace
