/*
 * Checks how the settings tab fills its microphone, camera and voice lists and what OK writes to
 * the shared settings manager. setInitialValues loads the stored names and the fake hardware's
 * devices, popButtonSelectionDidChange plays the user's choice, and clickedOK stores the result.
 * Devices therefore have to be added before setInitialValues. The tests hold apart what a list
 * shows and what is stored: a name without an entry shows entry 0 but survives OK until the user
 * picks something else.
 */
#include "media/QLAudioSettings.h"
#include "support/AlertScript.h"
#include "support/FakeAudioHardware.h"
#include "support/PopUpEntries.h"
#include "toolbars/QLMultimediaSettingsManager.h"
#include "toolbars/QLMultimediaSettingsViewController.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLPopUpButton.h"

#include <gtest/gtest.h>

namespace {

using testsupport::FakeAudioHardware;
using testsupport::popUpEntries;

class MultimediaSettingsTab : public testing::Test {
protected:
    // The tab is built before this runs, so it may have seen older settings; the tests call
    // setInitialValues to load the cleared ones.
    void SetUp() override
    {
        stored().reset();
        QLAudioSettings::sharedQLAudioSettings().reset();
    }
    // Both objects are shared by the process, so the devices and voices stored here must not reach
    // the next test.
    void TearDown() override
    {
        stored().reset();
        QLAudioSettings::sharedQLAudioSettings().reset();
    }
    static QLMultimediaSettingsManager& stored() { return QLMultimediaSettingsManager::sharedManager(); }
    // This text is both the list entry and the value stored for a device that is switched off.
    static QString off() { return QLMultimediaSettingsViewController::disableAudioDeviceText(); }
    static QString none() { return QLMultimediaSettingsViewController::noneText(); }

    // Declared before the tab, so the fake hardware is in place while the tab is built and is
    // destroyed after it.
    FakeAudioHardware hardware;
    QLMultimediaSettingsViewController tab;
};

TEST_F(MultimediaSettingsTab, WithoutDevicesTheListsReadNoneAndOffAndNoneKeepsTheStoredCamera)
{
    EXPECT_EQ(none(), QStringLiteral("None attached"));
    EXPECT_EQ(off(), QStringLiteral("Off (no recording)"));
    stored().setVideoDevice(QStringLiteral("Document Camera"));
    tab.setInitialValues();
    EXPECT_EQ(popUpEntries(tab.audioDevicePopUp()), (QStringList{none(), off()}));
    EXPECT_EQ(popUpEntries(tab.videoDevicePopUp()), (QStringList{none(), off()}));
    // The stored camera is not in the list, so the first entry is shown in its place.
    EXPECT_EQ(tab.videoDevicePopUp()->currentSelectedDataSourceIndex(), 0);
    EXPECT_EQ(tab.audioDevice(), none());
    EXPECT_TRUE(tab.audioPropertiesButton()->isEnabled());
    // No device is current, which reads as 0.
    EXPECT_EQ(QLAudioSettings::sharedQLAudioSettings().currentDevice(), 0u);

    // Picking the entry already shown still marks the tab as changed. Yet "None attached" does not
    // replace the stored camera on OK, whereas the microphone, which had no stored name, is stored
    // as none.
    tab.videoDevicePopUp()->popButtonSelectionDidChange(0);
    EXPECT_TRUE(tab.isDirty());
    ASSERT_TRUE(tab.clickedOK(nullptr));
    EXPECT_EQ(stored().videoDevice(), QStringLiteral("Document Camera"));
    EXPECT_EQ(stored().audioDevice(), none());
}

TEST_F(MultimediaSettingsTab, WithNothingStoredTheFirstMicrophoneBecomesTheDefaultInput)
{
    // The fake numbers its devices in sequence, which is why usb + 1 below means "Line In".
    const platform::AudioObjectID usb = hardware.addDevice(QStringLiteral("USB Microphone"));
    hardware.addDevice(QStringLiteral("Line In"));
    hardware.cameras = {QStringLiteral("Webcam")};
    tab.setInitialValues();
    // Choosing a first microphone for the user does not count as a change, although it already
    // switches the default input.
    EXPECT_FALSE(tab.isDirty());
    EXPECT_EQ(popUpEntries(tab.audioDevicePopUp()),
              (QStringList{QStringLiteral("USB Microphone"), QStringLiteral("Line In"), off()}));
    EXPECT_EQ(tab.audioDevice(), QStringLiteral("USB Microphone"));
    EXPECT_EQ(tab.videoDevice(), QStringLiteral("Webcam"));
    EXPECT_EQ(QLAudioSettings::sharedQLAudioSettings().currentDevice(), usb);
    // Exactly one write, made by setInitialValues and not by OK.
    EXPECT_EQ(hardware.defaultWrites, QList<platform::AudioObjectID>{usb});
    // Cancel stores nothing, but the default input stays changed.
    EXPECT_TRUE(stored().audioDevice().isNull());

    tab.audioDevicePopUp()->popButtonSelectionDidChange(1);
    // The pick takes effect at once, before OK is pressed.
    EXPECT_EQ(QLAudioSettings::sharedQLAudioSettings().currentDevice(), usb + 1);
    tab.videoDevicePopUp()->popButtonSelectionDidChange(0);
    ASSERT_TRUE(tab.clickedOK(nullptr));
    EXPECT_EQ(stored().audioDevice(), QStringLiteral("Line In"));
    EXPECT_EQ(stored().videoDevice(), QStringLiteral("Webcam"));
}

TEST_F(MultimediaSettingsTab, TheSwitchOffEntryDisablesThePropertiesButtons)
{
    hardware.addDevice(QStringLiteral("USB Microphone"));
    hardware.cameras = {QStringLiteral("Webcam")};
    tab.setInitialValues();
    // With one device per list, entry 0 is the device and entry 1 the switch-off text.
    tab.audioDevicePopUp()->popButtonSelectionDidChange(1);
    tab.videoDevicePopUp()->popButtonSelectionDidChange(1);
    EXPECT_FALSE(tab.audioPropertiesButton()->isEnabled());
    EXPECT_FALSE(tab.videoPropertiesButton()->isEnabled());
    ASSERT_TRUE(tab.clickedOK(nullptr));
    EXPECT_EQ(stored().audioDevice(), off());
    EXPECT_EQ(stored().videoDevice(), off());

    // Shown again switched off, the button stays disabled and no device is chosen.
    hardware.defaultWrites.clear();
    // The earlier default writes were cleared just before, so the empty list below shows that
    // loading a switched-off microphone touches no device.
    tab.setInitialValues();
    EXPECT_FALSE(tab.audioPropertiesButton()->isEnabled());
    EXPECT_TRUE(hardware.defaultWrites.isEmpty());
    // Picking a real device enables the button again without waiting for OK.
    tab.audioDevicePopUp()->popButtonSelectionDidChange(0);
    EXPECT_TRUE(tab.audioPropertiesButton()->isEnabled());
    tab.videoDevicePopUp()->popButtonSelectionDidChange(0);
    EXPECT_TRUE(tab.videoPropertiesButton()->isEnabled());
}

TEST_F(MultimediaSettingsTab, AStaleDeviceShowsTheFirstEntryAndIsWrittenBack)
{
    hardware.addDevice(QStringLiteral("Line In"));
    stored().setAudioDevice(QStringLiteral("Unplugged Microphone"));
    stored().setVideoDevice(QStringLiteral("Unplugged Camera"));
    tab.setInitialValues();
    EXPECT_EQ(tab.audioDevicePopUp()->currentSelectedDataSourceIndex(), 0);
    EXPECT_EQ(tab.videoDevicePopUp()->currentSelectedDataSourceIndex(), 0);
    // Unlike the case with nothing stored, the first entry is merely displayed: "Line In" does not
    // become the current device.
    EXPECT_EQ(QLAudioSettings::sharedQLAudioSettings().currentDevice(), 0u);
    // Changes the tab through the voice list, so OK has something to store while both device lists
    // stay untouched.
    tab.voicePopUp()->popButtonSelectionDidChange(0);
    ASSERT_TRUE(tab.clickedOK(nullptr));
    EXPECT_EQ(stored().audioDevice(), QStringLiteral("Unplugged Microphone"));
    EXPECT_EQ(stored().videoDevice(), QStringLiteral("Unplugged Camera"));
}

TEST_F(MultimediaSettingsTab, VoicesShowTheirNamesAndAStaleVoiceIsKeptUnlessOneIsPicked)
{
    const QStringList identifiers = QLMultimediaSettingsViewController::availableVoiceIdentifier();
    const QStringList names = QLMultimediaSettingsViewController::availableVoiceNames();
    // Entry 2 is picked further down, so at least three voices are needed.
    ASSERT_GT(identifiers.size(), 2);
    // The two lists run in parallel: a row of the pop-up is also the index of its identifier.
    ASSERT_EQ(names.size(), identifiers.size());
    tab.setInitialValues();
    EXPECT_EQ(popUpEntries(tab.voicePopUp()), names);
    EXPECT_EQ(tab.voiceNameIdentifier(), QLMultimediaSettingsManager::defaultVoiceIdentifier());
    EXPECT_EQ(tab.voicePopUp()->currentSelectedDataSourceIndex(),
              identifiers.indexOf(QLMultimediaSettingsManager::defaultVoiceIdentifier()));

    stored().setVoiceNameIdentifier(QStringLiteral("no-such-voice"));
    tab.setInitialValues();
    EXPECT_EQ(tab.voicePopUp()->currentSelectedDataSourceIndex(), 0);
    // A change elsewhere, so that OK runs its course without a voice having been picked; the
    // unknown identifier must come through unchanged.
    tab.videoDevicePopUp()->popButtonSelectionDidChange(0);
    ASSERT_TRUE(tab.clickedOK(nullptr));
    EXPECT_EQ(stored().voiceNameIdentifier(), QStringLiteral("no-such-voice"));

    tab.setInitialValues();
    // An explicit pick is what finally replaces the unknown voice.
    tab.voicePopUp()->popButtonSelectionDidChange(2);
    ASSERT_TRUE(tab.clickedOK(nullptr));
    EXPECT_EQ(stored().voiceNameIdentifier(), identifiers[2]);
}

TEST_F(MultimediaSettingsTab, ThePropertiesButtonRunsTheAudioDialogOnTheTabsDevice)
{
    hardware.addDevice(QStringLiteral("Line In"));
    const platform::AudioObjectID usb = hardware.addDevice(QStringLiteral("USB Microphone"));
    // The wanted microphone is the second one, so falling back to the first entry would be
    // noticed.
    stored().setAudioDevice(QStringLiteral("USB Microphone"));
    tab.setInitialValues();
    // setInitialValues has already chosen the device; clearing it makes the check after the dialog
    // prove that the button chose it again.
    QLAudioSettings::sharedQLAudioSettings().reset();
    testsupport::AlertScript script({testsupport::AlertScript::kCloseBox});
    tab.audioPropertiesButton()->sendAction();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].layout, QStringLiteral("QLAudioSettings"));
    EXPECT_EQ(script.shown()[0].title, QStringLiteral("Microphone"));
    EXPECT_EQ(QLAudioSettings::sharedQLAudioSettings().currentDevice(), usb);
    // Running the dialog marks the tab as changed even when it is left by its close box.
    EXPECT_TRUE(tab.isDirty());
}

}  // namespace
