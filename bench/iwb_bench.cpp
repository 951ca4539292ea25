// Loading and saving IWB files of 200 and 800 pages of 50 elements each, beside the raw cost
// of the same work in the same run: unpacking the container with minizip and one libxml2
// text-reader pass over its content (every node and attribute) for loading; a plain write
// of the saved file's bytes for saving. Loading a text area of 1 to 8 MiB in CDATA, of ">"
// beside the same size of "x": both grow linearly, and ">" costs at most twice "x".

#include "iwb/IWBDocumentFile.h"
#include "iwb/IWBSession.h"
#include "iwb/IWBString.h"

#include <libxml/xmlreader.h>
#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Input files are generated in a temporary folder, then loaded and saved through the IWB calls
// and, for comparison, handled with minizip, libxml2 and plain file writes. files() makes an input
// the first time its size is asked for and keeps it for later benchmarks. load() initialises the
// library before it opens a document, and each caller ends with IWB_LibraryTerminate() before the
// next load. Results are also given per page or per MiB, so that runs of different sizes can be
// compared directly.
constexpr int kElementsPerPage = 50;

// Identifiers of both kinds files carry: numbered ones and UUIDs.
std::string identifier(int number)
{
    // Even numbers give the short form, odd ones the UUID form: 0 becomes "id0" and 1 becomes
    // "9e3779b1-1c2d-4e5f-8a9b-000000000001".
    if (number % 2 == 0)
        return "id" + std::to_string(number);
    // Room for the 36 characters and the closing null. The unsigned product wraps at 32 bits, so
    // it always fits the eight digits.
    char uuid[40];
    std::snprintf(uuid, sizeof uuid, "%08x-1c2d-4e5f-8a9b-%012x", unsigned(number) * 2654435761u, unsigned(number));
    return uuid;
}

// Kinds 0 to 3 are shapes and any other is text. The offset moves the element across the page and
// wraps at 700, so 705 gives 5; a rectangle 40 wide therefore ends within the 800 of the view box.
std::string element(int kind, const std::string& id, int offset)
{
    std::string at = std::to_string(offset % 700);
    switch (kind) {
    case 0:
        return "<svg:rect id=\"" + id + "\" x=\"" + at + "\" y=\"10\" width=\"40\" height=\"30\" fill=\"#ff8800\""
               " stroke=\"blue\" stroke-width=\"2\"/>";
    case 1:
        return "<svg:ellipse id=\"" + id + "\" cx=\"" + at + "\" cy=\"50\" rx=\"20\" ry=\"10\" fill=\"rgb(1,2,3)\"/>";
    case 2:
        return "<svg:line id=\"" + id + "\" x1=\"0\" y1=\"0\" x2=\"" + at + "\" y2=\"90\" stroke=\"black\"/>";
    case 3:
        return "<svg:polyline id=\"" + id + "\" points=\"0,0 10,20 30,5 " + at + ",40\" stroke=\"red\""
               " transform=\"rotate(30,5,5)\"/>";
    default:
        return "<svg:text id=\"" + id + "\" x=\"" + at + "\" y=\"300\" font-size=\"12\">Some text <svg:tspan"
               " fill=\"green\">in green</svg:tspan></svg:text>";
    }
}

std::string content(int pages)
{
    // The locking records belong after the drawing but refer to its elements, so both are written
    // in one pass with the same identifiers, and the records are appended at the end.
    std::ostringstream drawing, records;
    drawing << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<iwb xmlns:iwb=\"http://www.imsglobal.org/xsd/iwb_v1p0\""
               " xmlns:svg=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.0\">"
               "<svg:svg viewbox=\"0 0 800 600\"><svg:pageset>";
    // Runs on across pages, which keeps identifiers unique in the file: page 1 starts at 50. With
    // 50 elements a page holds ten of each kind, five with either form of identifier.
    int number = 0;
    for (int page = 0; page < pages; ++page) {
        drawing << "<svg:page id=\"page" << page << "\">";
        for (int index = 0; index < kElementsPerPage; ++index, ++number) {
            std::string id = identifier(number);
            drawing << element(index % 5, id, number);
            records << "<iwb:element ref=\"" << id << "\" locked=\"true\"/>";
        }
        drawing << "</svg:page>";
    }
    drawing << "</svg:pageset></svg:svg>" << records.str() << "</iwb>\n";
    return drawing.str();
}

void addEntry(zipFile zip, const std::string& name, const std::string& bytes)
{
    zip_fileinfo info{};
    // The last two arguments, method 0 and level 0, store the bytes uncompressed, so unpacking the
    // container costs copying and no inflating.
    zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0);
    zipWriteInFileInZip(zip, bytes.data(), unsigned(bytes.size()));
    zipCloseFileInZip(zip);
}

// The benchmark's folders: one container per page count, and a working folder.
class Files {
public:
    // The process id keeps two simultaneous runs apart, and remove_all clears what an earlier
    // process with the same id left. Creating the working folder creates the root above it, where
    // the containers are written.
    Files() : mRoot(fs::temp_directory_path() / ("ql-iwb-bench-" + std::to_string(getpid())))
    {
        fs::remove_all(mRoot);
        fs::create_directories(working());
    }
    ~Files() { fs::remove_all(mRoot); }

    fs::path working() const { return mRoot / "work"; }
    fs::path scratch() const { return mRoot / "scratch"; }
    std::string output() const { return (mRoot / "saved.iwb").string(); }

    const std::string& container(int pages)
    {
        // Looking up a new page count inserts an empty path, which marks the container as not yet
        // made. References into a std::map survive later insertions, so callers may hold the
        // result while others are added.
        std::string& path = mContainers[pages];
        if (path.empty()) {
            path = (mRoot / ("pages-" + std::to_string(pages) + ".iwb")).string();
            zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
            // Filler bytes, not a picture. They give the container a second entry, one that lies
            // in a subfolder.
            addEntry(zip, "thumbnails/thumbnail.png", std::string(4096, 't'));
            addEntry(zip, "content.xml", content(pages));
            zipClose(zip, nullptr);
        }
        return path;
    }

    // Bare content XML of one text area whose CDATA holds `megabytes` MiB of `fill`.
    const std::string& cdataText(int megabytes, char fill)
    {
        std::string& path = mTexts[{megabytes, fill}];
        if (path.empty()) {
            // The fill goes into the name as its character code: 1 MiB of ">" is text-1-62.xml.
            path = (mRoot / ("text-" + std::to_string(megabytes) + "-" + std::to_string(int(fill)) + ".xml")).string();
            // The stream is a temporary, closed at the end of this statement, so the file is
            // complete before its path is returned. The shift turns MiB into bytes, 8 into
            // 8,388,608. A run of ">" cannot end the CDATA early, as that takes "]]>".
            std::ofstream(path, std::ios::binary)
                << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<iwb xmlns:iwb=\"http://www.imsglobal.org/xsd/iwb_v1p0\""
                   " xmlns:svg=\"http://www.w3.org/2000/svg\" version=\"1.0\"><svg:svg viewbox=\"0 0 800 600\">"
                   "<svg:textarea x=\"0\" y=\"0\" width=\"400\" height=\"300\"><![CDATA["
                << std::string(std::size_t(megabytes) << 20, fill) << "]]></svg:textarea></svg:svg></iwb>\n";
        }
        return path;
    }

private:
    fs::path mRoot;
    std::map<int, std::string> mContainers;
    std::map<std::pair<int, char>, std::string> mTexts;
};

Files& files()
{
    static Files instance;
    return instance;
}

// Returns the status of the document load, where 0 means success. The library stays initialised
// either way, so the caller must terminate it after a failure too.
int load(const std::string& path)
{
    IWB_LibraryInitialize(IWB_StringFromUTF8(files().working().c_str()));
    return IWB_DocumentLoad(IWB_StringFromUTF8(path.c_str()));
}

void setPages(benchmark::State& state)
{
    // The rate divides pages by seconds and the inversion turns that into seconds per page: 10
    // passes over 200 pages in 4 s give 500 pages a second, shown as 2 ms. The value stays level
    // between 200 and 800 pages if the cost grows linearly.
    state.counters["per page"] = benchmark::Counter(double(state.iterations()) * double(state.range(0)),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Load(benchmark::State& state)
{
    // Fetched before the loop, so generating the container is not timed.
    const std::string& path = files().container(int(state.range(0)));
    for (auto _ : state) {
        // An error stops further passes, but this one runs to its end, so the library is still
        // terminated.
        if (load(path) != 0)
            state.SkipWithError("load failed");
        IWB_LibraryTerminate();
    }
    setPages(state);
}

// The raw cost of loading: every entry unpacked, then every node and attribute of the content read.
void BM_UnpackAndReadRaw(benchmark::State& state)
{
    const std::string& path = files().container(int(state.range(0)));
    for (auto _ : state) {
        fs::remove_all(files().scratch());
        // fopen creates no folders, so the one for the thumbnail entry has to exist before
        // unpacking.
        fs::create_directories(files().scratch() / "thumbnails");
        unzFile zip = unzOpen64(path.c_str());
        char buffer[16384];
        for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
            char name[256];
            unzGetCurrentFileInfo64(zip, nullptr, name, sizeof name, nullptr, 0, nullptr, 0);
            unzOpenCurrentFile(zip);
            std::FILE* out = std::fopen((files().scratch() / name).c_str(), "wb");
            // Zero means the end of the entry and a negative value an error; both end the copy.
            for (int read; (read = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0;)
                std::fwrite(buffer, 1, std::size_t(read), out);
            std::fclose(out);
            unzCloseCurrentFile(zip);
        }
        unzClose(zip);
        xmlTextReaderPtr reader = xmlReaderForFile((files().scratch() / "content.xml").c_str(), nullptr, XML_PARSE_NONET);
        std::size_t seen = 0;
        // From an element the inner loop steps through its attributes. Asking for each value makes
        // the reader produce it, and the count handed to DoNotOptimize keeps the work from being
        // dropped.
        while (xmlTextReaderRead(reader) == 1)
            while (xmlTextReaderMoveToNextAttribute(reader) == 1)
                seen += std::size_t(xmlTextReaderConstValue(reader) != nullptr);
        xmlFreeTextReader(reader);
        benchmark::DoNotOptimize(seen);
    }
    setPages(state);
}

void BM_Save(benchmark::State& state)
{
    const std::string& path = files().container(int(state.range(0)));
    for (auto _ : state) {
        // Every save starts from a freshly loaded document. Loading and terminating happen with
        // the clock stopped, so the time covers the save alone.
        state.PauseTiming();
        load(path);
        state.ResumeTiming();
        if (IWB_DocumentSave(IWB_StringFromUTF8(files().output().c_str())) != 0)
            state.SkipWithError("save failed");
        state.PauseTiming();
        IWB_LibraryTerminate();
        state.ResumeTiming();
    }
    setPages(state);
}

// The raw cost of saving: the saved file's bytes written once more.
void BM_PlainWrite(benchmark::State& state)
{
    // The saved file is made here, not taken from BM_Save, so this benchmark can be run on its
    // own.
    load(files().container(int(state.range(0))));
    IWB_DocumentSave(IWB_StringFromUTF8(files().output().c_str()));
    IWB_LibraryTerminate();
    std::ifstream saved(files().output(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    // A second name leaves the saved file untouched.
    std::string copy = files().output() + ".copy";
    for (auto _ : state) {
        std::FILE* out = std::fopen(copy.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        // Closing hands the last buffered bytes to the system. Nothing forces them to disk, so the
        // time is that of the write calls.
        std::fclose(out);
    }
    setPages(state);
}

// range(0) MiB of the character range(1) in a text area's CDATA.
void BM_LoadCDataText(benchmark::State& state)
{
    // Benchmark arguments are integers, so the character travels as its code and is cast back.
    const std::string& path = files().cdataText(int(state.range(0)), char(state.range(1)));
    for (auto _ : state) {
        if (load(path) != 0)
            state.SkipWithError("load failed");
        IWB_LibraryTerminate();
    }
    // Without the label the two fills would show in the results just as 120 and 62.
    state.SetLabel(state.range(1) == '>' ? "\">\"" : "\"x\"");
    state.counters["per MiB"] = benchmark::Counter(double(state.iterations()) * double(state.range(0)),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

// Four sizes by two characters give eight runs. The sizes double, so linear growth doubles the
// time from one to the next and leaves the per MiB value level.
BENCHMARK(BM_LoadCDataText)
    ->ArgsProduct({{1, 2, 4, 8}, {'x', '>'}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnpackAndReadRaw)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
