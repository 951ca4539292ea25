#pragma once

#include "uicontrols/QLViewController.h"

#include <QAudioDevice>
#include <QCameraDevice>
#include <QDateTime>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

class QAudioInput;
class QCamera;
class QMediaCaptureSession;
class QMediaRecorder;
class QLStandardButton;
class QLVideoPreview;

// Why a recorder could not record: domain "QLVideoCaptureDomain", code 100 when there is
// no device, 101 when the device cannot be used (the framework's own text when it gave one).
struct QLCaptureError {
    QString domain;
    int code = 0;
    QString localizedDescription;
};

// Told when a recording's file is finished: its path, and the error it ended with.
class QLRecorderDelegate {
public:
    virtual ~QLRecorderDelegate() = default;
    virtual void didCaptureVideoToFile(const QString& path, const std::optional<QLCaptureError>& error) = 0;
    virtual void didCaptureAudioToFile(const QString& path, const std::optional<QLCaptureError>& error) = 0;
};

// The content of a recording dialog: a capture session on the chosen camera or
// microphone (Qt Multimedia), recording into the private temporary folder under the
// date and time, and one record button. The video and sound recorders are its twins.
class QLRecorderViewController : public QLViewController {
    Q_OBJECT
public:
    enum class Kind { Video, Audio };
    static inline const QString kCaptureDomain = QStringLiteral("QLVideoCaptureDomain");
    static constexpr int kNoDeviceCode = 100;
    static constexpr int kDeviceFailureCode = 101;
    static constexpr int kButtonSize = 64;
    static constexpr int kFinishPollMs = 50;
    static constexpr int kFinishLimitMs = 10000;
    // How long the camera may show no new picture before it is started anew.
    static constexpr int kPictureWaitMs = 2000;

    ~QLRecorderViewController() override;

    // GStreamer's AAC encoder (libav's) has no rank, so Qt Multimedia would not offer AAC:
    // gives it one. To be called before the framework starts (before the application object).
    static void rankAacEncoder();

    QWidget* view() override;
    Kind kind() const { return mKind; }

    // The device name the multimedia settings chose; empty for the default device.
    void setDeviceName(const QString& name) { mDeviceName = name; }
    // Video: no microphone is added when sound recording is switched off.
    void setSoundDisabled(bool disabled) { mSoundDisabled = disabled; }

    // Builds and starts the session; false with the error when it cannot.
    bool initializeRecorder(std::optional<QLCaptureError>& error);
    void startRecording();
    // Ends the file (the delegate hears of it when it is finished), then stopRecorder().
    void stopRecording();
    // Stops the session and closes the devices.
    void stopRecorder();

    bool isRecording() const { return mIsRecording; }
    bool cancelRecording() const { return mCancelRecording; }
    // When set, a finished file is deleted and the delegate is not told.
    void setCancelRecording(bool cancel) { mCancelRecording = cancel; }
    QLRecorderDelegate* delegate() const { return mDelegate; }
    void setDelegate(QLRecorderDelegate* delegate) { mDelegate = delegate; }
    const QString& captureLocation() const { return mCaptureFilePath; }
    QMediaCaptureSession* captureSession() const { return mCaptureSession.get(); }
    QMediaRecorder* captureMovieFileOutput() const { return mRecorder.get(); }
    QCamera* videoDeviceInput() const { return mCamera.get(); }
    QAudioInput* audioDeviceInput() const { return mMicrophone.get(); }
    QLStandardButton* captureButton();
    QLVideoPreview* captureView();
    const QImage& defaultImage() const { return mDefaultImage; }
    const QImage& alternateImage() const { return mAlternateImage; }

    // The named device of the recorder's kind, else the system's default (null when none).
    QCameraDevice currentCamera() const;
    QAudioDevice currentMicrophone() const;
    // The display names of the devices of the recorder's kind.
    QStringList availableDevices() const;

    // The file for a recording made at that time in the folder: the time's name, numbered
    // when a recording or its Ogg file of that name is there.
    static QString recordingPathFor(const QString& folder, const QDateTime& time, Kind kind);

protected:
    explicit QLRecorderViewController(Kind kind, QObject* parent = nullptr);

private:
    void awakeFromNib();
    void recorderStateChanged();
    // Waits for the file's end (kFinishLimitMs at most), then finishes.
    void awaitFinishedFile();
    void recorderFailed(const QString& text);
    void restartSilentCamera();
    // Tells the delegate (or deletes the file when cancelled).
    void finishRecording(const std::optional<QLCaptureError>& error);
    std::optional<QLCaptureError> cameraFailure();

    Kind mKind;
    QPointer<QWidget> mView;
    QPointer<QLStandardButton> mCapture;
    QPointer<QLVideoPreview> mCaptureView;
    QString mDeviceName;
    bool mSoundDisabled = false;
    QString mCaptureFilePath;
    std::unique_ptr<QMediaCaptureSession> mCaptureSession;
    std::unique_ptr<QMediaRecorder> mRecorder;
    std::unique_ptr<QCamera> mCamera;
    std::unique_ptr<QAudioInput> mMicrophone;
    QLRecorderDelegate* mDelegate = nullptr;
    QImage mDefaultImage;
    QImage mAlternateImage;
    bool mIsRecording = false;
    bool mCancelRecording = false;
    bool mFileOpen = false;
    // A video recording waits for the camera's first picture.
    QMetaObject::Connection mAwaitedPicture;
    QTimer mPictureWatch;
    std::optional<QLCaptureError> mRecordingError;
    QElapsedTimer mFinishing;
};

class QLVideoRecorderViewController : public QLRecorderViewController {
    Q_OBJECT
public:
    explicit QLVideoRecorderViewController(QObject* parent = nullptr) : QLRecorderViewController(Kind::Video, parent) {}
};

class QLAudioRecordingViewController : public QLRecorderViewController {
    Q_OBJECT
public:
    explicit QLAudioRecordingViewController(QObject* parent = nullptr) : QLRecorderViewController(Kind::Audio, parent) {}
};
