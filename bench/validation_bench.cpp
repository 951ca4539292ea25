// One polling tick of the toolbars in the edit mode with 5,000 strokes selected: every
// main-toolbar, page-control, general-properties and text validation, beside one bare pass
// over the same objects.

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLDrawablePath.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/gui/BezierPath.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLToolTags.h"
#include "uicontrols/QLToolbarButton.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

// Times the toolbar checks against the plain cost of visiting the same objects. Both benchmarks
// share one lesson, built on first use before their timed loops start, so building it is not part
// of the figures. The validation tick asks the lesson's toolbars about one tag or button after
// another and counts the yes answers, while the bare pass reads two properties of each object in
// the selection.
constexpr int kStrokes = 5000;

struct SelectedStrokes {
    QLUDocument* lesson = QLUDocument::newDocument();
    QLElementDrawingLayer* layer = nullptr;
    std::array<std::unique_ptr<QLToolbarButton>, 3> pageControls;

    SelectedStrokes()
    {
        layer = dynamic_cast<QLElementDrawingLayer*>(lesson->canvasRenderer()->activeCanvasPage()->activeLayer());
        for (int i = 0; i < kStrokes; ++i) {
            // Lays the strokes out 100 to a row, 9 apart across and 12 down. Each spans 6 by 8, so
            // neighbours never overlap; the last one, 4999, starts at (901, 598).
            const QPointF start(10 + (i % 100) * 9, 10 + (i / 100) * 12);
            auto stroke = QLDrawablePath::drawablePathWithPath(platform::BezierPath::line(start, start + QPointF(6, 8)));
            stroke->setElementType(kQLElementTypeFreehand);
            layer->addObject(stroke);
        }
        // Has to follow the loop, so that the selection covers all the strokes.
        layer->selectAll();
        for (int i = 0; i < 3; ++i) {
            pageControls[i] = std::make_unique<QLToolbarButton>();
            // The three buttons take consecutive tags, from kPreviousPageTag to kPreviousPageTag +
            // 2.
            pageControls[i]->setTag(kPreviousPageTag + i);
        }
    }
};

SelectedStrokes& selectedStrokes()
{
    // Built by whichever benchmark calls first, so either one can also run alone.
    static SelectedStrokes strokes;
    return strokes;
}

constexpr int kTextTags[] = {52,   3000, 3001, 3002, 3003, 3010, 3011, 3012, 3013, 3014, 3015, 3016, 3017,
                             3018, 3019, 3020, 3021, 3022, 3023, 3024, 3025, 3026, 3027, 3028, 3029, 3050,
                             3051, 3052, 3053, 3054, 3055, 3056, 3057, 3058};

void BM_ValidationTick(benchmark::State& state)
{
    SelectedStrokes& strokes = selectedStrokes();
    QLUDocument& lesson = *strokes.lesson;
    for (auto _ : state) {
        int enabled = 0;
        // Both ends are included, so the tags between these two constants must stay consecutive.
        for (int tag = kSelectToolTag; tag <= kDeleteTag; ++tag)
            enabled += lesson.toolbars().validateMainToolbarItemWithTag(tag) ? 1 : 0;
        for (const auto& control : strokes.pageControls)
            enabled += lesson.toolbars().validatePageControl(control.get()) ? 1 : 0;
        for (int tag = kLockListTag; tag <= kBorderColourTag; ++tag)
            enabled += lesson.toolbars().validateGeneralPropertiesToolbarWithTag(tag) ? 1 : 0;
        for (int tag : kTextTags)
            enabled += lesson.toolbars().validateTextToolbarWithTag(tag) ? 1 : 0;
        // Keeps the compiler from dropping the count, and the calls behind it, as unused.
        benchmark::DoNotOptimize(enabled);
    }
}

void BM_BarePassOverTheStrokes(benchmark::State& state)
{
    const SelectedStrokes& strokes = selectedStrokes();
    // Fetched once outside the loop, so only the walk over the list is timed.
    const QList<QLDrawableRef>& members = strokes.layer->selectedAvailableObjectsForGrouping();
    for (auto _ : state) {
        int available = 0;
        for (const QLDrawableRef& stroke : members)
            available += stroke->lockState() == kQLLockStateNone && stroke->visible() ? 1 : 0;
        benchmark::DoNotOptimize(available);
    }
}

}  // namespace

BENCHMARK(BM_ValidationTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BarePassOverTheStrokes)->Unit(benchmark::kMicrosecond);
