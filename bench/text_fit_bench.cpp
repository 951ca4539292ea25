// Card texts fitted to their cards: the largest font size for each of 1,000 texts, beside
// one measurement of each text.

#include "canvas/QLDrawingUtilities.h"

#include <QFont>
#include <QFontMetricsF>

#include <benchmark/benchmark.h>

namespace {

// Times a font size search for each card against a single QFontMetricsF measurement at a preset
// size, and reports both as texts per second.
constexpr int kCards = 1000;

// Every third card gets a longer text: card 6 is "6 tens", card 7 is "7". Numbers start again
// after 99, so card 102 is "2 tens". The texts as a whole repeat after 300 cards.
QString cardText(int card)
{
    return QString::number(card % 100) + (card % 3 == 0 ? QStringLiteral(" tens") : QString());
}

void BM_CardTextsFitted(benchmark::State& state)
{
    for (auto _ : state)
        for (int i = 0; i < kCards; ++i)
            benchmark::DoNotOptimize(
                QLDrawingUtilities::fontSizeForAreaSize(QSizeF(80 + i % 40, 60), cardText(i), QStringLiteral("Arial")));
    state.SetItemsProcessed(state.iterations() * kCards);
}

void BM_CardTextsMeasuredOnce(benchmark::State& state)
{
    for (auto _ : state)
        for (int i = 0; i < kCards; ++i) {
            QFont font(QStringLiteral("Arial"));
            font.setPixelSize(20 + i % 10);
            benchmark::DoNotOptimize(QFontMetricsF(font).size(0, cardText(i)));
        }
    state.SetItemsProcessed(state.iterations() * kCards);
}

}  // namespace

BENCHMARK(BM_CardTextsFitted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CardTextsMeasuredOnce)->Unit(benchmark::kMillisecond);
