/*
 * Operates the audio settings dialog on fake hardware and checks both sides: the values the device
 * ends up with and the texts the dialog displays. The fixture describes a microphone with two
 * stream formats and an uneven set of channel controls. Tests change a pop-up or a table cell as a
 * user would, then look at the fake device, the shared QLAudioSettings object and the dialog.
 * Because that shared object outlives a test, the fixture resets it before and after.
 */
#include "media/QLAudioSettings.h"
#include "media/QLAudioSettingsController.h"
#include "platform/Precondition.h"
#include "support/FakeAudioHardware.h"
#include "support/PopUpEntries.h"
#include "uicontrols/QLPopUpButton.h"

#include <QCheckBox>
#include <QSlider>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using platform::AudioControl;
using testsupport::FakeAudioHardware;
using testsupport::popUpEntries;

class AudioSettingsDialog : public testing::Test {
protected:
    // The dialog member is built before this runs, with no device present, so what the tests see
    // comes from later changes and not from its constructor.
    void SetUp() override
    {
        settings().reset();
        hardware.addDevice(QStringLiteral("Line In"));
        mDevice = hardware.addDevice(QStringLiteral("USB Microphone"), 1, 2);
        // 16 bit is offered from 8000 to 48000 Hz, 24 bit at 44100 alone. The rate and format
        // tests rely on that difference.
        hardware.streams[mDevice * 100].formats = {FakeAudioHardware::ranged(8000, 48000, 2, 16),
                                                   FakeAudioHardware::ranged(44100, 44100, 2, 24)};
        auto& controls = hardware.device(mDevice).controls;
        // Channel 0 is the master and has all three controls, channel 1 lacks the mute and channel
        // 2 gets none; the table tests rest on these gaps.
        controls[{FakeAudioHardware::key(AudioControl::VolumeScalar), 0}] = {true, 0.5f};
        controls[{FakeAudioHardware::key(AudioControl::VolumeDecibels), 0}] = {true, -6.0f};
        controls[{FakeAudioHardware::key(AudioControl::Mute), 0}] = {true, 0.0f};
        controls[{FakeAudioHardware::key(AudioControl::VolumeScalar), 1}] = {true, 0.8f};
        controls[{FakeAudioHardware::key(AudioControl::VolumeDecibels), 1}] = {true, -2.0f};
        settings().SetInputDevice(QStringLiteral("USB Microphone"));
    }
    void TearDown() override { settings().reset(); }
    static QLAudioSettings& settings() { return QLAudioSettings::sharedQLAudioSettings(); }
    float control(AudioControl which, quint32 channel)
    {
        return hardware.device(mDevice).controls[{FakeAudioHardware::key(which), channel}].value;
    }

    // Declared before the dialog, so it is built first and destroyed last.
    FakeAudioHardware hardware;
    platform::AudioObjectID mDevice = 0;
    QLAudioSettingsController dialog;
};

TEST_F(AudioSettingsDialog, ShowsTheCurrentDeviceWithItsRatesInNumericOrder)
{
    EXPECT_EQ(popUpEntries(dialog.inputDevicesPopUp()), (QStringList{QStringLiteral("Line In"), QStringLiteral("USB Microphone")}));
    EXPECT_EQ(dialog.inputDevicesPopUp()->title(), QStringLiteral("USB Microphone"));
    // Ordered as numbers: as text, "11025.000" would come before "8000.000". 44100 belongs to both
    // formats but is listed once.
    EXPECT_EQ(popUpEntries(dialog.sampleRatePopUp()),
              (QStringList{QStringLiteral("8000.000"), QStringLiteral("11025.000"), QStringLiteral("12000.000"),
                           QStringLiteral("16000.000"), QStringLiteral("22050.000"), QStringLiteral("24000.000"),
                           QStringLiteral("32000.000"), QStringLiteral("44100.000"), QStringLiteral("48000.000")}));
    EXPECT_EQ(dialog.sampleRatePopUp()->title(), QStringLiteral("44100.000"));
    EXPECT_EQ(popUpEntries(dialog.bitRatePopUp()), (QStringList{QStringLiteral("2 ch 16 bit"), QStringLiteral("2 ch 24 bit")}));
    EXPECT_EQ(dialog.bitRatePopUp()->title(), QStringLiteral("2 ch 16 bit"));
    EXPECT_EQ(QLAudioSettingsController::sampleRateComarator(QStringLiteral("8000.000"), QStringLiteral("11025.000")), -1);
    EXPECT_EQ(QLAudioSettingsController::sampleRateComarator(QStringLiteral("48000.000"), QStringLiteral("48000.000")), 0);
}

TEST_F(AudioSettingsDialog, ANewRateKeepsTheFormatAndTheDeviceHasTheLastWord)
{
    // Index 1 is the 24 bit format; index 8, used for the rates below, is the ninth entry, 48000.
    dialog.bitRatePopUp()->popButtonSelectionDidChange(1);
    EXPECT_EQ(hardware.streams[mDevice * 100].current.bitsPerChannel, 24u);
    // 24 bit only at 44100: the device refuses 48000 and the pop-ups show what it kept.
    dialog.sampleRatePopUp()->popButtonSelectionDidChange(8);
    EXPECT_EQ(hardware.streams[mDevice * 100].current.sampleRate, 44100);
    EXPECT_EQ(dialog.sampleRatePopUp()->title(), QStringLiteral("44100.000"));
    EXPECT_EQ(dialog.bitRatePopUp()->title(), QStringLiteral("2 ch 24 bit"));

    dialog.bitRatePopUp()->popButtonSelectionDidChange(0);
    dialog.sampleRatePopUp()->popButtonSelectionDidChange(8);
    EXPECT_EQ(hardware.streams[mDevice * 100].current.sampleRate, 48000);
    EXPECT_EQ(hardware.streams[mDevice * 100].current.bitsPerChannel, 16u);
    EXPECT_EQ(dialog.sampleRatePopUp()->title(), QStringLiteral("48000.000"));
    // 24 bit is not offered at 48000, so the list shrinks to one format.
    EXPECT_EQ(popUpEntries(dialog.bitRatePopUp()), QStringList{QStringLiteral("2 ch 16 bit")});
}

TEST_F(AudioSettingsDialog, ChannelCellsAreEnabledOnlyForControlsTheChannelHas)
{
    QTableWidget* table = dialog.channelTable();
    // Row 0 is the master, rows 1 and 2 are the channels. Columns 1 to 4 hold the slider, the
    // scalar volume, the decibels and the mute box.
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("M"));
    EXPECT_EQ(table->item(1, 2)->text(), QStringLiteral("0.80"));
    EXPECT_EQ(table->item(1, 3)->text(), QStringLiteral("-2.0"));
    EXPECT_TRUE(static_cast<QCheckBox*>(table->cellWidget(0, 4))->isEnabled());
    EXPECT_FALSE(static_cast<QCheckBox*>(table->cellWidget(1, 4))->isEnabled());
    EXPECT_TRUE(table->item(2, 2)->text().isEmpty());
    EXPECT_FALSE(table->item(2, 2)->flags().testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(table->cellWidget(2, 1)->isEnabled());
    EXPECT_FALSE(dialog.isCellEnabled(QStringLiteral("VolumedB"), 2));
    EXPECT_TRUE(dialog.isCellEnabled(QStringLiteral("ChannelName"), 2));
    // A negative row breaks a precondition and throws, whereas row 0 of an empty table is ignored,
    // as the last test shows.
    EXPECT_THROW(dialog.objectValueForTableColumn(QStringLiteral("Mute"), -1), platform::AssertionFailure);
    EXPECT_THROW(dialog.setObjectValueForTableColumn(true, QStringLiteral("Mute"), -1), platform::AssertionFailure);
}

TEST_F(AudioSettingsDialog, TheSliderAndTheScalarColumnBothSetTheScalarVolume)
{
    QTableWidget* table = dialog.channelTable();
    // The slider runs in thousandths: 250 sets 0.25, and 0.6 entered in the cell moves it to 600.
    static_cast<QSlider*>(table->cellWidget(1, 1))->setValue(250);
    EXPECT_FLOAT_EQ(control(AudioControl::VolumeScalar, 1), 0.25f);
    EXPECT_EQ(table->item(1, 2)->text(), QStringLiteral("0.25"));
    table->item(1, 2)->setText(QStringLiteral("0.6"));
    EXPECT_FLOAT_EQ(control(AudioControl::VolumeScalar, 1), 0.6f);
    EXPECT_EQ(static_cast<QSlider*>(table->cellWidget(1, 1))->value(), 600);
    table->item(0, 3)->setText(QStringLiteral("-10"));
    EXPECT_FLOAT_EQ(control(AudioControl::VolumeDecibels, 0), -10.0f);
    static_cast<QCheckBox*>(table->cellWidget(0, 4))->setChecked(true);
    EXPECT_FLOAT_EQ(control(AudioControl::Mute, 0), 1.0f);
    // The details use the key "Channel Mute" for what the column calls "Mute".
    EXPECT_EQ(dialog.channelDetails()[0].value(QStringLiteral("Channel Mute")), true);
}

TEST_F(AudioSettingsDialog, AnotherDeviceIsShownAndAnUnpluggedOneRefillsTheList)
{
    dialog.inputDevicesPopUp()->popButtonSelectionDidChange(0);
    EXPECT_EQ(settings().currentDevice(), 1u);
    EXPECT_EQ(dialog.channelTable()->rowCount(), 3);
    // "Line In" was given no controls, so its volume cell is empty although its table has three
    // rows as well.
    EXPECT_EQ(dialog.channelTable()->item(0, 2)->text(), QString());

    dialog.inputDevicesPopUp()->popButtonSelectionDidChange(1);
    // Removes the microphone, which was added last. The pop-up still lists it at index 1, so the
    // next call selects a device that is gone.
    hardware.devices.removeLast();
    dialog.inputDevicesPopUp()->popButtonSelectionDidChange(1);
    EXPECT_EQ(popUpEntries(dialog.inputDevicesPopUp()), QStringList{QStringLiteral("Line In")});
}

TEST(AudioSettingsDialogWithoutDevice, ShowsEmptyListsAndIgnoresEdits)
{
    FakeAudioHardware hardware;
    QLAudioSettings::sharedQLAudioSettings().reset();
    QLAudioSettingsController dialog;
    EXPECT_TRUE(dialog.inputDevicesPopUp()->popUpButtonDataSource().isEmpty());
    EXPECT_TRUE(dialog.sampleRatePopUp()->popUpButtonDataSource().isEmpty());
    EXPECT_EQ(dialog.channelTable()->rowCount(), 0);
    // With no device the handlers have nothing to act on; they must return without an error and
    // leave the current device at 0, which stands for none.
    dialog.inputDeviceChange();
    dialog.sampleRateChange();
    dialog.sampleBitRateChange();
    dialog.setObjectValueForTableColumn(true, QStringLiteral("Mute"), 0);
    EXPECT_EQ(QLAudioSettings::sharedQLAudioSettings().currentDevice(), 0u);
}

}  // namespace
