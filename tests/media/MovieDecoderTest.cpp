/*
 * Tests the arithmetic of movie times and steps, then the decoder itself. The arithmetic tests
 * need no files, while each decoder test that opens a movie first encodes a short Ogg file into a
 * temporary folder. The decoder then reports to a recording delegate in the player's place, so a
 * test can count the frames and slider updates handed on. Playback is asynchronous: a test waits
 * for the movie clock to reach a position, pauses, and only then reads the counts.
 */
#include "media/QLMovieDecoder.h"
#include "media/QLTime.h"
#include "platform/LocalizedString.h"
#include "support/PrivateSoundServer.h"
#include "support/TempDir.h"
#include "support/TestMovie.h"
#include "support/WaitFor.h"


#include <gtest/gtest.h>

namespace {

// A small test-pattern movie with a tone.
QString writeMovie(const testsupport::TempDir& folder, const char* name, double seconds)
{
    const QString path = QString::fromStdString((folder / name).string());
    EXPECT_TRUE(testsupport::writeOggMovie(path, "testsrc2=size=64x48:rate=25", seconds));
    return path;
}

struct RecordingPlayer : QLMovieViewDelegate {
    void setImage(const QImage& frame) override { images.append(frame); }
    bool isMovieInProgress() const override { return inProgress; }
    void setIsMovieInProgress(bool value) override
    {
        inProgress = value;
        progressChanges.append(value);
    }
    void movieDidEnd() override { ++ends; }
    void updateProgressSliderValue() override { ++sliderUpdates; }

    bool inProgress = true;
    QList<QImage> images;
    QList<bool> progressChanges;
    int ends = 0;
    int sliderUpdates = 0;
};

QLTime seconds(double value)
{
    // The cast drops fractions of a millisecond, so 95.5 becomes exactly 95500.
    return QLTime::fromMilliseconds(qint64(value * 1000));
}

}  // namespace

TEST(MovieTime, TextsGiveWholeSeconds)
{
    EXPECT_EQ(seconds(65).text(), "0:00:01:05.00/600");
    // The half second is dropped, not rounded up to 96.
    EXPECT_EQ(QLTimeStrings::secondsFromQTTime(seconds(95.5).text()), 95);
    // 75 s is 1 min 15 s. Unlike the text of a time, this form does not pad hours and minutes with
    // zeros.
    EXPECT_EQ(QLTimeStrings::stringFromSeconds(75), "0:0:1:15.00/600");
    // 3725 s is 1 h 2 min 5 s, so the round trip has to carry hours, minutes and seconds.
    EXPECT_EQ(QLTimeStrings::secondsFromQTTime(QLTimeStrings::stringFromSeconds(3725)), 3725);
    // Only the seconds field is read here, giving 5, whereas the whole text stands for 65 s.
    EXPECT_EQ(QLTimeStrings::secondsFromString("0:00:01:05.00/600"), 5);
    // Text without the expected fields gives -1, which cannot be mistaken for a real hour count of
    // 0.
    EXPECT_EQ(QLTimeStrings::hoursFromString("nothing"), -1);
}

// One forward step: all times are in seconds, and the flag tells whether the step is expected to
// reach the end.
struct StepCase {
    double duration, current, expected;
    bool end;
};

class MovieSteps : public testing::TestWithParam<StepCase> {};

TEST_P(MovieSteps, ForwardMovesByATwentiethUpToFiveMinutes)
{
    bool end = false;
    const QLTime target = QLMovieSteps::forward(seconds(GetParam().current), seconds(GetParam().duration), &end);
    EXPECT_EQ(target.milliseconds(), qint64(GetParam().expected * 1000));
    EXPECT_EQ(end, GetParam().end);
}

// A twentieth of 100 s is 5 s, so 20 goes to 25. A twentieth of 7200 s would be 360 s and is
// capped at 300. For 15 s it is only 0.75 s, and the position stays put. 97 + 5 and 7000 + 300
// pass the end, so the target is the duration itself and the end flag is set.
INSTANTIATE_TEST_SUITE_P(Cases, MovieSteps,
                         testing::Values(StepCase{15, 5, 5, false}, StepCase{7200, 0, 300, false},
                                         StepCase{100, 20, 25, false}, StepCase{100, 97, 100, true},
                                         StepCase{7200, 7000, 7200, true}));

TEST(MovieSteps, BackwardStopsAtTheStart)
{
    // 2 - 5 and 15 - 300 would be negative and stop at 0, while 400 - 300 gives 100 s. The 15 s
    // movie is again too short to step, so 5 s stays 5 s.
    EXPECT_EQ(QLMovieSteps::backward(seconds(2), seconds(100)).value, 0);
    EXPECT_EQ(QLMovieSteps::backward(seconds(15), seconds(7200)).value, 0);
    EXPECT_EQ(QLMovieSteps::backward(seconds(400), seconds(7200)).milliseconds(), 100000);
    EXPECT_EQ(QLMovieSteps::backward(seconds(5), seconds(15)).milliseconds(), 5000);
}

// Movies play their sound into a private server's null sink.
class MovieDecoder : public testing::Test {
protected:
    // A fatal failure here makes googletest skip the test body, so no decoder is opened without
    // its sound server.
    void SetUp() override { ASSERT_TRUE(sound.isRunning()); }

    testsupport::PrivateSoundServer sound;
    testsupport::TempDir folder;
};

TEST_F(MovieDecoder, AnUnreadableFileIsUnavailable)
{
    testsupport::writeFile(folder / "broken.ogv", "not a movie");
    // A file with the wrong content and a path that does not exist must give the same error.
    for (const QString& path : {QString::fromStdString((folder / "broken.ogv").string()), QStringLiteral("/nonexistent.ogv")}) {
        QLMovieError error;
        QLMovieDecoder decoder(path, &error);
        EXPECT_FALSE(decoder.isOpen());
        EXPECT_EQ(error.code, 500);
        EXPECT_EQ(error.domain, platform::localizedString("APPLICATION_UNAVAILABLE"));
        // Playing and stepping must be harmless on a decoder that failed to open, and its frame is
        // a null image.
        decoder.resumeMovie();
        decoder.forward();
        EXPECT_TRUE(decoder.currentFrameImage().isNull());
    }
}

TEST_F(MovieDecoder, OpensWithItsSizeAndDurationAndStepsAShortMovieNowhere)
{
    QLMovieError error;
    QLMovieDecoder decoder(writeMovie(folder, "short.ogv", 2), &error);
    ASSERT_TRUE(decoder.isOpen());
    EXPECT_EQ(error.code, 0);
    EXPECT_EQ(decoder.movieSize(), QSize(64, 48));
    // The encoded length need not be exactly 2 s, hence the tolerance of 100 ms.
    EXPECT_NEAR(double(decoder.movieDuration().milliseconds()), 2000, 100);
    RecordingPlayer player;
    decoder.setDelegate(&player);
    decoder.pauseMovie();
    decoder.exitMovie();
    EXPECT_TRUE(decoder.isMovieInProgress());
    // A twentieth of 2 s is 0.1 s, too little for a step, so the time stays 0. The slider is still
    // updated once for each call.
    decoder.forward();
    decoder.backward();
    EXPECT_EQ(decoder.currentTime().value, 0);
    EXPECT_EQ(player.sliderUpdates, 2);
    EXPECT_EQ(decoder.currentFrameImage().size(), QSize(64, 48));
}

TEST_F(MovieDecoder, PlayingHandsOnAtMostTenFramesASecond)
{
    QLMovieError error;
    QLMovieDecoder decoder(writeMovie(folder, "play.ogv", 5), &error);
    ASSERT_TRUE(decoder.isOpen());
    RecordingPlayer player;
    decoder.setDelegate(&player);
    decoder.resumeMovie();
    // The 5 s movie still has about 2 s left at this point, so it is the pause that stops it and
    // not its end.
    ASSERT_TRUE(waitFor([&] { return decoder.currentTime().milliseconds() >= 3000; }, 20000));
    decoder.pauseMovie();
    const int shown = int(player.images.size());
    // About 31 permissions in 3 s of playing: one at the start and one every 0.1 s.
    EXPECT_GE(decoder.permissions(), 31);
    EXPECT_GT(shown, 0);
    // At 25 frames a second, 3 s hold about 75 frames, so handing on every one would exceed the
    // roughly 31 permissions. A permission may also go unused, which is why these are upper bounds
    // and not equalities.
    EXPECT_LE(shown, decoder.permissions());
    EXPECT_LE(decoder.conversions(), decoder.permissions());
    EXPECT_FALSE(decoder.isPlaying());
}
