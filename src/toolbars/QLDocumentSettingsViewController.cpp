#include "toolbars/QLDocumentSettingsViewController.h"

#include "factory/QLDocumentSettings.h"
#include "platform/LocalizedString.h"
#include "platform/StandardFolders.h"
#include "platform/gui/Modal.h"
#include "toolbars/QLModalDialog.h"
#include "toolbars/QLSettingsDocument.h"
#include "toolbars/QLSettingsPictures.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLColorPickerButton.h"
#include "uicontrols/QLFloatingPanel.h"
#include "uicontrols/QLPageSettingMatrix.h"
#include "uicontrols/QLPopUpButton.h"
#include "uicontrols/QLTextField.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>

namespace {

constexpr double kPageWidth = 1024;

int pathComponentCount(const QString& path)
{
    return int(path.split(QLatin1Char('/'), Qt::SkipEmptyParts).size()) + (path.startsWith(QLatin1Char('/')) ? 1 : 0);
}

QString lastPathComponent(const QString& path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).fileName();
}

QLabel* caption(QWidget* parent, const QString& text, const QRect& frame)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(frame);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(colours);
    return label;
}

QVariantList variants(const QStringList& texts)
{
    QVariantList list;
    for (const QString& text : texts)
        list << text;
    return list;
}

}  // namespace

QLDocumentSettingsViewController::QLDocumentSettingsViewController(QLSettingsDocument& delegate, QObject* parent)
    : QLSettingsController(parent), mDelegate(delegate)
{
}

QLDocumentSettings& QLDocumentSettingsViewController::settings() const
{
    return mDelegate.documentSettings();
}

int QLDocumentSettingsViewController::pageSizeIndexForSize(QSizeF size)
{
    for (int index = 0; index < int(std::size(kPageHeights)); ++index) {
        const QSizeF landscape(kPageWidth, kPageHeights[index]);
        if (size == landscape || size == landscape.transposed())
            return index;
    }
    return 0;
}

QSizeF QLDocumentSettingsViewController::pageSizeForIndex(int index, int orientation, QSizeF unchanged)
{
    if (index < 0 || index >= int(std::size(kPageHeights)))
        return unchanged;
    const QSizeF landscape(kPageWidth, kPageHeights[index]);
    switch (orientation) {
    case 0:
        return landscape;
    case 1:
        return landscape.transposed();
    default:
        return unchanged;
    }
}

QStringList QLDocumentSettingsViewController::defaultDocumentPageSizes()
{
    const auto ratio = [](int width, int height) { return QStringLiteral("%1:%2").arg(width).arg(height); };
    return {ratio(4, 3), ratio(16, 9), ratio(16, 10), platform::localizedString(QStringLiteral("A4"))};
}

QStringList QLDocumentSettingsViewController::defaultDocumentPageOrientaions()
{
    return {platform::localizedString(QStringLiteral("LANDSCAPE")),
            platform::localizedString(QStringLiteral("PORTRAIT"))};
}

QWidget* QLDocumentSettingsViewController::loadView()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("QLDocumentSettingsView"));
    view->resize(560, 330);
    caption(view, tr("Page size"), QRect(20, 18, 120, 24));
    mDocumentDefaultPageSizePopUp = new QLPopUpButton(view);
    mDocumentDefaultPageSizePopUp->setGeometry(150, 16, 140, 26);
    mDocumentDefaultPageSizePopUp->setDataSource(variants(defaultDocumentPageSizes()), 0, 0);
    caption(view, tr("Orientation"), QRect(310, 18, 90, 24));
    mDocumentDefaultPageOrientationPopUp = new QLPopUpButton(view);
    mDocumentDefaultPageOrientationPopUp->setGeometry(400, 16, 140, 26);
    mDocumentDefaultPageOrientationPopUp->setDataSource(variants(defaultDocumentPageOrientaions()), 0, 0);

    caption(view, tr("Background colour"), QRect(20, 62, 130, 24));
    mDocumentPageBackGroundColorPicker = new QLColorPickerButton(view);
    mDocumentPageBackGroundColorPicker->setGeometry(150, 58, 40, 32);

    caption(view, tr("Background image"), QRect(20, 106, 130, 24));
    mDocumentBackGroundimagePathField = new QLTextField(view);
    mDocumentBackGroundimagePathField->setGeometry(150, 104, 240, 26);
    auto* choose = new QLButton(view);
    choose->setText(tr("Choose…"));
    choose->setGeometry(400, 103, 80, 28);
    auto* clear = new QLButton(view);
    clear->setText(tr("Clear"));
    clear->setGeometry(486, 103, 56, 28);

    caption(view, tr("Stretch"), QRect(20, 150, 120, 24));
    mDocumentBackGroundPageStretchOption = new QLPageSettingMatrix(1, 4, QSizeF(56, 56), true, view);
    mDocumentBackGroundPageStretchOption->move(20, 176);
    caption(view, tr("Position"), QRect(290, 150, 120, 24));
    mDocumentBackGroundimagePosition = new QLPageSettingMatrix(3, 3, QSizeF(48, 48), true, view);
    mDocumentBackGroundimagePosition->move(290, 176);
    for (int code = 0; code < 4; ++code)
        mDocumentBackGroundPageStretchOption->cellAt(0, code).setCellImage(settingspictures::stretchOption(code));
    for (int code = 0; code < 9; ++code)
        mDocumentBackGroundimagePosition->cellAt(code / 3, code % 3).setCellImage(settingspictures::imagePosition(code));

    connect(mDocumentDefaultPageSizePopUp, &QLPopUpButton::action, this,
            &QLDocumentSettingsViewController::selectedPageSizeForDocument);
    connect(mDocumentDefaultPageOrientationPopUp, &QLPopUpButton::action, this,
            &QLDocumentSettingsViewController::selectedPageOrientationForDocument);
    connect(mDocumentPageBackGroundColorPicker, &QAbstractButton::clicked, this,
            &QLDocumentSettingsViewController::selectedColorForDocumentBackGround);
    connect(mDocumentBackGroundimagePathField, &QLineEdit::textEdited, this,
            &QLDocumentSettingsViewController::documentImagePathEdited);
    connect(choose, &QAbstractButton::clicked, this, &QLDocumentSettingsViewController::chooseBackroundImageForDocument);
    connect(clear, &QAbstractButton::clicked, this,
            &QLDocumentSettingsViewController::clearBackGroundImagePathForDocument);
    connect(mDocumentBackGroundPageStretchOption, &QLPageSettingMatrix::clicked, this,
            &QLDocumentSettingsViewController::backGroundImageStretchOptionsForDocument);
    connect(mDocumentBackGroundimagePosition, &QLPageSettingMatrix::clicked, this,
            &QLDocumentSettingsViewController::backGroundImagePositionForDocument);
    return view;
}

void QLDocumentSettingsViewController::setInitialValuesForDocument()
{
    view();
    setIsDirty(false);
    mIsDocumentImagePathChaged = false;
    const QLDocumentSettings& stored = settings();
    mDocumentDefaultPageSizePopUp->setDataSource(variants(defaultDocumentPageSizes()), 0,
                                                 pageSizeIndexForSize(stored.documentPageSize()));
    mDocumentDefaultPageOrientationPopUp->setDataSource(variants(defaultDocumentPageOrientaions()), 0,
                                                        stored.documentPageOrientation() != 0 ? 1 : 0);
    mDocumentPageBackGroundColorPicker->setIsColorPickerForFill(true);
    mDocumentPageBackGroundColorPicker->setIsColorPickerBelogsToPref(true);
    mDocumentPageBackGroundColorPicker->setIsPickerClearButtonNeeded(false);
    mDocumentPageBackGroundColorPicker->setCurrentSelectedColor(stored.documentBackgroundColor());
    mDocumentPageBackGroundColorPicker->update();
    mDocumentBackGroundimagePathField->setText(lastPathComponent(stored.documentBackgroundImagePath()));
    mDocumentBackGroundPageStretchOption->selectCellWithTag(stored.documentImageStretchOptions());
    mDocumentBackGroundimagePosition->selectCellWithTag(stored.documentBackgroundImagePosition());
}

bool QLDocumentSettingsViewController::checkImagePathAvailable(QString& path) const
{
    const QString field = mDocumentBackGroundimagePathField->text();
    if (field.isEmpty()) {
        path = QString();
        return true;
    }
    if (lastPathComponent(field) == lastPathComponent(path))
        return true;
    return QFileInfo::exists(field);
}

bool QLDocumentSettingsViewController::clickedOK(QWidget* sender)
{
    view();
    QLDocumentSettings& stored = settings();
    // The path first: a path that fails stores nothing at all.
    const QString field = mDocumentBackGroundimagePathField->text();
    const QFileInfo named(field);
    const bool exists = !field.isEmpty() && named.exists();
    QString path = stored.documentBackgroundImagePath();
    if (mIsDocumentImagePathChaged && exists && !named.isDir()) {
        path = field;
    } else if (mIsDocumentImagePathChaged && pathComponentCount(field) >= 2) {
        displayFileNotFoundAlert();
        showStoredImageName();
        return false;
    }
    if (!path.isEmpty() && !checkImagePathAvailable(path)) {
        displayFileNotFoundAlert();
        showStoredImageName();
        return false;
    }
    mIsDocumentImagePathChaged = false;
    stored.setDocumentBackgroundImagePath(path);
    stored.setDocumentBackgroundImagePosition(mDocumentBackGroundimagePosition->selectedTag());
    stored.setDocumentImageStretchOptions(mDocumentBackGroundPageStretchOption->selectedTag());
    stored.setDocumentBackgroundColor(mDocumentPageBackGroundColorPicker->currentSelectedColor());
    const int orientation = mDocumentDefaultPageOrientationPopUp->currentSelectedDataSourceIndex();
    stored.setDocumentPageOrientation(orientation);
    stored.setDocumentPageSize(pageSizeForIndex(mDocumentDefaultPageSizePopUp->currentSelectedDataSourceIndex(),
                                                orientation, stored.documentPageSize()));
    mDelegate.applyDocumentSettings(sender);
    return true;
}

void QLDocumentSettingsViewController::showStoredImageName()
{
    mDocumentBackGroundimagePathField->setText(lastPathComponent(settings().documentBackgroundImagePath()));
}

void QLDocumentSettingsViewController::selectedPageOrientationForDocument()
{
    setIsDirty(true);
}

void QLDocumentSettingsViewController::selectedPageSizeForDocument()
{
    setIsDirty(true);
}

void QLDocumentSettingsViewController::backGroundImagePositionForDocument()
{
    setIsDirty(true);
}

void QLDocumentSettingsViewController::backGroundImageStretchOptionsForDocument()
{
    setIsDirty(true);
}

void QLDocumentSettingsViewController::selectedColorForDocumentBackGround()
{
    setIsDirty(true);
}

void QLDocumentSettingsViewController::documentImagePathEdited()
{
    setIsDirty(true);
    mIsDocumentImagePathChaged = true;
}

void QLDocumentSettingsViewController::clearBackGroundImagePathForDocument()
{
    setIsDirty(true);
    mDocumentBackGroundimagePathField->clear();
    mIsDocumentImagePathChaged = true;
}

void QLDocumentSettingsViewController::chooseBackroundImageForDocument()
{
    QFileDialog panel(mDocumentBackGroundimagePathField->window(), QString(), getRootPath(),
                      tr("Pictures (*.jpg *.gif *.png *.bmp)"));
    panel.setOption(QFileDialog::DontUseNativeDialog, true);
    panel.setFileMode(QFileDialog::ExistingFile);
    const int response = platform::runModal(&panel);
    if ((response == QDialog::Accepted || panel.result() == QDialog::Accepted) && !panel.selectedFiles().isEmpty()) {
        mDocumentBackGroundimagePathField->setText(panel.selectedFiles().constFirst());
        mIsDocumentImagePathChaged = true;
    }
    setIsDirty(true);
}

void QLDocumentSettingsViewController::displayFileNotFoundAlert()
{
    showGeneralAlert(QStringLiteral("FILE_NOT_FOUND_ALERT"));
}

QString QLDocumentSettingsViewController::getRootPath()
{
    const QDir banks(platform::resourcesFolder());
    for (const QString& entry : banks.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString backgrounds = banks.filePath(entry + QStringLiteral("/Art and design/Backgrounds"));
        if (entry.startsWith(QLatin1String("Media")) && QFileInfo(backgrounds).isDir())
            return backgrounds;
    }
    const QStringList pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() ? QString() : pictures.constLast();
}
