// Selecting on a crowded page: a click and a marquee through the tool layer, beside the
// bare QPainterPath hit tests of the same paths.

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "drawables/QLDrawableShape.h"
#include "platform/UndoManager.h"
#include "platform/gui/MouseEvent.h"

#include <QPainterPath>

#include <benchmark/benchmark.h>

namespace {

// Times a click and a marquee sent through a tool layer of 5,000 shapes, and the same questions
// put to plain painter paths. The page and its path list are built once, on first use, and shared
// by the four benchmarks, so a change one of them leaves behind is seen by the next. The layer
// cases send whole mouse gestures and close the undo group after each; the raw cases only read the
// stored paths.
constexpr int kShapes = 5000;
constexpr QSizeF kPageSize(2000, 1500);

struct CrowdedPage {
    std::shared_ptr<QLCanvasDrawing> page = QLCanvasDrawing::create(kPageSize);
    std::shared_ptr<platform::UndoManager> undo = std::make_shared<platform::UndoManager>();
    std::shared_ptr<QLElementDrawingToolLayer> layer;
    QList<QPainterPath> paths;

    CrowdedPage()
    {
        undo->setLevelsOfUndo(32);
        page->setUndoManager(undo);
        layer = page->addNewLayer<QLElementDrawingToolLayer>();
        for (int i = 0; i < kShapes; ++i) {
            // A grid of 100 columns and 50 rows with gaps between the frames: i = 4999 starts at
            // (1921, 1412) and ends at (1935, 1432), still on the page.
            const QRectF frame(40 + (i % 100) * 19, 40 + (i / 100) * 28, 14, 20);
            auto shape = std::make_shared<QLDrawableShape>();
            shape->setElementType(15);
            shape->setCanFillPath(true);
            shape->setFillColor(platform::Color::whiteColor());
            shape->initWithRect(frame);
            layer->addObject(shape);
            paths.append(shape->transformedPath().toQPainterPath());
        }
        undo->removeAllActions();
    }

    void send(platform::MouseEvent::Kind kind, QPointF point)
    {
        const platform::MouseEvent event{kind, point, 1, {}};
        // The event is made current before it is passed on, so that code asking for the current
        // event finds the one being handled.
        platform::setCurrentEvent(event);
        if (kind == platform::MouseEvent::Kind::Down)
            layer->mouseDown(event, nullptr);
        else if (kind == platform::MouseEvent::Kind::Dragged)
            layer->mouseDragged(event, nullptr);
        else
            layer->mouseUp(event, nullptr);
    }
};

CrowdedPage& crowdedPage()
{
    static CrowdedPage page;
    return page;
}

// A point below every shape but the first: the walk goes through the whole list.
const QPointF kClick(47, 50);
const QRectF kHalfPage(0, 0, kPageSize.width(), kPageSize.height() / 2);

void BM_LayerClick(benchmark::State& state)
{
    CrowdedPage& page = crowdedPage();
    for (auto _ : state) {
        page.send(platform::MouseEvent::Kind::Down, kClick);
        page.send(platform::MouseEvent::Kind::Up, kClick);
        page.undo->closeEventGroup();
    }
}

void BM_RawPathContains(benchmark::State& state)
{
    const CrowdedPage& page = crowdedPage();
    for (auto _ : state) {
        int hits = 0;
        // Goes from the last added shape back to the first and does not stop at a hit, so each
        // pass tests all 5,000 paths.
        for (auto it = page.paths.crbegin(); it != page.paths.crend(); ++it)
            hits += it->contains(kClick) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
}

void BM_LayerMarqueeOverHalfThePage(benchmark::State& state)
{
    CrowdedPage& page = crowdedPage();
    for (auto _ : state) {
        // Presses on bare page, as the first frame begins at (40, 40), so the drag does not start
        // on a shape.
        page.send(platform::MouseEvent::Kind::Down, kHalfPage.topLeft() + QPointF(1, 1));
        page.send(platform::MouseEvent::Kind::Dragged, kHalfPage.bottomRight());
        page.send(platform::MouseEvent::Kind::Up, kHalfPage.bottomRight());
        page.undo->closeEventGroup();
        // Selection and undo actions are dropped off the clock, so that each marquee starts from
        // the same state.
        state.PauseTiming();
        page.layer->deselectAll();
        page.undo->removeAllActions();
        state.ResumeTiming();
    }
}

void BM_RawPathIntersects(benchmark::State& state)
{
    const CrowdedPage& page = crowdedPage();
    for (auto _ : state) {
        int hits = 0;
        for (const QPainterPath& path : page.paths)
            hits += path.intersects(kHalfPage) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
}

}  // namespace

BENCHMARK(BM_LayerClick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawPathContains)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayerMarqueeOverHalfThePage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawPathIntersects)->Unit(benchmark::kMillisecond);
