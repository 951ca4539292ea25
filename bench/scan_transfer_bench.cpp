// A scan of a 200 x 200 mm colour page of SANE's test backend at 300 dpi through the helper's
// road (strips into the strip file, the JPEG pulled back from it) beside a bare sane_read of
// the same page into memory and a JPEG written from memory, in the same run. A 600 dpi page
// (67 MB of pixels) reports how much the peak resident memory grows: the road keeps one strip
// in memory, never the page.

#include "BenchIterations.h"
#include "PeakMemory.h"
#include "platform/twain/SaneJpegFile.h"
#include "platform/twain/SaneSourceWindow.h"
#include "scanrelay/QLTwainScanController.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sane/sane.h>

#include <cstdlib>
#include <vector>

namespace {

// One SANE configuration folder for the run (SANE keeps the first one it finds); the page's
// resolution is rewritten before each benchmark and read at the next sane_init.
QTemporaryDir& saneFolder()
{
    static QTemporaryDir folder;
    return folder;
}

void configure(int resolution)
{
    const QDir folder(saneFolder().path());
    QFile dll(folder.filePath(QStringLiteral("dll.conf")));
    dll.open(QIODevice::WriteOnly);
    dll.write("test\n");
    QFile test(folder.filePath(QStringLiteral("test.conf")));
    test.open(QIODevice::WriteOnly);
    test.write("number_of_devices 1\nmode Color\nresolution " + QByteArray::number(resolution) +
               "\ntest-picture \"Color pattern\"\nbr_x 200.0\nbr_y 200.0\n");
    setenv("SANE_CONFIG_DIR", QFile::encodeName(folder.path()).constData(), 1);
    setenv(platform::twain::SaneSourceWindow::kAnswerVariable, "scan", 1);
}

class Scans : public SCScanDelegate {
public:
    void didScanComplete(const QString& path) override { paths.append(path); }
    QStringList paths;
};

// The helper's road; the file is removed after each scan.
void scanThroughStrips(benchmark::State& state, const QString& folder)
{
    Scans scans;
    {
        QLTwainScanController controller;
        controller.setDelegate(&scans);
        controller.scanImageFromDevice({{QStringLiteral("Selected Data Source"), QStringLiteral("test:0")}}, folder);
    }
    QLTWAINEngine::sharedEngine().twTerminate();
    QLTWAINEngine::sharedEngine().init();
    if (scans.paths.size() != 1) {
        state.SkipWithError("the scan gave no file");
        return;
    }
    state.counters["jpeg_MB"] = double(QFile(scans.paths[0]).size()) / 1e6;
    QFile::remove(scans.paths[0]);
}

void BM_ScanThroughStripFileAndJpeg(benchmark::State& state)
{
    configure(300);
    QTemporaryDir folder;
    for (auto _ : state)
        scanThroughStrips(state, folder.path());
}

void BM_BareSaneReadAndJpegFromMemory(benchmark::State& state)
{
    configure(300);
    QTemporaryDir folder;
    const std::string path = QFile::encodeName(folder.filePath(QStringLiteral("bare.jpg"))).toStdString();
    for (auto _ : state) {
        SANE_Handle handle = nullptr;
        sane_init(nullptr, nullptr);
        SANE_Parameters frame{};
        std::vector<SANE_Byte> page;
        if (sane_open("test:0", &handle) == SANE_STATUS_GOOD && sane_start(handle) == SANE_STATUS_GOOD &&
            sane_get_parameters(handle, &frame) == SANE_STATUS_GOOD) {
            page.resize(std::size_t(frame.bytes_per_line) * frame.lines);
            std::size_t filled = 0;
            SANE_Int length = 0;
            while (filled < page.size() &&
                   sane_read(handle, page.data() + filled, SANE_Int(page.size() - filled), &length) == SANE_STATUS_GOOD)
                filled += std::size_t(length);
            sane_cancel(handle);
        }
        if (handle)
            sane_close(handle);
        sane_exit();
        platform::twain::JpegFrame jpegFrame = platform::twain::jpegFrameOfSane(frame);
        jpegFrame.xResolution = jpegFrame.yResolution = 300;
        platform::twain::SaneJpegFile jpeg(path, jpegFrame);
        for (int line = 0; line < frame.lines && jpeg.ok(); ++line)
            jpeg.writeRow(page.data() + std::size_t(line) * frame.bytes_per_line);
        if (!jpeg.finish())
            state.SkipWithError("the bare JPEG was not written");
        state.counters["jpeg_MB"] = double(QFile(QString::fromStdString(path)).size()) / 1e6;
    }
}

void BM_Scan600DpiPeakMemory(benchmark::State& state)
{
    configure(600);
    QTemporaryDir folder;
    for (auto _ : state) {
        peakmemory::resetPeakResident();
        const long before = peakmemory::residentBytes();
        scanThroughStrips(state, folder.path());
        state.counters["peak_rss_growth_MB"] = double(peakmemory::peakResidentBytes() - before) / 1e6;
    }
}

}  // namespace

BENCHMARK(BM_ScanThroughStripFileAndJpeg)->Unit(benchmark::kMillisecond)->Iterations(benchIterations(5));
BENCHMARK(BM_BareSaneReadAndJpegFromMemory)->Unit(benchmark::kMillisecond)->Iterations(benchIterations(5));
BENCHMARK(BM_Scan600DpiPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(benchIterations(2));
