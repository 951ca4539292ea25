/*
 * Presents the machine's audio inputs under small numeric ids, mostly answering with a status code
 * and filling results through reference parameters. Names, rates and formats come from Qt
 * Multimedia, volume and mute from a mixer object made for each call. A device gets its id when it
 * is first listed or reported as the system default. Later calls look the id up among the devices
 * present at that moment, so an unplugged device is no longer found. The chosen default and
 * formats are held in memory only.
 */
#include "platform/gui/AudioInputDevices.h"

#include "platform/RegisteredService.h"

#include "platform/gui/AlsaCaptureMixer.h"

#include <QAudioDevice>
#include <QHash>
#include <QMediaDevices>

#include <optional>

namespace platform {

namespace {

// QAudioFormat knows the sample sizes: Int16 takes 2 bytes and gives 16, Float takes 4 and gives
// 32, and an unknown format gives 0.
quint32 bitsOf(QAudioFormat::SampleFormat format)
{
    QAudioFormat sample;
    sample.setSampleFormat(format);
    return quint32(sample.bytesPerSample() * 8);
}

// Qt Multimedia's input devices, each with one input stream of the same id, and the ALSA
// mixer of its card. Linux keeps no system-wide default input that a program may set:
// the chosen device is the default for this program, and a chosen format is kept for it
// while the program runs.
class SystemAudioInputDevices : public AudioInputDevices {
public:
    int deviceList(QList<AudioObjectID>& devices) override
    {
        devices.clear();
        for (const QAudioDevice& device : QMediaDevices::audioInputs())
            devices << idFor(device.id());
        return kAudioHardwareNoError;
    }
    int defaultInputDevice(AudioObjectID& device) override
    {
        // A chosen device that is gone is passed over but not forgotten: mDefault stays, so the
        // device is the default again if it returns under the same Qt id.
        if (mDefault != 0 && find(mDefault)) {
            device = mDefault;
            return kAudioHardwareNoError;
        }
        const QAudioDevice system = QMediaDevices::defaultAudioInput();
        if (system.isNull())
            return kAudioHardwareUnknownPropertyError;
        device = idFor(system.id());
        return kAudioHardwareNoError;
    }
    int setDefaultInputDevice(AudioObjectID device) override
    {
        if (!find(device))
            return kAudioHardwareBadObjectError;
        mDefault = device;
        return kAudioHardwareNoError;
    }
    int deviceName(AudioObjectID device, QString& name) override
    {
        const std::optional<QAudioDevice> found = find(device);
        if (!found)
            return kAudioHardwareBadObjectError;
        name = found->description();
        return kAudioHardwareNoError;
    }
    int inputStreams(AudioObjectID device, QList<AudioObjectID>& streams) override
    {
        if (!find(device))
            return kAudioHardwareBadObjectError;
        streams = {device};
        return kAudioHardwareNoError;
    }
    int nominalSampleRates(AudioObjectID device, QList<AudioValueRange>& ranges) override
    {
        const std::optional<QAudioDevice> found = find(device);
        if (!found)
            return kAudioHardwareBadObjectError;
        // Qt reports just the lowest and highest rate, so there is a single range; a fixed rate
        // has equal ends.
        ranges = {{double(found->minimumSampleRate()), double(found->maximumSampleRate())}};
        return kAudioHardwareNoError;
    }
    int inputStreamConfiguration(AudioObjectID device, QList<quint32>& channelsPerBuffer) override
    {
        AudioStreamBasicDescription current;
        if (const int status = physicalFormat(device, current); status != kAudioHardwareNoError)
            return status;
        // One buffer carries all channels interleaved, so stereo gives a list holding a single 2.
        // The count follows a format chosen through setPhysicalFormat.
        channelsPerBuffer = {current.channelsPerFrame};
        return kAudioHardwareNoError;
    }
    int availablePhysicalFormats(AudioObjectID stream, QList<AudioStreamRangedDescription>& formats) override
    {
        const std::optional<QAudioDevice> found = find(stream);
        if (!found)
            return kAudioHardwareBadObjectError;
        formats.clear();
        // Lists the lowest and highest channel count, and only one entry when they are equal, so
        // no format appears twice. A device with 1 to 2 channels and two sample formats gives four
        // entries. setPhysicalFormat also takes the counts in between.
        QList<int> channelCounts{found->minimumChannelCount()};
        if (found->maximumChannelCount() != found->minimumChannelCount())
            channelCounts << found->maximumChannelCount();
        for (QAudioFormat::SampleFormat sample : found->supportedSampleFormats()) {
            for (int channels : channelCounts) {
                AudioStreamRangedDescription ranged;
                // The preferred rate fills the format itself; the range beside it tells which
                // other rates may be asked for.
                ranged.format = describe(found->preferredFormat().sampleRate(), channels, sample);
                ranged.sampleRateRange = {double(found->minimumSampleRate()), double(found->maximumSampleRate())};
                formats << ranged;
            }
        }
        return kAudioHardwareNoError;
    }
    int physicalFormat(AudioObjectID stream, AudioStreamBasicDescription& format) override
    {
        const std::optional<QAudioDevice> found = find(stream);
        if (!found)
            return kAudioHardwareBadObjectError;
        // Keyed by Qt's device id, so a chosen format still applies after the device is unplugged
        // and comes back under that id. Until one is chosen, the device's preferred format is
        // reported.
        const auto chosen = mFormats.constFind(found->id());
        if (chosen != mFormats.constEnd()) {
            format = *chosen;
        } else {
            const QAudioFormat preferred = found->preferredFormat();
            format = describe(preferred.sampleRate(), preferred.channelCount(), preferred.sampleFormat());
        }
        return kAudioHardwareNoError;
    }
    int isPhysicalFormatSettable(AudioObjectID stream, bool& settable) override
    {
        settable = find(stream).has_value();
        return settable ? kAudioHardwareNoError : kAudioHardwareBadObjectError;
    }
    int setPhysicalFormat(AudioObjectID stream, const AudioStreamBasicDescription& format) override
    {
        const std::optional<QAudioDevice> found = find(stream);
        if (!found)
            return kAudioHardwareBadObjectError;
        // A depth is offered when some supported sample format has that many bits. Rate and
        // channel count may lie anywhere between the device's bounds, ends included: with 8000 to
        // 48000 Hz and 1 to 2 channels, 44100 Hz stereo fits and 96000 Hz does not.
        bool offered = false;
        for (QAudioFormat::SampleFormat sample : found->supportedSampleFormats())
            offered = offered || bitsOf(sample) == format.bitsPerChannel;
        const bool fits = offered && format.sampleRate >= found->minimumSampleRate()
                          && format.sampleRate <= found->maximumSampleRate()
                          && int(format.channelsPerFrame) >= found->minimumChannelCount()
                          && int(format.channelsPerFrame) <= found->maximumChannelCount();
        if (!fits)
            return kAudioDeviceUnsupportedFormatError;
        // The format is only remembered, for physicalFormat and inputStreamConfiguration to
        // report; no stream is opened or changed here.
        mFormats.insert(found->id(), format);
        return kAudioHardwareNoError;
    }
    bool hasControl(AudioObjectID device, AudioControl control, quint32 channel) override
    {
        const std::optional<QAudioDevice> found = find(device);
        return found && mixerFor(*found).has(control, channel);
    }
    int isControlSettable(AudioObjectID device, AudioControl control, quint32 channel, bool& settable) override
    {
        const std::optional<QAudioDevice> found = find(device);
        if (!found)
            return kAudioHardwareBadObjectError;
        // A control that the mixer has counts as settable. One it lacks gives false with a success
        // status, while a missing device gives an error.
        settable = mixerFor(*found).has(control, channel);
        return kAudioHardwareNoError;
    }
    int controlValue(AudioObjectID device, AudioControl control, quint32 channel, float& value) override
    {
        const std::optional<QAudioDevice> found = find(device);
        // With a device found, the mixer's own status is passed on, so callers can also see its
        // unknown property and unsupported operation errors.
        return found ? mixerFor(*found).value(control, channel, value) : kAudioHardwareBadObjectError;
    }
    int setControlValue(AudioObjectID device, AudioControl control, quint32 channel, float value) override
    {
        const std::optional<QAudioDevice> found = find(device);
        return found ? mixerFor(*found).setValue(control, channel, value) : kAudioHardwareBadObjectError;
    }
    int setMasterInputVolume(AudioObjectID device, float volume) override
    {
        // Channel 0 sets all channels of the mixer element at once, and the scalar control clamps
        // the volume to 0..1.
        return setControlValue(device, AudioControl::VolumeScalar, 0, volume);
    }

private:
    static AudioStreamBasicDescription describe(int rate, int channels, QAudioFormat::SampleFormat sample)
    {
        AudioStreamBasicDescription format;
        format.sampleRate = rate;
        format.formatID = 0x6c70636d;  // 'lpcm'
        // 32-bit integer and 32-bit float samples have the same sizes, so this flag is what tells
        // them apart in a description.
        format.formatFlags = sample == QAudioFormat::Float ? 1 : 0;
        // Samples are uncompressed, so a packet is one frame and both have the same size. Two
        // channels of 16 bits give 2 * 16 / 8 = 4 bytes per frame.
        format.framesPerPacket = 1;
        format.channelsPerFrame = quint32(channels);
        format.bitsPerChannel = bitsOf(sample);
        format.bytesPerFrame = format.channelsPerFrame * format.bitsPerChannel / 8;
        format.bytesPerPacket = format.bytesPerFrame;
        return format;
    }
    static AlsaCaptureMixer mixerFor(const QAudioDevice& device)
    {
        return AlsaCaptureMixer(AlsaCaptureMixer::cardForDeviceId(device.id()));
    }
    // Ids stay the same for a device while the program runs.
    AudioObjectID idFor(const QByteArray& deviceId)
    {
        // An id is the position in mDeviceIds plus one, which leaves 0 free to mean no device: the
        // first device seen gets 1, the third gets 3.
        qsizetype index = mDeviceIds.indexOf(deviceId);
        if (index < 0) {
            mDeviceIds << deviceId;
            index = mDeviceIds.size() - 1;
        }
        return AudioObjectID(index + 1);
    }
    std::optional<QAudioDevice> find(AudioObjectID id) const
    {
        // Checked before the list is indexed, since id - 1 is used as a position below.
        if (id == 0 || id > AudioObjectID(mDeviceIds.size()))
            return std::nullopt;
        // Goes through the current inputs on each call, so a known id whose device is unplugged
        // gives nothing.
        for (const QAudioDevice& device : QMediaDevices::audioInputs()) {
            if (device.id() == mDeviceIds[id - 1])
                return device;
        }
        return std::nullopt;
    }

    // Entries are only ever appended. Removing or reordering them would make ids already given out
    // point to other devices.
    QList<QByteArray> mDeviceIds;
    QHash<QByteArray, AudioStreamBasicDescription> mFormats;
    // Stays 0 until setDefaultInputDevice succeeds; until then the system's default is reported.
    AudioObjectID mDefault = 0;
};

}  // namespace

AudioInputDevices& AudioInputDevices::shared()
{
    // Built on the first call and kept until the program ends, even if a replacement is installed,
    // so its ids and choices are still there when it is used again.
    static SystemAudioInputDevices system;
    AudioInputDevices* installed = RegisteredService<AudioInputDevices>::shared();
    // The choice is made anew on each call, so a caller that keeps the reference does not follow a
    // later setShared().
    return installed != nullptr ? *installed : system;
}

void AudioInputDevices::setShared(AudioInputDevices* devices)
{
    RegisteredService<AudioInputDevices>::setShared(devices);
}

}  // namespace platform
