#pragma once

#include <QList>
#include <QString>

namespace platform {

// An audio hardware object: a device or one of its streams; 0 is none.
using AudioObjectID = quint32;

// Status codes of the audio hardware; 0 is success.
constexpr int kAudioHardwareNoError = 0;
constexpr int kAudioHardwareUnknownPropertyError = 0x77686f3f;  // 'who?'
constexpr int kAudioHardwareBadObjectError = 0x216f626a;        // '!obj'
constexpr int kAudioHardwareUnsupportedOperationError = 0x756e6f70;  // 'unop'
constexpr int kAudioDeviceUnsupportedFormatError = 0x21646174;  // '!dat'

// One stream format, as the hardware describes it.
struct AudioStreamBasicDescription {
    double sampleRate = 0;
    quint32 formatID = 0;
    quint32 formatFlags = 0;
    quint32 bytesPerPacket = 0;
    quint32 framesPerPacket = 0;
    quint32 bytesPerFrame = 0;
    quint32 channelsPerFrame = 0;
    quint32 bitsPerChannel = 0;
    quint32 reserved = 0;
};

struct AudioValueRange {
    double minimum = 0;
    double maximum = 0;
};

// A format offered over a range of sample rates.
struct AudioStreamRangedDescription {
    AudioStreamBasicDescription format;
    AudioValueRange sampleRateRange;
};

// The per-channel controls of an input device; channel 0 is the master channel.
enum class AudioControl { VolumeScalar, VolumeDecibels, Mute };

// The computer's audio input hardware: devices, the default input device, input streams and
// their formats, and channel volume and mute. Every call answers a status. Main thread.
class AudioInputDevices {
public:
    virtual ~AudioInputDevices() = default;

    // The installed hardware, or the system's (Qt Multimedia and the ALSA mixer).
    static AudioInputDevices& shared();
    // Not owned; nullptr goes back to the system's.
    static void setShared(AudioInputDevices* devices);

    virtual int deviceList(QList<AudioObjectID>& devices) = 0;
    virtual int defaultInputDevice(AudioObjectID& device) = 0;
    virtual int setDefaultInputDevice(AudioObjectID device) = 0;
    virtual int deviceName(AudioObjectID device, QString& name) = 0;
    virtual int inputStreams(AudioObjectID device, QList<AudioObjectID>& streams) = 0;
    virtual int nominalSampleRates(AudioObjectID device, QList<AudioValueRange>& ranges) = 0;
    // The channel count of each input buffer.
    virtual int inputStreamConfiguration(AudioObjectID device, QList<quint32>& channelsPerBuffer) = 0;
    virtual int availablePhysicalFormats(AudioObjectID stream, QList<AudioStreamRangedDescription>& formats) = 0;
    virtual int physicalFormat(AudioObjectID stream, AudioStreamBasicDescription& format) = 0;
    virtual int isPhysicalFormatSettable(AudioObjectID stream, bool& settable) = 0;
    virtual int setPhysicalFormat(AudioObjectID stream, const AudioStreamBasicDescription& format) = 0;
    virtual bool hasControl(AudioObjectID device, AudioControl control, quint32 channel) = 0;
    virtual int isControlSettable(AudioObjectID device, AudioControl control, quint32 channel, bool& settable) = 0;
    // Volume 0 to 1, decibels, or mute 1 (muted) or 0.
    virtual int controlValue(AudioObjectID device, AudioControl control, quint32 channel, float& value) = 0;
    virtual int setControlValue(AudioObjectID device, AudioControl control, quint32 channel, float value) = 0;
    virtual int setMasterInputVolume(AudioObjectID device, float volume) = 0;
};

}  // namespace platform
