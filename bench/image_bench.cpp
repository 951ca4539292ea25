// Reading a 6000 x 4000 JPEG as a picture on a page, beside the raw costs of the same
// work in the same run: what the main thread pays to place the picture against
// QImageReader::size() on the same file, and the worker's decode against a bare
// QImageReader::read().

#include "BenchIterations.h"
#include "drawables/QLImageFile.h"
#include "drawables/QLImageShape.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QSizeF kPage(1024, 768);

// A photograph-like picture, so that the JPEG is of an ordinary size for its pixels.
const QString& jpegPath()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        QImage image(6000, 4000, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 6000, 4000);
        gradient.setColorAt(0, Qt::darkBlue);
        gradient.setColorAt(0.5, Qt::yellow);
        gradient.setColorAt(1, Qt::darkGreen);
        painter.fillRect(image.rect(), gradient);
        for (int i = 0; i < 200; ++i)
            painter.fillRect(QRect((i * 733) % 6000, (i * 389) % 4000, 150, 90), QColor::fromHsv((i * 37) % 360, 200, 220));
        painter.end();
        const QString file = QDir(folder.path()).filePath(QStringLiteral("photo.jpg"));
        image.save(file, "JPEG", 90);
        return file;
    }();
    return path;
}

void PlacePictureOnMainThread(benchmark::State& state)
{
    // The worker's part is measured below; here it only hands back nothing.
    QLImageFile::setDecoder([](const QString&) { return QImage(); });
    for (auto _ : state) {
        auto shape = std::make_shared<QLImageShape>();
        shape->initWithContentsOfFile(jpegPath(), kPage);
        benchmark::DoNotOptimize(shape->size());
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    QLImageFile::setDecoder({});
}
BENCHMARK(PlacePictureOnMainThread)->Unit(benchmark::kMicrosecond);

void RawReaderSize(benchmark::State& state)
{
    for (auto _ : state) {
        QImageReader reader(jpegPath());
        benchmark::DoNotOptimize(reader.size());
    }
}
BENCHMARK(RawReaderSize)->Unit(benchmark::kMicrosecond);

void WorkerDecode(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QLImageFile::decode(jpegPath()));
}
BENCHMARK(WorkerDecode)->Unit(benchmark::kMillisecond)->Iterations(benchIterations(4));

void RawReaderRead(benchmark::State& state)
{
    for (auto _ : state) {
        QImageReader reader(jpegPath());
        benchmark::DoNotOptimize(reader.read());
    }
}
BENCHMARK(RawReaderRead)->Unit(benchmark::kMillisecond)->Iterations(benchIterations(4));

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    jpegPath();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
