// Saving a lesson of 200 pages of 30 objects as an IWB file and opening it again, beside the
// library's own work on the same file: IWB_DocumentSave of the document the save built,
// IWB_DocumentLoad of the file, and a raw minizip unpack with a libxml2 text-reader pass
// over its content.xml.

#include "BenchFiles.h"
#include "cff/QLCFFFileHandler.h"
#include "cff/QLCFFPictures.h"
#include "cff/QLIWBSession.h"
#include "fileformat/QLDocument.h"
#include "iwb/IWBDocumentFile.h"
#include "iwb/IWBString.h"
#include "model/QLConstants.h"
#include "model/QLContent.h"
#include "model/QLDrawing.h"
#include "model/QLFlowDocument.h"
#include "model/QLGroup.h"
#include "model/QLLine.h"
#include "model/QLMediaElements.h"
#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLParagraph.h"
#include "model/QLQuillora.h"
#include "model/QLRun.h"
#include "model/QLShapes.h"
#include "model/QLSize.h"
#include "model/QLSource.h"
#include "model/QLStringConversion.h"
#include "model/QLText.h"
#include "model/QLTextList.h"

#include <libxml/xmlreader.h>
#include <minizip/unzip.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The code builds one lesson in memory, saves it once as a package under a temporary folder, and
// then times five operations on that lesson or its file. The lesson and its folder tree live in a
// single fixture that lessonFiles() creates on first use, so building it and the first save happen
// before a timed loop starts. The export benchmark rewrites the package that the load, import and
// unpack benchmarks read, so its path is shared state. Three benchmarks also share one scratch
// folder, and each empties it before use.
constexpr int kPages = QLConstants::MaxPageCount;
constexpr std::size_t kImageBytes = 50 * 1024;
constexpr int kStrokePoints = 1000;


// The thumbnail "PNG" is a copy; the bench has no graphical layer.
class CopyPictures : public QLCFFPictures {
public:
    // The error_code overload reports a failed copy as false instead of throwing.
    // overwrite_existing matters because repeated exports may write the same target again.
    bool createPNGFile(const std::string& source, const std::string& target) override
    {
        std::error_code error;
        return fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
    }
    std::unique_ptr<QLRect> sizeForImageFromPath(const std::string&) override { return nullptr; }
};

// Returns the concrete element type, so a caller can go on to set sides, points or a line type
// without a cast. The frame values are handed to the model as strings.
template <typename Element>
Element* placed(Element* element, double left, double top, double width, double height)
{
    element->leftElement()->setLeft(toString(left));
    element->topElement()->setTop(toString(top));
    element->widthElement()->setWidth(toString(width));
    element->heightElement()->setHeight(toString(height));
    return element;
}

// Builds "x,y,x,y,..." with 1,000 pairs, so 2,000 numbers with no leading comma. The remainders
// keep x in 0..999 and y in 0..699, inside the 1000 by 700 frame that fillPage gives a stroke. A
// fixed seed makes the text the same on every run of a build.
std::string strokePoints(unsigned seed)
{
    std::mt19937 generator(seed);
    std::string points;
    for (int point = 0; point < kStrokePoints; ++point)
        points += (point ? "," : "") + toString(double(generator() % 1000)) + "," + toString(double(generator() % 700));
    return points;
}

QLText* textWithList()
{
    auto* text = placed(new QLText, 50, 50, 300, 200);
    QLFlowDocument* flow = text->content()->flowDocument();
    // The positions below are offsets into this 18-character string, with exclusive ends:
    // "Heading" ends at 7 and the list covers 7 to 18. Changing a word means changing this text
    // and the literal offsets with it.
    flow->setFlowDocumentText("Headingonetwothree");
    auto* heading = new QLParagraph;
    heading->setParagraphEndPosition(7);
    auto* run = new QLRun;
    run->setRunEndPosition(7);
    run->setCharacters("Heading");
    heading->addElement(run);
    flow->addElement(heading);
    auto* list = new QLTextList;
    list->setTextListStartPosition(7);
    list->setTextListEndPosition(18);
    int start = 7;
    // Each item starts where the previous one ended: "one" is 7 to 10, "two" 10 to 13 and "three"
    // 13 to 18, which meets the list's end. The paragraph and its only run carry the same range.
    for (std::string word : {"one", "two", "three"}) {
        auto* paragraph = new QLParagraph;
        paragraph->setParagraphStartPosition(start);
        paragraph->setParagraphEndPosition(start + int(word.size()));
        auto* itemRun = new QLRun;
        itemRun->setRunStartPosition(start);
        itemRun->setRunEndPosition(start + int(word.size()));
        itemRun->setCharacters(word);
        paragraph->addElement(itemRun);
        auto* item = new QLListItem;
        item->setParagraph(paragraph);
        list->addElement(item);
        start += int(word.size());
    }
    flow->addElement(list);
    return text;
}

// 30 objects: every exportable kind, a text with a list, two long strokes, two images.
void fillPage(QLPage* page, const std::vector<std::string>& images, int index)
{
    auto add = [page](QLElement* element) { page->elementContainer()->AddElement(element); };
    for (int copy = 0; copy < 3; ++copy) {
        // Shifts the frames by 10 per copy and by 0 to 6 per page, so neighbouring pages are not
        // identical. Copy 2 on page index 8 gives 20 + 1 = 21.
        double x = 10.0 * copy + index % 7;
        add(placed(new QLCircle, x, 10, 100, 50));
        auto* rectangle = placed(new QLCyclicPolygon, x, 80, 100, 50);
        rectangle->setSides("4");
        rectangle->rotateAngleElement()->setRotateAngle("30");
        add(rectangle);
        auto* triangle = placed(new QLCyclicPolygon, x, 150, 100, 100);
        triangle->setSides("3");
        triangle->setPoints("50,150,100,250,0,250");
        add(triangle);
        add(placed(new QLParallelogram, x, 260, 100, 50));
        auto* star = placed(new QLStar, x, 320, 100, 100);
        star->setPoints("50,0,61,35,98,35,68,57,79,91,50,70,21,91,32,57,2,35,39,35");
        add(star);
        auto* cross = placed(new QLCross, x, 430, 90, 90);
        cross->setPoints("30,0,60,0,60,30,90,30,90,60,60,60,60,90,30,90,30,60,0,60,0,30,30,30");
        add(cross);
        auto* line = placed(new QLLine, x, 530, 200, 0);
        line->setLineType("DottedEndArrow");
        line->setPointsInString("10,530,210,530");
        add(line);
        auto* elbow = placed(new QLLine, x, 540, 40, 30);
        elbow->setLineType("Elbow");
        elbow->setPointsInString("10,540,30,540,30,570,50,570");
        add(elbow);
    }
    // The seed is the stroke number, not the page index: the two strokes on a page differ, but
    // every page repeats the same pair.
    for (unsigned stroke = 0; stroke < 2; ++stroke) {
        auto* drawing = placed(new QLDrawing, 0, 0, 1000, 700);
        drawing->setPoints(strokePoints(stroke));
        add(drawing);
    }
    add(textWithList());
    // The paths are the same for every page, so the whole lesson refers to just these image files.
    for (const std::string& path : images) {
        auto* image = placed(new QLImage, 400, 300, 320, 240);
        image->source()->setPath(path);
        add(image);
    }
    // The circles are added to the group and not to the page. Side by side they span x 600 to 700,
    // exactly the group's frame, and the rotation is set on the group alone.
    auto* group = placed(new QLGroup, 600, 600, 100, 50);
    group->rotateAngleElement()->setRotateAngle("90");
    group->groupedElements()->AddElement(placed(new QLCircle, 600, 600, 50, 50));
    group->groupedElements()->AddElement(placed(new QLCircle, 650, 600, 50, 50));
    add(group);
    auto* video = placed(new QLVideo, 700, 10, 160, 120);
    // front() requires a non-empty image list; the video reuses the first image's file as its
    // source.
    video->source()->setPath(images.front());
    add(video);
}

// Owns the lesson document, its temporary folder tree and the picture handler. The process id in
// the folder name keeps benchmarks running at the same time apart.
class IWBLessonFiles {
public:
    IWBLessonFiles() : mRoot(fs::temp_directory_path() / ("ql-iwb-bench-" + std::to_string(getpid())))
    {
        // A process id can be reused, so a folder left by an earlier run is removed before
        // anything is written.
        fs::remove_all(mRoot);
        fs::create_directories(iwbFolder());
        fs::create_directories(mRoot / "opened" / "IWB");
        std::vector<std::string> images = {(mRoot / "media" / "first.png").string(),
                                           (mRoot / "media" / "second.png").string()};
        writeBytes(images[0], kImageBytes, 1);
        writeBytes(images[1], kImageBytes, 2);
        QLList<QLPage*>* pages = mDocument.getQuillora()->pageset()->getPageList();
        for (int index = 0; index < kPages; ++index) {
            auto* page = new QLPage;
            page->pageSize()->width()->setCharacters("1024");
            page->pageSize()->height()->setCharacters("768");
            fillPage(page, images, index);
            pages->AddElement(page);
        }
        // The file is named after the first page's id, so this has to follow the loop that adds
        // the pages. Only that page gets a thumbnail, in a folder beside the IWB folder.
        writeBytes(mRoot / "lesson" / "thumbnails" / (pages->ElementAtIndex(0)->idElement()->value() + ".jpg"),
                   6 * 1024, 3);
        // Registers a pointer to a member, so this object must stay in place while it is
        // registered. It has to be set before the first save, which lessonFiles() makes after
        // construction.
        QLCFFPictures::setShared(&mPictures);
    }
    ~IWBLessonFiles()
    {
        // Withdraws the pointer before mPictures is destroyed, so the shared handler does not
        // dangle.
        QLCFFPictures::setShared(nullptr);
        fs::remove_all(mRoot);
    }

    QLDocument& document() { return mDocument; }
    std::string iwbFolder() const { return (mRoot / "lesson" / "IWB").string(); }
    std::string outputPath() const { return (mRoot / "out" / "lesson.iwb").string(); }
    std::string againPath() const { return (mRoot / "out" / "again.iwb").string(); }
    fs::path openedFolder() const { return mRoot / "opened"; }
    fs::path scratch() const { return mRoot / "scratch"; }

private:
    fs::path mRoot;
    QLDocument mDocument;
    CopyPictures mPictures;
};

IWBLessonFiles& lessonFiles()
{
    static IWBLessonFiles files;
    // A function-local static runs its initialiser once, after files is complete, so later calls
    // skip the save. The output folder is created here and not in the constructor. A failure is
    // only printed, and the benchmarks still run and report their own errors.
    static bool saved = [] {
        fs::create_directories(fs::path(files.outputPath()).parent_path());
        return QLCFFFileHandler::saveCFFFile(&files.document(), files.iwbFolder(), files.outputPath());
    }();
    if (!saved)
        std::fprintf(stderr, "the benchmark lesson could not be saved\n");
    return files;
}

// Wraps text for the library's path arguments. Each call is made while a QLIWBSession is alive.
IWBHandle string(const std::string& text)
{
    return IWB_StringFromUTF8(text.c_str());
}

void BM_ExportLesson(benchmark::State& state)
{
    IWBLessonFiles& files = lessonFiles();
    for (auto _ : state)
        if (!QLCFFFileHandler::saveCFFFile(&files.document(), files.iwbFolder(), files.outputPath()))
            state.SkipWithError("export failed");
}

// The library writing the document that the export builds (read back from its file).
void BM_LibraryDocumentSave(benchmark::State& state)
{
    IWBLessonFiles& files = lessonFiles();
    fs::remove_all(files.scratch());
    fs::create_directories(files.scratch());
    // The save call takes only a path and works on what was loaded, so the session and the single
    // load stay outside the timed loop and the session outlives it.
    QLIWBSession session(files.scratch().string());
    if (IWB_DocumentLoad(string(files.outputPath())) != 0)
        state.SkipWithError("load failed");
    // Writing to a second path leaves the exported package unchanged for the benchmarks that read
    // it. Zero means success.
    for (auto _ : state)
        if (IWB_DocumentSave(string(files.againPath())) != 0)
            state.SkipWithError("save failed");
}

void BM_ImportLesson(benchmark::State& state)
{
    IWBLessonFiles& files = lessonFiles();
    for (auto _ : state) {
        // The document is freed at the end of each pass, so its destruction is part of the
        // measured time.
        std::unique_ptr<QLDocument> document(QLCFFFileHandler::openCFFFile(
            files.outputPath(), (files.openedFolder() / "IWB").string(), files.openedFolder().string()));
        if (!document)
            state.SkipWithError("import failed");
        benchmark::DoNotOptimize(document.get());
    }
}

void BM_LibraryDocumentLoad(benchmark::State& state)
{
    IWBLessonFiles& files = lessonFiles();
    for (auto _ : state) {
        // Emptying the folder and opening and closing the session are timed with the load, since
        // each pass starts from a new session.
        fs::remove_all(files.scratch());
        fs::create_directories(files.scratch());
        QLIWBSession session(files.scratch().string());
        if (IWB_DocumentLoad(string(files.outputPath())) != 0)
            state.SkipWithError("load failed");
    }
}


// Minizip unpacks into an emptied folder, then libxml2's text reader walks content.xml.
void BM_RawUnpackAndTextReaderPass(benchmark::State& state)
{
    IWBLessonFiles& files = lessonFiles();
    for (auto _ : state) {
        fs::remove_all(files.scratch());
        fs::create_directories(files.scratch());
        if (!unpack(files.outputPath(), files.scratch()))
            state.SkipWithError("unpack failed");
        xmlTextReaderPtr reader = xmlReaderForFile((files.scratch() / "content.xml").c_str(), nullptr, 0);
        // xmlTextReaderRead returns 1 for a node, 0 at the end and -1 on an error. Starting at 1
        // enters the loop, while a reader that could not be created starts at -1, skips it and is
        // reported below. Only a pass that reaches the end of the document leaves 0.
        int status = reader ? 1 : -1;
        while (status == 1)
            status = xmlTextReaderRead(reader);
        xmlFreeTextReader(reader);
        if (status != 0)
            state.SkipWithError("content pass failed");
    }
}

// Each benchmark gets its input through lessonFiles(), so a filter can run any one of them alone.
BENCHMARK(BM_ExportLesson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibraryDocumentSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportLesson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibraryDocumentLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawUnpackAndTextReaderPass)->Unit(benchmark::kMillisecond);

}  // namespace

// The fixture is a static object, so its folder tree is removed when the program exits normally,
// after the last benchmark.
BENCHMARK_MAIN();
