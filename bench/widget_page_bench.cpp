// A page of 20 web widgets of 320 x 240 (the widget bank's small block player) in a canvas
// view beside 20 bare QWebEngineViews in the same profile loading the same wrapper pages:
// attaching them until every element's image shows its movie (beside every bare view's grab
// doing so), with the memory (PSS) of the program and its web processes once all show; and one
// engine tick of the 20 dirty, colour-keyed widgets (grab, TGA, colour key) beside 20 bare grabs.

#include "PeakMemory.h"
#include "SwfWriter.h"
#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasHolderView.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLContainerView.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "drawables/QLInteractiveShape.h"
#include "media/QLMediaServiceAdopter.h"
#include "media/QLMediaViewControllers.h"
#include "media/web/QLConfigurableWidgetHandler.h"
#include "media/web/QLInteractiveElementUIUpdateManager.h"
#include "media/web/QLWebCore.h"
#include "media/web/QLWebView.h"
#include "media/web/QLWebViewContoller.h"
#include "platform/UndoManager.h"
#include "platform/gui/Color.h"
#include "platform/web/WebCore.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kWidgets = 20;
constexpr int kColumns = 5;
const QSize kStage(320, 240);
constexpr int kWaitMs = 60000;
const QColor kStageColour(0x33, 0x66, 0xcc);
const QSize kPageSize(kColumns * (kStage.width() + 10) + 10, 4 * (kStage.height() + 10) + 10);

QRect widgetFrame(int index)
{
    return {QPoint(10 + (index % kColumns) * (kStage.width() + 10), 10 + (index / kColumns) * (kStage.height() + 10)), kStage};
}

// The bank's small block player, compressed.
const QString& moviePath()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        SwfMovie movie;
        movie.stage = kStage;
        movie.background = kStageColour;
        movie.still = QRect(20, 20, 100, 80);
        movie.stillColour = QColor(0xff, 0xcc, 0x33);
        movie.moving = QRect(20, 150, 40, 30);
        movie.movingColour = QColor(0xee, 0x44, 0x44);
        movie.buttons = {{QRect(200, 180, 30, 30), QColor(0x33, 0xbb, 0x55), true},
                         {QRect(240, 180, 30, 30), QColor(0xcc, 0x33, 0x33), false}};
        const QString file = folder.filePath(QStringLiteral("block.swf"));
        QFile out(file);
        if (out.open(QIODevice::WriteOnly))
            out.write(swfFile(movie, true));
        return file;
    }();
    return path;
}

// Runs events until the condition holds; false after the limit.
bool runEventsUntil(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(kWaitMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The movie has drawn its stage: the first picture of the widget.
bool showsStage(const QImage& image)
{
    return image.size() == kStage && image.pixel(300, 10) == kStageColour.rgb();
}

void recordMemory(benchmark::State& state)
{
    state.counters["tree_pss_MiB"] = double(peakmemory::treeProportionalBytes()) / (1024.0 * 1024.0);
}

class WidgetDocument : public QLCanvasDocument {
public:
    void updateChangeCount(int) override {}
};

// A page in a shown canvas view at 100 %, whose container view makes the widgets' controllers,
// as a lesson's page does.
struct WidgetPage {
    WidgetDocument document;
    std::shared_ptr<platform::UndoManager> undo = std::make_shared<platform::UndoManager>();
    std::shared_ptr<QLCanvasDrawing> page = QLCanvasDrawing::create(QSizeF(kPageSize));
    std::shared_ptr<QLElementDrawingToolLayer> layer;
    QLCanvasHolderView holder;
    QLCanvasView* view = nullptr;
    std::vector<std::shared_ptr<QLInteractiveShape>> elements;
    std::vector<QLWebViewContoller*> controllers;

    WidgetPage()
    {
        QLMediaViewControllers::registerWithCanvas();
        QLWebWidgetControllers::registerWithMedia();
        page->setUndoManager(undo);
        page->setDocument(&document);
        layer = page->addNewLayer<QLElementDrawingToolLayer>();
        holder.resize(kPageSize);
        view = new QLCanvasView(page.get(), &holder);
        holder.show();
    }
    ~WidgetPage()
    {
        for (const auto& element : elements)
            layer->removeObject(element);
    }
    void attach()
    {
        for (int i = 0; i < kWidgets; ++i) {
            auto shape = std::make_shared<QLInteractiveShape>();
            shape->initWithRect(QRectF(widgetFrame(i)), kQLMediaTypeWidget);
            shape->setResourcePath(moviePath());
            shape->setResourceInfo({{keyMediaPath, moviePath()}, {keyId, QStringLiteral("widget-%1").arg(i)}});
            elements.push_back(shape);
            layer->addObject(shape);
            auto* web = dynamic_cast<QLWebView*>(view->containerViewWidget()->viewForElement(shape.get()));
            controllers.push_back(web != nullptr ? dynamic_cast<QLWebViewContoller*>(web->delegate()) : nullptr);
        }
    }
    bool hasControllers() const
    {
        return std::all_of(controllers.begin(), controllers.end(), [](const auto* controller) { return controller != nullptr; });
    }
    // Runs the events, the engine's tick among them, until every element's image shows its
    // movie's stage.
    bool showFirstImages()
    {
        return hasControllers() && runEventsUntil([this] {
            return std::all_of(elements.begin(), elements.end(), [](const auto& element) { return showsStage(element->image()); });
        });
    }
};

// 20 bare engine views in the widgets' profile, each serving a wrapper page like a widget's.
struct BarePage {
    QTemporaryDir folder;
    QWidget container;
    std::vector<QWebEngineView*> views;
    std::vector<QUrl> addresses;
    std::vector<bool> loaded;

    BarePage()
    {
        container.resize(kPageSize);
        container.show();
        platform::WebCore& core = platform::WebCore::shared();
        core.setPlayerFolder(QLWebCore::playerFolder());
        QFile wrapperFile(QStringLiteral(":/Quillora/wrapper.html"));
        wrapperFile.open(QIODevice::ReadOnly);
        const QString wrapper = QString::fromUtf8(wrapperFile.readAll());
        const QString movieFolder = QFileInfo(moviePath()).absolutePath();
        for (int i = 0; i < kWidgets; ++i) {
            const QString host = core.newHost();
            const QString pageFolder = folder.filePath(QString::number(i));
            QDir().mkpath(pageFolder);
            core.serveFolder(host, pageFolder);
            core.serveFolder(QStringLiteral("movie.") + host, movieFolder);
            QUrl movie;
            movie.setScheme(platform::WebCore::scheme());
            movie.setHost(QStringLiteral("movie.") + host);
            movie.setPath(QStringLiteral("/block.swf"));
            QFile page(pageFolder + QStringLiteral("/wrapper.html"));
            if (page.open(QIODevice::WriteOnly))
                page.write(QLWebViewContoller::wrapperPage(wrapper, movie, QStringLiteral("widget-%1").arg(i)).toUtf8());
            QUrl address;
            address.setScheme(platform::WebCore::scheme());
            address.setHost(host);
            address.setPath(QStringLiteral("/wrapper.html"));
            addresses.push_back(address);
        }
    }
    ~BarePage() { qDeleteAll(views); }
    void attach()
    {
        auto* profile = static_cast<QWebEngineProfile*>(platform::WebCore::shared().profile());
        loaded.assign(kWidgets, false);
        for (int i = 0; i < kWidgets; ++i) {
            auto* view = new QWebEngineView(&container);
            view->setPage(new QWebEnginePage(profile, view));
            view->setGeometry(widgetFrame(i));
            view->show();
            QObject::connect(view, &QWebEngineView::loadFinished, [this, i](bool) { loaded[i] = true; });
            view->load(addresses[i]);
            views.push_back(view);
        }
    }
    // Grabs each view once it finished loading, until every one shows its movie's stage.
    bool showFirstImages()
    {
        std::vector<bool> grabbed(kWidgets, false);
        return runEventsUntil([&] {
            bool all = true;
            for (int i = 0; i < kWidgets; ++i) {
                if (loaded[i] && !grabbed[i])
                    grabbed[i] = showsStage(views[i]->grab().toImage());
                all = all && grabbed[i];
            }
            return all;
        });
    }
};

// Attaching a page until every one of its 20 widgets shows its movie.
template <class Page>
void attachPage(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto page = std::make_unique<Page>();
        state.ResumeTiming();
        page->attach();
        if (!page->showFirstImages()) {
            state.SkipWithError("a widget never showed its movie");
            return;
        }
        state.PauseTiming();
        recordMemory(state);
        page.reset();
        state.ResumeTiming();
    }
}

void BM_AttachWidgetPage(benchmark::State& state)
{
    attachPage<WidgetPage>(state);
}
BENCHMARK(BM_AttachWidgetPage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AttachBareViews(benchmark::State& state)
{
    attachPage<BarePage>(state);
}
BENCHMARK(BM_AttachBareViews)->Unit(benchmark::kMillisecond)->UseRealTime();

// Argument 1: every element holds a stored state, so the tick pulls none from its page.
void BM_TickDirtyWidgets(benchmark::State& state)
{
    WidgetPage page;
    page.attach();
    if (state.range(0) == 1)
        for (const auto& element : page.elements)
            element->setLoadData(QStringLiteral("stored"));
    if (!page.showFirstImages()) {
        state.SkipWithError("a widget never showed its movie");
        return;
    }
    // White keyed out within 0.1, as a widget's settings ask.
    const QVariantMap keyed = {{keyColourEnabled, true},
                               {keyBackgroundColour, QVariant::fromValue(platform::Color::whiteColor())},
                               {keyColourTolerance, 0.1}};
    for (auto* controller : page.controllers) {
        if (!runEventsUntil([&] { return controller->isWidgetReady(); })) {
            state.SkipWithError("a widget never became ready");
            return;
        }
        controller->widgetReady(keyed);
        if (!controller->maskingColors()) {
            state.SkipWithError("a widget is not colour-keyed");
            return;
        }
    }
    auto& updaters = QLInteractiveElementUIUpdateManager::sharedQLInteractiveElementUIUpdateManager();
    for (auto _ : state) {
        state.PauseTiming();
        const bool dirty = runEventsUntil([&] {
            for (const auto* controller : page.controllers)
                if (!controller->webView()->isDirty())
                    return false;
            return true;
        });
        if (!dirty) {
            state.SkipWithError("the movies stopped drawing");
            return;
        }
        state.ResumeTiming();
        // One tick of the engine: every widget on the page refreshes its image.
        updaters.upateAllUIUpaters();
    }
}
BENCHMARK(BM_TickDirtyWidgets)->ArgName("stored_state")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TickBareGrabs(benchmark::State& state)
{
    BarePage page;
    page.attach();
    if (!page.showFirstImages()) {
        state.SkipWithError("a bare view never showed its movie");
        return;
    }
    for (auto _ : state) {
        // The movies draw further frames, as between two of the widgets' ticks.
        state.PauseTiming();
        runEventsUntil([deadline = QDeadlineTimer(QLWebCore::kTickMs)] { return deadline.hasExpired(); });
        state.ResumeTiming();
        for (QWebEngineView* view : page.views)
            benchmark::DoNotOptimize(view->grab().toImage());
    }
}
BENCHMARK(BM_TickBareGrabs)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The engine renders in software; its scheme and shared contexts come before the application.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--disable-gpu"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --disable-gpu").trimmed());
    platform::WebCore::prepareApplication();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
