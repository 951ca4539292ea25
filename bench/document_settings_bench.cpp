// Applying the lesson-wide page settings to a lesson of 200 pages, up to the last page's
// new thumbnail, beside 200 bare thumbnail renders of the same pages in the same run. Each
// apply turns the pages between landscape 4:3 and portrait A4, so that every page changes;
// every page has a background picture of its own size class, as lessons often do.

#include "BenchIterations.h"
#include "canvas/QLCanvasDrawing.h"
#include "factory/QLDocumentRenderer.h"
#include "factory/QLDocumentSettings.h"
#include "model/QLConstants.h"
#include "platform/StandardFolders.h"
#include "platform/gui/DocumentController.h"
#include "shell/QLUDocument.h"

#include <QCoreApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPages = QLConstants::MaxPageCount;

void applyAndWait(QLUDocument& document, bool portrait)
{
    QLDocumentSettings& settings = document.documentSettings();
    settings.setDocumentPageOrientation(portrait ? 1 : 0);
    settings.setDocumentPageSize(portrait ? QSizeF(724, 1024) : QSizeF(1024, 768));
    document.settings().applyDocumentSettings(nullptr);
    while (document.lessonWindow().isProgressBarShown())
        QCoreApplication::processEvents();
}

QLUDocument& lesson()
{
    static QLUDocument* made = [] {
        QLUDocument* document = QLUDocument::newDocument();
        QLFactoryDocument::setCurrentDocumentProvider([document]() -> QLFactoryDocument* { return document; });
        const QString picture = platform::processTemporaryFolder() + QStringLiteral("/background.png");
        QImage image(512, 384, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient ramp(0, 0, 512, 384);
        ramp.setColorAt(0, QColor(30, 60, 140));
        ramp.setColorAt(1, QColor(230, 200, 90));
        painter.fillRect(image.rect(), ramp);
        painter.end();
        image.save(picture);
        document->documentSettings().setDocumentBackgroundImagePath(picture);
        for (int index = 1; index < kPages; ++index)
            document->canvasRenderer()->insertPageAtIndex(index);
        document->canvasRenderer()->pageAtIndex(0)->setBackgroundImagePath(picture);
        // The first change of each size scales every page's picture once; both are made
        // before the runs.
        applyAndWait(*document, true);
        applyAndWait(*document, false);
        return document;
    }();
    return *made;
}

void BM_ApplyDocumentSettingsToTheLastThumbnail(benchmark::State& state)
{
    QLUDocument& document = lesson();
    bool portrait = false;
    for (auto _ : state) {
        portrait = !portrait;
        applyAndWait(document, portrait);
    }
    state.counters["pages"] = double(document.pagesInDocument());
}
BENCHMARK(BM_ApplyDocumentSettingsToTheLastThumbnail)->Unit(benchmark::kMillisecond)->Iterations(benchIterations(6));

void BM_RawThumbnailRenders(benchmark::State& state)
{
    QLUDocument& document = lesson();
    for (auto _ : state) {
        for (const QLCanvasPageRef& page : document.canvasRenderer()->canvasList())
            page->createThumbNailImage();
    }
}
BENCHMARK(BM_RawThumbnailRenders)->Unit(benchmark::kMillisecond)->Iterations(benchIterations(6));

}  // namespace
