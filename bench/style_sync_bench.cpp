// The mouse-up write of the selection's style into the lesson with 2,000 objects selected,
// beside one plain walk over the same objects reading the same values.

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "canvas/QLSelectionStyleSync.h"
#include "drawables/QLDrawableShape.h"
#include "platform/UndoManager.h"

#include <benchmark/benchmark.h>

namespace {

// Times writeSelectionStyle while 2,000 shapes are selected through one temporary group, against a
// loop that reads stroke, width, opacity and fill from the same shapes. The page, its document and
// the shapes are built on the first call of selectedPage, outside the timed loops, and both
// benchmarks share them. The style document is attached to the page before the layer and the
// shapes are added.
constexpr int kSelected = 2000;

// Keeps the style it is given; the setters post nothing.
class StyleDocument : public QLCanvasDocument {
public:
    void updateChangeCount(int) override {}
    std::optional<platform::Color> fillColor() const override { return mFill; }
    void setFillColor(const std::optional<platform::Color>& c) override { mFill = c; }
    std::optional<platform::Color> strokeColor() const override { return mStroke; }
    void setStrokeColor(const std::optional<platform::Color>& c) override { mStroke = c; }
    int strokeWidth() const override { return mWidth; }
    void setStrokeWidth(int w) override { mWidth = w; }
    void setOpacityValue(double value) override { mOpacity = value; }

private:
    std::optional<platform::Color> mFill;
    std::optional<platform::Color> mStroke;
    int mWidth = 1;
    double mOpacity = 1;
};

struct SelectedPage {
    std::shared_ptr<QLCanvasDrawing> page = QLCanvasDrawing::create(QSizeF(2000, 1500));
    std::shared_ptr<platform::UndoManager> undo = std::make_shared<platform::UndoManager>();
    StyleDocument document;
    std::shared_ptr<QLElementDrawingToolLayer> layer;
    QList<QLDrawableRef> shapes;

    SelectedPage()
    {
        page->setUndoManager(undo);
        page->setDocument(&document);
        layer = page->addNewLayer<QLElementDrawingToolLayer>();
        for (int i = 0; i < kSelected; ++i) {
            auto shape = std::make_shared<QLDrawableShape>();
            shape->setElementType(15);
            // 50 columns and 40 rows: the last shape starts at (1902, 1444) and ends at (1932,
            // 1474), inside the page.
            shape->initWithRect(QRectF(40 + (i % 50) * 38, 40 + (i / 50) * 36, 30, 30));
            shape->setFillColor(platform::Color(0.2f, 0.4f, 0.6f));
            // Strokes alternate between red and blue and widths run 2, 3, 4, while the fill is the
            // same throughout, so the selection has both shared and mixed values.
            shape->setStrokeColor(i % 2 == 0 ? platform::Color(1, 0, 0) : platform::Color(0, 0, 1));
            shape->setStrokeWidth(2 + i % 3);
            layer->addObject(shape);
            shapes.append(shape);
        }
        // Grouping comes first: the next line selects the layer's top object, which is meant to be
        // this group, in place of 2,000 separate entries.
        layer->createAndAddTempGroupWithObjects(shapes);
        layer->addToSelection(layer->topObject());
        undo->removeAllActions();
    }
};

SelectedPage& selectedPage()
{
    static SelectedPage page;
    return page;
}

void BM_MouseUpStyleSync(benchmark::State& state)
{
    SelectedPage& page = selectedPage();
    for (auto _ : state)
        page.layer->styleSync().writeSelectionStyle();
}

void BM_PlainWalk(benchmark::State& state)
{
    const SelectedPage& page = selectedPage();
    for (auto _ : state) {
        int widths = 0;
        double opacity = 1;
        int sameStroke = 0;
        // first() needs a list that is not empty, which kSelected ensures.
        const std::optional<platform::Color> first = page.shapes.first()->strokeColor();
        for (const QLDrawableRef& shape : page.shapes) {
            widths += shape->strokeWidth();
            opacity = std::min(opacity, shape->opacity());
            // The conditional takes in the whole && expression: a shape counts when its stroke
            // equals the first one's and it has a fill. With the shapes as built, the red half
            // matches, which makes 1,000.
            sameStroke += shape->strokeColor() == first && shape->fillColor().has_value() ? 1 : 0;
        }
        benchmark::DoNotOptimize(widths);
        benchmark::DoNotOptimize(opacity);
        benchmark::DoNotOptimize(sameStroke);
    }
}

}  // namespace

BENCHMARK(BM_MouseUpStyleSync)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWalk)->Unit(benchmark::kMillisecond);
