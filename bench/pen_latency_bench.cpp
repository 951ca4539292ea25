// End to end pen latency: a 1024 x 768 page of 5,000 objects (shapes and 200-point pen
// strokes) in an offscreen canvas view at 100 %, pen 2002. After a mouse-down, 500 moves
// of 3 px, each timed from its delivery to the view to the end of the repaint it caused
// (moves that cause none end with the loop's work), with the active page's cache image
// present. Beside it, in the same run, the raw
// cost: painting the new segment alone with QPainter into a view-sized image. Counters:
// the median and slowest move in ms.

#include "BenchIterations.h"
#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasHolderView.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLElementCreationTool.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "canvas/QLLayerRendering.h"
#include "drawables/QLDrawablePath.h"
#include "drawables/QLDrawableShape.h"
#include "platform/UndoManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// Times how long a pen stroke takes to show on a crowded page, beside bare line drawing along the
// same curve. PenScene builds the page, its layer, the freehand tool and a shown view, and waits
// for the layer's cache image before the stroke starts. The mouse-down then sets everything going:
// a timer queued before it sends the first move, and each move's own timer records the time taken
// and sends the next, until the release. Both benchmarks hand their times to report(), which gives
// the sum of the moves as the iteration's time.
constexpr int kObjects = 5000;
constexpr int kStrokePoints = 200;
constexpr int kMoves = 500;
constexpr double kStep = 3.0;
const QSize kPage(1024, 768);

class PenDocument : public QLCanvasDocument {
public:
    void updateChangeCount(int) override {}
    quint32 activeTool() const override { return 2002; }
    bool isDrawingState() const override { return true; }
    bool isFreehandDrawing() const override { return mFreehand; }
    void setIsFreehandDrawing(bool drawing) override { mFreehand = drawing; }
    // Width and colour match the pen in BM_RawSegmentPaint, so both benchmarks draw the same kind
    // of line; change them together.
    int strokeWidth() const override { return 3; }
    std::optional<platform::Color> strokeColor() const override { return platform::Color(0.1f, 0.2f, 0.8f); }

private:
    bool mFreehand = false;
};

// A canvas view that notes when each of its repaints ends.
class TimedCanvasView : public QLCanvasView {
public:
    using QLCanvasView::QLCanvasView;
    QElapsedTimer clock;
    // Stays -1 until the first paint, below any delivery time, so it can't pass for the end of a
    // move's repaint.
    qint64 lastPaintEnd = -1;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The base class paints first, so the time noted covers the whole repaint.
        QLCanvasView::paintEvent(event);
        lastPaintEnd = clock.nsecsElapsed();
    }
};

struct PenScene {
    // Members are destroyed in reverse order, so the holder goes before the page and the document,
    // whose plain addresses are handed out in the constructor. Keep the document first and the
    // holder after the page.
    PenDocument document;
    std::shared_ptr<platform::UndoManager> undo = std::make_shared<platform::UndoManager>();
    std::shared_ptr<QLCanvasDrawing> page = QLCanvasDrawing::create(QSizeF(kPage));
    std::shared_ptr<QLElementDrawingToolLayer> layer;
    QLCanvasHolderView holder;
    TimedCanvasView* view = nullptr;

    PenScene()
    {
        page->setUndoManager(undo);
        page->setDocument(&document);
        layer = page->addNewLayer<QLElementDrawingToolLayer>();
        // The fixed seed gives the same page in every run of one build, which keeps runs
        // comparable.
        std::mt19937 random(21);
        // The margin of 120 keeps objects inside the right and bottom edges: frames reach at most
        // 78 x 59, and a stroke's 199 steps of 0.6 add up to 119.4.
        std::uniform_real_distribution<double> x(0, kPage.width() - 120);
        std::uniform_real_distribution<double> y(0, kPage.height() - 120);
        std::uniform_real_distribution<double> turn(-0.3, 0.3);
        // Filling the page is kept out of the undo manager; registration is back on before the
        // measured strokes.
        undo->disableUndoRegistration();
        for (int i = 0; i < kObjects; ++i) {
            const QPointF origin(x(random), y(random));
            // Even numbers become shapes and odd ones strokes: 0 is a rectangle, 2 an oval, 1 and
            // 3 are strokes. That makes 1,250 rectangles, 1,250 ovals and 2,500 strokes.
            if (i % 2 == 0) {
                auto shape = std::make_shared<QLDrawableShape>();
                const QRectF frame(origin, QSizeF(20 + i % 60, 15 + i % 45));
                if (i % 4 == 0)
                    shape->initWithRect(frame);
                else
                    shape->initWithOvalInRect(frame);
                shape->setStrokeColor(platform::Color(0.2f, 0.5f, float(i % 5) / 5));
                shape->setStrokeWidth(2);
                layer->addObject(shape);
                continue;
            }
            platform::BezierPath path;
            QPointF p = origin;
            // The first direction lies between -3 and 3 radians; each step then turns by at most
            // 0.3, so the line bends gradually as handwriting does.
            double heading = turn(random) * 10;
            path.moveTo(p);
            for (int k = 1; k < kStrokePoints; ++k) {
                heading += turn(random);
                p += QPointF(0.6 * std::cos(heading), 0.6 * std::sin(heading));
                path.lineTo(p);
            }
            auto stroke = QLDrawableShape::drawableShapeWithPath(path, platform::Color(0.7f, 0.1f, 0.3f), 3);
            stroke->setElementType(kQLElementTypeFreehand);
            stroke->setPenType(QStringLiteral("Normal"));
            layer->addObject(stroke);
        }
        undo->enableUndoRegistration();

        auto prototype = std::make_shared<QLDrawablePath>();
        prototype->setPathEditingMode(QLDrawablePath::kCreateFreehand);
        prototype->setElementType(kQLElementTypeFreehand);
        prototype->setPenType(QStringLiteral("Normal"));
        auto tool = std::make_shared<QLElementCreationTool>(prototype);
        QLCanvasTool::registerTool(tool, QStringLiteral("Freehand"));
        layer->setDrawingTool(tool);
        // Keeps the freehand tool set after a stroke, as the next iteration draws with it again.
        layer->setAutomaticallyRevertsToSelectionTool(false);

        holder.resize(kPage);
        view = new TimedCanvasView(page.get(), &holder);
        holder.show();
        view->perform(QStringLiteral("zoomToActualSize:"));
        // The page is active, as a lesson makes the page it shows, so its cache image is drawn
        // under the stroke; the moves start once the first image is there.
        page->becomeActiveDrawingLayer();
        // The wait ends after 60 seconds even without an image, so the run can't hang here.
        QElapsedTimer waited;
        waited.start();
        while (layer->rendering().renderToTexture().isNull() && waited.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Delivery and paint end are both read from this one clock, so their difference is a
        // duration.
        view->clock.start();
        QCoreApplication::processEvents();
    }

    void send(QEvent::Type type, QPointF pagePoint)
    {
        const QPointF local = view->mapFromBounds(QRectF(pagePoint, QSizeF())).topLeft();
        // Follows Qt's convention: a move names no button but reports the left one as held, and a
        // release names the left one but no longer holds it.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent event(type, local, view->mapToGlobal(local), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &event);
    }
};

// Point i of a sine curve shared by both benchmarks. Move 100 gives x = 150 + 240 = 390 and y =
// 380 + 150 * sin(2.5), about 470.
QPointF movePoint(int i)
{
    return QPointF(150 + i * kStep * 0.8, 380 + 150 * std::sin(i * kStep / 120));
}

// Sorts its own copy, so the caller's order stays. Needs at least one value; of 500 it takes index
// 250, the upper of the two middle ones.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Needs at least one move. The library expects seconds: 500 moves of 4 ms are reported as 2 s.
// Counters are overwritten, so those of the last iteration remain.
void report(benchmark::State& state, const std::vector<double>& moveMs)
{
    double total = 0;
    for (double ms : moveMs)
        total += ms;
    state.SetIterationTime(total / 1000);
    state.counters["median_move_ms"] = median(moveMs);
    state.counters["max_move_ms"] = *std::max_element(moveMs.begin(), moveMs.end());
}

void BM_PenLatency(benchmark::State& state)
{
    // The scene's widgets go before the application object does.
    PenScene s;
    for (auto _ : state) {
        std::vector<double> moveMs;
        // Held by name and captured by reference so that it can call itself; it and moveMs must
        // outlive the last timer.
        std::function<void(int)> move;
        // Each move goes in once the previous one's repaint has been drawn.
        move = [&s, &moveMs, &move](int i) {
            if (i > kMoves) {
                s.send(QEvent::MouseButtonRelease, movePoint(kMoves));
                return;
            }
            const qint64 delivered = s.view->clock.nsecsElapsed();
            s.send(QEvent::MouseMove, movePoint(i));
            // Runs once control is back in the event loop; flushing the posted events then lets a
            // pending repaint happen before the end is read.
            QTimer::singleShot(0, s.view, [&s, &moveMs, &move, i, delivered] {
                QCoreApplication::sendPostedEvents();
                // A paint counts only if it ended after the delivery: delivered at 10.0 ms and
                // painted by 14.2 ms gives 4.2 ms.
                const qint64 end = s.view->lastPaintEnd > delivered ? s.view->lastPaintEnd : s.view->clock.nsecsElapsed();
                moveMs.push_back(double(end - delivered) / 1e6);
                // Called from a timer, and itself only queues another, so 500 moves don't nest 500
                // calls deep.
                move(i + 1);
            });
        };
        // Must be queued before the press: report() reads moveMs straight after it, so the moves
        // have to run while the press is still being handled.
        QTimer::singleShot(0, s.view, [&move] { move(1); });
        s.send(QEvent::MouseButtonPress, movePoint(0));
        report(state, moveMs);
        // Takes the new stroke off the top and clears the undo actions, so each iteration starts
        // with the same 5,000 objects.
        s.layer->removeObject(s.layer->topObject());
        s.undo->removeAllActions();
    }
}
BENCHMARK(BM_PenLatency)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(benchIterations(3));

void BM_RawSegmentPaint(benchmark::State& state)
{
    QImage image(kPage, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const QPen pen(QColor::fromRgbF(0.1f, 0.2f, 0.8f), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (auto _ : state) {
        std::vector<double> moveMs;
        for (int i = 1; i <= kMoves; ++i) {
            QElapsedTimer clock;
            clock.start();
            // Setting up and ending the painter is timed too, for each segment.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(pen);
            painter.drawLine(movePoint(i - 1), movePoint(i));
            painter.end();
            moveMs.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        report(state, moveMs);
    }
}
BENCHMARK(BM_RawSegmentPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(benchIterations(3));

}  // namespace
