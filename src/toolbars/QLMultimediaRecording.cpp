// The multimedia toolbar's recording road: a recording dialog over a recorder, then the
// recording converted to Ogg on a worker thread, added to the teacher's bank and placed
// on the page, the lesson unclosable meanwhile.

#include "media/QLOggConverter.h"
#include "media/QLRecorderViewController.h"
#include "platform/LocalizedString.h"
#include "platform/gui/Modal.h"
#include "toolbars/QLModalDialog.h"
#include "toolbars/QLMultimediaSettingsManager.h"
#include "toolbars/QLMultimediaToolbarController.h"
#include "toolbars/QLToolbarDocument.h"
#include "uicontrols/QLDialogController.h"
#include "uicontrols/QLDialogWindow.h"

#include <QFile>

using Kind = QLRecorderViewController::Kind;

void QLMultimediaToolbarController::videoButtonAction()
{
    startRecordingRoad(Kind::Video);
}

void QLMultimediaToolbarController::audioButtonAction()
{
    startRecordingRoad(Kind::Audio);
}

void QLMultimediaToolbarController::startRecordingRoad(Kind kind)
{
    const bool video = kind == Kind::Video;
    const QLMultimediaSettingsManager& settings = QLMultimediaSettingsManager::sharedManager();
    const QString off = platform::localizedString(QStringLiteral("DISABLE_AUDIO_DEVICE"));
    const QString device = video ? settings.videoDevice() : settings.audioDevice();
    if (device == off) {
        showGeneralAlert(video ? QStringLiteral("VIDEO_DISABLED") : QStringLiteral("AUDIO_DISABLED"));
        return;
    }
    mEndUpdateSelector = nullptr;
    std::unique_ptr<QLDialogController>& dialog = video ? mVideoDialogController : mAudioDialogController;
    if (dialog == nullptr) {
        dialog = std::make_unique<QLDialogController>();
        dialog->setDelegate(this);
        dialog->setTitle(localized(video ? "VIDEO_RECORDER" : "AUDIO_RECORDER"));
    }
    if (video)
        mRecorder = std::make_unique<QLVideoRecorderViewController>();
    else
        mRecorder = std::make_unique<QLAudioRecordingViewController>();
    mRecorder->setDeviceName(device);
    mRecorder->setSoundDisabled(settings.audioDevice() == off);
    mRecorder->setDelegate(this);
    dialog->setContent(mRecorder->view());
    std::optional<QLCaptureError> error;
    if (!mRecorder->initializeRecorder(error)) {
        mRecorder.reset();
        showGeneralAlertWithDescription(error ? error->localizedDescription : QString());
        return;
    }
    platform::runModal(dialog->window());
}

QLDialogController* QLMultimediaToolbarController::visibleRecordingDialog() const
{
    for (QLDialogController* dialog : {mVideoDialogController.get(), mAudioDialogController.get()})
        if (dialog != nullptr && dialog->window()->isVisible())
            return dialog;
    return nullptr;
}

void QLMultimediaToolbarController::dialogWindowDidClosedNotification(QLDialogFrameController*)
{
    QLDialogController* dialog = visibleRecordingDialog();
    if (dialog == nullptr)
        return;
    if (mRecorder != nullptr && mRecorder->isRecording()) {
        // The capture call-back closes the dialog once the file is finished.
        mRecorder->stopRecording();
        return;
    }
    if (mRecorder != nullptr)
        mRecorder->stopRecorder();
    closeRecordingDialog(dialog);
    dropRecorder();
}

void QLMultimediaToolbarController::closeRecordingDialog(QLDialogController* dialog)
{
    if (dialog == nullptr)
        return;
    platform::stopModal(dialog->window());
    dialog->window()->hide();
}

void QLMultimediaToolbarController::dropRecorder()
{
    // Its own call-back may be running: it goes on the next turn of the event loop.
    if (mRecorder != nullptr)
        mRecorder.release()->deleteLater();
}

void QLMultimediaToolbarController::didCaptureVideoToFile(const QString& path, const std::optional<QLCaptureError>& error)
{
    recordingArrived(path, error, QLOggConverter::kVideo);
}

void QLMultimediaToolbarController::didCaptureAudioToFile(const QString& path, const std::optional<QLCaptureError>& error)
{
    recordingArrived(path, error, QLOggConverter::kAudio);
}

void QLMultimediaToolbarController::recordingArrived(const QString& path, const std::optional<QLCaptureError>& error,
                                                     int oggType)
{
    closeRecordingDialog(visibleRecordingDialog());
    dropRecorder();
    // A recording that ended with an error imports nothing.
    if (error)
        return;
    showProgressBar();
    if (mDocument != nullptr)
        mDocument->setCanCloseDocument(false);
    mWorkers.start("Recording conversion", [this, path, oggType] { importRecordingInThread(path, oggType); });
}

void QLMultimediaToolbarController::importRecordingInThread(const QString& path, int oggType)
{
    // A converter of its own: another recording's conversion may run beside it.
    QLOggConverter converter;
    converter.setMediaType(oggType);
    const bool converted = converter.convertFileAtPath(path);
    const QString ogg = converter.outputFilePath();
    if (converted) {
        // The bank keeps its own copy: neither file stays behind.
        QFile::remove(path);
        platform::runOnMainThreadAndWait([this, ogg] { addFileToMediaBank(ogg); });
        QFile::remove(ogg);
    }
    platform::runOnMainThreadAndWait([this, converted] {
        hideProgressBar();
        // The recording is kept for the teacher when it could not be converted.
        if (!converted)
            showGeneralAlert(QStringLiteral("CAPTURE_ERROR"));
        if (mDocument != nullptr)
            mDocument->setCanCloseDocument(true);
    });
}
