#pragma once

#include "platform/gui/AudioInputDevices.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// What one input channel offers and how it stands.
struct QLChannelProperties {
    bool hasVolume = false;
    bool isVolumeSettable = false;
    float volumeScalar = 0;
    float volumeDecibels = 0;
    bool hasMute = false;
    bool isMuted = false;
};

// The computer's audio input hardware as the settings show it: the input devices, the
// current one (also the default input device), its formats and channels, and changes to
// its format, channel volumes and mute states. One for the process; main thread. Each
// error slot, when given, gets the hardware's status (0 for success).
class QLAudioSettings {
public:
    static inline const QString kCurrentStreamFormat = QStringLiteral("CurrentStreamFormat");

    static QLAudioSettings& sharedQLAudioSettings();

    QLAudioSettings(const QLAudioSettings&) = delete;
    QLAudioSettings& operator=(const QLAudioSettings&) = delete;

    // 0 while no device is current.
    platform::AudioObjectID currentDevice() const { return mDeviceID; }

    // Names of the devices with an input stream, in the system's order.
    QStringList inputDeviceNameList() const;
    // The first device of that name becomes current and the default input; no match
    // changes nothing.
    void SetInputDevice(const QString& name);
    // The index counts inputDeviceNameList's devices; true when the default was set.
    bool setInputDeviceUsingIndex(int deviceIndex);
    // Null when it cannot be read.
    QString defaultAudioInputName() const;

    int numberOfInputStreamsforDevice(platform::AudioObjectID device, int* outErr = nullptr) const;
    int numberofAvailableSampleRates(int* outErr = nullptr) const;
    QList<platform::AudioValueRange> sampleRateRanges(int count, int* outErr = nullptr) const;
    int numberOfChannels(int* outErr = nullptr) const;

    // Rate key ("%8.3f") to its format strings ("%d ch %d bit"), and kCurrentStreamFormat
    // to a one-entry map of the current rate key to its format string; none when the
    // device has no input stream.
    std::optional<QVariantMap> buildFormatDictioany(int* outErr = nullptr) const;
    // One row per channel, the master channel "M" first.
    QList<QVariantMap> buildChannelDetails(int* outErr = nullptr) const;
    QLChannelProperties ChannelPropertiesInedxed(quint32 channel, int* outErr = nullptr) const;

    int setChannelVolumeScalarValue(quint32 channel, float value);
    int setChannelVolumeValueInDecible(quint32 channel, float value);
    int setChannelMuteValue(quint32 channel, bool muted);
    int setMicrophoneVolume(float volume);
    // The first stream's rate and channels and bits from the two texts; -1 without a stream.
    int setCurrentFormat(const QString& sampleRateKey, const QString& format);

    static QString sampleRateKey(double rate);
    static QString formatString(quint32 channels, quint32 bits);
    // Appends the format to the list under the key.
    static void setPhysicalFormatForSampleRateKey(QVariantMap& formats, const QString& format, const QString& key);
    // Adds one ranged format under its rate keys.
    static void addRangedDescription(QVariantMap& formats, const platform::AudioStreamRangedDescription& ranged);

    // Back to no current device (tests).
    void reset() { mDeviceID = 0; }

private:
    QLAudioSettings() = default;
    void requireDevice() const;
    int setChannelControl(platform::AudioControl control, quint32 channel, float value);
    // The devices with an input stream.
    QList<platform::AudioObjectID> inputDevices(int* outErr) const;

    platform::AudioObjectID mDeviceID = 0;
};
