#pragma once

#include "uicontrols/QLViewController.h"

#include <QList>
#include <QPointer>
#include <QVariantMap>

class QLPopUpButton;
class QTableWidget;

// The content of the audio input properties dialog: the input devices, the current
// device's sample rates and formats, and a table of its channels with their volume and
// mute. Every change goes to the shared audio settings, and so to the hardware, at once.
class QLAudioSettingsController : public QLViewController {
    Q_OBJECT
public:
    // The table's column identifiers, in their order.
    static const QStringList& columnIdentifiers();

    using QLViewController::QLViewController;
    ~QLAudioSettingsController() override;

    // Built and filled from the audio settings on first use.
    QWidget* view() override;

    void initAudioSettings();
    void reloadInputDevices();
    void reloadStreamData();
    void reloadChannelDetailsTable();

    // The pop-ups' actions.
    void inputDeviceChange();
    void sampleRateChange();
    void sampleBitRateChange();

    // The table's data: by column identifier; a row below 0 is a precondition failure.
    int numberOfRowsInTableView() const { return int(mChannelDetails.size()); }
    QVariant objectValueForTableColumn(const QString& column, int row) const;
    void setObjectValueForTableColumn(const QVariant& value, const QString& column, int row);
    // Whether the cell has a value to show and change.
    bool isCellEnabled(const QString& column, int row) const;

    // Rate keys in ascending numeric order.
    static QStringList sortedSampleRateKeys(const QVariantMap& formats);
    // -1, 0 or 1 as the first key's rate is below, equal to or above the second's.
    static int sampleRateComarator(const QString& first, const QString& second);

    const QList<QVariantMap>& channelDetails() const { return mChannelDetails; }
    QLPopUpButton* inputDevicesPopUp() { view(); return mInputDevices; }
    QLPopUpButton* sampleRatePopUp() { view(); return mInputFormatSampleRate; }
    QLPopUpButton* bitRatePopUp() { view(); return mInputFormatBitRate; }
    QTableWidget* channelTable() { view(); return mAudioChannelSettingsTable; }

private:
    QWidget* loadView();
    // The table's cells show the rows; made once per row, refreshed in place.
    void showChannelRows();
    void fillRow(int row);

    QPointer<QWidget> mView;
    QLPopUpButton* mInputDevices = nullptr;
    QLPopUpButton* mInputFormatSampleRate = nullptr;
    QLPopUpButton* mInputFormatBitRate = nullptr;
    QTableWidget* mAudioChannelSettingsTable = nullptr;
    QList<QVariantMap> mChannelDetails;
    bool mShowingRows = false;
};
