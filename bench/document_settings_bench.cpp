// Applying the lesson-wide page settings to a lesson of 200 pages, up to the last page's
// new thumbnail, beside 200 bare thumbnail renders of the same pages in the same run. Each
// apply turns the pages between landscape 4:3 and portrait A4, so that every page changes.

#include "canvas/QLCanvasDrawing.h"
#include "factory/QLDocumentRenderer.h"
#include "factory/QLDocumentSettings.h"
#include "model/QLConstants.h"
#include "platform/gui/DocumentController.h"
#include "shell/QLUDocument.h"

#include <QCoreApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPages = QLConstants::MaxPageCount;

QLUDocument& lesson()
{
    static QLUDocument* made = [] {
        QLUDocument* document = QLUDocument::newDocument();
        QLFactoryDocument::setCurrentDocumentProvider([document]() -> QLFactoryDocument* { return document; });
        for (int index = 1; index < kPages; ++index)
            document->canvasRenderer()->insertPageAtIndex(index);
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
        QLDocumentSettings& settings = document.documentSettings();
        settings.setDocumentPageOrientation(portrait ? 1 : 0);
        settings.setDocumentPageSize(portrait ? QSizeF(724, 1024) : QSizeF(1024, 768));
        document.applyDocumentSettings(nullptr);
        while (document.isProgressBarShown())
            QCoreApplication::processEvents();
    }
    state.counters["pages"] = double(document.pagesInDocument());
}
BENCHMARK(BM_ApplyDocumentSettingsToTheLastThumbnail)->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_RawThumbnailRenders(benchmark::State& state)
{
    QLUDocument& document = lesson();
    for (auto _ : state) {
        for (const QLCanvasPageRef& page : document.canvasRenderer()->canvasList())
            page->createThumbNailImage();
    }
}
BENCHMARK(BM_RawThumbnailRenders)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
