// 100 repaints of a lesson's main toolbar beside 100 blits of the pixmaps its buttons
// show, cached once. The pictures are read once, so a repaint costs little more than the
// blits.

#include "../tests/toolbars/FakeToolbarDocument.h"
#include "toolbars/QLMainToolbarController.h"
#include "uicontrols/QLToolbarButton.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRepaints = 100;

struct Toolbar {
    Toolbar()
    {
        QWidget* bar = controller.view();
        bar->resize(1280, QLMainToolbarController::kHeight);
        bar->show();
        bar->grab();
    }
    FakeToolbarDocument document;
    QLMainToolbarController controller{&document};
};

void BM_RepaintMainToolbar(benchmark::State& state)
{
    Toolbar toolbar;
    QWidget* bar = toolbar.controller.view();
    QPixmap target(bar->size());
    for (auto _ : state) {
        for (int repaint = 0; repaint < kRepaints; ++repaint)
            bar->render(&target);
        benchmark::DoNotOptimize(target);
    }
}
BENCHMARK(BM_RepaintMainToolbar)->Unit(benchmark::kMillisecond);

// The raw cost: the background and every button's picture as the bar shows it, drawn from
// cached pixmaps.
void BM_BlitCachedPixmaps(benchmark::State& state)
{
    Toolbar toolbar;
    QWidget* bar = toolbar.controller.view();
    QList<std::pair<QPoint, QPixmap>> pictures;
    pictures.append({QPoint(), QPixmap::fromImage(bar->grab().toImage())});
    for (QLToolbarButton* button : bar->findChildren<QLToolbarButton*>())
        pictures.append({button->pos(), bar->grab(button->geometry())});
    QPixmap target(bar->size());
    for (auto _ : state) {
        for (int repaint = 0; repaint < kRepaints; ++repaint) {
            QPainter painter(&target);
            for (const auto& [at, picture] : pictures)
                painter.drawPixmap(at, picture);
        }
        benchmark::DoNotOptimize(target);
    }
}
BENCHMARK(BM_BlitCachedPixmaps)->Unit(benchmark::kMillisecond);

}  // namespace
