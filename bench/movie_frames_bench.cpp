// Playing a 1920 x 1080, 25 fps Theora movie made in the run: the frames a second that reach
// the page through the movie decoder (at most 10), beside the frames a second of a bare
// QMediaPlayer with a QVideoSink in the same run, and the frames converted beside those shown.

#include "media/QLMovieDecoder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QVideoSink>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPlayMs = 3000;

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

}  // namespace
