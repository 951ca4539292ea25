/*
 * Records a movie or a sound through a Qt Multimedia capture session and hands the finished file
 * to the delegate. initializeRecorder builds the session, devices and recorder and has to succeed
 * before startRecording; the record button then switches between start and stop. Stopping is
 * asynchronous: the recorder reports its stop, the file is polled until its index is on disk, then
 * the devices are closed and the delegate is told. mFileOpen marks the span in which a file is
 * still owed, and errors leave through finishRecording as well.
 */
#include "media/QLRecorderViewController.h"

#include "media/QLOggConverter.h"
#include "media/QLVideoPreview.h"
#include "platform/LocalizedString.h"
#include "platform/StandardFolders.h"
#include "uicontrols/QLButton.h"

#include <QAudioInput>
#include <QCamera>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QPainter>
#include <QRadialGradient>
#include <QTimer>
#include <QtEndian>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoSink>
#include <QVideoFrame>

#include <utility>

namespace {

constexpr int kGlyphSize = 50;
// Centres the 50 pixel glyph on the 64 pixel plate: (64 - 50) / 2 = 7.
constexpr int kGlyphOffset = 7;
const QSize kPreviewSize(320, 240);
// Room for the dialog's title above the sound recorder's button.
constexpr int kMinimumWidth = 260;

QString localized(const char* key)
{
    return platform::localizedString(QString::fromLatin1(key));
}

QLCaptureError captureError(int code, const QString& text)
{
    return {QLRecorderViewController::kCaptureDomain, code, text};
}

// The round plate of the record button.
QImage circularBackground()
{
    QImage image(QLRecorderViewController::kButtonSize, QLRecorderViewController::kButtonSize,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shade(QPointF(26, 22), 40);
    shade.setColorAt(0, QColor(0xfa, 0xfa, 0xfa));
    shade.setColorAt(1, QColor(0xb8, 0xbf, 0xc8));
    painter.setBrush(shade);
    painter.setPen(QPen(QColor(0x6d, 0x78, 0x86), 1.5));
    painter.drawEllipse(QRectF(2, 2, 60, 60));
    return image;
}

// "StartRecording" is a red disc, "StopRecording" a dark square.
QImage recordingGlyph(bool stop)
{
    QImage image(kGlyphSize, kGlyphSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (stop) {
        painter.setBrush(QColor(0x33, 0x3a, 0x44));
        painter.drawRoundedRect(QRectF(14, 14, 22, 22), 3, 3);
    } else {
        painter.setBrush(QColor(0xd8, 0x22, 0x22));
        painter.drawEllipse(QRectF(10, 10, 30, 30));
    }
    return image;
}

// Whether an MPEG-4 / QuickTime file holds its index ("moov"), which the muxer writes
// last: only then is the file finished.
bool hasMovieIndex(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    qint64 at = 0;
    const qint64 size = file.size();
    // Walks the top-level boxes by their lengths without reading their contents: after a 20 byte
    // "ftyp" and a 1000 byte "mdat" the next box is looked for at 1020.
    while (at + 8 <= size) {
        file.seek(at);
        const QByteArray head = file.read(16);
        if (head.size() < 8)
            return false;
        // A box starts with a 32-bit big-endian length and a four-letter type. Length 1 means that
        // the real length follows in the next 64 bits, which is why 16 bytes are read.
        quint64 length = qFromBigEndian<quint32>(head.constData());
        if (length == 1 && head.size() == 16)
            length = qFromBigEndian<quint64>(head.constData() + 8);
        // A length counts its own 8 byte header. Smaller values, such as the 0 of a box left open
        // to the file's end, count as unfinished; a 0 would also keep the loop on the spot.
        if (length < 8)
            return false;
        // A "moov" at 1020 with a length of 500 needs a file of at least 1520 bytes, so an index
        // that is still being written does not count.
        if (head.mid(4, 4) == "moov")
            return at + qint64(length) <= size;
        at += qint64(length);
    }
    return false;
}

QImage buttonImage(bool stop)
{
    QImage image = circularBackground();
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(QPoint(kGlyphOffset, kGlyphOffset), recordingGlyph(stop));
    return image;
}

}  // namespace

void QLRecorderViewController::rankAacEncoder()
{
    // A rank already given to avenc_aac in the environment is kept. Otherwise the entry is
    // appended: "x:256" becomes "x:256,avenc_aac:primary", and an unset variable gets the entry
    // without a comma.
    QByteArray ranks = qgetenv("GST_PLUGIN_FEATURE_RANK");
    if (ranks.contains("avenc_aac"))
        return;
    if (!ranks.isEmpty())
        ranks += ',';
    qputenv("GST_PLUGIN_FEATURE_RANK", ranks + "avenc_aac:primary");
}

QLRecorderViewController::QLRecorderViewController(Kind kind, QObject* parent) : QLViewController(parent), mKind(kind) {}

QLRecorderViewController::~QLRecorderViewController()
{
    // The delegate and the recorder's signals are cut first, so that nothing the recorder reports
    // while it is torn down reaches a half-destroyed controller.
    mDelegate = nullptr;
    if (mRecorder != nullptr)
        mRecorder->disconnect(this);
    delete mView;
}

QWidget* QLRecorderViewController::view()
{
    if (mView != nullptr)
        return mView;
    mView = new QWidget;
    mView->setObjectName(mKind == Kind::Video ? QStringLiteral("QLVideoRecorder") : QStringLiteral("QLAudioRecorder"));
    auto* column = new QVBoxLayout(mView);
    column->setContentsMargins(10, 10, 10, 10);
    // The preview exists for video alone; later code tests mCaptureView for null instead of asking
    // for the kind.
    if (mKind == Kind::Video) {
        mCaptureView = new QLVideoPreview(mView);
        mCaptureView->setFixedSize(kPreviewSize);
        column->addWidget(mCaptureView, 0, Qt::AlignHCenter);
    }
    mCapture = new QLStandardButton(mView);
    mCapture->setObjectName(QStringLiteral("mCapture"));
    mCapture->setFlat(true);
    mCapture->setFixedSize(kButtonSize, kButtonSize);
    mCapture->setIconSize(QSize(kButtonSize, kButtonSize));
    column->addWidget(mCapture, 0, Qt::AlignHCenter);
    // The dialog takes the content's size.
    mView->setFixedSize(column->sizeHint().expandedTo(QSize(kMinimumWidth, 0)));
    awakeFromNib();
    return mView;
}

QLStandardButton* QLRecorderViewController::captureButton()
{
    view();
    return mCapture;
}

QLVideoPreview* QLRecorderViewController::captureView()
{
    view();
    return mCaptureView;
}

void QLRecorderViewController::awakeFromNib()
{
    mDefaultImage = buttonImage(false);
    mAlternateImage = buttonImage(true);
    mCapture->setIcon(QPixmap::fromImage(mDefaultImage));
    // One action that follows the state: start while idle, stop while recording.
    connect(mCapture, &QAbstractButton::clicked, this, [this] {
        if (mIsRecording)
            stopRecording();
        else
            startRecording();
    });
}

QCameraDevice QLRecorderViewController::currentCamera() const
{
    // The first camera with the chosen display name wins; if it is unplugged, the default one is
    // used rather than failing.
    if (!mDeviceName.isEmpty())
        for (const QCameraDevice& device : QMediaDevices::videoInputs())
            if (device.description() == mDeviceName)
                return device;
    return QMediaDevices::defaultVideoInput();
}

QAudioDevice QLRecorderViewController::currentMicrophone() const
{
    // The chosen name belongs to the recorder's kind: for a video it names the camera, so the
    // microphone is then the system's default.
    if (mKind == Kind::Audio && !mDeviceName.isEmpty())
        for (const QAudioDevice& device : QMediaDevices::audioInputs())
            if (device.description() == mDeviceName)
                return device;
    return QMediaDevices::defaultAudioInput();
}

QStringList QLRecorderViewController::availableDevices() const
{
    QStringList names;
    if (mKind == Kind::Video)
        for (const QCameraDevice& device : QMediaDevices::videoInputs())
            names << device.description();
    else
        for (const QAudioDevice& device : QMediaDevices::audioInputs())
            names << device.description();
    return names;
}

bool QLRecorderViewController::initializeRecorder(std::optional<QLCaptureError>& error)
{
    // The view must exist first, as the button and the preview are used below. The button is
    // enabled again here because stopRecording leaves it disabled.
    view();
    mCapture->setToolTip(localized("START_RECORD"));
    mCapture->setEnabled(true);
    mCapture->setIcon(QPixmap::fromImage(mDefaultImage));
    mIsRecording = false;
    mCaptureSession = std::make_unique<QMediaCaptureSession>();

    const QCameraDevice camera = mKind == Kind::Video ? currentCamera() : QCameraDevice();
    const QAudioDevice microphone = mKind == Kind::Audio || !mSoundDisabled ? currentMicrophone() : QAudioDevice();
    // Just the device the kind depends on is fatal: a camera for video, a microphone for sound.
    if ((mKind == Kind::Video && camera.isNull()) || (mKind == Kind::Audio && microphone.isNull())) {
        error = captureError(kNoDeviceCode, localized("FAILED_TO_DETECT_DEVICE_ALERT"));
        return false;
    }
    if (mKind == Kind::Video) {
        mCamera = std::make_unique<QCamera>(camera);
        mCaptureSession->setCamera(mCamera.get());
    }
    // A video without a microphone records no sound.
    if (!microphone.isNull()) {
        mMicrophone = std::make_unique<QAudioInput>(microphone);
        mCaptureSession->setAudioInput(mMicrophone.get());
    }
    mRecorder = std::make_unique<QMediaRecorder>();
    mCaptureSession->setRecorder(mRecorder.get());
    QMediaFormat format(mKind == Kind::Video ? QMediaFormat::QuickTime : QMediaFormat::Mpeg4Audio);
    format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
    if (mKind == Kind::Video) {
        format.setVideoCodec(QMediaFormat::VideoCodec::VP8);
        mRecorder->setVideoResolution(kPreviewSize);
    }
    mRecorder->setMediaFormat(format);
    connect(mRecorder.get(), &QMediaRecorder::recorderStateChanged, this, &QLRecorderViewController::recorderStateChanged);
    connect(mRecorder.get(), &QMediaRecorder::errorOccurred, this,
            [this](QMediaRecorder::Error, const QString& text) { recorderFailed(text); });
    if (mCaptureView != nullptr)
        mCaptureSession->setVideoOutput(mCaptureView);
    // The camera starts once the session is complete: no part is swapped while it delivers.
    if (mCamera != nullptr) {
        mCamera->start();
        if (std::optional<QLCaptureError> failure = cameraFailure()) {
            error = failure;
            return false;
        }
        // Every picture puts the watch off.
        mPictureWatch.setSingleShot(true);
        // Each new picture restarts the single-shot timer, so it fires after 2000 ms without one.
        // The timer and the preview outlive a second initialization; without unique connections
        // their slots would pile up.
        mPictureWatch.setInterval(kPictureWaitMs);
        connect(&mPictureWatch, &QTimer::timeout, this, &QLRecorderViewController::restartSilentCamera,
                Qt::UniqueConnection);
        connect(mCaptureView->videoSink(), &QVideoSink::videoFrameChanged, &mPictureWatch,
                qOverload<>(&QTimer::start), Qt::UniqueConnection);
        mPictureWatch.start();
    }
    return true;
}

void QLRecorderViewController::restartSilentCamera()
{
    // While a file is written the framework cannot swap its camera (it locks up).
    if (mCamera == nullptr || !mCamera->isActive() || mRecorder->recorderState() != QMediaRecorder::StoppedState)
        return;
    // The framework's camera stops for good when a picture meets a part of the session that
    // is being swapped (the microphone's, as the session starts); a new camera delivers.
    mCamera = std::make_unique<QCamera>(mCamera->cameraDevice());
    mCaptureSession->setCamera(mCamera.get());
    mCamera->start();
    // The replacement is watched too: if it stays silent, it is replaced after another 2000 ms.
    mPictureWatch.start();
}

std::optional<QLCaptureError> QLRecorderViewController::cameraFailure()
{
    if (mCamera->error() == QCamera::NoError && mCamera->isAvailable())
        return std::nullopt;
    const QString text = mCamera->errorString();
    return captureError(kDeviceFailureCode, text.isEmpty() ? localized("UNKNOWN_ERROR_WITH_DEVICE") : text);
}

QString QLRecorderViewController::recordingPathFor(const QString& folder, const QDateTime& time, Kind kind)
{
    const QString stem = QDir(folder).filePath(time.toString(QStringLiteral("yyyy_MM_dd_HH_mm_ss")));
    const QString extension = kind == Kind::Video ? QStringLiteral(".mov") : QStringLiteral(".m4a");
    const int oggType = kind == Kind::Video ? QLOggConverter::kVideo : QLOggConverter::kAudio;
    // A stem S gives S.mov, then S_2.mov, S_3.mov and so on, until neither the recording nor its
    // Ogg file exists.
    QString path = stem + extension;
    // An earlier recording of that second (perhaps still converting) keeps its files.
    for (int number = 2; QFileInfo::exists(path) || QFileInfo::exists(QLOggConverter::outputPathFor(path, oggType));
         ++number)
        path = stem + QLatin1Char('_') + QString::number(number) + extension;
    return path;
}

void QLRecorderViewController::startRecording()
{
    if (mRecorder == nullptr || mIsRecording)
        return;
    // Set before the recorder really runs, so that a click while the first picture is awaited
    // stops the recording instead of starting it twice.
    mIsRecording = true;
    mCapture->setToolTip(localized("STOP_RECORD"));
    mCapture->setIcon(QPixmap::fromImage(mAlternateImage));
    mCaptureFilePath = recordingPathFor(platform::processTemporaryFolder(), QDateTime::currentDateTime(), mKind);
    mRecordingError.reset();
    // From here until the recorder has stopped a file is owed; stopRecording and recorderFailed
    // choose their way by this flag.
    mFileOpen = true;
    mRecorder->setOutputLocation(QUrl::fromLocalFile(mCaptureFilePath));
    // The movie takes the format of the camera's pictures: started before the first one,
    // it would get no pictures at all.
    if (mCaptureView != nullptr && !mCaptureView->videoSink()->videoFrame().isValid())
        mAwaitedPicture = connect(mCaptureView->videoSink(), &QVideoSink::videoFrameChanged, this, [this] {
            // Removed before recording starts, as each later picture would call record() again.
            // Emptying the member also tells stopRecording that the wait is over.
            disconnect(std::exchange(mAwaitedPicture, {}));
            mRecorder->record();
        });
    else
        mRecorder->record();
}

void QLRecorderViewController::stopRecording()
{
    // Disabled until the next initializeRecorder. mIsRecording stays true while the file is being
    // finished, which makes startRecording refuse as well.
    mCapture->setEnabled(false);
    mPictureWatch.stop();
    if (mAwaitedPicture) {
        // The camera never showed a picture: nothing was recorded.
        disconnect(std::exchange(mAwaitedPicture, {}));
        // record() has not been called, so no stop signal will follow and the end is reported
        // directly.
        mFileOpen = false;
        stopRecorder();
        finishRecording(captureError(kDeviceFailureCode, localized("UNKNOWN_ERROR_WITH_DEVICE")));
        return;
    }
    // The devices stop once the file is finished: stopped earlier, the file would stay open.
    if (mRecorder != nullptr && mFileOpen)
        mRecorder->stop();
    else
        stopRecorder();
}

void QLRecorderViewController::stopRecorder()
{
    // Devices are stopped if they exist. Neither the recorder nor the delegate is touched, so
    // callers have to report the end themselves.
    mPictureWatch.stop();
    if (mCamera != nullptr)
        mCamera->stop();
    if (mCaptureView != nullptr && mCaptureSession != nullptr)
        mCaptureSession->setVideoOutput(nullptr);
    mIsRecording = false;
}

void QLRecorderViewController::recorderFailed(const QString& text)
{
    // Kept as the recording's result: if the recorder is still running, the error is delivered
    // once it stops.
    mRecordingError = captureError(kDeviceFailureCode, text.isEmpty() ? localized("UNKNOWN_ERROR_WITH_DEVICE") : text);
    // A device that fails before any recording (the framework tells only then, not when the
    // camera starts) ends the recorder too.
    if (!mFileOpen) {
        stopRecorder();
        finishRecording(mRecordingError);
    } else if (mRecorder->recorderState() == QMediaRecorder::StoppedState) {
        // The recorder is stopped already, for instance because record() failed at once, so the
        // end cannot wait for a state change.
        recorderStateChanged();
    }
}

void QLRecorderViewController::recorderStateChanged()
{
    if (mRecorder->recorderState() != QMediaRecorder::StoppedState || !mFileOpen)
        return;
    // Cleared before anything else, so that a state signal and the direct call from recorderFailed
    // begin one wait, not two.
    mFileOpen = false;
    // An error can arrive before the first picture; that picture must not start a recording that
    // has ended.
    disconnect(std::exchange(mAwaitedPicture, {}));
    mFinishing.start();
    awaitFinishedFile();
}

void QLRecorderViewController::awaitFinishedFile()
{
    // The framework stops before its muxer has written the file's end.
    const QString written = mRecorder->actualLocation().toLocalFile();
    // Looks again every 50 ms until the index is there, for about 10000 ms from the stop. After an
    // error the index may not come at all, so there is no wait.
    if (!mRecordingError && !hasMovieIndex(written) && mFinishing.elapsed() < kFinishLimitMs) {
        QTimer::singleShot(kFinishPollMs, this, &QLRecorderViewController::awaitFinishedFile);
        return;
    }
    stopRecorder();
    // The framework may give the file a suffix of its own: it takes the recording's name.
    if (!written.isEmpty() && written != mCaptureFilePath && QFileInfo::exists(written)) {
        // QFile::rename does not overwrite, so a file under the target name has to go first.
        QFile::remove(mCaptureFilePath);
        QFile::rename(written, mCaptureFilePath);
    }
    // An index can still be lacking here when the time ran out or the renaming failed; the
    // recording then ends with code 101.
    if (!mRecordingError && !hasMovieIndex(mCaptureFilePath))
        mRecordingError = captureError(kDeviceFailureCode, localized("UNKNOWN_ERROR_WITH_DEVICE"));
    finishRecording(mRecordingError);
}

void QLRecorderViewController::finishRecording(const std::optional<QLCaptureError>& error)
{
    // One end per recorder: later errors of the framework are not heard.
    mRecorder->disconnect(this);
    // The flag is read at the end, so cancelling still works while the file is being finished.
    if (mCancelRecording) {
        QFile::remove(mCaptureFilePath);
        return;
    }
    if (mDelegate == nullptr)
        return;
    // The path is passed along with an error too; an empty error means success.
    if (mKind == Kind::Video)
        mDelegate->didCaptureVideoToFile(mCaptureFilePath, error);
    else
        mDelegate->didCaptureAudioToFile(mCaptureFilePath, error);
}
