// Opening and saving a lesson of 200 pages through its canvas pages, beside the raw costs of
// the same work in the same run: minizip unpacking the package and a libxml2 SAX parse of its
// content.xml with empty handlers for opening; a plain write of the saved package's bytes
// and the JPEG encoding of its 200 thumbnails for saving.
//
// Each page holds 30 objects: every line kind, every closed shape, five more rectangles, a
// group of four and two freehand strokes of 1,000 points; the package holds a thumbnail
// for every page.

#include "BenchFiles.h"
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

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kPages = QLConstants::MaxPageCount;

class BenchDocument : public QLFactoryDocument {
public:
    explicit BenchDocument(QString id) : mId(std::move(id)) {}
    QString documentID() const override { return mId; }
    QString filePath() const override { return {}; }
    QLDocumentSettings& documentSettings() override { return mSettings; }
    bool isDocumentBackgroundSet() const override { return false; }
    void setIsDocumentBackgroundSet(bool) override {}
    QVariantMap mediaInfoWithUUID(const QString&) const override { return {}; }
    void updateChangeCount(int) override {}

private:
    QString mId;
    QLDocumentSettings mSettings;
};

std::string common(const std::string& id, int left, int top, int width, int height)
{
    return "Id=\"" + id + "\" RotateAngle=\"0\" Left=\"" + std::to_string(left) + "\" Top=\"" + std::to_string(top) +
           "\" Width=\"" + std::to_string(width) + "\" Height=\"" + std::to_string(height) +
           "\" Opacity=\"1\" IsLocked=\"false\" LockStateValue=\"None\"";
}

const char* const kStroke = "<Behaviors/><Stroke Color=\"#FF000000\" Width=\"2\"/>";

std::string polygon(const std::string& id, int left, int top, int sides)
{
    return "<CyclicPolygon " + common(id, left, top, 60, 60) +
           " Fill=\"#FF336699\" Points=\"0.000,0.000,60.000,0.000,60.000,60.000,0.000,60.000\" Sides=\"" +
           std::to_string(sides) + "\">" + kStroke + "</CyclicPolygon>\n";
}

std::string strokePoints(int seed)
{
    std::string points;
    for (int index = 0; index < 1000; ++index) {
        if (index > 0)
            points += ',';
        points += std::to_string(index % 200) + "." + std::to_string((index * 7 + seed) % 10) + ',' +
                  std::to_string((index * 13 + seed) % 150) + ".5";
    }
    return points;
}

std::string pageElements(int page)
{
    static const char* const lineTypes[] = {"Unbroken",  "UnbrokenStartArrow", "UnbrokenEndArrow",
                                            "Dotted",    "DottedStartArrow",   "DottedEndArrow",
                                            "RightAngle", "Elbow",             "Callout"};
    std::string xml;
    const std::string p = std::to_string(page) + "-";
    for (int index = 0; index < 9; ++index)
        xml += "<Line " + common("l" + p + std::to_string(index), 20, 20 + index * 70, 100, 60) + " LineType=\"" +
               lineTypes[index] + "\" PointsAsString=\"0.000,0.000,50.000,0.000,50.000,60.000,100.000,60.000\">" +
               kStroke + "</Line>\n";
    for (int sides : {4, 3, 5, 6, 8, 4, 4, 4, 4, 4})
        xml += polygon("p" + p + std::to_string(xml.size()), 160 + int(xml.size() % 500), 40, sides);
    xml += "<Circle " + common("o" + p, 700, 40, 80, 60) + " Fill=\"#FFFF0000\">" + kStroke + "</Circle>\n";
    xml += "<Cross " + common("x" + p, 700, 140, 60, 60) +
           " Fill=\"#FF00FF00\" Points=\"20.000,0.000,40.000,0.000,40.000,20.000,60.000,20.000,60.000,40.000,"
           "40.000,40.000,40.000,60.000,20.000,60.000,20.000,40.000,0.000,40.000,0.000,20.000,20.000,20.000\">" +
           kStroke + "</Cross>\n";
    xml += "<Parallelogram " + common("t" + p, 700, 240, 80, 40) +
           " Fill=\"#FF0000FF\" Points=\"20.000,0.000,80.000,0.000,60.000,40.000,0.000,40.000\">" + kStroke +
           "</Parallelogram>\n";
    xml += "<Star " + common("s" + p, 700, 320, 100, 95) +
           " Fill=\"#FFFFD700\" Points=\"50.000,0.000,61.800,36.300,100.000,36.300,69.100,58.800,80.900,95.100,"
           "50.000,72.600,19.100,95.100,30.900,58.800,0.000,36.300,38.200,36.300\">" + kStroke + "</Star>\n";
    xml += "<Group " + common("g" + p, 300, 400, 200, 200) + "><Behaviors/>\n";
    for (int index = 0; index < 4; ++index)
        xml += "<Circle " + common("g" + p + std::to_string(index), (index % 2) * 100, (index / 2) * 100, 100, 100) +
               " Fill=\"#FF808080\">" + kStroke + "</Circle>\n";
    xml += "</Group>\n";
    for (int stroke = 0; stroke < 2; ++stroke)
        xml += "<Drawing " + common("d" + p + std::to_string(stroke), 500, 500 + stroke * 100, 200, 150) +
               " PenType=\"Black\" Points=\"" + strokePoints(page + stroke) + "\">" + kStroke + "</Drawing>\n";
    return xml;
}

// The lesson as the model writer packs it, with a JPEG thumbnail for every page.
class LessonFiles {
public:
    LessonFiles() : mRoot(fs::path(platform::processTemporaryFolder().toStdString()) / "pages-bench")
    {
        fs::remove_all(mRoot);
        std::string content = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Quillora Version=\"1.0\"><Pageset>\n";
        QImage thumbnail(200, 150, QImage::Format_RGB32);
        fs::create_directories(work() / "thumbnails");
        for (int page = 0; page < kPages; ++page) {
            const std::string id = "page-" + std::to_string(page);
            content += "<Page Id=\"" + id + "\" Color=\"#FFFFFFFF\"><WordWallet/>\n" + pageElements(page) +
                       "<Size><Width>1024</Width><Height>768</Height></Size></Page>\n";
            thumbnail.fill(QColor::fromHsv(page % 360, 200, 200));
            thumbnail.save(QString::fromStdString((work() / "thumbnails" / (id + ".jpg")).string()), "JPG", 40);
        }
        content += "</Pageset></Quillora>\n";
        std::ofstream(work() / "source.xml") << content;
        QLDocument model;
        model.setDocumentPath(work().string());
        if (model.initializeForParsing((work() / "source.xml").c_str()) != QLParseOutcome::read ||
            !QLXMLManager::saveQLNXFile(&model, packagePath(), work().string()))
            std::fprintf(stderr, "the benchmark lesson could not be written\n");
    }
    ~LessonFiles() { fs::remove_all(mRoot); }

    fs::path work() const { return mRoot / "work"; }
    std::string packagePath() const { return (mRoot / "lesson.qlbk").string(); }
    std::string savedPath() const { return (mRoot / "saved.qlbk").string(); }
    std::string copyPath() const { return (mRoot / "copy.qlbk").string(); }
    fs::path rawFolder() const { return mRoot / "raw"; }

private:
    fs::path mRoot;
};

LessonFiles& lessonFiles()
{
    static LessonFiles files;
    return files;
}

void BM_OpenThroughPages(benchmark::State& state)
{
    LessonFiles& files = lessonFiles();
    BenchDocument document("open-bench");
    QLDocumentFactory factory;
    factory.setCurrentDocument(&document);
    for (auto _ : state) {
        auto renderer = factory.rendererForFileAtFilepath(QString::fromStdString(files.packagePath()),
                                                          QLDocumentFactory::kLesson);
        if (!renderer || renderer->pageCount() != kPages)
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(renderer.get());
    }
}

void BM_RawUnpackAndEmptySaxParse(benchmark::State& state)
{
    LessonFiles& files = lessonFiles();
    const fs::path folder = files.rawFolder();
    xmlSAXHandler empty{};
    empty.initialized = XML_SAX2_MAGIC;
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
