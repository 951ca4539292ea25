// Opening lessons of 200 and 800 pages through the application's factory, beside the raw
// cost of the same files in the same run: minizip unpacking the package and a libxml2 SAX
// parse of its content.xml with empty handlers.
//
// Memory is measured in a fresh process of this program that opens the lesson once, so
// that no heap freed by earlier work is reused: the growth of its peak resident memory
// over its resident memory before the open, and the heap the open lesson holds, both in
// sizes of the package's content.xml.
//
// The pages are those of lesson_pages_bench: 30 objects each, two of them freehand
// strokes of 1,000 points, and a thumbnail in the package for every page.

#include "BenchFiles.h"
#include "BenchPagesLesson.h"
#include "PeakMemory.h"
#include "factory/QLDocumentFactory.h"

#include <QGuiApplication>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>

#include <malloc.h>

namespace {

namespace fs = std::filesystem;

const char* const kOpenOnce = "--open-once";

std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

std::unique_ptr<QLDocumentRenderer> openLesson(QLDocumentFactory& factory, const std::string& package)
{
    return factory.rendererForFileAtFilepath(QString::fromStdString(package), QLDocumentFactory::kLesson);
}

// The child's side: opens the package once and prints the peak growth, the heap held and
// the content.xml size, in bytes.
int openOnce(const char* package)
{
    BenchDocument document("memory-bench-child");
    QLDocumentFactory factory;
    factory.setCurrentDocument(&document);
    const std::size_t heapBefore = heapInUse();
    peakmemory::resetPeakResident();
    const long before = peakmemory::residentBytes();
    const auto renderer = openLesson(factory, package);
    if (!renderer)
        return 1;
    const long peak = peakmemory::peakResidentBytes() - before;
    const std::size_t held = heapInUse() - heapBefore;
    const auto content = fs::file_size(fs::path(factory.pathForCurrentDocumentContentFile().toStdString()));
    std::printf("%ld %zu %ju\n", peak, held, std::uintmax_t(content));
    return 0;
}

void BM_OpenThroughFactory(benchmark::State& state)
{
    const int pages = int(state.range(0));
    LessonFiles& files = lessonFilesOf(pages);
    BenchDocument document("memory-bench");
    QLDocumentFactory factory;
    factory.setCurrentDocument(&document);
    for (auto _ : state) {
        auto renderer = openLesson(factory, files.packagePath());
        if (!renderer || renderer->pageCount() != pages)
            state.SkipWithError("open failed");
        state.PauseTiming();
        renderer.reset();
        state.ResumeTiming();
    }

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kOpenOnce), QString::fromStdString(files.packagePath())});
    long peak = 0;
    std::size_t held = 0;
    std::uintmax_t content = 0;
    if (!child.waitForFinished(-1) || child.exitCode() != 0 ||
        !(std::istringstream(child.readAllStandardOutput().toStdString()) >> peak >> held >> content) || content == 0) {
        state.SkipWithError("the measuring process failed");
        return;
    }
    state.counters["content_xml_MB"] = double(content) / 1e6;
    state.counters["peak_rss_growth_in_content_xml"] = double(peak) / double(content);
    state.counters["heap_held_in_content_xml"] = double(held) / double(content);
}

void BM_RawUnpackAndEmptySaxParse(benchmark::State& state)
{
    const int pages = int(state.range(0));
    LessonFiles& files = lessonFilesOf(pages);
    for (auto _ : state)
        if (!unpackAndParseEmpty(files.packagePath(), files.rawFolder()))
            state.SkipWithError("raw open failed");
}

BENCHMARK(BM_OpenThroughFactory)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawUnpackAndEmptySaxParse)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], kOpenOnce) == 0)
        return openOnce(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
