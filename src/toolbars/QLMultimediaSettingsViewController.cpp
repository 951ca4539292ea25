/*
 * Lets the user pick a speech voice, a microphone and a camera for the multimedia settings.
 * setInitialValues fills the pop-ups and copies the stored values into members; the pop-up actions
 * change these copies, and clickedOK writes them to the shared manager. The entries are also kept
 * as arrays, because the actions read an index from the pop-up and selectedEntry turns it back
 * into a value. A null stored string means that nothing was chosen yet, so a default takes its
 * place.
 */
#include "toolbars/QLMultimediaSettingsViewController.h"

#include "media/QLAudioSettings.h"
#include "media/QLAudioSettingsController.h"
#include "platform/LocalizedString.h"
#include "platform/gui/CaptureDevices.h"
#include "platform/gui/SpeechSynthesizer.h"
#include "toolbars/QLModalDialog.h"
#include "toolbars/QLMultimediaSettingsManager.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLPopUpButton.h"

namespace {

// The result is never empty: with no device attached it holds the none text and the disable text,
// so showDevice can take its first entry.
QStringList deviceList(QStringList attached)
{
    if (attached.isEmpty())
        attached << QLMultimediaSettingsViewController::noneText();
    return attached << QLMultimediaSettingsViewController::disableAudioDeviceText();
}

}  // namespace

QString QLMultimediaSettingsViewController::noneText()
{
    return platform::localizedString(QStringLiteral("NONE"), QStringLiteral("None"));
}

QString QLMultimediaSettingsViewController::disableAudioDeviceText()
{
    return platform::localizedString(QStringLiteral("DISABLE_AUDIO_DEVICE"));
}

// The order must match availableVoiceNames: the pop-up shows the names, but its index is looked up
// in the identifiers.
QStringList QLMultimediaSettingsViewController::availableVoiceIdentifier()
{
    QStringList identifiers;
    for (const platform::SpeechSynthesizer::Voice& voice : platform::SpeechSynthesizer::availableVoices())
        identifiers << voice.identifier;
    return identifiers;
}

QStringList QLMultimediaSettingsViewController::availableVoiceNames()
{
    QStringList names;
    for (const platform::SpeechSynthesizer::Voice& voice : platform::SpeechSynthesizer::availableVoices())
        names << voice.name;
    return names;
}

QStringList QLMultimediaSettingsViewController::availableAudioDevices()
{
    return deviceList(platform::CaptureDevices::shared().audioInputNames());
}

QStringList QLMultimediaSettingsViewController::availableVideoDevices()
{
    return deviceList(platform::CaptureDevices::shared().videoInputNames());
}

QWidget* QLMultimediaSettingsViewController::loadView()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("QLMultimediaSettingsView"));
    view->resize(560, 330);
    // Places are fixed within a view 560 wide: a pop-up of 270 ends at 150 + 270 = 420, ten short
    // of the properties button at 430, and one of 390 ends at 540, level with that button's right
    // edge.
    const auto popUp = [view](const QString& title, int y, int width) {
        caption(view, title, QRect(20, y + 2, 130, 24));
        auto* button = new QLPopUpButton(view);
        button->setGeometry(150, y, width, 26);
        return button;
    };
    const auto propertiesButton = [view](int y) {
        auto* button = new QLButton(view);
        button->setText(tr("Properties…"));
        button->setGeometry(430, y - 1, 110, 28);
        return button;
    };
    mDefaultVoicePopUp = popUp(tr("Speech voice"), 30, 390);
    mDefaultAudioDevicePopUp = popUp(tr("Microphone"), 90, 270);
    mAudioPropertiesButton = propertiesButton(90);
    mDefaultVideoDevicePopUp = popUp(tr("Camera"), 150, 270);
    mVideoPropertiesButton = propertiesButton(150);
    // It opens nothing: usable only once a camera is chosen.
    mVideoPropertiesButton->setEnabled(false);

    connect(mDefaultVoicePopUp, &QLPopUpButton::action, this, &QLMultimediaSettingsViewController::selectedVoiceInPopUp);
    connect(mDefaultAudioDevicePopUp, &QLPopUpButton::action, this,
            &QLMultimediaSettingsViewController::selectedAudioInputDeviceInPopUp);
    connect(mDefaultVideoDevicePopUp, &QLPopUpButton::action, this,
            &QLMultimediaSettingsViewController::selectedVideoInputDeviceInPopUp);
    connect(mAudioPropertiesButton, &QAbstractButton::clicked, this,
            &QLMultimediaSettingsViewController::defaultAudioDeviceProperties);
    return view;
}

// An index outside the list gives a null string, which the callers take as no choice, keeping
// their earlier value.
QString QLMultimediaSettingsViewController::selectedEntry(const QLPopUpButton* popUp, const QStringList& entries)
{
    const int index = popUp->currentSelectedDataSourceIndex();
    return index >= 0 && index < entries.size() ? entries[index] : QString();
}

// Needs at least one entry. A stored name that is no longer attached still goes into device,
// though the list has no match for it, so the user's choice is not replaced by the first entry.
void QLMultimediaSettingsViewController::showDevice(QLPopUpButton* popUp, const QStringList& entries,
                                                    const QString& stored, QString& device)
{
    device = stored.isNull() ? entries.constFirst() : stored;
    popUp->setDataSource(variants(entries), QLPopUpButton::kPlainList, findIndexInArray(entries, device));
}

void QLMultimediaSettingsViewController::setInitialValues()
{
    // This must come first: loadView makes the pop-ups and buttons used below, which are null
    // until then.
    view();
    setIsDirty(false);
    const QLMultimediaSettingsManager& stored = QLMultimediaSettingsManager::sharedManager();

    mVoiceIdentifierArray = availableVoiceIdentifier();
    // Null is what counts as not stored; a string that is empty but not null would be kept as it
    // is.
    mVoiceNameIdentifier = stored.voiceNameIdentifier().isNull() ? QLMultimediaSettingsManager::defaultVoiceIdentifier()
                                                                 : stored.voiceNameIdentifier();
    mDefaultVoicePopUp->setDataSource(variants(availableVoiceNames()), QLPopUpButton::kPlainList,
                                      findIndexInArray(mVoiceIdentifierArray, mVoiceNameIdentifier));

    mAudioDeviceArray = availableAudioDevices();
    showDevice(mDefaultAudioDevicePopUp, mAudioDeviceArray, stored.audioDevice(), mAudioDevice);
    // With recording switched off there are no properties to open, and the shared audio settings
    // keep the input device they had.
    if (mAudioDevice == disableAudioDeviceText()) {
        mAudioPropertiesButton->setEnabled(false);
    } else {
        QLAudioSettings::sharedQLAudioSettings().SetInputDevice(mAudioDevice);
        mAudioPropertiesButton->setEnabled(true);
    }

    mVideoDeviceArray = availableVideoDevices();
    showDevice(mDefaultVideoDevicePopUp, mVideoDeviceArray, stored.videoDevice(), mVideoDevice);
}

bool QLMultimediaSettingsViewController::clickedOK(QWidget*)
{
    QLMultimediaSettingsManager& stored = QLMultimediaSettingsManager::sharedManager();
    stored.setVoiceNameIdentifier(mVoiceNameIdentifier);
    stored.setAudioDevice(mAudioDevice);
    // The none text stands for a missing camera and is no device name, so the camera stored
    // earlier stays as it was.
    if (mVideoDevice != noneText())
        stored.setVideoDevice(mVideoDevice);
    return true;
}

// The tab becomes dirty even when no entry is selected, but the voice changes only for a valid
// index.
void QLMultimediaSettingsViewController::selectedVoiceInPopUp()
{
    setIsDirty(true);
    if (const QString voice = selectedEntry(mDefaultVoicePopUp, mVoiceIdentifierArray); !voice.isNull())
        mVoiceNameIdentifier = voice;
}

void QLMultimediaSettingsViewController::selectedAudioInputDeviceInPopUp()
{
    setIsDirty(true);
    const QString device = selectedEntry(mDefaultAudioDevicePopUp, mAudioDeviceArray);
    if (device.isNull())
        return;
    // The shared audio settings take the device at once, while the manager gets its name only in
    // clickedOK.
    mAudioDevice = device;
    mAudioPropertiesButton->setEnabled(device != disableAudioDeviceText());
    QLAudioSettings::sharedQLAudioSettings().SetInputDevice(device);
}

// Changes the tab's own copy and its button; the stored camera stays the same until clickedOK.
void QLMultimediaSettingsViewController::selectedVideoInputDeviceInPopUp()
{
    setIsDirty(true);
    const QString device = selectedEntry(mDefaultVideoDevicePopUp, mVideoDeviceArray);
    if (device.isNull())
        return;
    mVideoDevice = device;
    mVideoPropertiesButton->setEnabled(device != disableAudioDeviceText());
}

void QLMultimediaSettingsViewController::defaultAudioDeviceProperties()
{
    setIsDirty(true);
    // The dialog shows the tab's device.
    QLAudioSettings::sharedQLAudioSettings().SetInputDevice(mAudioDevice);
    // The controller lives on the stack, which works because the modal call returns after the
    // dialog has ended.
    QLAudioSettingsController content;
    runModalDialog(content, platform::localizedString(QStringLiteral("AUDIO_INPUT_SETTINGS_TITLE")));
}
