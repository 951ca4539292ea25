/*
 * Checks the audio input settings against fake audio hardware: how a range of rates becomes map
 * keys, which devices are offered and chosen, and how formats, volumes and mutes are read and
 * written. The settings object is shared by the whole process, so the fixture resets it before and
 * after each test. The device operations need a current device, so their tests add a device to the
 * fake, select it by name and then compare the results with the fake's streams, controls and
 * recorded writes. Error paths are reached by setting status fields on the fake.
 */
#include "media/QLAudioSettings.h"
#include "media/QLCommonSampleRates.h"
#include "platform/Precondition.h"
#include "support/FakeAudioHardware.h"

#include <gtest/gtest.h>

namespace {

using platform::AudioControl;
using testsupport::FakeAudioHardware;

class AudioSettings : public testing::Test {
protected:
    // gtest builds the fixture's members before SetUp and destroys them after TearDown, so both
    // resets run while the fake hardware exists. Without them a device chosen in one test would
    // still be current in the next.
    void SetUp() override { settings().reset(); }
    void TearDown() override { settings().reset(); }
    static QLAudioSettings& settings() { return QLAudioSettings::sharedQLAudioSettings(); }

    FakeAudioHardware hardware;
};

// One range of rates with the keys it should produce. The keys may stand in any order, because the
// test sorts them.
struct RangeCase {
    double min;
    double max;
    QStringList keys;
};

// Builds the expected keys with the same function the code under test offers, so the padding
// matches. The padding itself is checked against literal strings at the end of the test.
QStringList rates(std::initializer_list<int> hz)
{
    QStringList keys;
    for (int rate : hz)
        keys << QLAudioSettings::sampleRateKey(rate);
    return keys;
}

// Both ends of a range get a key even when they are not common rates: 10000 to 44100 gives 10000,
// then the common rates from 11025 up to 44100. A range with equal ends gives one key.
TEST(CommonSampleRates, RangedFormatsGoUnderTheirEndsAndTheCommonRatesBetween)
{
    const QList<RangeCase> cases{
        {44100, 44100, rates({44100})},
        {8000, 48000, rates({8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000})},
        {7000, 50000, rates({7000, 50000, 8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000})},
        {10000, 44100, rates({10000, 11025, 12000, 16000, 22050, 24000, 32000, 44100})},
        // Past the table's end the count has one rate too many: it adds no key.
        {8000, 300000,
         rates({300000, 8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000, 64000, 88200, 96000, 128000,
                176400, 192000})},
    };
    for (const RangeCase& range : cases) {
        QVariantMap formats;
        QLAudioSettings::addRangedDescription(formats, FakeAudioHardware::ranged(range.min, range.max, 2, 16));
        QStringList expected = range.keys;
        // QVariantMap returns its keys in string order, not by number: "8000.000" comes after
        // "48000.000". The expected keys need the same order before the two lists can be compared.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(formats.keys(), expected) << range.min << ".." << range.max;
        // Each key must hold the description once. An end that is also a common rate, such as
        // 44100, must not be listed a second time.
        for (const QVariant& list : formats)
            EXPECT_EQ(list.toStringList(), QStringList{QStringLiteral("2 ch 16 bit")});
    }
    EXPECT_EQ(QLAudioSettings::sampleRateKey(8000), QStringLiteral("8000.000"));
    // Keys are padded to eight characters: "8000.000" already has eight, while 100 gains a leading
    // space.
    EXPECT_EQ(QLAudioSettings::sampleRateKey(100), QStringLiteral(" 100.000"));
    EXPECT_EQ(qlcommonrates::GetNumberCommonRatesInRange(8000, 48000), 9);
    // The index counts from the first common rate inside the range, not from the start of the
    // table. Between 10000 and 44100 lie seven of them, 11025 to 44100, so index 0 gives 11025 and
    // index 7 is past the end and gives 0.
    EXPECT_EQ(qlcommonrates::GetCommonSampleRateInRangeByIndex(10000, 44100, 0), 11025);
    EXPECT_EQ(qlcommonrates::GetCommonSampleRateInRangeByIndex(10000, 44100, 7), 0);
    EXPECT_TRUE(qlcommonrates::IsRateCommon(22050));
    EXPECT_FALSE(qlcommonrates::IsRateCommon(22051));
}

TEST_F(AudioSettings, InputDevicesAreThoseWithAnInputStream)
{
    // The second argument is the number of input streams. With none, the device is left out of the
    // list and takes no index, so index 1 below means the webcam, the third device added.
    hardware.addDevice(QStringLiteral("Speakers"), 0);
    hardware.addDevice(QStringLiteral("USB Microphone"));
    const platform::AudioObjectID webcam = hardware.addDevice(QStringLiteral("Webcam"));
    EXPECT_EQ(settings().inputDeviceNameList(), (QStringList{QStringLiteral("USB Microphone"), QStringLiteral("Webcam")}));

    EXPECT_TRUE(settings().setInputDeviceUsingIndex(1));
    EXPECT_EQ(settings().currentDevice(), webcam);
    // Choosing a device also makes it the system's default input, and the fake must have seen
    // exactly one such write.
    EXPECT_EQ(hardware.defaultWrites, QList<platform::AudioObjectID>{webcam});
    EXPECT_EQ(settings().defaultAudioInputName(), QStringLiteral("Webcam"));
    // The exception is caught by hand because its text is checked too. Index 2 equals the number
    // of input devices, so it is the first invalid one.
    try {
        settings().setInputDeviceUsingIndex(2);
        FAIL() << "no precondition failure";
    } catch (const platform::PreconditionFailure& failure) {
        EXPECT_STREQ(failure.what(), "Invalid parameter not satisfying: deviceIndex<numDevices");
    }

    hardware.setDefaultStatus = platform::kAudioHardwareBadObjectError;
    EXPECT_FALSE(settings().setInputDeviceUsingIndex(0));
    // When the device list cannot be read, the same call returns false instead of raising for an
    // index beyond an empty list.
    hardware.deviceListStatus = platform::kAudioHardwareUnknownPropertyError;
    EXPECT_FALSE(settings().setInputDeviceUsingIndex(0));
    EXPECT_TRUE(settings().inputDeviceNameList().isEmpty());
}

TEST_F(AudioSettings, ANameNoDeviceHasKeepsTheCurrentDevice)
{
    // Without any device the name is a null string, not merely an empty one.
    EXPECT_TRUE(settings().defaultAudioInputName().isNull());
    hardware.addDevice(QStringLiteral("Line In"));
    const platform::AudioObjectID usb = hardware.addDevice(QStringLiteral("USB Microphone"));
    settings().SetInputDevice(QStringLiteral("Unplugged"));
    // Zero stands for no current device. An unknown name must neither select anything nor, further
    // down, clear a selection already made.
    EXPECT_EQ(settings().currentDevice(), 0u);
    settings().SetInputDevice(QStringLiteral("USB Microphone"));
    EXPECT_EQ(settings().currentDevice(), usb);
    settings().SetInputDevice(QStringLiteral("Unplugged"));
    EXPECT_EQ(settings().currentDevice(), usb);
    EXPECT_EQ(hardware.defaultWrites, QList<platform::AudioObjectID>{usb});
}

TEST_F(AudioSettings, WithoutACurrentDeviceTheDeviceOperationsRaise)
{
    // Every call is wrapped in a function so that one loop can check them all. SetUp has cleared
    // the current device and the test adds none.
    const QList<std::function<void()>> calls{
        [] { settings().buildFormatDictioany(); },
        [] { settings().buildChannelDetails(); },
        [] { settings().setChannelVolumeScalarValue(0, 1); },
        [] { settings().setChannelVolumeValueInDecible(0, 1); },
        [] { settings().setChannelMuteValue(0, true); },
        [] { settings().setMicrophoneVolume(0.5f); },
        [] { settings().setCurrentFormat(QStringLiteral("44100.000"), QStringLiteral("2 ch 16 bit")); },
    };
    for (const auto& call : calls) {
        try {
            call();
            // ADD_FAILURE records the failure without leaving the test, so the remaining calls are
            // still tried.
            ADD_FAILURE() << "no failure";
        } catch (const platform::AssertionFailure& failure) {
            EXPECT_STREQ(failure.what(), "Device Not Set");
        }
    }
    QVariantMap formats;
    EXPECT_THROW(QLAudioSettings::setPhysicalFormatForSampleRateKey(formats, QStringLiteral("1 ch 8 bit"), QString()),
                 platform::AssertionFailure);
}

TEST_F(AudioSettings, FormatsOfEveryStreamAndTheCurrentOne)
{
    const platform::AudioObjectID device = hardware.addDevice(QStringLiteral("Interface"), 2);
    // The fake numbers a device's streams from its ID times 100, so the two streams are device *
    // 100 and device * 100 + 1.
    hardware.streams[device * 100].formats = {FakeAudioHardware::ranged(44100, 44100, 2, 16),
                                              FakeAudioHardware::ranged(48000, 48000, 2, 24)};
    hardware.streams[device * 100 + 1].formats = {FakeAudioHardware::ranged(44100, 44100, 2, 16)};
    settings().SetInputDevice(QStringLiteral("Interface"));

    int status = -1;
    std::optional<QVariantMap> formats = settings().buildFormatDictioany(&status);
    ASSERT_TRUE(formats.has_value());
    EXPECT_EQ(status, 0);
    // Both streams offer this format, and the list keeps one entry for each stream instead of
    // merging them.
    EXPECT_EQ(formats->value(QStringLiteral("44100.000")).toStringList(),
              (QStringList{QStringLiteral("2 ch 16 bit"), QStringLiteral("2 ch 16 bit")}));
    EXPECT_EQ(formats->value(QStringLiteral("48000.000")).toStringList(), QStringList{QStringLiteral("2 ch 24 bit")});
    // The current format sits in the same map under a key of its own, as a nested map from rate to
    // description.
    EXPECT_EQ(formats->value(QLAudioSettings::kCurrentStreamFormat).toMap(),
              (QVariantMap{{QStringLiteral("44100.000"), QStringLiteral("2 ch 16 bit")}}));

    // A failed read of the current format costs only that entry: the map of offered formats is
    // still returned, and the status carries the error.
    hardware.streams[device * 100].currentStatus = platform::kAudioHardwareUnsupportedOperationError;
    formats = settings().buildFormatDictioany(&status);
    ASSERT_TRUE(formats.has_value());
    EXPECT_FALSE(formats->contains(QLAudioSettings::kCurrentStreamFormat));
    EXPECT_EQ(status, platform::kAudioHardwareUnsupportedOperationError);

    // A device without streams gives no map at all, which differs from an empty one, and a format
    // change then returns -1.
    hardware.device(device).streams.clear();
    EXPECT_FALSE(settings().buildFormatDictioany().has_value());
    EXPECT_EQ(settings().setCurrentFormat(QStringLiteral("48000.000"), QStringLiteral("2 ch 24 bit")), -1);
}

TEST_F(AudioSettings, AFormatChangeTakesTheRateChannelsAndBits)
{
    const platform::AudioObjectID device = hardware.addDevice(QStringLiteral("Interface"));
    hardware.streams[device * 100].formats = {FakeAudioHardware::ranged(8000, 96000, 1, 24)};
    // The format strings say nothing about this field, so finding 7 again after the change shows
    // that the other fields of the description are kept.
    hardware.streams[device * 100].current.formatID = 7;
    settings().SetInputDevice(QStringLiteral("Interface"));

    // The text after the channels and bits is ignored.
    EXPECT_EQ(settings().setCurrentFormat(QStringLiteral("96000.000"), QStringLiteral("1 ch 24 bit extra")), 0);
    // A reference into the fake's stream, so the checks further down see its latest state.
    const platform::AudioStreamBasicDescription& current = hardware.streams[device * 100].current;
    EXPECT_EQ(current.sampleRate, 96000);
    EXPECT_EQ(current.channelsPerFrame, 1u);
    EXPECT_EQ(current.bitsPerChannel, 24u);
    EXPECT_EQ(current.formatID, 7u);
    // The stream offers only 1 channel at 24 bits, so the request for 2 channels at 16 bits comes
    // back with the hardware's error.
    EXPECT_EQ(settings().setCurrentFormat(QStringLiteral("96000.000"), QStringLiteral("2 ch 16 bit")),
              platform::kAudioDeviceUnsupportedFormatError);
    // On a stream that cannot be set, the call reports 0 but changes nothing: the rate stays at
    // 96000 although 8000 was asked for.
    hardware.streams[device * 100].settable = false;
    EXPECT_EQ(settings().setCurrentFormat(QStringLiteral("8000.000"), QStringLiteral("1 ch 24 bit")), 0);
    EXPECT_EQ(current.sampleRate, 96000);
}

TEST_F(AudioSettings, AStereoDeviceHasAMasterRowAndOneRowPerChannel)
{
    const platform::AudioObjectID device = hardware.addDevice(QStringLiteral("Stereo"), 1, 2);
    auto& controls = hardware.device(device).controls;
    const int volume = FakeAudioHardware::key(AudioControl::VolumeScalar);
    const int decibels = FakeAudioHardware::key(AudioControl::VolumeDecibels);
    const int mute = FakeAudioHardware::key(AudioControl::Mute);
    // Controls are keyed by kind and channel, where channel 0 is the master. The flag says whether
    // the control can be set, and the number is its value.
    controls[{volume, 0}] = {true, 0.5f};
    controls[{decibels, 0}] = {true, -6.0f};
    controls[{mute, 0}] = {true, 1.0f};
    controls[{volume, 1}] = {true, 0.25f};
    controls[{decibels, 1}] = {true, -12.0f};
    controls[{mute, 1}] = {false, 0.0f};
    settings().SetInputDevice(QStringLiteral("Stereo"));

    int status = -1;
    const QList<QVariantMap> rows = settings().buildChannelDetails(&status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], (QVariantMap{{QStringLiteral("ChannelName"), QStringLiteral("M")},
                                    {QStringLiteral("PropertiesIsMutable"), true},
                                    {QStringLiteral("Scalar Volume"), 0.5f},
                                    {QStringLiteral("Dicble Volume"), -6.0f},
                                    {QStringLiteral("Channel Mute"), true}}));
    EXPECT_EQ(rows[1].value(QStringLiteral("ChannelName")), QStringLiteral("1"));
    EXPECT_FALSE(rows[1].contains(QStringLiteral("Channel Mute")));
    // Channel 2 has no controls, yet it still gets a row that holds only its name and the flag.
    // Two channels and the master make three rows.
    EXPECT_EQ(rows[2], (QVariantMap{{QStringLiteral("ChannelName"), QStringLiteral("2")},
                                    {QStringLiteral("PropertiesIsMutable"), false}}));

    EXPECT_EQ(settings().setChannelVolumeScalarValue(1, 0.75f), 0);
    EXPECT_EQ((controls[{volume, 1}].value), 0.75f);
    // The mute control of channel 1 exists but cannot be set: the call returns 0 and the value
    // stays 0. The missing decibel control of channel 2 below returns an error instead.
    EXPECT_EQ(settings().setChannelMuteValue(1, true), 0);
    EXPECT_EQ((controls[{mute, 1}].value), 0.0f);
    EXPECT_EQ(settings().setChannelMuteValue(0, false), 0);
    EXPECT_EQ((controls[{mute, 0}].value), 0.0f);
    EXPECT_EQ(settings().setChannelVolumeValueInDecible(2, -3), platform::kAudioHardwareUnknownPropertyError);
    EXPECT_EQ(settings().setMicrophoneVolume(0.4f), 0);
    EXPECT_EQ(hardware.masterVolume, (std::pair<platform::AudioObjectID, float>{device, 0.4f}));
}

}  // namespace
