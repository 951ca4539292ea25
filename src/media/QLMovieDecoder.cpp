/*
 * Plays a movie through a media player and passes its pictures to a delegate at a limited rate.
 * The timer sets a flag on each tick; the next valid frame from the sink clears it, is converted
 * on the sink's thread and travels through mFrames to setBitmapImage. If the file's facts cannot
 * be read, the constructor leaves the player null, and the playback calls then do nothing.
 */
#include "media/QLMovieDecoder.h"

#include "model/gui/QLMoviePreviewCreator.h"
#include "platform/LocalizedString.h"
#include "platform/StandardFolders.h"

#include <QAudioOutput>
#include <QFile>
#include <QMediaPlayer>
#include <QUrl>
#include <QUuid>
#include <QVideoFrame>
#include <QVideoSink>

bool QLMovieDecoder::canInitWithFile(const QString& path)
{
    return QLMovieFileProbe().canInitWithFile(path);
}

QLMovieDecoder::QLMovieDecoder(const QString& path, QLMovieError* error, QObject* parent)
    : QObject(parent), mPath(path)
{
    const std::optional<QLMovieFileProbe::Facts> facts = QLMovieFileProbe().facts(path);
    if (!facts) {
        if (error != nullptr)
            *error = {platform::localizedString(QStringLiteral("APPLICATION_UNAVAILABLE"), QStringLiteral("Localizable"),
                                                QString()),
                      kUnavailableCode};
        return;
    }
    mMovieDuration = QLTime::fromMilliseconds(facts->durationMs);
    mMovieSize = facts->pictureSize;
    mPlayer = std::make_unique<QMediaPlayer>();
    mAudio = std::make_unique<QAudioOutput>();
    mSink = std::make_unique<QVideoSink>();
    mPlayer->setAudioOutput(mAudio.get());
    mPlayer->setVideoSink(mSink.get());
    // On the sink's thread: only a permitted frame is converted, and it crosses by value.
    connect(mSink.get(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) { frameArrived(frame); },
            Qt::DirectConnection);
    connect(mPlayer.get(), &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia) {
            movieDidEnd();
        } else if (status == QMediaPlayer::LoadedMedia && mPendingPositionMs >= 0) {
            mPlayer->setPosition(mPendingPositionMs);
            mPendingPositionMs = -1;
        }
    });
    mResetDisplayFlagTimer.setInterval(kFrameIntervalMs);
    connect(&mResetDisplayFlagTimer, &QTimer::timeout, this, [this] {
        ++mPermissions;
        mDisplayImageFlag = true;
    });
    // The source is set after the connections, so that no status change or frame of the load is
    // missed.
    mPlayer->setSource(QUrl::fromLocalFile(path));
    mIsMovieInProgress = true;
}

QLMovieDecoder::~QLMovieDecoder()
{
    stop();
    // The player's pipeline goes first, so that no frame arrives from the sink's thread.
    mPlayer.reset();
    mSink.reset();
}

void QLMovieDecoder::stop()
{
    mResetDisplayFlagTimer.stop();
    // Cuts the direct connection, so that no further frame is converted; the null checks cover a
    // decoder whose file was refused.
    if (mSink != nullptr)
        disconnect(mSink.get(), nullptr, this, nullptr);
    if (mPlayer != nullptr)
        mPlayer->stop();
}

void QLMovieDecoder::frameArrived(const QVideoFrame& frame)
{
    // The exchange tests and clears the flag in one step, so one permission lets through one
    // frame. Validity is tested first, so an invalid frame does not use the permission up.
    if (!frame.isValid() || !mDisplayImageFlag.exchange(false))
        return;
    ++mConversions;
    const QImage image = frame.toImage();
    mFrames.post([this, image] { setBitmapImage(image); });
}

void QLMovieDecoder::setBitmapImage(const QImage& image)
{
    // A posted picture may arrive after exitMovie or after the delegate has ended the movie, and
    // is then dropped.
    if (mIsMovieInProgress && mDelegate != nullptr && mDelegate->isMovieInProgress())
        mDelegate->setImage(image);
}

QLTime QLMovieDecoder::currentTime() const
{
    if (mPlayer == nullptr)
        return {};
    // A waiting position counts as the current one, so steps made during loading add up: with 5000
    // ms waiting, the next step starts from 5 s and not from the player's position.
    return QLTime::fromMilliseconds(mPendingPositionMs >= 0 ? mPendingPositionMs : mPlayer->position());
}

void QLMovieDecoder::setCurrentTime(const QLTime& time)
{
    if (mPlayer == nullptr)
        return;
    if (mPlayer->mediaStatus() == QMediaPlayer::LoadingMedia || mPlayer->mediaStatus() == QMediaPlayer::NoMedia)
        mPendingPositionMs = time.milliseconds();
    else
        mPlayer->setPosition(time.milliseconds());
}

// Gives the sink's latest frame, or a still made from the file when there is none yet. The still
// is kept in mStill, so a successful one is made only once, while a failed one is tried again on
// the next call.
QImage QLMovieDecoder::currentFrameImage()
{
    if (mPlayer == nullptr || mMovieSize.height() <= 0)
        return {};
    const QVideoFrame frame = mSink->videoFrame();
    if (frame.isValid())
        return frame.toImage();
    if (mStill.isNull()) {
        const QString folder = platform::processTemporaryFolder();
        // The unique name keeps decoders that share the temporary folder from overwriting each
        // other's stills.
        const QString still = folder + QStringLiteral("/still-") + QUuid::createUuid().toString(QUuid::WithoutBraces)
                              + QStringLiteral(".png");
        if (!folder.isEmpty() && QLMoviePreviewCreator().createImageForMovieMedia(mPath.toStdString(), still.toStdString()))
            mStill.load(still);
        QFile::remove(still);
    }
    return mStill;
}

void QLMovieDecoder::resumeMovie()
{
    if (mPlayer == nullptr)
        return;
    mPlaying = true;
    // Permission is given at once, so the first picture need not wait for the timer's first tick.
    ++mPermissions;
    mDisplayImageFlag = true;
    mPlayer->play();
    mResetDisplayFlagTimer.start();
}

void QLMovieDecoder::pauseMovie()
{
    if (!mPlaying)
        return;
    mPlaying = false;
    mResetDisplayFlagTimer.stop();
    mPlayer->pause();
}

void QLMovieDecoder::exitMovie()
{
    if (!mPlaying)
        return;
    // Cleared before pausing, so that pictures already posted are no longer shown.
    mIsMovieInProgress = false;
    pauseMovie();
}

void QLMovieDecoder::forward()
{
    if (mPlayer == nullptr)
        return;
    bool reachedEnd = false;
    const QLTime target = QLMovieSteps::forward(currentTime(), mMovieDuration, &reachedEnd);
    setCurrentTime(target);
    // The delegate learns that the movie has reached its end before it updates the slider.
    if (reachedEnd && mDelegate != nullptr)
        mDelegate->setIsMovieInProgress(false);
    if (mDelegate != nullptr)
        mDelegate->updateProgressSliderValue();
}

void QLMovieDecoder::backward()
{
    if (mPlayer == nullptr)
        return;
    setCurrentTime(QLMovieSteps::backward(currentTime(), mMovieDuration));
    if (mDelegate != nullptr)
        mDelegate->updateProgressSliderValue();
}

void QLMovieDecoder::movieDidEnd()
{
    mResetDisplayFlagTimer.stop();
    // Rewinds to the start before telling the delegate, so that a later resume plays from the
    // beginning.
    mPlayer->setPosition(0);
    if (mDelegate != nullptr)
        mDelegate->movieDidEnd();
}
