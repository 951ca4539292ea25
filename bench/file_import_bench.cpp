// Importing a 200 MB file onto a page (a copy into the lesson's resources and an audio
// placeholder), beside the raw QFile::copy of the same file in the same run.

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "canvas/QLLessonServices.h"
#include "platform/UndoManager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QRandomGenerator>
#include <QUuid>

#include <benchmark/benchmark.h>

namespace {

// A generated 200 MB file is added to a page through its layer, and copied plainly for comparison.
// setting() makes the source and an empty resources folder once, in a temporary folder that both
// benchmarks share. Each pass ends by emptying the resources with the clock stopped, so the next
// starts from the same state and copies do not pile up on disk.
constexpr std::size_t kFileSize = 200u * 1024u * 1024u;

// The least a page needs as its lesson: both folder questions are answered with resources, which
// must be set first.
class BenchLesson : public QLCanvasDocument, public QLLessonServices {
public:
    QString resources;
    void updateChangeCount(int) override {}
    QString resourceFolderPath() const override { return resources; }
    QString documentFolderPath() const override { return resources; }
    void insertImageWithData(const QByteArray&) override {}
    QVariantMap mediaInfoForDraggedItem(const QString&) override { return {}; }
};

struct Setting {
    QTemporaryDir folder;
    QString source;
    QString resources;
    Setting()
    {
        source = QDir(folder.path()).filePath(QStringLiteral("lecture.mp3"));
        QFile file(source);
        file.open(QIODevice::WriteOnly);
        // Left uninitialised because it is filled before each write. The file size is a whole
        // number of these 1 MiB chunks, so exactly 200 are written.
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        QRandomGenerator random(7);
        for (std::size_t written = 0; written < kFileSize; written += std::size_t(chunk.size())) {
            // The count is in 32-bit words, 262,144 to a chunk, not in bytes.
            random.fillRange(reinterpret_cast<quint32*>(chunk.data()), chunk.size() / 4);
            file.write(chunk);
        }
        resources = QDir(folder.path()).filePath(QStringLiteral("lesson/resources"));
        QDir().mkpath(resources);
    }
    void emptyResources() const
    {
        // This removes the folder itself too, hence the mkpath after it.
        QDir(resources).removeRecursively();
        QDir().mkpath(resources);
    }
};

Setting& setting()
{
    static Setting instance;
    return instance;
}

void AddFileAtPoint(benchmark::State& state)
{
    Setting& s = setting();
    BenchLesson lesson;
    lesson.resources = s.resources;
    auto page = QLCanvasDrawing::create(QSizeF(1024, 768));
    auto undo = std::make_shared<platform::UndoManager>();
    page->setUndoManager(undo);
    // The page gets a bare pointer; lesson is declared before page and so outlives it.
    page->setDocument(&lesson);
    auto layer = page->addNewLayer<QLElementDrawingToolLayer>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(layer->addFile(s.source, QPointF(300, 200)));
        state.PauseTiming();
        layer->deselectAll();
        layer->removeAllObjects();
        // Comes after the removal, so that actions registered by it are dropped as well.
        undo->removeAllActions();
        s.emptyResources();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(qint64(state.iterations()) * qint64(kFileSize));
}
// Wall time, because waiting for the disk does not show in CPU time.
BENCHMARK(AddFileAtPoint)->Unit(benchmark::kMillisecond)->UseRealTime();

void RawFileCopy(benchmark::State& state)
{
    Setting& s = setting();
    for (auto _ : state) {
        // QFile::copy refuses to overwrite, so each copy goes into a new folder, whose making is
        // timed too.
        const QString folder = QDir(s.resources).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
        QDir().mkpath(folder);
        benchmark::DoNotOptimize(QFile::copy(s.source, QDir(folder).filePath(QStringLiteral("lecture.mp3"))));
        state.PauseTiming();
        s.emptyResources();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(qint64(state.iterations()) * qint64(kFileSize));
}
BENCHMARK(RawFileCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
