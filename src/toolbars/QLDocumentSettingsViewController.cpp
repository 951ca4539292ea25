/*
 * Edits the page size, orientation, background colour and background image of one lesson, whose
 * settings are reached through the delegate. setInitialValuesForDocument copies the stored values
 * into the controls, and most actions after that only mark the tab dirty, since the controls hold
 * the pending values. clickedOK settles the image path first, then reads the other controls,
 * stores everything and asks the delegate to apply it. The image path needs a flag of its own,
 * because the field at first shows just a file name and not the stored path.
 */
#include "toolbars/QLDocumentSettingsViewController.h"

#include "factory/QLDocumentSettings.h"
#include "platform/LocalizedString.h"
#include "toolbars/QLBackgroundImageField.h"
#include "toolbars/QLModalDialog.h"
#include "toolbars/QLSettingsDocument.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLColorPickerButton.h"
#include "uicontrols/QLFloatingPanel.h"
#include "uicontrols/QLPageSettingMatrix.h"
#include "uicontrols/QLPopUpButton.h"
#include "uicontrols/QLTextField.h"

#include <QLabel>

namespace {

// The width of every landscape page; in portrait the sides are swapped and this becomes the
// height.
constexpr double kPageWidth = 1024;

using backgroundimagefield::lastPathComponent;

}  // namespace

QLDocumentSettingsViewController::QLDocumentSettingsViewController(QLSettingsDocument& delegate, QObject* parent)
    : QLSettingsController(parent), mDelegate(delegate)
{
}

// Asks the delegate each time and keeps no copy, so writes through this reference go straight to
// the delegate's settings.
QLDocumentSettings& QLDocumentSettingsViewController::settings() const
{
    return mDelegate.documentSettings();
}

int QLDocumentSettingsViewController::pageSizeIndexForSize(QSizeF size)
{
    for (int index = 0; index < int(std::size(kPageHeights)); ++index) {
        const QSizeF landscape(kPageWidth, kPageHeights[index]);
        // Both orientations of a size give the same row: with a height of 768, 1024 x 768 and 768
        // x 1024 both match. A size that fits no row falls through to 0, the first one.
        if (size == landscape || size == landscape.transposed())
            return index;
    }
    return 0;
}

// The reverse of pageSizeIndexForSize, with the orientation choosing which side is the width. A
// row outside the table, such as -1, or an orientation other than 0 and 1 gives back the caller's
// size.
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
    // The row number is used as an index into kPageHeights, so entries here and heights there must
    // be added, removed or moved together.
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
    // The first row is only a starting choice; setInitialValuesForDocument fills the list again
    // and selects the stored size.
    mDocumentDefaultPageSizePopUp->setDataSource(variants(defaultDocumentPageSizes()), 0, 0);
    caption(view, tr("Orientation"), QRect(310, 18, 90, 24));
    mDocumentDefaultPageOrientationPopUp = new QLPopUpButton(view);
    mDocumentDefaultPageOrientationPopUp->setGeometry(400, 16, 140, 26);
    mDocumentDefaultPageOrientationPopUp->setDataSource(variants(defaultDocumentPageOrientaions()), 0, 0);

    caption(view, tr("Background colour"), QRect(20, 62, 130, 24));
    mDocumentPageBackGroundColorPicker = new QLColorPickerButton(view);
    mDocumentPageBackGroundColorPicker->setGeometry(150, 58, 40, 32);

    // Choose and Clear are not kept as members, since only their clicks are needed and those are
    // connected below.
    const backgroundimagefield::Controls image = backgroundimagefield::addControls(view, 104);
    mDocumentBackGroundimagePathField = image.path;
    mDocumentBackGroundPageStretchOption = image.stretch;
    mDocumentBackGroundimagePosition = image.position;

    connect(mDocumentDefaultPageSizePopUp, &QLPopUpButton::action, this,
            &QLDocumentSettingsViewController::selectedPageSizeForDocument);
    connect(mDocumentDefaultPageOrientationPopUp, &QLPopUpButton::action, this,
            &QLDocumentSettingsViewController::selectedPageOrientationForDocument);
    connect(mDocumentPageBackGroundColorPicker, &QAbstractButton::clicked, this,
            &QLDocumentSettingsViewController::selectedColorForDocumentBackGround);
    connect(mDocumentBackGroundimagePathField, &QLineEdit::textEdited, this,
            &QLDocumentSettingsViewController::documentImagePathEdited);
    connect(image.choose, &QAbstractButton::clicked, this, &QLDocumentSettingsViewController::chooseBackroundImageForDocument);
    connect(image.clear, &QAbstractButton::clicked, this,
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
    // Cleared together with the dirty mark: from here on the field's text stands for the stored
    // path until the teacher changes it.
    mIsDocumentImagePathChaged = false;
    const QLDocumentSettings& stored = settings();
    mDocumentDefaultPageSizePopUp->setDataSource(variants(defaultDocumentPageSizes()), 0,
                                                 pageSizeIndexForSize(stored.documentPageSize()));
    // Any stored orientation other than 0 selects the portrait row.
    mDocumentDefaultPageOrientationPopUp->setDataSource(variants(defaultDocumentPageOrientaions()), 0,
                                                        stored.documentPageOrientation() != 0 ? 1 : 0);
    mDocumentPageBackGroundColorPicker->setIsColorPickerForFill(true);
    mDocumentPageBackGroundColorPicker->setIsColorPickerBelogsToPref(true);
    mDocumentPageBackGroundColorPicker->setIsPickerClearButtonNeeded(false);
    mDocumentPageBackGroundColorPicker->setCurrentSelectedColor(stored.documentBackgroundColor());
    mDocumentPageBackGroundColorPicker->update();
    // Only the file name is shown, so the field's text alone is not enough to find the image
    // again; clickedOK starts from the full stored path.
    mDocumentBackGroundimagePathField->setText(lastPathComponent(stored.documentBackgroundImagePath()));
    mDocumentBackGroundPageStretchOption->selectCellWithTag(stored.documentImageStretchOptions());
    mDocumentBackGroundimagePosition->selectCellWithTag(stored.documentBackgroundImagePosition());
}

// The path goes in and out: the caller passes the stored path and may find it emptied afterwards,
// when the field is empty.
bool QLDocumentSettingsViewController::checkImagePathAvailable(QString& path) const
{
    return backgroundimagefield::isPathAvailable(mDocumentBackGroundimagePathField->text(), path);
}

bool QLDocumentSettingsViewController::clickedOK(QWidget* sender)
{
    view();
    QLDocumentSettings& stored = settings();
    // The path first: a path that fails stores nothing at all.
    QString path = stored.documentBackgroundImagePath();
    // Works on a local copy of the path, so a refusal leaves the lesson's settings as they were.
    if (!backgroundimagefield::takePathForOK(mDocumentBackGroundimagePathField->text(), mIsDocumentImagePathChaged,
                                             path)) {
        displayFileNotFoundAlert();
        // Replaces the refused text with the name of the image that is still stored.
        showStoredImageName();
        return false;
    }
    // The path is accepted, so the next OK treats the field as unedited unless it changes again.
    mIsDocumentImagePathChaged = false;
    stored.setDocumentBackgroundImagePath(path);
    stored.setDocumentBackgroundImagePosition(mDocumentBackGroundimagePosition->selectedTag());
    stored.setDocumentImageStretchOptions(mDocumentBackGroundPageStretchOption->selectedTag());
    stored.setDocumentBackgroundColor(mDocumentPageBackGroundColorPicker->currentSelectedColor());
    // Read once and used twice, so the stored orientation and the direction of the stored page
    // size agree.
    const int orientation = mDocumentDefaultPageOrientationPopUp->currentSelectedDataSourceIndex();
    stored.setDocumentPageOrientation(orientation);
    // The current size is passed as the fallback, so a pop-up without a valid row does not change
    // it.
    stored.setDocumentPageSize(pageSizeForIndex(mDocumentDefaultPageSizePopUp->currentSelectedDataSourceIndex(),
                                                orientation, stored.documentPageSize()));
    // Called after every setter, so that the delegate applies the complete new set and not a mix
    // of old and new values.
    mDelegate.applyDocumentSettings(sender);
    return true;
}

void QLDocumentSettingsViewController::showStoredImageName()
{
    mDocumentBackGroundimagePathField->setText(lastPathComponent(settings().documentBackgroundImagePath()));
}

// This and the next four handlers only mark the tab dirty, because clickedOK reads the controls
// directly.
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

// Runs for typed changes only; setText and clear do not emit textEdited, so the Clear and Choose
// handlers set the flag themselves.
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
    if (const QString chosen = backgroundimagefield::chooseImage(mDocumentBackGroundimagePathField->window());
        !chosen.isEmpty()) {
        // Puts the chosen path itself in the field, where setInitialValuesForDocument shows just
        // the last component. A cancelled panel leaves both field and flag alone, though the tab
        // is still marked dirty below.
        mDocumentBackGroundimagePathField->setText(chosen);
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
    return backgroundimagefield::imageRootPath();
}
