/*
 * Shows the audio input dialog and passes each change made in it on to the shared audio settings.
 * The first call of view() builds the widgets, then fills the device list, the two format pop-ups
 * and the channel table. After a device, rate or channel change the dependent parts are read again
 * from the model, so the dialog shows what the hardware now reports. Table cells are written both
 * by the user and by code, and a flag set during refreshes keeps the code's own writes from going
 * back to the hardware.
 */
#include "media/QLAudioSettingsController.h"

#include "media/QLAudioSettings.h"
#include "platform/Precondition.h"
#include "uicontrols/QLCaption.h"
#include "uicontrols/QLPopUpButton.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QSlider>
#include <QTableWidget>

#include <algorithm>

namespace {

// QSlider works in whole numbers, so a volume from 0 to 1 is shown in thousandths: slider value
// 250 stands for 0.25.
constexpr int kSliderSteps = 1000;

QLAudioSettings& model()
{
    return QLAudioSettings::sharedQLAudioSettings();
}

// The row's key that a column shows.
QString rowKey(const QString& column)
{
    if (column == QLatin1String("ChannelName"))
        return column;
    // The slider and the level text are two views of one stored value, so both columns read the
    // same key.
    if (column == QLatin1String("VolumeSlider") || column == QLatin1String("VolumeScalar"))
        return QStringLiteral("Scalar Volume");
    if (column == QLatin1String("VolumedB"))
        return QStringLiteral("Dicble Volume");
    if (column == QLatin1String("Mute"))
        return QStringLiteral("Channel Mute");
    // An unknown column gets an empty key, which objectValueForTableColumn turns into an invalid
    // value.
    return QString();
}

// Fills the pop-up and selects the title, the first entry when it is not there.
void fill(QLPopUpButton* popUp, const QStringList& titles, const QString& selected = QString())
{
    QVariantList entries;
    for (const QString& title : titles)
        entries << title;
    // indexOf gives -1 for a title that is not listed, and max raises that to 0. With equal titles
    // the first one is selected.
    popUp->setDataSource(entries, QLPopUpButton::kPlainList, std::max(0, int(titles.indexOf(selected))));
}

}  // namespace

const QStringList& QLAudioSettingsController::columnIdentifiers()
{
    // The position in this list is also the table's column number: loadView's headers and widths,
    // and fillRow's cell numbers, rely on this order and must change with it.
    static const QStringList columns{QStringLiteral("ChannelName"), QStringLiteral("VolumeSlider"),
                                     QStringLiteral("VolumeScalar"), QStringLiteral("VolumedB"),
                                     QStringLiteral("Mute")};
    return columns;
}

QLAudioSettingsController::~QLAudioSettingsController()
{
    // mView is a QPointer, so it is already null if a parent widget deleted the view first, and
    // the delete then does nothing.
    delete mView;
}

QWidget* QLAudioSettingsController::view()
{
    if (!mView) {
        // mView must be set before initAudioSettings runs: the reload methods call view()
        // themselves and would otherwise build the view again without end.
        mView = loadView();
        initAudioSettings();
    }
    return mView;
}

QWidget* QLAudioSettingsController::loadView()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("QLAudioSettings"));
    view->resize(480, 330);
    const auto popUp = [view](const QString& title, int y) {
        qlCaption(view, title, QRect(20, y + 2, 120, 24));
        auto* button = new QLPopUpButton(view);
        button->setGeometry(140, y, 320, 26);
        return button;
    };
    mInputDevices = popUp(tr("Input device"), 16);
    mInputFormatSampleRate = popUp(tr("Sample rate"), 56);
    mInputFormatBitRate = popUp(tr("Format"), 96);

    mAudioChannelSettingsTable = new QTableWidget(0, int(columnIdentifiers().size()), view);
    mAudioChannelSettingsTable->setObjectName(QStringLiteral("mAudioChannelSettingsTable"));
    mAudioChannelSettingsTable->setGeometry(20, 140, 440, 170);
    mAudioChannelSettingsTable->setHorizontalHeaderLabels(
        {tr("Channel"), tr("Volume"), tr("Level"), tr("dB"), tr("Mute")});
    mAudioChannelSettingsTable->verticalHeader()->hide();
    mAudioChannelSettingsTable->setSelectionMode(QAbstractItemView::NoSelection);
    QHeaderView* header = mAudioChannelSettingsTable->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setStretchLastSection(true);
    // The fixed widths add up to 420 of the table's 440 pixels; the last column stretches over
    // what is left.
    for (const auto& [column, width] : {std::pair{0, 70}, {1, 160}, {2, 70}, {3, 70}, {4, 50}})
        header->resizeSection(column, width);

    connect(mInputDevices, &QLPopUpButton::action, this, &QLAudioSettingsController::inputDeviceChange);
    connect(mInputFormatSampleRate, &QLPopUpButton::action, this, &QLAudioSettingsController::sampleRateChange);
    connect(mInputFormatBitRate, &QLPopUpButton::action, this, &QLAudioSettingsController::sampleBitRateChange);
    // This signal comes for text set by code as well as for text typed by the user. Only the
    // latter may reach the hardware, so nothing is sent while showChannelRows is at work.
    connect(mAudioChannelSettingsTable, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!mShowingRows)
            setObjectValueForTableColumn(item->text().toDouble(), columnIdentifiers().value(item->column()),
                                         item->row());
    });
    return view;
}

void QLAudioSettingsController::initAudioSettings()
{
    reloadInputDevices();
    reloadStreamData();
    reloadChannelDetailsTable();
}

void QLAudioSettingsController::reloadInputDevices()
{
    view();
    // The current device is shown, rather than whichever comes first.
    fill(mInputDevices, model().inputDeviceNameList(), model().defaultAudioInputName());
}

QStringList QLAudioSettingsController::sortedSampleRateKeys(const QVariantMap& formats)
{
    QStringList keys = formats.keys();
    // The map holds the current format beside the rates, under a key that is no rate and must not
    // be offered as one.
    keys.removeAll(QLAudioSettings::kCurrentStreamFormat);
    // The map's own order is by text, which puts "16000.000" before "8000.000"; comparing the
    // numbers puts 8000 first.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const QString& a, const QString& b) { return sampleRateComarator(a, b) < 0; });
    return keys;
}

int QLAudioSettingsController::sampleRateComarator(const QString& first, const QString& second)
{
    // Rate keys are padded to eight characters, so a low rate can start with spaces, which are
    // trimmed before the conversion.
    const float a = first.trimmed().toFloat();
    const float b = second.trimmed().toFloat();
    return a < b ? -1 : (a > b ? 1 : 0);
}

void QLAudioSettingsController::reloadStreamData()
{
    view();
    // Without a current device there is nothing to show.
    const std::optional<QVariantMap> formats =
        model().currentDevice() != 0 ? model().buildFormatDictioany() : std::nullopt;
    fill(mInputFormatSampleRate, formats ? sortedSampleRateKeys(*formats) : QStringList());
    // The entry is a map of one pair, such as "44100.000" to "2 ch 16 bit": its key selects the
    // rate and its value the format.
    const QVariantMap current = formats ? formats->value(QLAudioSettings::kCurrentStreamFormat).toMap() : QVariantMap();
    // firstKey() and first() below need a map that is not empty, so the method ends here when
    // there is no current format.
    if (current.isEmpty()) {
        if (!formats)
            fill(mInputFormatBitRate, {});
        return;
    }
    const QString rate = current.firstKey();
    // The list is filled a second time, now with the current rate selected instead of the first
    // one.
    fill(mInputFormatSampleRate, sortedSampleRateKeys(*formats), rate);
    fill(mInputFormatBitRate, formats->value(rate).toStringList(), current.first().toString());
}

void QLAudioSettingsController::reloadChannelDetailsTable()
{
    view();
    mChannelDetails = model().currentDevice() != 0 ? model().buildChannelDetails() : QList<QVariantMap>();
    showChannelRows();
}

void QLAudioSettingsController::inputDeviceChange()
{
    // The pop-up was filled in the order of inputDeviceNameList, so its index can go to the model
    // as it is.
    const int index = mInputDevices->currentSelectedDataSourceIndex();
    // A device unplugged since the list was filled is not chosen: the list is read again.
    if (index < 0 || index >= model().inputDeviceNameList().size() || !model().setInputDeviceUsingIndex(index)) {
        reloadInputDevices();
        return;
    }
    // Formats and channels belong to the device, so both are read again once the new one is set.
    reloadStreamData();
    reloadChannelDetailsTable();
}

void QLAudioSettingsController::sampleRateChange()
{
    if (model().currentDevice() == 0)
        return;
    // The model takes rate and format together, so the format still shown goes along with the new
    // rate. The reload then lists the formats of the rate that is in force.
    model().setCurrentFormat(mInputFormatSampleRate->title(), mInputFormatBitRate->title());
    reloadStreamData();
}

void QLAudioSettingsController::sampleBitRateChange()
{
    if (model().currentDevice() != 0)
        model().setCurrentFormat(mInputFormatSampleRate->title(), mInputFormatBitRate->title());
}

QVariant QLAudioSettingsController::objectValueForTableColumn(const QString& column, int row) const
{
    if (row < 0)
        platform::raiseAssertionFailure("Invalid row index");
    const QString key = rowKey(column);
    // A row past the end gives an invalid value rather than a failure, and so does a key the row
    // lacks, such as the volume of a channel without one. fillRow disables such cells.
    return key.isEmpty() || row >= mChannelDetails.size() ? QVariant() : mChannelDetails[row].value(key);
}

bool QLAudioSettingsController::isCellEnabled(const QString& column, int row) const
{
    // The name column is answered before the row is looked at; every other column needs a valid
    // value there.
    return column == QLatin1String("ChannelName") || objectValueForTableColumn(column, row).isValid();
}

void QLAudioSettingsController::setObjectValueForTableColumn(const QVariant& value, const QString& column, int row)
{
    if (row < 0)
        platform::raiseAssertionFailure("Invalid row index");
    if (model().currentDevice() == 0)
        return;
    // Row and channel numbers are the same, row 0 being the master channel.
    const auto channel = quint32(row);
    if (column == QLatin1String("VolumeSlider") || column == QLatin1String("VolumeScalar"))
        model().setChannelVolumeScalarValue(channel, value.toFloat());
    else if (column == QLatin1String("VolumedB"))
        model().setChannelVolumeValueInDecible(channel, value.toFloat());
    else if (column == QLatin1String("Mute"))
        model().setChannelMuteValue(channel, value.toBool());
    else
        return;
    // Reading all rows back brings the slider, level and dB cells of the channel in line, since a
    // change through one of them alters what the others show.
    reloadChannelDetailsTable();
}

void QLAudioSettingsController::showChannelRows()
{
    // Stays set until all rows are filled, because setText, setValue and setChecked below emit the
    // same signals as the user's changes.
    mShowingRows = true;
    const int rows = numberOfRowsInTableView();
    const int made = mAudioChannelSettingsTable->rowCount();
    // Shrinking drops the surplus rows at the end together with their cells. Rows that stay keep
    // their number, so the row captured by the handlers below remains right.
    mAudioChannelSettingsTable->setRowCount(rows);
    for (int row = made; row < rows; ++row) {
        for (int column : {0, 2, 3})
            mAudioChannelSettingsTable->setItem(row, column, new QTableWidgetItem);
        auto* slider = new QSlider(Qt::Horizontal);
        slider->setRange(0, kSliderSteps);
        // During a drag valueChanged is ignored and the value is sent once, on release, when the
        // slider no longer counts as down. Keyboard and wheel changes come through valueChanged
        // alone.
        const auto sliderMoved = [this, row, slider] {
            if (!mShowingRows && !slider->isSliderDown())
                setObjectValueForTableColumn(double(slider->value()) / kSliderSteps, QStringLiteral("VolumeSlider"), row);
        };
        connect(slider, &QSlider::valueChanged, this, sliderMoved);
        connect(slider, &QSlider::sliderReleased, this, sliderMoved);
        mAudioChannelSettingsTable->setCellWidget(row, 1, slider);
        auto* mute = new QCheckBox;
        connect(mute, &QCheckBox::toggled, this, [this, row](bool muted) {
            if (!mShowingRows)
                setObjectValueForTableColumn(muted, QStringLiteral("Mute"), row);
        });
        mAudioChannelSettingsTable->setCellWidget(row, 4, mute);
    }
    for (int row = 0; row < rows; ++row)
        fillRow(row);
    mShowingRows = false;
}

void QLAudioSettingsController::fillRow(int row)
{
    const QStringList& columns = columnIdentifiers();
    QTableWidgetItem* name = mAudioChannelSettingsTable->item(row, 0);
    name->setText(objectValueForTableColumn(columns[0], row).toString());
    // Leaving out the editable flag keeps the channel name read-only.
    name->setFlags(Qt::ItemIsEnabled);
    for (int column : {2, 3}) {
        QTableWidgetItem* item = mAudioChannelSettingsTable->item(row, column);
        const QVariant value = objectValueForTableColumn(columns[column], row);
        // The level has two decimals and the dB value one; a channel without the value gets an
        // empty cell that cannot be edited.
        item->setText(value.isValid() ? QString::number(value.toDouble(), 'f', column == 2 ? 2 : 1) : QString());
        item->setFlags(value.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::NoItemFlags);
    }
    auto* slider = static_cast<QSlider*>(mAudioChannelSettingsTable->cellWidget(row, 1));
    const QVariant volume = objectValueForTableColumn(columns[1], row);
    // Adding 0.5 rounds to the nearest step: 0.2996 becomes 300.1 and so 300, where plain
    // truncation would give 299.
    slider->setValue(volume.isValid() ? int(volume.toDouble() * kSliderSteps + 0.5) : 0);
    slider->setEnabled(volume.isValid());
    auto* mute = static_cast<QCheckBox*>(mAudioChannelSettingsTable->cellWidget(row, 4));
    const QVariant muted = objectValueForTableColumn(columns[4], row);
    // An invalid value converts to false, so a channel without mute shows an unticked, disabled
    // box.
    mute->setChecked(muted.toBool());
    mute->setEnabled(muted.isValid());
}
