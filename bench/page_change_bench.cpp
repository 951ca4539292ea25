// Paging through a lesson of 200 pages in the edit mode as Page Down does it: the page
// change and the new page drawn in its canvas view, with the events it leaves for the
// loop. Beside it in the same run, the raw drawing of the same pages: each page's paper,
// background and objects painted into an image of the canvas view's size at its zoom.
// Also the heap that showing every page once leaves held, per page.
//
// The pages are those of lesson_pages_bench: 30 objects each, two of them freehand
// strokes of 1,000 points.

#include "BenchPagesLesson.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "factory/QLDocumentFactory.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/UserDefaults.h"
#include "platform/gui/DocumentController.h"
#include "platform/gui/Modal.h"
#include "shell/QLApplicationDelegate.h"
#include "shell/QLEditState.h"
#include "shell/QLStateMachine.h"
#include "shell/QLUDocument.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include <malloc.h>

namespace {

// Any alert would stop the run: it is answered at once.
class StopEveryAlert : public platform::ModalResponder {
public:
    void modalRunDidStart(QWidget* window) override { platform::stopModal(window); }
};

// The bench lesson opened as a file handed to the program, shown in the edit mode.
QLUDocument* lesson()
{
    static QLUDocument* opened = [] {
        static platform::UserDefaults defaults(QString::fromStdString(lessonFiles().work().string()) +
                                               QStringLiteral("/defaults.ini"));
        static QLApplicationDelegate delegate(defaults);
        static StopEveryAlert alerts;
        platform::setModalResponder(&alerts);
        delegate.applicationOpenFiles({QString::fromStdString(lessonFiles().packagePath())});
        auto* document =
            dynamic_cast<QLUDocument*>(platform::DocumentController::sharedDocumentController().currentDocument());
        if (document != nullptr) {
            // The lesson stays open to the end: its work folder goes at exit.
            static const QString folderID = document->documentID();
            std::atexit([] { QLDocumentFactory::removeFolderOfDocumentID(folderID); });
            document->viewModes().viewEditMode();
            document->lessonWindow().canvasView()->repaint();
            QCoreApplication::processEvents();
        }
        return document;
    }();
    return opened != nullptr && opened->pagesInDocument() == kPages ? opened : nullptr;
}

std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

QLUDocument* openedOrSkipped(benchmark::State& state)
{
    QLUDocument* document = lesson();
    if (document == nullptr)
        state.SkipWithError("open failed");
    return document;
}

// The key's page change, the new page drawn in the canvas view and the events left.
void pressAndDraw(QLUDocument& document, int key)
{
    document.stateMachine()->editState()->showPageForKey(key);
    document.lessonWindow().canvasView()->repaint();
    QCoreApplication::processEvents();
}

void BM_PageDownAndDraw(benchmark::State& state)
{
    QLUDocument* document = openedOrSkipped(state);
    if (document == nullptr)
        return;
    QLDocumentRenderer& pages = *document->canvasRenderer();
    for (auto _ : state)
        pressAndDraw(*document, pages.canShowNextPage() ? Qt::Key_PageDown : Qt::Key_Home);
    state.counters["view_visible"] = document->lessonWindow().canvasView()->isVisible();
}

// Every page shown once, and the heap the visits leave held, per page.
void BM_EveryPageShownOnce(benchmark::State& state)
{
    QLUDocument* document = openedOrSkipped(state);
    if (document == nullptr)
        return;
    QLDocumentRenderer& pages = *document->canvasRenderer();
    double held = 0;
    for (auto _ : state) {
        pressAndDraw(*document, Qt::Key_Home);
        const std::size_t before = heapInUse();
        for (qsizetype step = 1; step < pages.pageCount(); ++step)
            pressAndDraw(*document, Qt::Key_PageDown);
        held = (double(heapInUse()) - double(before)) / double(pages.pageCount() - 1);
    }
    state.counters["heap_held_per_page_shown_KB"] = held / 1024;
}

void BM_RawDrawingOfThePage(benchmark::State& state)
{
    QLUDocument* document = openedOrSkipped(state);
    if (document == nullptr)
        return;
    QLCanvasView& view = *document->lessonWindow().canvasView();
    QLDocumentRenderer& pages = *document->canvasRenderer();
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    const double scale = view.scale();
    qsizetype index = 0;
    for (auto _ : state) {
        image.fill(Qt::gray);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        pages.pageAtIndex(index)->drawPageOnto(painter, platform::DrawingDevice::Screen);
        index = (index + 1) % pages.pageCount();
    }
    state.counters["view_width"] = view.width();
    state.counters["view_height"] = view.height();
    state.counters["view_scale"] = scale;
}

BENCHMARK(BM_PageDownAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryPageShownOnce)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RawDrawingOfThePage)->Unit(benchmark::kMillisecond);

}  // namespace
