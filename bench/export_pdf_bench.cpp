// Writing lessons of 10, 200 and 800 pages of 50 pen strokes each as a PDF, the way the
// lesson's export does (the PDF creator drawing each page as vectors), beside a bare
// QPdfWriter and QPainter stroking the same strokes as QPainterPaths, in the same run, both
// on a buffered file (a QPdfWriter given a file name writes it unbuffered, several times
// slower). Each run reports the file size and the growth of the peak resident memory over
// the resident memory before it, in MB.

#include "BenchIterations.h"
#include "PeakMemory.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLDrawableShape.h"
#include "platform/StandardFolders.h"
#include "platform/UndoManager.h"
#include "shell/QLPDFCreator.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

// A lesson of 800 generated pages is built on the first call of lesson() and held in two forms:
// drawings for the PDF creator, and painter paths with colours for the bare writer. Both
// benchmarks take its leading pages, so for a given count they draw the same strokes. A pass
// resets the peak memory and reads the resident size before its writer is made, and calls report()
// once the file is written.
constexpr int kMostPages = 800;
constexpr int kStrokes = 50;
constexpr int kPoints = 100;
constexpr double kWidth = 3;
const QSizeF kSize(1024, 768);

struct Stroke {
    QPainterPath path;
    QColor colour;
};

// The pages, and their strokes as plain paths with their colours for the bare side.
struct Lesson {
    Lesson()
    {
        // The fixed seed repeats the same strokes from run to run with the same standard library.
        std::mt19937 random(800);
        std::uniform_real_distribution<double> x(0, kSize.width() - 150);
        std::uniform_real_distribution<double> y(20, kSize.height() - 20);
        std::uniform_real_distribution<double> turn(-0.4, 0.4);
        // Held off until the pages are filled, so that adding 800 × 50 = 40,000 shapes registers
        // no undo actions.
        undo->disableUndoRegistration();
        for (int index = 0; index < kMostPages; ++index) {
            auto page = QLCanvasDrawing::create(kSize);
            page->setUndoManager(undo);
            auto layer = page->addNewLayer<QLElementDrawingLayer>();
            std::vector<Stroke> plain;
            for (int i = 0; i < kStrokes; ++i) {
                QPointF p(x(random), y(random));
                // The first heading lies within 1.6 radians of due right, so a stroke sets off
                // mostly rightwards.
                double heading = turn(random) * 4;
                platform::BezierPath path;
                path.moveTo(p);
                for (int k = 1; k < kPoints; ++k) {
                    // The turns add up while the step stays 3 long, which gives a wandering line
                    // of 99 segments, 297 units in all.
                    heading += turn(random);
                    p += QPointF(3 * std::cos(heading), 3 * std::sin(heading));
                    path.lineTo(p);
                }
                // The cast comes before the division; in integers i % 7 / 7 would be 0 for every
                // stroke.
                const platform::Color colour(float(i % 7) / 7, 0.3f, 0.6f);
                auto shape = QLDrawableShape::drawableShapeWithPath(path, colour, kWidth);
                shape->setElementType(kQLElementTypeFreehand);
                shape->setPenType(QStringLiteral("Normal"));
                layer->addObject(shape);
                // Converted from the very path and colour given to the shape, so the two sides
                // cannot drift apart.
                plain.push_back({path.toQPainterPath(), colour.toQColor()});
            }
            pages.append(page);
            strokes.push_back(std::move(plain));
        }
        undo->enableUndoRegistration();
    }
    // Declared before the pages, so it is ready when the constructor uses it and is destroyed
    // after them.
    std::shared_ptr<platform::UndoManager> undo = std::make_shared<platform::UndoManager>();
    QList<std::shared_ptr<QLCanvasDrawing>> pages;
    std::vector<std::vector<Stroke>> strokes;
};

Lesson& lesson()
{
    static Lesson made;
    return made;
}

QString outputPath(const char* name)
{
    return platform::processTemporaryFolder() + QLatin1Char('/') + QLatin1String(name);
}

// Call it after the file is complete, since the size is read from disk. Each pass overwrites the
// counters, so the last pass is the one shown. MB here means 1,000,000 bytes.
void report(benchmark::State& state, long before, const QString& path)
{
    state.counters["pages"] = double(state.range(0));
    state.counters["file_MB"] = double(QFileInfo(path).size()) / 1e6;
    state.counters["peak_rss_growth_MB"] = double(peakmemory::peakResidentBytes() - before) / 1e6;
}

void BM_ExportThroughPDFCreator(benchmark::State& state)
{
    const QString path = outputPath("creator.pdf");
    // Calling lesson() here keeps its making out of the timed loop and out of the memory baseline.
    const QList<std::shared_ptr<QLCanvasDrawing>> pages = lesson().pages.first(state.range(0));
    for (auto _ : state) {
        // Without the reset, the peak left by an earlier 800-page run would hide that of a smaller
        // one.
        peakmemory::resetPeakResident();
        const long before = peakmemory::residentBytes();
        QLPDFCreator creator =
            pdfCreatorOfPages(pages, platform::DrawingDevice::Pdf, [](const QLCanvasDrawing&) { return 1.0; });
        benchmark::DoNotOptimize(creator.savePDFToLocation(path));
        report(state, before, path);
    }
}
BENCHMARK(BM_ExportThroughPDFCreator)->Arg(10)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond)->Iterations(benchIterations(3));

void BM_RawStrokesIntoQPdfWriter(benchmark::State& state)
{
    const QString path = outputPath("bare.pdf");
    const int pages = int(state.range(0));
    for (auto _ : state) {
        peakmemory::resetPeakResident();
        const long before = peakmemory::residentBytes();
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        QPdfWriter writer(&file);
        // With margins the painter's origin would sit inside the page corner and shift the
        // strokes.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // ExactMatch stops a standard size that is merely close from replacing 1024 × 768 points.
        writer.setPageSize(QPageSize(kSize, QPageSize::Point, QString(), QPageSize::ExactMatch));
        // Dots per point: at 1200 dots per inch the scale is about 16.67, and the 3-point pen
        // becomes 50 dots wide.
        const double scale = writer.resolution() / 72.0;
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int index = 0; index < pages; ++index) {
            // The writer starts on its first page, so ten pages need nine calls; one more would
            // leave a blank page.
            if (index > 0)
                writer.newPage();
            // Undone after the page, or the scale would multiply with that of the page before.
            painter.save();
            painter.scale(scale, scale);
            painter.fillRect(QRectF(QPointF(0, 0), kSize), Qt::white);
            for (const Stroke& stroke : lesson().strokes[index]) {
                QPen pen(stroke.colour, kWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
                painter.strokePath(stroke.path, pen);
            }
            painter.restore();
        }
        // Ending the painter writes the closing part of the PDF, and closing the file flushes its
        // buffer; report() needs both done.
        painter.end();
        file.close();
        report(state, before, path);
    }
}
// No count here may exceed kMostPages, because the strokes are indexed without a bounds check.
BENCHMARK(BM_RawStrokesIntoQPdfWriter)->Arg(10)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond)->Iterations(benchIterations(3));

}  // namespace
