/*
 * Plays real sound files through the audio view controller, using a sound server of the fixture's
 * own. A test writes a tone with ffmpeg, binds it to the fixture's shape and asks the controller
 * factory for a player, then reads the slider, the button and the playing time. The server must be
 * running before any player is made, which SetUp asserts.
 */
#include "drawables/QLInteractiveShape.h"
#include "media/QLAudioViewController.h"
#include "media/QLMediaViewControllers.h"
#include "platform/LocalizedString.h"
#include "support/PrivateSoundServer.h"
#include "support/TempDir.h"
#include "support/WaitFor.h"

#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class AudioPlayer : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sound.isRunning());
        container.resize(800, 600);
        container.show();
    }

    // An Ogg Vorbis tone of the length.
    QString writeSound(const char* name, double seconds)
    {
        const QString path = QString::fromStdString((folder / name).string());
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", {"-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                "sine=frequency=440:duration=" + QString::number(seconds), "-c:a", "libvorbis", path});
        EXPECT_TRUE(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0);
        return path;
    }

    // Sets up the one shared shape again on each call, so only the latest player matches it. The
    // result is null when the sound file does not exist.
    std::unique_ptr<QLElementViewController> playerFor(const QString& path)
    {
        element.initWithRect(QRectF(30, 40, 0, 0), kQLMediaTypeAudio);
        element.setResourcePath(path);
        return QLMediaViewControllers().controllerForElement(&element);
    }

    testsupport::PrivateSoundServer sound;
    testsupport::TempDir folder;
    QWidget container;
    QLInteractiveShape element;
};

}  // namespace

TEST_F(AudioPlayer, TheSliderCountsAFractionOfTheFirstSecondAsOne)
{
    // The slider counts whole seconds: 61.7 becomes 61. A length of 0.4 would become 0 and leave
    // the slider no range, so it is raised to 1.
    for (const auto& [seconds, maximum] : {std::pair{0.4, 1}, std::pair{61.7, 61}}) {
        auto player = playerFor(writeSound("tone.oga", seconds));
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(static_cast<QLAudioViewController&>(*player).progressSlider()->maxValue(), maximum) << seconds;
    }
    EXPECT_EQ(playerFor("/nonexistent.oga"), nullptr);
}

TEST_F(AudioPlayer, AnEndedSoundPlaysAgainFromTheStart)
{
    auto made = playerFor(writeSound("short.oga", 0.4));
    ASSERT_NE(made, nullptr);
    auto& player = static_cast<QLAudioViewController&>(*made);
    player.addToView(&container);
    EXPECT_EQ(element.size(), QSizeF(100, 100));
    EXPECT_EQ(element.image().size(), QSize(100, 100));
    QTest::mouseClick(player.playButton(), Qt::LeftButton);
    EXPECT_TRUE(player.audioInProgress());
    EXPECT_EQ(player.playButton()->toolTip(), platform::localizedString("PAUSE_AUDIO"));
    // The sound ends by itself after 0.4 seconds; the long limit only matters on a slow machine.
    ASSERT_TRUE(waitFor([&] { return !player.audioInProgress(); }, 20000));
    EXPECT_EQ(player.playButton()->toolTip(), platform::localizedString("PLAY_AUDIO"));
    EXPECT_EQ(player.progressSlider()->intValue(), 0);
    EXPECT_EQ(player.currentTime().value, 0);
    player.setActivate(false);
    // A deactivated view moves to the last pixel of the 800 by 600 container.
    EXPECT_EQ(player.view()->pos(), QPoint(799, 599));
    player.remove();
    EXPECT_EQ(player.view()->parentWidget(), nullptr);
}
