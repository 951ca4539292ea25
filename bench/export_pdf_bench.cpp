// Writing a lesson of 200 pages as a PDF through the PDF creator, beside the same page
// renders, put on white as the creator does, drawn into a bare QPdfWriter on a buffered file
// in the same run (a QPdfWriter given a file name writes it unbuffered, several times
// slower). Each run reports the growth of the
// peak resident memory over the resident memory before it, in page images of 1024 x 768
// (the creator should keep one page image at a time, plus its copy on white).

#include "PeakMemory.h"
#include "canvas/QLCanvasDrawing.h"
#include "model/QLConstants.h"
#include "platform/gui/Color.h"
#include "platform/StandardFolders.h"
#include "shell/QLPDFCreator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kPages = QLConstants::MaxPageCount;
constexpr double kPageImageBytes = 1024.0 * 768.0 * 4.0;

// 200 landscape pages with a photo-like background picture each.
struct Lesson {
    Lesson()
    {
        folder = platform::processTemporaryFolder();
        const QString picture = folder + QStringLiteral("/background.png");
        QImage image(512, 384, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient ramp(0, 0, 512, 384);
        ramp.setColorAt(0, QColor(30, 60, 140));
        ramp.setColorAt(0.5, QColor(230, 200, 90));
        ramp.setColorAt(1, QColor(40, 140, 70));
        painter.fillRect(image.rect(), ramp);
        painter.end();
        image.save(picture);
        for (int index = 0; index < kPages; ++index) {
            auto page = std::make_shared<QLCanvasDrawing>();
            page->setDrawingSize(QSizeF(1024, 768));
            page->setPaperColour(platform::Color::fromQColor(QColor(255, 250, 240)));
            page->setBackgroundImagePath(picture);
            page->setImageStretchOptions(index % 4);
            page->setBackgroundImagePosition(index % 9);
            pages.push_back(page);
        }
    }
    QString folder;
    std::vector<std::shared_ptr<QLCanvasDrawing>> pages;
};

Lesson& lesson()
{
    static Lesson made;
    return made;
}

void report(benchmark::State& state, long before, const QString& path)
{
    state.counters["file_MB"] = double(QFileInfo(path).size()) / 1e6;
    state.counters["peak_rss_growth_page_images"] =
        double(peakmemory::peakResidentBytes() - before) / kPageImageBytes;
}

void BM_ExportThroughPDFCreator(benchmark::State& state)
{
    const QString path = lesson().folder + QStringLiteral("/creator.pdf");
    for (auto _ : state) {
        peakmemory::resetPeakResident();
        const long before = peakmemory::residentBytes();
        QLPDFCreator creator;
        for (const auto& page : lesson().pages)
            creator.addImage([page] { return page->createImage(); });
        benchmark::DoNotOptimize(creator.savePDFToLocation(path));
        report(state, before, path);
    }
}
BENCHMARK(BM_ExportThroughPDFCreator)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RawRendersIntoQPdfWriter(benchmark::State& state)
{
    const QString path = lesson().folder + QStringLiteral("/bare.pdf");
    for (auto _ : state) {
        peakmemory::resetPeakResident();
        const long before = peakmemory::residentBytes();
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        QPdfWriter writer(&file);
        writer.setResolution(72);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setPageSize(QPageSize(QSizeF(1024, 768), QPageSize::Point, QString(), QPageSize::ExactMatch));
        QPainter painter(&writer);
        bool first = true;
        for (const auto& page : lesson().pages) {
            const QImage image = opaquePageImage(page->createImage());
            if (!first)
                writer.newPage();
            first = false;
            painter.drawImage(QRectF(0, 0, 1024, 768), image);
        }
        painter.end();
        report(state, before, path);
    }
}
BENCHMARK(BM_RawRendersIntoQPdfWriter)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
