/*
 * Checks that the probe accepts a file only if it holds a video stream, that it refuses everything
 * when its probing program cannot be started, and that it can be registered as the shared check
 * used by the canvas.
 */
#include "media/QLMovieFileProbe.h"
#include "support/TempDir.h"
#include "support/TestMovie.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

class MovieFileProbe : public testing::Test {
protected:
    QString path(const char* name) const { return QString::fromStdString((mFolder / name).string()); }
    testsupport::TempDir mFolder;
};

TEST_F(MovieFileProbe, OnlyAFileWithAVideoStreamCanBePlayed)
{
    ASSERT_TRUE(testsupport::writeTestMovie(path("clip.mp4")));
    // A name ffprobe would otherwise take for an option.
    ASSERT_TRUE(QFile::copy(path("clip.mp4"), path("-h.mp4")));
    testsupport::writeFile(mFolder / "broken.mp4", "no movie in here");
    const QLMovieFileProbe probe;
    EXPECT_TRUE(probe.canInitWithFile(path("clip.mp4")));
    EXPECT_TRUE(probe.canInitWithFile(path("-h.mp4")));
    EXPECT_FALSE(probe.canInitWithFile(path("broken.mp4")));
    EXPECT_FALSE(probe.canInitWithFile(path("missing.mp4")));
    // The folder exists but is no file, so existence alone must not be enough.
    EXPECT_FALSE(probe.canInitWithFile(QString::fromStdString(mFolder.str())));
}

TEST_F(MovieFileProbe, WithoutTheProbingProgramNoMovieCanBePlayed)
{
    ASSERT_TRUE(testsupport::writeTestMovie(path("clip.mp4")));
    // The clip itself is valid, so only the missing program can cause the refusal.
    EXPECT_FALSE(QLMovieFileProbe(QStringLiteral("no-such-probe-program")).canInitWithFile(path("clip.mp4")));
}

TEST_F(MovieFileProbe, RegisteringMakesItTheCanvassCheck)
{
    QLMovieFileProbe::registerWithCanvas();
    EXPECT_NE(dynamic_cast<QLMovieFileProbe*>(QLMovieFileCheck::shared()), nullptr);
    // The shared check outlives this test, so it is cleared for the tests that follow in the same
    // process.
    QLMovieFileCheck::setShared(nullptr);
}

}  // namespace
