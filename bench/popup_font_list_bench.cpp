// Opening a font list of 500 families (its size and first paint) beside measuring the
// sample text once in each of those fonts.

#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLPopUpButton.h"
#include "uicontrols/QLPopUpTableView.h"
#include "uicontrols/QLPopUpTableViewCell.h"
#include "uicontrols/QLPopUpTableViewController.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {

// Compares opening a pop-up font list, from the mouse press to its first picture, with measuring
// the sample text in the same 500 entries. Both benchmarks build the entries before their timed
// loops, so querying the font database isn't counted.
constexpr int kFamilies = 500;

QVariantList families()
{
    const QStringList installed = QFontDatabase::families();
    QVariantList list;
    // Installed families repeat in turn until the list is full: with 120 installed, entry 120 is
    // the first again and entry 499 is number 19.
    for (int i = 0; i < kFamilies; ++i)
        list << (installed.isEmpty() ? QStringLiteral("Sans") : installed.at(i % installed.size()));
    return list;
}

void press(QWidget* widget)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // Delivered at once, without the event queue, so the press has been handled when this returns.
    QCoreApplication::sendEvent(widget, &event);
}

void BM_OpenFontList(benchmark::State& state)
{
    const QVariantList entries = families();
    for (auto _ : state) {
        QLPopUpButton button;
        button.setGeometry(100, 400, 180, 22);
        button.setDataSource(entries, QLPopUpButton::kFontList, 0);
        press(&button);
        QLPopUpTableView* table = button.associatedTVC()->tableView();
        // Grabbing renders the view immediately, without waiting for a paint event; the painted
        // row count is read after it for that reason.
        benchmark::DoNotOptimize(button.associatedTVC()->view()->grab());
        benchmark::DoNotOptimize(table->rowsPaintedLastTime());
        // Posted while the button still exists, as it is destroyed at the end of the iteration.
        platform::NotificationCenter::defaultCenter().post(kQLOrderOutWindow);
    }
}
BENCHMARK(BM_OpenFontList)->Unit(benchmark::kMillisecond);

void BM_MeasureSampleInEachFont(benchmark::State& state)
{
    const QVariantList entries = families();
    for (auto _ : state) {
        qreal total = 0;
        for (const QVariant& family : entries) {
            QFont font(family.toString());
            font.setPointSize(12);
            total += QFontMetricsF(font).horizontalAdvance(QLPopUpTableViewCell::kFontSample);
        }
        // Using the sum keeps the compiler from dropping the measurements.
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_MeasureSampleInEachFont)->Unit(benchmark::kMillisecond);

}  // namespace
