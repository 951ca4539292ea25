// Opening lesson packages of 10 to 800 pages of 50 objects each (about 165 kB of content.xml
// a page), beside the raw cost of the same work: minizip unpacking the package and libxml2
// parsing its content.xml with empty SAX handlers. The peak resident size of an open is
// measured in a child process of its own (getrusage) and reported beside content.xml's size.

#include "BenchFiles.h"
#include "BenchLesson.h"
#include "fileformat/QLDocument.h"
#include "fileformat/QLXMLManager.h"

#include "platform/StandardFolders.h"

#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"

#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kThumbnailBytes = 6 * 1024;

// Runs `work` in a child process; its exit status, or -1 when it could not run.
template <typename Work>
int inChild(Work work)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0)
        _exit(work());
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A saved lesson of `pages` pages. Built and saved in a child process, so that this process
// never holds the built lesson and its peak size stays that of the opens.
class LessonPackage {
public:
    explicit LessonPackage(int pages)
        : mRoot(fs::path(platform::processTemporaryFolder().toStdString()) / ("open-bench-" + std::to_string(pages)))
    {
        fs::remove_all(mRoot);
        fs::create_directories(mRoot / "out");
        mSaved = inChild([&] {
                     QLDocument document;
                     addBenchPages(*document.getQuillora()->pageset(), pages);
                     for (QLPage* page : *document.getQuillora()->pageset()->getPageList())
                         writeBytes(fs::path(workFolder()) / "thumbnails" / (page->idElement()->value() + ".jpg"),
                                    kThumbnailBytes, 1);
                     return QLXMLManager::saveQLNXFile(&document, packagePath(), workFolder()) ? 0 : 1;
                 }) == 0;
        mContentBytes = mSaved ? fs::file_size(fs::path(workFolder()) / "content.xml") : 0;
    }
    ~LessonPackage() { fs::remove_all(mRoot); }

    bool saved() const { return mSaved; }
    std::uintmax_t contentBytes() const { return mContentBytes; }
    std::string workFolder() const { return (mRoot / "work").string(); }
    std::string openFolder() const { return (mRoot / "open").string(); }
    std::string packagePath() const { return (mRoot / "out" / "lesson.qlbk").string(); }

private:
    fs::path mRoot;
    bool mSaved = false;
    std::uintmax_t mContentBytes = 0;
};

LessonPackage& lessonPackage(int pages)
{
    static std::map<int, std::unique_ptr<LessonPackage>> made;
    std::unique_ptr<LessonPackage>& package = made[pages];
    if (!package)
        package = std::make_unique<LessonPackage>(pages);
    return *package;
}

std::unique_ptr<QLDocument> open(const LessonPackage& package)
{
    return QLXMLManager::readQLNXFileCreateDocument(package.packagePath(), package.openFolder()).document;
}

// The peak resident size, in bytes, of a child process that opens the package; 0 on failure.
double peakResidentBytesOfOpen(const LessonPackage& package)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return 0;
    malloc_trim(0);  // what earlier opens freed is not counted again in the child
    inChild([&] {
        close(pipeEnds[0]);
        std::unique_ptr<QLDocument> document = open(package);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const long kilobytes = document ? usage.ru_maxrss : 0;
        return write(pipeEnds[1], &kilobytes, sizeof kilobytes) == sizeof kilobytes ? 0 : 1;
    });
    close(pipeEnds[1]);
    long kilobytes = 0;
    if (read(pipeEnds[0], &kilobytes, sizeof kilobytes) != sizeof kilobytes)
        kilobytes = 0;
    close(pipeEnds[0]);
    return double(kilobytes) * 1024.0;
}

void BM_OpenLesson(benchmark::State& state)
{
    LessonPackage& package = lessonPackage(int(state.range(0)));
    if (!package.saved()) {
        state.SkipWithError("the lesson could not be saved");
        return;
    }
    const double peak = peakResidentBytesOfOpen(package);
    for (auto _ : state) {
        std::unique_ptr<QLDocument> document = open(package);
        if (!document)
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(document.get());
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(package.contentBytes()));
    state.counters["ContentXml"] = double(package.contentBytes());
    state.counters["PeakRSS"] = peak;
    state.counters["PeakRSSPerContentXml"] = peak / double(package.contentBytes());
}

// The raw cost of the same open.
void BM_RawUnpackAndEmptySaxParse(benchmark::State& state)
{
    LessonPackage& package = lessonPackage(int(state.range(0)));
    const fs::path folder = package.openFolder();
    for (auto _ : state) {
        if (!unpackAndParseEmpty(package.packagePath(), folder))
            state.SkipWithError("raw open failed");
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(package.contentBytes()));
}

}  // namespace

BENCHMARK(BM_OpenLesson)
    ->Arg(10)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_RawUnpackAndEmptySaxParse)
    ->Arg(10)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

int main(int argc, char** argv)
{
    // The reader's messages ("NULL Parent" for each group on a page) only fill the output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    prepareBenchLesson();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
