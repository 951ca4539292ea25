/*
 * Checks the audio input layer in ways that hold on any machine, with or without sound hardware.
 * An unknown device must give an error status from each call that returns one, and every listed
 * device must answer. The mixer tests cover how a card is derived from a device identifier and how
 * a mixer for an absent card reports that it has no controls.
 */
#include "platform/gui/AlsaCaptureMixer.h"
#include "platform/gui/AudioInputDevices.h"
#include "platform/gui/CaptureDevices.h"

#include <gtest/gtest.h>

namespace {

using platform::AudioControl;

// The machines that run the tests may have no sound or video hardware at all.
TEST(SystemAudioInputDevices, AnswersEveryCallForAnUnknownDeviceWithAStatus)
{
    platform::AudioInputDevices& devices = platform::AudioInputDevices::shared();
    QList<platform::AudioObjectID> list;
    EXPECT_EQ(devices.deviceList(list), platform::kAudioHardwareNoError);
    // Both sources must agree on the number of inputs, even when it is zero.
    EXPECT_EQ(list.size(), platform::CaptureDevices::shared().audioInputNames().size());
    // Assumes that no listed device has this number.
    const platform::AudioObjectID unknown = 9999;
    QString name;
    QList<platform::AudioObjectID> streams;
    platform::AudioStreamBasicDescription format;
    bool settable = true;
    float value = 0;
    EXPECT_EQ(devices.deviceName(unknown, name), platform::kAudioHardwareBadObjectError);
    EXPECT_EQ(devices.inputStreams(unknown, streams), platform::kAudioHardwareBadObjectError);
    EXPECT_EQ(devices.physicalFormat(unknown, format), platform::kAudioHardwareBadObjectError);
    EXPECT_EQ(devices.setPhysicalFormat(unknown, format), platform::kAudioHardwareBadObjectError);
    EXPECT_EQ(devices.setDefaultInputDevice(unknown), platform::kAudioHardwareBadObjectError);
    EXPECT_EQ(devices.isControlSettable(unknown, AudioControl::Mute, 0, settable), platform::kAudioHardwareBadObjectError);
    EXPECT_EQ(devices.controlValue(unknown, AudioControl::VolumeScalar, 1, value), platform::kAudioHardwareBadObjectError);
    EXPECT_FALSE(devices.hasControl(unknown, AudioControl::VolumeScalar, 0));
    // Runs no checks on a machine without inputs; the test then rests on the calls above.
    for (platform::AudioObjectID device : list) {
        EXPECT_EQ(devices.deviceName(device, name), platform::kAudioHardwareNoError);
        EXPECT_EQ(devices.inputStreams(device, streams), platform::kAudioHardwareNoError);
    }
}

TEST(SystemAudioInputDevices, TheMixerIsTheCardTheDeviceNames)
{
    // Keeps the card and drops what follows the comma, so "hw:2,0" gives "hw:2". An identifier
    // without a card in that form falls back on the default one.
    EXPECT_EQ(platform::AlsaCaptureMixer::cardForDeviceId("alsa_input.hw:2,0"), QStringLiteral("hw:2"));
    EXPECT_EQ(platform::AlsaCaptureMixer::cardForDeviceId("alsa_input.pci-0000_00_1f.3.analog-stereo"),
              QStringLiteral("default"));
    // A card that is not there has no controls.
    const platform::AlsaCaptureMixer missing(QStringLiteral("hw:97"));
    float value = 0;
    EXPECT_FALSE(missing.has(AudioControl::VolumeScalar, 0));
    // An absent control is reported as an unknown property, unlike the bad object error for an
    // unknown device.
    EXPECT_EQ(missing.value(AudioControl::Mute, 0, value), platform::kAudioHardwareUnknownPropertyError);
    EXPECT_EQ(missing.setValue(AudioControl::VolumeDecibels, 1, -3), platform::kAudioHardwareUnknownPropertyError);
}

}  // namespace
