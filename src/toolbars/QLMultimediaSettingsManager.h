#pragma once

#include <QString>

// The speech voice and the capture devices while the program runs. A device name that is
// empty or matches no present device means the default input device of its kind.
class QLMultimediaSettingsManager {
public:
    static QLMultimediaSettingsManager& sharedManager();
    // The speech synthesiser's own default voice.
    static QString defaultVoiceIdentifier() { return QStringLiteral("en"); }

    QLMultimediaSettingsManager(const QLMultimediaSettingsManager&) = delete;
    QLMultimediaSettingsManager& operator=(const QLMultimediaSettingsManager&) = delete;

    QString voiceNameIdentifier() const { return mVoiceNameIdentifier; }
    void setVoiceNameIdentifier(const QString& voice) { mVoiceNameIdentifier = voice; }
    QString audioDevice() const { return mAudioDevice; }
    void setAudioDevice(const QString& device) { mAudioDevice = device; }
    QString videoDevice() const { return mVideoDevice; }
    void setVideoDevice(const QString& device) { mVideoDevice = device; }

    // Back to the values of a fresh instance (tests).
    void reset();

private:
    QLMultimediaSettingsManager() = default;

    QString mVoiceNameIdentifier;
    QString mAudioDevice;
    QString mVideoDevice;
};
