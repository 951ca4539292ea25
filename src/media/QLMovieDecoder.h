#pragma once

// Plays one movie file (picture and sound) with Qt Multimedia and hands its frames to the
// movie player on the main thread, at most one frame per 0.1 s: the video sink's thread
// turns a frame into an image only while the permission flag is set, and the frames between
// two ticks are dropped unconverted.

#include "media/QLMovieFileProbe.h"
#include "media/QLTime.h"
#include "platform/PostedCalls.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>

#include <atomic>
#include <memory>

class QAudioOutput;
class QMediaPlayer;
class QVideoSink;

// What the decoder tells its player, on the main thread.
class QLMovieViewDelegate {
public:
    virtual ~QLMovieViewDelegate() = default;
    virtual void setImage(const QImage& frame) = 0;
    virtual bool isMovieInProgress() const = 0;
    virtual void setIsMovieInProgress(bool inProgress) = 0;
    virtual void movieDidEnd() = 0;
    virtual void updateProgressSliderValue() = 0;
};

// A movie that cannot be opened: the domain is the localised "APPLICATION_UNAVAILABLE".
struct QLMovieError {
    QString domain;
    int code = 0;
};

class QLMovieDecoder : public QObject {
    Q_OBJECT
public:
    static constexpr int kUnavailableCode = 500;
    static constexpr int kFrameIntervalMs = 100;

    // Whether the file can be played (one ffprobe run).
    static bool canInitWithFile(const QString& path);

    // Opens the movie; when it cannot be opened the error is set and the decoder plays nothing.
    QLMovieDecoder(const QString& path, QLMovieError* error, QObject* parent = nullptr);
    ~QLMovieDecoder() override;

    void setDelegate(QLMovieViewDelegate* delegate) { mDelegate = delegate; }
    QLMovieViewDelegate* delegate() const { return mDelegate; }

    bool isOpen() const { return mPlayer != nullptr; }
    QLTime movieDuration() const { return mMovieDuration; }
    QSize movieSize() const { return mMovieSize; }
    QLTime currentTime() const;
    void setCurrentTime(const QLTime& time);
    // The last frame the sink showed, else ffmpeg's still of the movie; null without a movie.
    QImage currentFrameImage();

    void resumeMovie();
    void pauseMovie();
    void exitMovie();
    void forward();
    void backward();

    bool isPlaying() const { return mPlaying; }
    bool isMovieInProgress() const { return mIsMovieInProgress; }
    // Frames turned into images so far, handed on or not, and the permissions given (one at
    // each start of play and one a tick).
    int conversions() const { return mConversions.load(); }
    int permissions() const { return mPermissions; }

private:
    void frameArrived(const class QVideoFrame& frame);
    void setBitmapImage(const QImage& image);
    void movieDidEnd();
    void stop();

    QString mPath;
    std::unique_ptr<QMediaPlayer> mPlayer;
    std::unique_ptr<QAudioOutput> mAudio;
    std::unique_ptr<QVideoSink> mSink;
    // The sink's pictures, from its thread.
    platform::PostedCalls mFrames;
    QLTime mMovieDuration;
    QSize mMovieSize;
    QLMovieViewDelegate* mDelegate = nullptr;
    bool mIsMovieInProgress = false;
    bool mPlaying = false;
    QTimer mResetDisplayFlagTimer;
    std::atomic<bool> mDisplayImageFlag = false;
    std::atomic<int> mConversions = 0;
    int mPermissions = 0;
    // A position asked for before the movie was loaded, set once it is; -1 for none.
    qint64 mPendingPositionMs = -1;
    QImage mStill;
};
