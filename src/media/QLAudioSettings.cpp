/*
 * Chooses an audio input device and reads or changes its formats, volume and mute through the
 * platform's AudioInputDevices. The choice is kept in mDeviceID; SetInputDevice or
 * setInputDeviceUsingIndex has to set it before the methods that call requireDevice, which raise
 * an assertion failure while it is 0. Status codes come from the hardware layer, 0 meaning
 * success, and many methods pass them out through an optional outErr. buildFormatDictioany turns
 * the offered formats into a map from rate text to format texts, and setCurrentFormat reads such a
 * pair of texts back.
 */
#include "media/QLAudioSettings.h"

#include "media/QLCommonSampleRates.h"
#include "platform/Precondition.h"

#include <QRegularExpression>

#include <cmath>

using platform::AudioControl;
using platform::AudioInputDevices;
using platform::AudioObjectID;

namespace {

AudioInputDevices& hardware()
{
    return AudioInputDevices::shared();
}

void report(int* outErr, int status)
{
    if (outErr != nullptr)
        *outErr = status;
}

// True for differences smaller than 0.5 either way: 0.4 rounds to 0, while 0.5 rounds away from
// zero to 1. Rates less than half a hertz apart thus count as equal.
bool roundsToZero(double difference)
{
    return std::round(float(difference)) == 0.0f;
}

}  // namespace

QLAudioSettings& QLAudioSettings::sharedQLAudioSettings()
{
    // Made on first use, which C++ guards against concurrent callers, and never deleted, so it can
    // still be used while other static objects are destroyed at exit.
    static auto* settings = new QLAudioSettings();
    return *settings;
}

void QLAudioSettings::requireDevice() const
{
    if (mDeviceID == 0)
        platform::raiseAssertionFailure("Device Not Set");
}

QList<AudioObjectID> QLAudioSettings::inputDevices(int* outErr) const
{
    QList<AudioObjectID> devices;
    const int status = hardware().deviceList(devices);
    report(outErr, status);
    if (status != 0)
        return {};
    QList<AudioObjectID> inputs;
    for (AudioObjectID device : devices) {
        // The hardware's list is not limited to inputs; a device counts as one when it has an
        // input stream. A device whose streams cannot be read counts as having 0 and is left out,
        // without changing outErr.
        if (numberOfInputStreamsforDevice(device) > 0)
            inputs << device;
    }
    return inputs;
}

QStringList QLAudioSettings::inputDeviceNameList() const
{
    QStringList names;
    for (AudioObjectID device : inputDevices(nullptr)) {
        QString name;
        if (hardware().deviceName(device, name) == 0)
            names << name;
    }
    return names;
}

void QLAudioSettings::SetInputDevice(const QString& name)
{
    QList<AudioObjectID> devices;
    if (hardware().deviceList(devices) != 0)
        return;
    // The first device with exactly this name is taken; when none has it, the former choice stays.
    for (AudioObjectID device : devices) {
        QString deviceName;
        if (hardware().deviceName(device, deviceName) != 0 || deviceName != name)
            continue;
        mDeviceID = device;
        hardware().setDefaultInputDevice(device);
        return;
    }
}

bool QLAudioSettings::setInputDeviceUsingIndex(int deviceIndex)
{
    int status = 0;
    const QList<AudioObjectID> devices = inputDevices(&status);
    if (status != 0)
        return false;
    const int numDevices = int(devices.size());
    // The list was read anew, so the index refers to the devices present now. An index outside it
    // is the caller's mistake and raises a failure, whereas an unreadable list only returns false.
    if (deviceIndex < 0 || !(deviceIndex < numDevices))
        platform::raisePreconditionFailure("deviceIndex<numDevices");
    mDeviceID = devices[deviceIndex];
    // mDeviceID is already set here, so false means only that the default input device was not
    // changed.
    return hardware().setDefaultInputDevice(mDeviceID) == 0;
}

QString QLAudioSettings::defaultAudioInputName() const
{
    AudioObjectID device = 0;
    QString name;
    // Asks for the system's default and not mDeviceID, so the name may differ from that of the
    // device chosen here. The second call needs the device the first one fills in.
    if (hardware().defaultInputDevice(device) != 0 || hardware().deviceName(device, name) != 0)
        return QString();
    return name;
}

int QLAudioSettings::numberOfInputStreamsforDevice(AudioObjectID device, int* outErr) const
{
    QList<AudioObjectID> streams;
    const int status = hardware().inputStreams(device, streams);
    report(outErr, status);
    return status == 0 ? int(streams.size()) : 0;
}

int QLAudioSettings::numberofAvailableSampleRates(int* outErr) const
{
    QList<platform::AudioValueRange> ranges;
    const int status = hardware().nominalSampleRates(mDeviceID, ranges);
    report(outErr, status);
    // Counts ranges and not single rates: one range from 8,000 to 96,000 counts as 1.
    return status == 0 ? int(ranges.size()) : 0;
}

QList<platform::AudioValueRange> QLAudioSettings::sampleRateRanges(int count, int* outErr) const
{
    // Returns before the hardware is asked, so outErr keeps its former value.
    if (count <= 0)
        return {};
    QList<platform::AudioValueRange> ranges;
    const int status = hardware().nominalSampleRates(mDeviceID, ranges);
    report(outErr, status);
    // mid() accepts a count beyond the end of the list, so fewer ranges than asked for may come
    // back.
    return status == 0 ? ranges.mid(0, count) : QList<platform::AudioValueRange>();
}

int QLAudioSettings::numberOfChannels(int* outErr) const
{
    QList<quint32> buffers;
    const int status = hardware().inputStreamConfiguration(mDeviceID, buffers);
    report(outErr, status);
    int channels = 0;
    // The channels are spread over buffers: buffers of 2 and 1 channels make 3.
    for (quint32 count : buffers)
        channels += int(count);
    return status == 0 ? channels : 0;
}

QString QLAudioSettings::sampleRateKey(double rate)
{
    // At least 8 characters with three decimals: 8000 gives "8000.000" and 44100 gives
    // "44100.000", while 960 gets a blank in front. The text serves as a map key, so a rate has to
    // be formatted the same way everywhere.
    return QString::asprintf("%8.3f", rate);
}

QString QLAudioSettings::formatString(quint32 channels, quint32 bits)
{
    // Gives "2 ch 24 bit" for 2 and 24. setCurrentFormat takes this text apart again, so its
    // pattern has to follow a change made here.
    return QString::asprintf("%d ch %d bit", int(channels), int(bits));
}

void QLAudioSettings::setPhysicalFormatForSampleRateKey(QVariantMap& formats, const QString& format,
                                                       const QString& key)
{
    if (key.isEmpty())
        platform::raiseAssertionFailure("Invalid sampleRate");
    // value() returns a copy, so the list is taken out, extended and put back. A new key starts
    // with an empty list, and a format added twice is listed twice.
    QStringList list = formats.value(key).toStringList();
    list << format;
    formats.insert(key, list);
}

void QLAudioSettings::addRangedDescription(QVariantMap& formats, const platform::AudioStreamRangedDescription& ranged)
{
    const QString format = formatString(ranged.format.channelsPerFrame, ranged.format.bitsPerChannel);
    const double min = ranged.sampleRateRange.minimum;
    const double max = ranged.sampleRateRange.maximum;
    // A range whose ends meet is a single fixed rate and needs one key.
    if (roundsToZero(max - min)) {
        setPhysicalFormatForSampleRateKey(formats, format, sampleRateKey(max));
        return;
    }
    using namespace qlcommonrates;
    // The common rates inside the range get their keys in the loop below; the ends need their own
    // only when they are not common rates. If 44,100 and 48,000 were the common rates from 40,000
    // to 48,000, the minimum would get a key here and the maximum only in the loop.
    const int count = GetNumberCommonRatesInRange(min, max);
    const double first = GetCommonSampleRateInRangeByIndex(min, max, 0);
    const double last = GetCommonSampleRateInRangeByIndex(min, max, count - 1);
    // Without this test and the next, an end that is a common rate would list the format twice
    // under its key.
    if (!roundsToZero(first - min))
        setPhysicalFormatForSampleRateKey(formats, format, sampleRateKey(min));
    if (!roundsToZero(max - last))
        setPhysicalFormatForSampleRateKey(formats, format, sampleRateKey(max));
    for (int k = 0; k < count; ++k) {
        // A count reaching past the table's end has no rate there, and adds no key for it.
        if (const double rate = GetCommonSampleRateInRangeByIndex(min, max, k); rate > 0)
            setPhysicalFormatForSampleRateKey(formats, format, sampleRateKey(rate));
    }
}

std::optional<QVariantMap> QLAudioSettings::buildFormatDictioany(int* outErr) const
{
    requireDevice();
    QList<AudioObjectID> streams;
    int status = hardware().inputStreams(mDeviceID, streams);
    report(outErr, status);
    // A device without input streams gives nullopt although the status reported is 0, so the
    // status alone does not tell whether there is a map.
    if (status != 0 || streams.isEmpty())
        return std::nullopt;
    QVariantMap formats;
    for (AudioObjectID stream : streams) {
        QList<platform::AudioStreamRangedDescription> offered;
        // A stream that cannot list its formats is passed over; the others still fill the map.
        if (hardware().availablePhysicalFormats(stream, offered) != 0)
            continue;
        for (const platform::AudioStreamRangedDescription& ranged : offered)
            addRangedDescription(formats, ranged);
    }
    platform::AudioStreamBasicDescription current;
    // The current format is that of the first stream, the same one setCurrentFormat changes.
    status = hardware().physicalFormat(streams.constFirst(), current);
    // This key holds a nested map of one rate and one format text, unlike the rate keys, which
    // hold string lists. Code that walks the map has to treat it apart.
    if (status == 0)
        formats.insert(kCurrentStreamFormat,
                       QVariantMap{{sampleRateKey(current.sampleRate),
                                    formatString(current.channelsPerFrame, current.bitsPerChannel)}});
    // Replaces the 0 reported earlier: the map is returned even when the current format could not
    // be read.
    report(outErr, status);
    return formats;
}

QList<QVariantMap> QLAudioSettings::buildChannelDetails(int* outErr) const
{
    requireDevice();
    int status = 0;
    const int channels = numberOfChannels(&status);
    report(outErr, status);
    if (status != 0)
        return {};
    QList<QVariantMap> rows;
    // Channel 0 is listed as "M" ahead of the numbered channels, hence the <=: with 2 channels
    // there are up to three rows, "M", "1" and "2".
    for (int channel = 0; channel <= channels; ++channel) {
        const QLChannelProperties properties = ChannelPropertiesInedxed(quint32(channel), &status);
        // A channel whose volume or mute cannot be read gets no row, and the rest are still tried.
        if (status != 0)
            continue;
        QVariantMap row;
        row.insert(QStringLiteral("PropertiesIsMutable"), properties.hasVolume);
        if (properties.hasVolume) {
            row.insert(QStringLiteral("Scalar Volume"), properties.volumeScalar);
            row.insert(QStringLiteral("Dicble Volume"), properties.volumeDecibels);
        }
        if (properties.hasMute)
            row.insert(QStringLiteral("Channel Mute"), properties.isMuted);
        row.insert(QStringLiteral("ChannelName"), channel == 0 ? QStringLiteral("M") : QString::number(channel));
        rows << row;
    }
    report(outErr, status);
    return rows;
}

QLChannelProperties QLAudioSettings::ChannelPropertiesInedxed(quint32 channel, int* outErr) const
{
    QLChannelProperties properties;
    properties.hasVolume = hardware().hasControl(mDeviceID, AudioControl::VolumeScalar, channel);
    if (properties.hasVolume) {
        bool settable = false;
        int status = hardware().isControlSettable(mDeviceID, AudioControl::VolumeScalar, channel, settable);
        // The values are read only when the volume can be set. Otherwise hasVolume stays true
        // while the two volumes keep their initial values.
        if (status == 0 && settable) {
            status = hardware().controlValue(mDeviceID, AudioControl::VolumeScalar, channel, properties.volumeScalar);
            if (status == 0)
                status = hardware().controlValue(mDeviceID, AudioControl::VolumeDecibels, channel,
                                                 properties.volumeDecibels);
        }
        properties.isVolumeSettable = status == 0 && settable;
        // A volume error ends the call before mute is looked at, so the caller gets partly filled
        // properties along with the status.
        if (status != 0) {
            report(outErr, status);
            return properties;
        }
    }
    int status = 0;
    if (hardware().hasControl(mDeviceID, AudioControl::Mute, channel)) {
        bool settable = false;
        status = hardware().isControlSettable(mDeviceID, AudioControl::Mute, channel, settable);
        if (status == 0 && settable) {
            float muted = 0;
            status = hardware().controlValue(mDeviceID, AudioControl::Mute, channel, muted);
            // Set only for a mute that can be changed; a read-only one leaves hasMute false.
            // isMuted needs a successful read of exactly 1, the value setChannelMuteValue writes.
            properties.hasMute = true;
            properties.isMuted = status == 0 && muted == 1.0f;
        }
    }
    report(outErr, status);
    return properties;
}

int QLAudioSettings::setChannelControl(AudioControl control, quint32 channel, float value)
{
    requireDevice();
    bool settable = false;
    if (const int status = hardware().isControlSettable(mDeviceID, control, channel, settable); status != 0)
        return status;
    // A control that cannot be changed is passed over: the result is 0 although no value was set.
    if (!settable)
        return 0;
    return hardware().setControlValue(mDeviceID, control, channel, value);
}

int QLAudioSettings::setChannelVolumeScalarValue(quint32 channel, float value)
{
    return setChannelControl(AudioControl::VolumeScalar, channel, value);
}

int QLAudioSettings::setChannelVolumeValueInDecible(quint32 channel, float value)
{
    return setChannelControl(AudioControl::VolumeDecibels, channel, value);
}

int QLAudioSettings::setChannelMuteValue(quint32 channel, bool muted)
{
    return setChannelControl(AudioControl::Mute, channel, muted ? 1.0f : 0.0f);
}

int QLAudioSettings::setMicrophoneVolume(float volume)
{
    requireDevice();
    // The master volume has a hardware call of its own and does not go through setChannelControl,
    // so its status is returned as it is.
    return hardware().setMasterInputVolume(mDeviceID, volume);
}

int QLAudioSettings::setCurrentFormat(const QString& sampleRateKey, const QString& format)
{
    requireDevice();
    QList<AudioObjectID> streams;
    // -1 stands both for streams that cannot be read and for a device that has none; other codes
    // come from the hardware layer.
    if (hardware().inputStreams(mDeviceID, streams) != 0 || streams.isEmpty())
        return -1;
    platform::AudioStreamBasicDescription description;
    // Starting from the current format keeps the fields that the two texts do not carry.
    if (const int status = hardware().physicalFormat(streams.constFirst(), description); status != 0)
        return status;
    bool settable = false;
    if (const int status = hardware().isPhysicalFormatSettable(streams.constFirst(), settable); status != 0)
        return status;
    if (!settable)
        return 0;
    // trimmed() removes the blanks that sampleRateKey puts in front of short rates.
    description.sampleRate = sampleRateKey.trimmed().toDouble();
    // Reads "2 ch 24 bit" as 2 and 24; blanks are optional and what follows the second number is
    // not looked at. A text that does not match leaves channels and bits as they are, so only the
    // rate changes.
    static const QRegularExpression layout(QStringLiteral("^\\s*(\\d+)\\s*ch\\s*(\\d+)"));
    if (const QRegularExpressionMatch match = layout.match(format); match.hasMatch()) {
        description.channelsPerFrame = match.captured(1).toUInt();
        description.bitsPerChannel = match.captured(2).toUInt();
    }
    return hardware().setPhysicalFormat(streams.constFirst(), description);
}
