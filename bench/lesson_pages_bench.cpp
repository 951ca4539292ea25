// Opening and saving a lesson of 200 pages through its canvas pages, beside the raw costs of
// the same work in the same run: minizip unpacking the package and a libxml2 SAX parse of its
// content.xml with empty handlers for opening; a plain write of the saved package's bytes
// and the JPEG encoding of its 200 thumbnails for saving.
//
// Opening reports, in sizes of the package's content.xml, the growth of the peak resident
// memory over the resident memory before it (the heap reuses what earlier runs freed, so
// this is a floor) and the heap the open lesson holds.
//
// Each page holds 30 objects: every line kind, every closed shape, five more rectangles, a
// group of four and two freehand strokes of 1,000 points; the package holds a thumbnail
// for every page.

#include "BenchFiles.h"
#include "PeakMemory.h"
#include "BenchPagesLesson.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasDocument.h"
#include "factory/QLDocumentFactory.h"
#include "factory/QLDocumentSettings.h"
#include "factory/QLFactoryDocument.h"
#include "fileformat/QLDocument.h"
#include "fileformat/QLXMLManager.h"
#include "model/QLConstants.h"
#include "platform/StandardFolders.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

#include <libxml/parser.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

double processCpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

// The CPU time of every thread of the process per iteration, user and system, from here to
// the end of the scope: the benchmark's own CPU column counts the main thread only.
class AllThreadsCpu {
public:
    explicit AllThreadsCpu(benchmark::State& state) : mState(state), mStart(processCpuMilliseconds()) {}
    ~AllThreadsCpu()
    {
        mState.counters["all_threads_cpu_ms"] =
            benchmark::Counter(processCpuMilliseconds() - mStart, benchmark::Counter::kAvgIterations);
    }
    AllThreadsCpu(const AllThreadsCpu&) = delete;
    AllThreadsCpu& operator=(const AllThreadsCpu&) = delete;

private:
    benchmark::State& mState;
    double mStart;
};

// The bytes the heap has handed out and not taken back.
std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void BM_OpenThroughPages(benchmark::State& state)
{
    LessonFiles& files = lessonFiles();
    BenchDocument document("open-bench");
    QLDocumentFactory factory;
    factory.setCurrentDocument(&document);
    const AllThreadsCpu cpu(state);
    double growth = 0;
    double held = 0;
    std::size_t heapBefore = heapInUse();
    for (auto _ : state) {
        peakmemory::resetPeakResident();
        const long before = peakmemory::residentBytes();
        auto renderer = factory.rendererForFileAtFilepath(QString::fromStdString(files.packagePath()),
                                                          QLDocumentFactory::kLesson);
        if (!renderer || renderer->pageCount() != kPages)
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(renderer.get());
        growth = std::max(growth, double(peakmemory::peakResidentBytes() - before));
        held = double(heapInUse() - heapBefore);
        state.PauseTiming();
        renderer.reset();
        heapBefore = heapInUse();
        state.ResumeTiming();
    }
    const auto content = fs::file_size(fs::path(factory.pathForCurrentDocumentContentFile().toStdString()));
    state.counters["content_xml_MB"] = double(content) / 1e6;
    state.counters["peak_rss_growth_in_content_xml"] = growth / double(content);
    state.counters["heap_held_in_content_xml"] = held / double(content);
}

void BM_RawUnpackAndEmptySaxParse(benchmark::State& state)
{
    LessonFiles& files = lessonFiles();
    const fs::path folder = files.rawFolder();
    xmlSAXHandler empty{};
    empty.initialized = XML_SAX2_MAGIC;
    const AllThreadsCpu cpu(state);
    for (auto _ : state) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (!unpack(files.packagePath(), folder) ||
            xmlSAXUserParseFile(&empty, nullptr, (folder / "content.xml").c_str()) != 0)
            state.SkipWithError("raw open failed");
    }
}

void BM_SaveThroughPages(benchmark::State& state)
{
    LessonFiles& files = lessonFiles();
    BenchDocument document("save-bench");
    QLDocumentFactory factory;
    factory.setCurrentDocument(&document);
    const auto renderer =
        factory.rendererForFileAtFilepath(QString::fromStdString(files.packagePath()), QLDocumentFactory::kLesson);
    if (!renderer) {
        state.SkipWithError("open failed");
        return;
    }
    const AllThreadsCpu cpu(state);
    for (auto _ : state)
        if (!factory.saveDocument(*renderer, QString::fromStdString(files.savedPath()), QLDocumentFactory::kLesson))
            state.SkipWithError("save failed");
}

// The saved package's bytes written beside it and flushed, and every page's thumbnail
// encoded as the save would encode a changed one.
void BM_RawWriteAndThumbnailEncoding(benchmark::State& state)
{
    LessonFiles& files = lessonFiles();
    BenchDocument document("raw-save-bench");
    QLDocumentFactory factory;
    factory.setCurrentDocument(&document);
    const auto renderer =
        factory.rendererForFileAtFilepath(QString::fromStdString(files.packagePath()), QLDocumentFactory::kLesson);
    if (!renderer || !factory.saveDocument(*renderer, QString::fromStdString(files.savedPath()), 0)) {
        state.SkipWithError("save failed");
        return;
    }
    std::string bytes;
    {
        std::ifstream saved(files.savedPath(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(saved), {});
    }
    const AllThreadsCpu cpu(state);
    for (auto _ : state) {
        int copy = open(files.copyPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(write(copy, bytes.data(), bytes.size()));
        fsync(copy);
        close(copy);
        for (const auto& page : renderer->canvasList()) {
            QByteArray encoded;
            QBuffer buffer(&encoded);
            buffer.open(QIODevice::WriteOnly);
            page->thumbNailImage().save(&buffer, "JPG", 40);
            benchmark::DoNotOptimize(encoded.data());
        }
    }
}

BENCHMARK(BM_OpenThroughPages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawUnpackAndEmptySaxParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveThroughPages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawWriteAndThumbnailEncoding)->Unit(benchmark::kMillisecond);

}  // namespace
