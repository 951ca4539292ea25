// The page browsers on a lesson of 200 heavy pages (300 strokes, a text box and a
// 1024 x 768 picture each) whose thumbnails are cleared, as after an IWB open: the main
// thread's share of entering the storyboard and of each paging step, the time until the
// eight thumbnails are in, and the column's rebuild, each beside R8, the bare thumbnail
// renders of eight such pages in the same run.

#include "BenchIterations.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLDrawableShape.h"
#include "drawables/QLImageShape.h"
#include "drawables/QLTextShape.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/UndoManager.h"
#include "platform/gui/DocumentController.h"
#include "shell/QLPageThumbnailMaker.h"
#include "shell/QLSidePanelController.h"
#include "shell/QLSidePanelState.h"
#include "shell/QLStateMachine.h"
#include "shell/QLStoryBoardDataSource.h"
#include "shell/QLStoryBoardState.h"
#include "shell/QLStoryBoardViewController.h"
#include "shell/QLUDocument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

// Measures how long the storyboard and the side column keep the main thread busy, and for the
// storyboard also how long its thumbnails take to arrive. The lesson function builds one document
// on first use, and the four benchmarks share it, switching its view mode as they need. The
// storyboard benchmarks clear the thumbnails, time the call itself, and then let waitForCells run
// the event loop until the visible cells are filled. Results are reported as counters, because the
// benchmark's own time also includes the reference renders and the waiting.
constexpr int kPages = 200;
constexpr int kStrokes = 300;

QImage picture()
{
    QImage image(1024, 768, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient ramp(0, 0, 1024, 768);
    ramp.setColorAt(0, QColor(30, 60, 140));
    ramp.setColorAt(1, QColor(230, 200, 90));
    painter.fillRect(image.rect(), ramp);
    return image;
}

// Puts one picture, the strokes and one text box on a page, 302 objects in all. The generator is
// passed by reference so that its sequence runs on from page to page and the pages differ.
void fill(QLCanvasDrawing& page, const QImage& image, std::mt19937& random)
{
    auto* layer = page.firstLayerOfClass<QLElementDrawingLayer>().get();
    platform::UndoManager* undo = page.undoManager();
    // Undo registration is off while the objects are added, so the undo manager does not record
    // them. The matching enable call at the end must stay paired with this one, and both are
    // skipped when the page has no undo manager.
    if (undo != nullptr)
        undo->disableUndoRegistration();
    auto shape = std::make_shared<QLImageShape>();
    shape->initWithImage(image);
    shape->setElementType(kQLElementTypeImage);
    layer->addObject(shape);
    std::uniform_real_distribution<double> x(20, 1000), y(20, 740), turn(-0.5, 0.5);
    for (int i = 0; i < kStrokes; ++i) {
        QPointF p(x(random), y(random));
        double heading = turn(random) * 6;
        platform::BezierPath path;
        path.moveTo(p);
        // Each stroke is a random walk of 30 steps, 3 units long, turning by at most half a radian
        // per step. It can therefore end up to 90 units from its start, beyond the range the start
        // points are drawn from.
        for (int k = 0; k < 30; ++k) {
            heading += turn(random);
            p += QPointF(3 * std::cos(heading), 3 * std::sin(heading));
            path.lineTo(p);
        }
        // The first colour component cycles through seven values: stroke 10 gets 3/7, about 0.43.
        auto stroke = QLDrawableShape::drawableShapeWithPath(path, platform::Color(float(i % 7) / 7, 0.3f, 0.6f), 3);
        stroke->setElementType(kQLElementTypeFreehand);
        layer->addObject(stroke);
    }
    layer->addObject(QLTextShape::textShapeWithString(QStringLiteral("A page of the storyboard"),
                                                      QRectF(100, 100, 400, 80)));
    if (undo != nullptr)
        undo->enableUndoRegistration();
}

QLUDocument& lesson()
{
    static QLUDocument* made = [] {
        QLUDocument* document = QLUDocument::newDocument();
        // The provider is set before pages are added, so code that asks for the current document
        // during the filling gets this one.
        QLFactoryDocument::setCurrentDocumentProvider([document]() -> QLFactoryDocument* { return document; });
        QLDocumentRenderer* pages = document->canvasRenderer();
        // Counting up to kPages allows for pages that a new document may already hold.
        while (pages->pageCount() < kPages)
            pages->insertPageAtIndex(pages->pageCount());
        pages->setActiveCanvasPage(pages->pageAtIndex(0));
        document->viewModes().viewEditMode();
        const QImage image = picture();
        // The fixed seed repeats the same strokes from run to run of one build, which keeps
        // timings comparable.
        std::mt19937 random(200);
        for (const QLCanvasPageRef& page : pages->canvasList())
            fill(*page, image, random);
        return document;
    }();
    return *made;
}

void clearThumbnails(QLUDocument& document)
{
    for (const QLCanvasPageRef& page : document.canvasRenderer()->canvasList())
        page->setThumbNailImage(QImage());
}

// Call this once the storyboard has been entered, as both callers do. The cast to a reference
// throws std::bad_cast if the state is of another class.
QLStoryBoardViewController& gridOf(QLUDocument& document)
{
    return *dynamic_cast<QLStoryBoardState&>(*document.stateMachine()->storyBoardState()).storyBoardViewController();
}

// Ready means that no visible cell lacks its thumbnail and that the shared maker has nothing
// pending. The second condition keeps leftover renders from running on into the next measurement.
bool cellsReady(const QLStoryBoardViewController& grid)
{
    for (const QLStoryBoardBrowserItem& item : grid.cells())
        if (!item.hideView && item.needsThumbnail)
            return false;
    return QLPageThumbnailMaker::shared().pendingCount() == 0;
}

double waitForCells(const QLStoryBoardViewController& grid)
{
    QElapsedTimer clock;
    clock.start();
    // Handles events in slices of up to 5 ms between checks, so that the main thread can take in
    // finished work while it waits.
    while (!cellsReady(grid))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return double(clock.nsecsElapsed()) / 1e6;
}

// R8: the bare renders of eight of the pages.
double renderEight(QLUDocument& document)
{
    QElapsedTimer clock;
    clock.start();
    for (int index = 0; index < 8; ++index)
        document.canvasRenderer()->pageAtIndex(index)->createThumbNailImage();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    // Clears after the clock has been read, so the clearing is not counted and the measured step
    // that follows cannot reuse these thumbnails.
    clearThumbnails(document);
    return ms;
}

void BM_EnterStoryBoard(benchmark::State& state)
{
    QLUDocument& document = lesson();
    double busy = 0, allIn = 0, r8 = 0;
    for (auto _ : state) {
        r8 += renderEight(document);
        clearThumbnails(document);
        QElapsedTimer clock;
        clock.start();
        // Just this call counts as main thread work; the wait for the cells is added to allIn
        // alone. With 12 ms here and 300 ms of waiting, busy grows by 12 and allIn by 312.
        document.viewModes().viewStoryboardMode();
        const double main = double(clock.nsecsElapsed()) / 1e6;
        busy += main;
        allIn += main + waitForCells(gridOf(document));
        // Going back to edit mode makes the next round a real entry into the storyboard.
        document.viewModes().viewEditMode();
    }
    const double n = double(state.iterations());
    state.counters["main_busy_ms"] = busy / n;
    state.counters["all_eight_in_ms"] = allIn / n;
    state.counters["R8_ms"] = r8 / n;
    // A ratio of the two sums needs no division by the rounds, since that factor cancels out.
    state.counters["busy_per_R8"] = busy / r8;
    state.counters["all_in_per_R8"] = allIn / r8;
}
BENCHMARK(BM_EnterStoryBoard)->Unit(benchmark::kMillisecond)->Iterations(benchIterations(5));

void BM_PagingStep(benchmark::State& state)
{
    QLUDocument& document = lesson();
    clearThumbnails(document);
    document.viewModes().viewStoryboardMode();
    QLStoryBoardViewController& grid = gridOf(document);
    // Lets the renders started by entering finish first, so they do not count towards the first
    // paging step.
    waitForCells(grid);
    double busy = 0, r8 = 0;
    int maxRequests = 0;
    int steps = 0;
    for (auto _ : state) {
        r8 += renderEight(document);
        // The maker's request count is a running total, so the difference taken after the step
        // gives the requests made by that step.
        const int before = QLPageThumbnailMaker::shared().requestCount();
        QElapsedTimer clock;
        clock.start();
        // Pages forward while it can. At the end, one round clicks all the way back to the start,
        // and all those clicks count as a single step.
        if (grid.canScrollToRight())
            grid.showNextButtonClicked();
        else
            while (grid.canScrollToLeft())
                grid.showPreviousButtonClicked();
        busy += double(clock.nsecsElapsed()) / 1e6;
        maxRequests = std::max(maxRequests, QLPageThumbnailMaker::shared().requestCount() - before);
        // Waiting after both readings keeps the render time out of the busy figure and starts the
        // next step with nothing pending.
        waitForCells(grid);
        ++steps;
    }
    state.counters["main_busy_ms"] = busy / steps;
    state.counters["R8_ms"] = r8 / steps;
    state.counters["busy_per_R8"] = busy / r8;
    state.counters["max_renders_per_step"] = maxRequests;
    document.viewModes().viewEditMode();
}
BENCHMARK(BM_PagingStep)->Unit(benchmark::kMillisecond)->Iterations(24);

void BM_ColumnDisplayView(benchmark::State& state)
{
    QLUDocument& document = lesson();
    document.viewModes().viewSidePanelMode();
    // The column controller exists as this class only through the side panel state, so the mode is
    // entered first and the cast throws if the state is of another class.
    QLSidePanelController& column =
        *dynamic_cast<QLSidePanelState&>(*document.stateMachine()->sidePanelState()).sidePanelController();
    for (auto _ : state)
        column.displayView();
    state.counters["items"] = double(column.dataSourceArray().size());
    document.viewModes().viewSidePanelMode();
}
BENCHMARK(BM_ColumnDisplayView)->Unit(benchmark::kMillisecond)->Iterations(benchIterations(10));

// The column's raw side: asking the data source for each page's properties once.
void BM_ColumnItemProperties(benchmark::State& state)
{
    QLUDocument& document = lesson();
    document.viewModes().viewSidePanelMode();
    QLSidePanelController& column =
        *dynamic_cast<QLSidePanelState&>(*document.stateMachine()->sidePanelState()).sidePanelController();
    const QLStoryBoardDataSource& source = *column.dataSource();
    // The count is read once before the loop, so the rounds time nothing but the property lookups
    // and can be set against the column's full rebuild.
    const int count = source.numberOfMediaItems();
    for (auto _ : state)
        for (int index = 0; index < count; ++index)
            benchmark::DoNotOptimize(source.propertiesOfItemAtIndex(index));
    state.counters["items"] = count;
    document.viewModes().viewSidePanelMode();
}
BENCHMARK(BM_ColumnItemProperties)->Unit(benchmark::kMillisecond)->Iterations(benchIterations(10));

}  // namespace
