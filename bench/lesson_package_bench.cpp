// Saving and opening a lesson package of 200 pages with a picture on each, beside the raw
// costs of the same work: a plain copy of the package's bytes for saving; minizip unpacking
// the same archive and a libxml2 SAX parse of its content.xml with empty handlers for
// opening.

#include "BenchFiles.h"
#include "fileformat/QLDocument.h"
#include "fileformat/QLXMLManager.h"

#include "platform/StandardFolders.h"

#include "model/QLConstants.h"
#include "model/QLMediaElements.h"
#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"
#include "model/QLSource.h"
#include "model/QLStringConversion.h"

#include <minizip/unzip.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kPages = QLConstants::MaxPageCount;
constexpr std::size_t kPictureBytes = 24 * 1024;
constexpr std::size_t kThumbnailBytes = 6 * 1024;


// A lesson of kPages pages, each with one picture of its own, and the files it needs: the
// pictures, and the page thumbnails in the work folder.
class LessonFiles {
public:
    // Inside the process's temporary folder: the reader empties no work folder elsewhere.
    LessonFiles() : mRoot(fs::path(platform::processTemporaryFolder().toStdString()) / "package-bench")
    {
        fs::remove_all(mRoot);
        for (int index = 0; index < kPages; ++index) {
            std::string id = "page-" + std::to_string(index);
            fs::path picture = mRoot / "media" / ("picture-" + std::to_string(index) + ".png");
            writeBytes(picture, kPictureBytes, unsigned(index));
            writeBytes(fs::path(workFolder()) / "thumbnails" / (id + ".jpg"), kThumbnailBytes, unsigned(index + kPages));

            auto* page = new QLPage;
            page->idElement()->setValue(id);
            auto* image = new QLImage;
            image->leftElement()->setLeft(toString(40.0 + index));
            image->topElement()->setTop(toString(30.0));
            image->widthElement()->setWidth(toString(320.0));
            image->heightElement()->setHeight(toString(240.0));
            image->source()->setPath(picture.string());
            page->addElement(image);
            mDocument.getQuillora()->pageset()->getPageList()->AddElement(page);
        }
        fs::create_directories(mRoot / "out");
    }
    ~LessonFiles() { fs::remove_all(mRoot); }

    QLDocument& document() { return mDocument; }
    std::string workFolder() const { return (mRoot / "work").string(); }
    std::string openFolder() const { return (mRoot / "open").string(); }
    std::string packagePath() const { return (mRoot / "out" / "lesson.qlbk").string(); }
    std::string copyPath() const { return (mRoot / "out" / "copy.qlbk").string(); }

private:
    fs::path mRoot;
    QLDocument mDocument;
};

LessonFiles& lessonFiles()
{
    static LessonFiles files;
    static bool saved = QLXMLManager::saveQLNXFile(&files.document(), files.packagePath(), files.workFolder());
    if (!saved)
        std::fprintf(stderr, "the benchmark lesson could not be saved\n");
    return files;
}

void BM_SavePackage(benchmark::State& state)
{
    LessonFiles& files = lessonFiles();
    for (auto _ : state)
        if (!QLXMLManager::saveQLNXFile(&files.document(), files.packagePath(), files.workFolder()))
            state.SkipWithError("save failed");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(fs::file_size(files.packagePath())));
}

// The same bytes written to a file beside the package and flushed, as the save does.
void BM_RawCopyPackageBytes(benchmark::State& state)
{
    LessonFiles& files = lessonFiles();
    std::vector<char> buffer(64 * 1024);
    for (auto _ : state) {
        int source = open(files.packagePath().c_str(), O_RDONLY);
        int copy = open(files.copyPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        for (ssize_t read; (read = ::read(source, buffer.data(), buffer.size())) > 0;)
            benchmark::DoNotOptimize(write(copy, buffer.data(), std::size_t(read)));
        fsync(copy);
        close(copy);
        close(source);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(fs::file_size(files.packagePath())));
}

void BM_OpenPackage(benchmark::State& state)
{
    LessonFiles& files = lessonFiles();
    for (auto _ : state) {
        std::unique_ptr<QLDocument> document =
            QLXMLManager::readQLNXFileCreateDocument(files.packagePath(), files.openFolder()).document;
        if (!document)
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(document.get());
    }
}


// The raw cost of the same open.
void BM_RawUnpackAndEmptySaxParse(benchmark::State& state)
{
    LessonFiles& files = lessonFiles();
    fs::path folder = files.openFolder();
    for (auto _ : state) {
        if (!unpackAndParseEmpty(files.packagePath(), folder))
            state.SkipWithError("raw open failed");
    }
}

BENCHMARK(BM_SavePackage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawCopyPackageBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPackage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawUnpackAndEmptySaxParse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
