// Opening a lesson of 200 pages as the program does it for a file handed to it: a lesson
// window of its own, the pages read through the factory and the first page shown. Beside it
// in the same run, the factory's read of the same file alone.

#include "BenchPagesLesson.h"
#include "canvas/QLCanvasView.h"
#include "factory/QLDocumentFactory.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/UserDefaults.h"
#include "platform/gui/DocumentController.h"
#include "platform/gui/Modal.h"
#include "shell/QLApplicationDelegate.h"
#include "shell/QLUDocument.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// Any alert would stop the run: it is answered at once (and fails the benchmark).
class StopEveryAlert : public platform::ModalResponder {
public:
    void modalRunDidStart(QWidget* window) override
    {
        ++shown;
        platform::stopModal(window);
    }
    int shown = 0;
};

void BM_OpenFileThroughTheApplication(benchmark::State& state)
{
    const QString path = QString::fromStdString(lessonFiles().packagePath());
    platform::UserDefaults defaults(QString::fromStdString(lessonFiles().work().string()) + QStringLiteral("/defaults.ini"));
    QLApplicationDelegate delegate(defaults);
    StopEveryAlert alerts;
    platform::setModalResponder(&alerts);
    for (auto _ : state) {
        delegate.applicationOpenFiles({path});
        auto* lesson = dynamic_cast<QLUDocument*>(platform::DocumentController::sharedDocumentController().currentDocument());
        if (lesson == nullptr || lesson->pagesInDocument() != kPages || alerts.shown > 0) {
            state.SkipWithError("open failed");
            break;
        }
        // The first page drawn in its canvas view.
        lesson->lessonWindow().canvasView()->repaint();
        state.PauseTiming();
        platform::DocumentController::sharedDocumentController().removeAllDocuments();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    platform::setModalResponder(nullptr);
}

void BM_FactoryReadsTheFile(benchmark::State& state)
{
    const QString path = QString::fromStdString(lessonFiles().packagePath());
    BenchDocument document("shell-open-bench");
    QLDocumentFactory factory;
    factory.setCurrentDocument(&document);
    for (auto _ : state) {
        auto renderer = factory.rendererForFileAtFilepath(path, QLDocumentFactory::kLesson);
        if (!renderer || renderer->pageCount() != kPages)
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(renderer.get());
    }
}

BENCHMARK(BM_OpenFileThroughTheApplication)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactoryReadsTheFile)->Unit(benchmark::kMillisecond);

}  // namespace
