// One slider step in the swirl, box-blur, mosaic and transparent-colour dialogs on a selected
// 1000 × 750 picture, from the slider's new value to the preview's repaint (Step/...), beside
// the bare loop of that filter at the same values plus QImage::scaled to the preview's size
// (Bare/...), in the same run.

#include "BareFilters.h"
#include "BenchPicture.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "drawables/QLImageShape.h"
#include "effects/QLActionDocument.h"
#include "effects/QLEffect.h"
#include "effects/QLEffectDialogs.h"
#include "effects/QLEffectTypes.h"
#include "effects/QLPreviewEffectView.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/UndoManager.h"
#include "platform/gui/Modal.h"
#include "uicontrols/QLDialogController.h"
#include "uicontrols/QLSlider.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// The lesson as the dialogs see it: its pages and nothing else.
class BenchLesson : public QLActionDocument {
public:
    explicit BenchLesson(QLDocumentRenderer* renderer) : mRenderer(renderer) {}
    QLDocumentRenderer* actionRenderer() const override { return mRenderer; }
    QString actionFilePath() const override { return {}; }
    void didSwitchToLinkedPage() override {}
    bool openLinkedLesson(const QString&) override { return false; }
    QLDrawingView* activeCanvasView() const override { return nullptr; }
    void setActionForSelectedObjects(const QLBehavior*) override {}
    void setEffectsForSelectedObjects(const QLElementEffect*) override {}
    QLBehaviorController* actionsController() const override { return nullptr; }
    QLEffectsController* effectsController() const override { return nullptr; }
    int currentDocumentMode() const override { return 0; }
    void applyActionToSelectedObjectsWithType(int) override {}
    void setCurrentDocumentMode(int) override {}
    void performMainToolbarActionForTag(int) override {}
    void sendPenToolActionWithPenType(int) override {}
    void setTextAsActiveTool() override {}
    void performDrawingToolbarActionForTag(int) override {}
    void selectTextToolOfState(int) override {}
    void sendTextToolButtonAction(int) override {}
    void updateCanvasCursor() override {}

private:
    QLDocumentRenderer* mRenderer;
};

// Runs the step inside the dialog's modal run, then ends the run.
class InsideDialog : public platform::ModalResponder {
public:
    InsideDialog() { platform::setModalResponder(this); }
    ~InsideDialog() override { platform::setModalResponder(nullptr); }
    void modalRunDidStart(QWidget* window) override
    {
        step();
        platform::stopModal(window);
    }
    std::function<void()> step;
};

// A page of one selected picture in a lesson, and the dialog window.
struct Stage {
    Stage()
    {
        auto page = QLCanvasDrawing::create(QSizeF(1024, 768));
        page->setUndoManager(undo);
        auto* layer = page->addNewLayer<QLElementDrawingToolLayer>().get();
        renderer.addCanvasPage(page);
        renderer.setActiveCanvasPage(page);
        auto picture = std::make_shared<QLImageShape>();
        picture->initWithRect(QRectF(12, 9, 1000, 750));
        picture->setImage(benchPicture());
        layer->addObject(picture);
        layer->addToSelection(picture);
        undo->closeEventGroup();
        image = picture->image();
    }

    std::shared_ptr<platform::UndoManager> undo = std::make_shared<platform::UndoManager>();
    QLDocumentRenderer renderer;
    BenchLesson lesson{&renderer};
    QLDialogController dialogWindow;
    InsideDialog inside;
    QImage image;
};

// Made in main after the application object and gone before it: its widgets must not
// outlive QApplication.
Stage* theStage = nullptr;

// A dialog's slider and the two values a step goes between, with the bare filter at a value.
struct Case {
    int type;
    float from;
    float to;
    std::function<QImage(const QImage&, float)> bare;
};

const QPointF kCentre(500, 375);
// The preview's frame in the dialogs.
const QSize kPreviewSize(240, 180);

const std::map<std::string, Case>& cases()
{
    static const std::map<std::string, Case> all = {
        {"swirl", {kQLEffectSwirl, 10, 11, [](const QImage& in, float v) { return bare::twirl(in, kCentre, v * 25, 30); }}},
        {"boxBlur", {kQLEffectStandardBlur, 5, 6, [](const QImage& in, float v) { return bare::boxBlur(in, int(v * 10)); }}},
        {"mosaic", {kQLEffectMosaic, 50, 51, [](const QImage& in, float v) { return bare::pixellate(in, v * 0.5, kCentre); }}},
        {"transparentColour",
         {kQLEffectTransparentColour, 0.5f, 0.6f,
          [](const QImage& in, float v) { return bare::addition(bare::mask(in, platform::Color(0.5f, 0, 0.5f), v), in); }}},
    };
    return all;
}

// Each iteration moves the slider to the other value and tells the dialog, which renders
// and repaints its preview.
void sliderStep(benchmark::State& state, const std::string& name)
{
    Stage& s = *theStage;
    const Case& c = cases().at(name);
    const std::unique_ptr<QLEffectsViewController> dialog = effectDialogForType(c.type, &s.lesson, &s.dialogWindow);
    s.inside.step = [&] {
        QLSlider* slider = dialog->slider(0);
        bool there = false;
        for (auto _ : state) {
            there = !there;
            slider->setValue(there ? c.to : c.from);
            emit slider->clicked();
        }
        if (dialog->previewView()->image().isNull())
            state.SkipWithError("the preview shows no picture");
    };
    dialog->configureEffect(QLEffect::effectWithType(c.type), nullptr);
    s.inside.step = nullptr;
}

void bareStep(benchmark::State& state, const std::string& name)
{
    const QImage& picture = theStage->image;
    const Case& c = cases().at(name);
    bool there = false;
    for (auto _ : state) {
        there = !there;
        const QImage rendered = c.bare(picture, there ? c.to : c.from);
        benchmark::DoNotOptimize(rendered.scaled(kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    for (const auto& [name, c] : cases()) {
        benchmark::RegisterBenchmark(("Step/" + name).c_str(), sliderStep, name)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Bare/" + name).c_str(), bareStep, name)->Unit(benchmark::kMillisecond);
    }
    Stage made;
    theStage = &made;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
