#pragma once

#include "toolbars/QLSettingsController.h"

#include <QStringList>

class QLButton;
class QLPopUpButton;

// The settings window's tab of the speech voice and the audio and video capture devices,
// with the audio input properties dialog behind a button. It edits a copy, filled from
// the stored multimedia settings each time the window opens, and stores it on OK.
class QLMultimediaSettingsViewController : public QLSettingsController {
    Q_OBJECT
public:
    using QLSettingsController::QLSettingsController;

    // The entry shown when no device of a kind is attached (table "None").
    static QString noneText();
    // The last entry of each device list: recording switched off.
    static QString disableAudioDeviceText();

    static QStringList availableVoiceIdentifier();
    static QStringList availableVoiceNames();
    // Attached devices, or noneText, then disableAudioDeviceText.
    static QStringList availableAudioDevices();
    static QStringList availableVideoDevices();

    void setInitialValues();
    bool clickedOK(QWidget* sender) override;

    // Control actions; each marks the tab dirty.
    void selectedVoiceInPopUp();
    void selectedAudioInputDeviceInPopUp();
    void selectedVideoInputDeviceInPopUp();
    // Runs the audio input properties dialog on top of the settings window.
    void defaultAudioDeviceProperties();

    QString audioDevice() const { return mAudioDevice; }
    QString videoDevice() const { return mVideoDevice; }
    QString voiceNameIdentifier() const { return mVoiceNameIdentifier; }
    const QStringList& audioDeviceArray() const { return mAudioDeviceArray; }
    const QStringList& videoDeviceArray() const { return mVideoDeviceArray; }

    QLPopUpButton* voicePopUp() { view(); return mDefaultVoicePopUp; }
    QLPopUpButton* audioDevicePopUp() { view(); return mDefaultAudioDevicePopUp; }
    QLPopUpButton* videoDevicePopUp() { view(); return mDefaultVideoDevicePopUp; }
    QLButton* audioPropertiesButton() { view(); return mAudioPropertiesButton; }
    QLButton* videoPropertiesButton() { view(); return mVideoPropertiesButton; }

protected:
    QWidget* loadView() override;

private:
    // The entry at the pop-up's selection; null when none is selected.
    static QString selectedEntry(const QLPopUpButton* popUp, const QStringList& entries);
    // Fills a device pop-up: the stored device when there is one, else the first entry.
    static void showDevice(QLPopUpButton* popUp, const QStringList& entries, const QString& stored, QString& device);

    QLPopUpButton* mDefaultVoicePopUp = nullptr;
    QLPopUpButton* mDefaultAudioDevicePopUp = nullptr;
    QLPopUpButton* mDefaultVideoDevicePopUp = nullptr;
    QLButton* mAudioPropertiesButton = nullptr;
    QLButton* mVideoPropertiesButton = nullptr;
    QString mAudioDevice;
    QString mVideoDevice;
    QString mVoiceNameIdentifier;
    QStringList mAudioDeviceArray;
    QStringList mVideoDeviceArray;
    QStringList mVoiceIdentifierArray;
};
