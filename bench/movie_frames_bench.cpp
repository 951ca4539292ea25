// Playing a 1920 x 1080, 25 fps Theora movie made in the run: the frames a second that reach
// the page through the movie decoder (at most 10), beside the frames a second of a bare
// QMediaPlayer with a QVideoSink in the same run, and the frames converted beside those shown.
// The main thread's work for one shown frame (composition, flip, capture into the element's
// image) beside one QVideoFrame::toImage and one QPainter::drawImage at the element's size.

#include "drawables/QLInteractiveShape.h"
#include "media/QLMovieDecoder.h"
#include "media/QLMovieViewController.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>

#include <cstring>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPlayMs = 3000;
// The element on the page: half the movie's size, with the controls under it.
const QSizeF kElementSize(960, 540 + QLMovieViewController::kControlsHeight);

const QString& movie()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("frames.ogv"));
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"), {"-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                                "testsrc2=size=1920x1080:rate=25:duration=5", "-c:v", "libtheora",
                                                "-q:v", "5", file});
        ffmpeg.waitForFinished(120000);
        return file;
    }();
    return path;
}

void runEventsFor(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

struct CountingPlayer : QLMovieViewDelegate {
    void setImage(const QImage&) override { ++shown; }
    bool isMovieInProgress() const override { return true; }
    void setIsMovieInProgress(bool) override {}
    void movieDidEnd() override {}
    void updateProgressSliderValue() override {}
    int shown = 0;
};

void BM_DecoderFramesShown(benchmark::State& state)
{
    for (auto _ : state) {
        QLMovieError error;
        QLMovieDecoder decoder(movie(), &error);
        if (!decoder.isOpen()) {
            state.SkipWithError("the movie does not open");
            return;
        }
        CountingPlayer player;
        decoder.setDelegate(&player);
        QElapsedTimer clock;
        decoder.resumeMovie();
        clock.start();
        runEventsFor(kPlayMs);
        decoder.pauseMovie();
        state.counters["shown_per_s"] = player.shown * 1000.0 / double(clock.elapsed());
        state.counters["conversions_per_shown"] = player.shown > 0 ? double(decoder.conversions()) / player.shown : 0;
    }
}
BENCHMARK(BM_DecoderFramesShown)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BarePlayerFrames(benchmark::State& state)
{
    for (auto _ : state) {
        QMediaPlayer player;
        QVideoSink sink;
        player.setVideoSink(&sink);
        int frames = 0;
        QObject::connect(&sink, &QVideoSink::videoFrameChanged, &sink, [&frames] { ++frames; });
        player.setSource(QUrl::fromLocalFile(movie()));
        QElapsedTimer clock;
        player.play();
        clock.start();
        runEventsFor(kPlayMs);
        player.pause();
        state.counters["frames_per_s"] = frames * 1000.0 / double(clock.elapsed());
    }
}
BENCHMARK(BM_BarePlayerFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// A flipped movie element on a shown page: each frame is mirrored, drawn into the picture,
// and the player captured into the element's image.
void BM_ShownFrameOnMainThread(benchmark::State& state)
{
    QWidget page;
    page.resize(1600, 1000);
    page.show();
    QLInteractiveShape element;
    element.initWithRect(QRectF(QPointF(20, 20), kElementSize), kQLMediaTypeVideo);
    element.setResourcePath(movie());
    element.setFlippedHorizontally(true);
    const auto player = QLMovieViewController::controllerForElement(&element);
    if (player == nullptr) {
        state.SkipWithError("the movie does not open");
        return;
    }
    player->addToView(&page);
    QImage frame(1920, 1080, QImage::Format_RGB32);
    frame.fill(Qt::darkCyan);
    for (auto _ : state) {
        player->setImage(frame);
        benchmark::DoNotOptimize(element.image().constBits());
    }
    player->remove();
}
BENCHMARK(BM_ShownFrameOnMainThread)->Unit(benchmark::kMillisecond);

// A decoded 1920 x 1080 frame as the sink hands it on (planar YUV 4:2:0, mid grey).
QVideoFrame decodedFrame()
{
    QVideoFrame frame(QVideoFrameFormat(QSize(1920, 1080), QVideoFrameFormat::Format_YUV420P));
    if (frame.map(QVideoFrame::WriteOnly)) {
        for (int plane = 0; plane < frame.planeCount(); ++plane)
            std::memset(frame.bits(plane), 128, size_t(frame.mappedBytes(plane)));
        frame.unmap();
    }
    return frame;
}

// One conversion of a new frame (a frame keeps its converted image) and one drawing of it
// at the element's size.
void BM_BareFrameConvertedAndDrawn(benchmark::State& state)
{
    QImage target(kElementSize.toSize(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.PauseTiming();
        const QVideoFrame frame = decodedFrame();
        state.ResumeTiming();
        const QImage image = frame.toImage();
        QPainter painter(&target);
        painter.drawImage(QRectF(QPointF(0, 0), kElementSize), image);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_BareFrameConvertedAndDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
