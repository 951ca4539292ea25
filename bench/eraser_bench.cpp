// An eraser drag of 200 events across a page of 5,000 free-hand strokes, through the pen
// loop's per-event body (the point added, the strokes it may meet found, at most one cut).
// Beside it, in the same run, the raw geometry of the same drag: the strokes as plain point
// arrays, a bounding-box reject, then the width hit on the segment pairs whose boxes meet,
// stopping at the first stroke hit as the eraser does. Counters: mean and slowest event
// in ms, the strokes cut, and the slowest press (where the eraser gathers the strokes).

#include "BenchIterations.h"
#include "BenchStrokePage.h"

#include "drawables/QLDrawablePath.h"
#include "geometry/StrokeWidthHit.h"
#include "platform/gui/EventTracker.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int kEvents = 200;
constexpr int kEraserWidth = 20;

QPointF eraserPoint(int i)
{
    return QPointF(20 + i * 4.9, 60 + i * 3.2);
}

void BM_EraserDrag(benchmark::State& state)
{
    BenchStrokePage& s = strokePage();
    state.counters["max_event_ms"] = 0;
    for (auto _ : state) {
        const QList<QLDrawableRef> page = s.layer->objects();
        auto eraser = std::make_shared<QLDrawablePath>();
        eraser->setPathEditingMode(QLDrawablePath::kCreateFreehand);
        eraser->setPenType(QStringLiteral("Eraser"));
        eraser->setStrokeWidth(kEraserWidth);
        s.layer->addObject(eraser);
        const QList<QLDrawableRef> strokes = s.layer->objects();
        platform::EventTracker::Script script;
        for (int i = 1; i <= kEvents; ++i)
            script.append(platform::TrackedEvent::Kind::LeftMouseDragged, eraserPoint(i));
        std::vector<double> eventMs;
        QElapsedTimer clock;
        int handed = 0;
        double pressMs = 0;
        script.setHook([&](const platform::TrackedEvent&) {
            (handed++ > 0 ? eventMs.emplace_back() : pressMs) = double(clock.nsecsElapsed()) / 1e6;
            clock.restart();
        });
        clock.start();
        eraser->mouseDownAtPoint(eraserPoint(0), 0, platform::MouseEvent{});
        state.counters["max_press_ms"] = std::max(state.counters["max_press_ms"].value, pressMs);
        int cuts = 0;
        for (const QLDrawableRef& stroke : strokes)
            cuts += s.layer->containsObject(stroke.get()) ? 0 : 1;
        // The page as it was, for the next drag.
        s.layer->setObjects(page);
        s.undo->removeAllActions();
        reportEventTimes(state, eventMs);
        state.counters["cuts"] = cuts - 1;
    }
}
BENCHMARK(BM_EraserDrag)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(benchIterations(5));

// Whether the eraser's segments meet the stroke's as the eraser asks it: each eraser
// segment against the stroke's widened segments.
bool widthHit(const std::vector<QPointF>& eraser, const std::vector<QPointF>& stroke)
{
    for (size_t k = 1; k < eraser.size(); ++k) {
        const QPointF delta = eraser[k] - eraser[k - 1];
        const QRectF box = strokeSegmentBounds(eraser[k - 1], delta, kEraserWidth);
        for (size_t i = 1; i < stroke.size(); ++i) {
            const QPointF otherDelta = stroke[i] - stroke[i - 1];
            const QRectF other = widenedStrokeSegmentBounds(stroke[i - 1], otherDelta, BenchStrokePage::kWidth);
            if (box.right() < other.left() || other.right() < box.left() || box.bottom() < other.top()
                || other.bottom() < box.top())
                continue;
            if (strokeWidthHit(eraser[k - 1], delta, kEraserWidth, stroke[i - 1], otherDelta, BenchStrokePage::kWidth))
                return true;
        }
    }
    return false;
}

void BM_RawEraserGeometry(benchmark::State& state)
{
    const BenchStrokePage& s = strokePage();
    state.counters["max_event_ms"] = 0;
    const double grow = BenchStrokePage::kWidth + kWidenedStrokeFactor * kEraserWidth;
    for (auto _ : state) {
        std::vector<double> eventMs;
        std::vector<QPointF> eraser{eraserPoint(0)};
        std::vector<bool> cut(s.strokes.size(), false);
        int cuts = 0;
        for (int i = 1; i <= kEvents; ++i) {
            QElapsedTimer clock;
            clock.start();
            const QPointF p = eraserPoint(i);
            eraser.push_back(p);
            // Only the newest segment can meet a stroke the earlier ones missed.
            const QRectF reach = QRectF(eraser[eraser.size() - 2], p).normalized().adjusted(-grow, -grow, grow, grow);
            const std::vector<QPointF> newest(eraser.end() - 2, eraser.end());
            for (size_t k = 0; k < s.strokes.size(); ++k) {
                const QRectF& box = s.boxes[k];
                if (cut[k] || box.right() < reach.left() || reach.right() < box.left() || box.bottom() < reach.top()
                    || reach.bottom() < box.top())
                    continue;
                if (widthHit(newest, s.strokes[k])) {
                    cut[k] = true;
                    ++cuts;
                    eraser = {p};
                    break;
                }
            }
            eventMs.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        reportEventTimes(state, eventMs);
        state.counters["cuts"] = cuts;
    }
}
BENCHMARK(BM_RawEraserGeometry)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(benchIterations(5));

}  // namespace
