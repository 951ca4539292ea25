/*
 * Tests the movie player that belongs to one canvas element: its layout, controls, pictures and
 * behaviour at the end of a movie. The fixture points its element at a freshly encoded file and
 * asks for a controller, which gives the element its size and returns null for an unreadable file.
 * Frames then come either from real playback or straight from a test through setImage, which makes
 * exact colour checks possible. The result is read back from the player's picture or from the
 * element's image, which shows the whole player with its controls.
 */
#include "drawables/QLElementEffect.h"
#include "drawables/QLInteractiveShape.h"
#include "media/QLMediaViewControllers.h"
#include "media/QLMovieViewController.h"
#include "media/QLTime.h"
#include "platform/LocalizedString.h"
#include "support/PrivateSoundServer.h"
#include "support/TempDir.h"
#include "support/TestMovie.h"
#include "support/WaitFor.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// A 320 x 240 movie with a tone, its left half red, its right half blue.
QString writeSplitMovie(const testsupport::TempDir& folder, const char* name, double seconds)
{
    const QString path = QString::fromStdString((folder / name).string());
    // A blue source 160 pixels wide is laid over the red one at x = 160, which leaves red only on
    // the left.
    EXPECT_TRUE(testsupport::writeOggMovie(
        path, "color=c=red:size=320x240:rate=5[left];color=c=blue:size=160x240:rate=5[right];[left][right]overlay=160:0",
        seconds));
    return path;
}

// Inverts every picture it is given and remembers the sizes asked for.
struct InvertingEffect : QLElementEffect {
    int effectType() const override { return 1; }
    void setTargetElement(std::weak_ptr<QLDrawableElement>) override {}
    void applyEffect() override {}
    void update() override {}
    void resize() override {}
    void renderCurrentFrameAtPoint(QPointF) override {}
    // The conversion to RGB32 comes first so that the inversion works on plain colour values,
    // turning red (255, 0, 0) into cyan (0, 255, 255). The size is recorded on every call, so the
    // list also counts the frames.
    QImage applyEffectWithElementImage(const QImage& image, QSizeF size) override
    {
        sizes.append(size);
        QImage inverted = image.convertToFormat(QImage::Format_RGB32);
        inverted.invertPixels();
        return inverted;
    }
    std::shared_ptr<QLElementEffect> copy() const override { return std::make_shared<InvertingEffect>(); }
    QString archiveClassName() const override { return QStringLiteral("InvertingEffect"); }
    void encodeWithCoder(platform::KeyedArchiver&) const override {}
    void initWithCoder(platform::KeyedUnarchiver&) override {}

    QList<QSizeF> sizes;
};

class MoviePlayer : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sound.isRunning());
        // The size matters to the tests: a parked player sits on the last pixel, (999, 799), and
        // an element at (2000, 2000) lies wholly outside.
        container.resize(1000, 800);
        container.show();
    }

    // Sets up the one element of the fixture again on each call. The controller is given its
    // address, so a test keeps the controller in a local variable, which goes away before the
    // fixture does.
    std::unique_ptr<QLMovieViewController> playerFor(const QString& path)
    {
        element.initWithRect(QRectF(10, 20, 0, 0), kQLMediaTypeVideo);
        element.setResourcePath(path);
        return QLMovieViewController::controllerForElement(&element);
    }

    testsupport::PrivateSoundServer sound;
    testsupport::TempDir folder;
    QWidget container;
    QLInteractiveShape element;
};

}  // namespace

TEST(MoviePlayerLayout, APictureIsFittedAndCentred)
{
    // The smaller of the two ratios decides: 400/200 = 2 against 300/100 = 3 gives 400 x 200. The
    // 100 left over in height is split evenly, so y is 50.
    EXPECT_EQ(QLMovieViewController::aspectRatioForImage(QSizeF(200, 100), QRectF(0, 0, 400, 300)),
              QRectF(0, 50, 400, 200));
    // Here 300/200 = 1.5 is smaller than 400/100 = 4, which gives 150 x 300 with (400 - 150) / 2 =
    // 125 on each side.
    EXPECT_EQ(QLMovieViewController::aspectRatioForImage(QSizeF(100, 200), QRectF(0, 0, 400, 300)),
              QRectF(125, 0, 150, 300));
}

TEST_F(MoviePlayer, AMissingOrUnreadableFileGetsNoPlayer)
{
    EXPECT_EQ(playerFor("/nonexistent.ogv"), nullptr);
    testsupport::writeFile(folder / "broken.ogv", "no movie");
    EXPECT_EQ(playerFor(QString::fromStdString((folder / "broken.ogv").string())), nullptr);
    QLMediaViewControllers factory;
    QLInteractiveShape widget;
    // The file is a valid movie this time, so the refusal comes from the element's type alone.
    widget.initWithRect(QRectF(0, 0, 0, 0), kQLMediaTypeWidget);
    widget.setResourcePath(writeSplitMovie(folder, "widget.ogv", 1));
    EXPECT_EQ(factory.controllerForElement(&widget), nullptr);
}

TEST_F(MoviePlayer, ANewElementTakesTheMoviesSizeWithTheControls)
{
    const auto player = playerFor(writeSplitMovie(folder, "size.ogv", 1));
    ASSERT_NE(player, nullptr);
    // The element began with no size. It is resized while the player is made, before the player is
    // added to a view.
    EXPECT_EQ(element.size(), QSizeF(320, 240 + QLMovieViewController::kControlsHeight));
    player->addToView(&container);
    EXPECT_EQ(player->view()->geometry(), element.frameForContainerView().toRect());
    // An inactive player is not resized: it moves to the container's last pixel and keeps its full
    // size, ready to be put back.
    player->setActivate(false);
    EXPECT_EQ(player->view()->pos(), QPoint(999, 799));
    EXPECT_EQ(player->view()->size(), element.frameForContainerView().toRect().size());
    player->setActivate(true);
    EXPECT_EQ(player->view()->geometry(), element.frameForContainerView().toRect());
    // Removing only detaches the view from its parent, and the controller still gives access to it
    // afterwards.
    player->remove();
    EXPECT_EQ(player->view()->parentWidget(), nullptr);
}

TEST_F(MoviePlayer, TheSliderCountsWholeSecondsAndSeeks)
{
    const auto player = playerFor(writeSplitMovie(folder, "long.ogv", 95.5));
    ASSERT_NE(player, nullptr);
    // The 95.5 s are cut to 95 whole seconds.
    EXPECT_EQ(player->progressSlider()->maxValue(), 95);
    player->progressSlider()->setValue(75.0);
    // The handler is called directly, as the slider is set from code here and not dragged by a
    // user.
    player->progressSliderChanged();
    // The seek may take a moment and land slightly before 75 s, so any position from 74 s on will
    // do.
    EXPECT_TRUE(waitFor([&] { return player->decoder().currentTime().milliseconds() >= 74000; }));
    EXPECT_EQ(QLTimeStrings::stringFromSeconds(player->progressSlider()->intValue()), "0:0:1:15.00/600");
}

TEST_F(MoviePlayer, TheElementImageIsThePlayerWithItsPictureMirroredByTheFlipsOnly)
{
    const auto player = playerFor(writeSplitMovie(folder, "halves.ogv", 1));
    ASSERT_NE(player, nullptr);
    player->addToView(&container);
    // The frame is painted here and not decoded, so its colours are exact and can be compared for
    // equality.
    QImage frame(320, 240, QImage::Format_RGB32);
    frame.fill(Qt::red);
    for (int y = 0; y < 240; ++y)
        for (int x = 160; x < 320; ++x)
            frame.setPixelColor(x, y, Qt::blue);
    player->setImage(frame);
    const QImage plain = element.image();
    ASSERT_EQ(plain.size(), player->view()->size());
    // x = 20 and x = 300 lie well inside the left and right halves, away from the border at 160.
    EXPECT_EQ(QColor(plain.pixel(20, 20)), QColor(Qt::red));
    EXPECT_EQ(QColor(plain.pixel(300, 20)), QColor(Qt::blue));

    element.setFlippedHorizontally(true);
    // The frame is handed over again so that the element's image is made with the flip applied.
    player->setImage(frame);
    const QImage flipped = element.image();
    EXPECT_EQ(QColor(flipped.pixel(20, 20)), QColor(Qt::blue));
    EXPECT_EQ(QColor(flipped.pixel(300, 20)), QColor(Qt::red));
    // The controls under the picture are drawn as they are.
    const QRect controls(0, 240, 320, QLMovieViewController::kControlsHeight);
    // The strip from y = 240 down must be the same pixel for pixel, because a mirrored strip would
    // show the buttons reversed.
    EXPECT_EQ(flipped.copy(controls), plain.copy(controls));
}

TEST_F(MoviePlayer, TheEnabledEffectWorksOnEveryFrameAtItsShownSize)
{
    const auto player = playerFor(writeSplitMovie(folder, "effect.ogv", 1));
    ASSERT_NE(player, nullptr);
    player->addToView(&container);
    auto effect = std::make_shared<InvertingEffect>();
    element.setEffect(effect);
    QImage frame(320, 240, QImage::Format_RGB32);
    frame.fill(Qt::red);
    player->setImage(frame);
    // Passing the same frame twice shows that the effect runs for each frame and that no earlier
    // result is reused.
    player->setImage(frame);
    EXPECT_EQ(effect->sizes, (QList<QSizeF>{QSizeF(320, 240), QSizeF(320, 240)}));
    // Cyan is the inverse of red, so the element shows the picture the effect returned and not the
    // original frame.
    EXPECT_EQ(QColor(element.image().pixel(20, 20)), QColor(Qt::cyan));
}

TEST_F(MoviePlayer, ForwardIntoTheLastStepEndsAndShowsPlay)
{
    const auto player = playerFor(writeSplitMovie(folder, "forty.ogv", 40));
    ASSERT_NE(player, nullptr);
    player->addToView(&container);
    QTest::mouseClick(player->playButton(), Qt::LeftButton);
    EXPECT_EQ(player->playButton()->toolTip(), platform::localizedString("PAUSE_VIDEO"));
    player->decoder().setCurrentTime(QLTime::fromMilliseconds(39000));
    // The step starts from the current time, so the seek has to arrive before the button is
    // clicked.
    ASSERT_TRUE(waitFor([&] { return player->decoder().currentTime().milliseconds() >= 39000; }));
    // A step in a 40 s movie is 40 / 20 = 2 s, and 39 + 2 passes the end. Playback stops there
    // without a further click on the play button.
    QTest::mouseClick(player->forwardButton(), Qt::LeftButton);
    EXPECT_FALSE(player->isMovieInProgress());
    EXPECT_FALSE(player->decoder().isPlaying());
    EXPECT_EQ(player->playButton()->toolTip(), platform::localizedString("PLAY_VIDEO"));
    // A step into the end leaves the slider at the full 40 s, unlike a movie that plays to its
    // end, where it goes back to 0.
    EXPECT_EQ(player->progressSlider()->intValue(), 40);
}

TEST_F(MoviePlayer, PlayAndPauseShowTheMovingPicture)
{
    const auto player = playerFor(writeSplitMovie(folder, "play.ogv", 3));
    ASSERT_NE(player, nullptr);
    player->addToView(&container);
    QTest::mouseClick(player->playButton(), Qt::LeftButton);
    EXPECT_TRUE(player->isMovieInProgress());
    // The click landed on a button, so it does not count as one on the background.
    EXPECT_FALSE(player->isMouseHitOnBG());
    // Stopping at 1 s of 3 leaves plenty of movie, so the next click pauses it before it can end
    // by itself.
    ASSERT_TRUE(waitFor([&] { return player->decoder().currentTime().milliseconds() >= 1000; }, 20000));
    QTest::mouseClick(player->playButton(), Qt::LeftButton);
    EXPECT_FALSE(player->isMovieInProgress());
    EXPECT_FALSE(player->pictureImage().isNull());
    // (2, 2) is in the picture's top left corner, far from the controls at the bottom.
    QTest::mouseClick(player->view(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(player->isMouseHitOnBG());
}

TEST_F(MoviePlayer, TheStillFrameIsRedrawnUntilACaptureReachesTheElement)
{
    const auto player = playerFor(writeSplitMovie(folder, "first.ogv", 1));
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->isWaitingForFirstImage());
    // This is outside the 1000 x 800 container, so no capture of the player can reach the element
    // and its image stays null.
    element.moveToPoint(QPointF(2000, 2000));
    player->addToView(&container);
    EXPECT_TRUE(player->isWaitingForFirstImage());
    EXPECT_TRUE(element.image().isNull());
    // Back inside the container, the update lays the player out again. The capture follows some
    // time later, so the test has to wait for it.
    element.moveToPoint(QPointF(10, 20));
    player->update();
    ASSERT_TRUE(waitFor([&] { return !player->isWaitingForFirstImage(); }));
    EXPECT_EQ(element.image().size(), player->view()->size());
}

TEST_F(MoviePlayer, AtTheEndTheProgressIsZeroAndTheFirstFrameShows)
{
    // Red for the first half second, blue after it.
    const QString path = QString::fromStdString((folder / "ends.ogv").string());
    ASSERT_TRUE(testsupport::writeOggMovie(
        path, "color=c=red:size=320x240:rate=10:duration=0.5[a];color=c=blue:size=320x240:rate=10:duration=1[b];[a][b]concat",
        1.5));
    const auto player = playerFor(path);
    ASSERT_NE(player, nullptr);
    player->addToView(&container);
    QTest::mouseClick(player->playButton(), Qt::LeftButton);
    // Encoded colours are near, not equal.
    const auto centreIs = [&](Qt::GlobalColor colour) {
        // Null as long as no frame has arrived, which counts as no match and lets the wait go on.
        const QImage picture = player->pictureImage();
        if (picture.isNull())
            return false;
        const QColor shown(picture.pixel(picture.width() / 2, picture.height() / 2)), expected(colour);
        // Red and blue differ by 255 in both channels compared, so a tolerance of 40 cannot
        // confuse them.
        return std::abs(shown.red() - expected.red()) < 40 && std::abs(shown.blue() - expected.blue()) < 40;
    };
    // Blue has to be seen first. Otherwise the red at the end could be the opening picture that
    // was never replaced.
    ASSERT_TRUE(waitFor([&] { return centreIs(Qt::blue); }, 20000));
    ASSERT_TRUE(waitFor([&] { return !player->isMovieInProgress(); }, 20000));
    EXPECT_EQ(player->progressSlider()->intValue(), 0);
    EXPECT_EQ(player->playButton()->toolTip(), platform::localizedString("PLAY_VIDEO"));
    // The first frame may arrive after the movie has been marked as ended, so this is a wait and
    // not a single check.
    EXPECT_TRUE(waitFor([&] { return centreIs(Qt::red); }, 10000));
    EXPECT_EQ(player->decoder().currentTime().milliseconds(), 0);
}
