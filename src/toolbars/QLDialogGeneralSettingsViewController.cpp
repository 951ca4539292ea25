/*
 * Fills a settings tab from the stored general settings, lets the teacher change it, and writes it
 * back on OK. setInitialValues puts stored values or defaults into the controls and into the tab's
 * own fields; the control actions then update those fields and mark the tab dirty. clickedOK
 * checks the save folder before it stores anything, and reads folder, orientation and page size
 * from the controls themselves. setInitialValues has to run before clickedOK, because the fields
 * for font, toolbar place and colours start out empty or zero.
 */
#include "toolbars/QLDialogGeneralSettingsViewController.h"

#include "platform/LocalizedString.h"
#include "platform/NotificationCenter.h"
#include "platform/Precondition.h"
#include "platform/gui/FontFamilies.h"
#include "toolbars/QLBackgroundImageField.h"
#include "toolbars/QLDocumentSettingsViewController.h"
#include "toolbars/QLGeneralSettingsManager.h"
#include "toolbars/QLModalDialog.h"
#include "toolbars/QLPreferenceStore.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLColorPickerButton.h"
#include "uicontrols/QLFloatingPanel.h"
#include "uicontrols/QLPopUpButton.h"
#include "uicontrols/QLTextField.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Posted by clickedOK only when the toolbar location really changes.
const QString kUpdateToolbarUINotice = QStringLiteral("UpdateToolbarUI");

// Sets the button and the tab's copy together, so that an OK without any colour change writes back
// the colour that is shown.
void showStoredColour(QLColorPickerButton* button, const std::optional<platform::Color>& stored,
                      std::optional<platform::Color>& tabColour)
{
    if (stored) {
        button->setCurrentSelectedColor(*stored);
        tabColour = stored;
    }
}

}  // namespace

QStringList QLDialogGeneralSettingsViewController::fontSizes()
{
    // The sizes are kept as text because the pop-up shows them; selectedFontSizeInPopUp turns the
    // chosen entry back into a number.
    QStringList sizes;
    for (int size : {10, 12, 14, 16, 18, 20, 24, 26, 28, 36, 48, 60, 72, 90, 120})
        sizes << QString::number(size);
    return sizes;
}

QStringList QLDialogGeneralSettingsViewController::fontFamilies()
{
    QStringList families = platform::fontFamilies();
    families.removeAll(QStringLiteral(".Keyboard"));
    return families;
}

// The row number is itself the stored location, 0 for bottom and 1 for top, so these two entries
// must keep their order.
QStringList QLDialogGeneralSettingsViewController::toolbarLocations()
{
    return {platform::localizedString(QStringLiteral("LOCATE_AT_BOTTOM")),
            platform::localizedString(QStringLiteral("LOCATE_AT_TOP"))};
}

QWidget* QLDialogGeneralSettingsViewController::loadView()
{
    // Each control is created with this view as its parent, so Qt deletes it with the view; the
    // member pointers own nothing.
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("QLDialogGeneralSettingsView"));
    view->resize(560, 330);
    // The column decides the width: at the default x of 20 the caption spans 20 to 150 and the
    // pop-up 150 to 400, while any other x gives a pop-up 100 wide.
    const auto popUp = [view](const QString& title, int y, int x = 20) {
        caption(view, title, QRect(x, y + 2, 130, 24));
        auto* button = new QLPopUpButton(view);
        button->setGeometry(x + 130, y, x == 20 ? 250 : 100, 26);
        return button;
    };
    caption(view, tr("Save lessons in"), QRect(20, 18, 130, 24));
    mSaveLocationPath = new QLTextField(view);
    mSaveLocationPath->setGeometry(150, 16, 300, 26);
    mSaveLocationButton = new QLButton(view);
    mSaveLocationButton->setText(tr("Choose…"));
    mSaveLocationButton->setGeometry(460, 15, 80, 28);

    mDefaultFontPopUp = popUp(tr("Font"), 60);
    mFontSizePopUp = popUp(tr("Size"), 60, 300);
    // The helper puts this pop-up at 300 + 130 = 430; moving it to 440 makes its right edge 540,
    // in line with the Choose button above (460 + 80).
    mFontSizePopUp->setGeometry(440, 60, 100, 26);
    mToolBarDefaultLocationPopUp = popUp(tr("Toolbars"), 100);
    mDefaultPageSizePopUp = popUp(tr("Page size"), 140);
    mDefaultPageOrientationPopUp = popUp(tr("Orientation"), 180);

    const auto picker = [view](const QString& title, int x, int y) {
        caption(view, title, QRect(x, y + 6, 110, 24));
        auto* button = new QLColorPickerButton(view);
        button->setGeometry(x + 110, y, 40, 32);
        return button;
    };
    mFillColorPickerBtn = picker(tr("Fill"), 20, 230);
    mStrokeColorPickerBtn = picker(tr("Border"), 20, 274);
    mTextFillColorPickerBtn = picker(tr("Text"), 290, 230);
    mTextStrokeColorPickerBtn = picker(tr("Text border"), 290, 274);

    connect(mSaveLocationButton, &QAbstractButton::clicked, this,
            &QLDialogGeneralSettingsViewController::changeSaveLocationPath);
    // textEdited fires for the user's typing but not for setText, so filling the field in
    // setInitialValues does not mark the tab dirty.
    connect(mSaveLocationPath, &QLineEdit::textEdited, this, [this] { setIsDirty(true); });
    connect(mDefaultFontPopUp, &QLPopUpButton::action, this, &QLDialogGeneralSettingsViewController::selectedFontInPopUp);
    connect(mFontSizePopUp, &QLPopUpButton::action, this,
            &QLDialogGeneralSettingsViewController::selectedFontSizeInPopUp);
    connect(mToolBarDefaultLocationPopUp, &QLPopUpButton::action, this,
            &QLDialogGeneralSettingsViewController::selectedLocationOfMainToolBarInPopUp);
    connect(mDefaultPageSizePopUp, &QLPopUpButton::action, this,
            &QLDialogGeneralSettingsViewController::selectedPageSize);
    connect(mDefaultPageOrientationPopUp, &QLPopUpButton::action, this,
            &QLDialogGeneralSettingsViewController::selectedPageOrientation);
    connect(mFillColorPickerBtn, &QAbstractButton::clicked, this,
            &QLDialogGeneralSettingsViewController::selectedFillColor);
    connect(mStrokeColorPickerBtn, &QAbstractButton::clicked, this,
            &QLDialogGeneralSettingsViewController::selectedStrokeColor);
    connect(mTextFillColorPickerBtn, &QAbstractButton::clicked, this,
            &QLDialogGeneralSettingsViewController::selectedTextFillColor);
    connect(mTextStrokeColorPickerBtn, &QAbstractButton::clicked, this,
            &QLDialogGeneralSettingsViewController::selectedTextStrokeColor);
    return view;
}

void QLDialogGeneralSettingsViewController::setInitialValues()
{
    // Makes sure the controls exist before they are filled.
    view();
    setIsDirty(false);
    const QLGeneralSettingsManager& stored = QLGeneralSettingsManager::sharedManager();

    // Only a null string counts as nothing stored; a stored empty string is shown as it is.
    if (!stored.saveLocation().isNull()) {
        mSaveLocationPath->setText(stored.saveLocation());
    } else {
        const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
        QL_PRECONDITION(!documents.isEmpty());
        // The list is tested again so that constFirst is not called on an empty list, even where
        // the precondition does not stop the program.
        if (!documents.isEmpty() && !documents.constFirst().isNull())
            mSaveLocationPath->setText(documents.constFirst());
    }

    const QStringList families = fontFamilies();
    // The fallback goes into mFontName as well as the pop-up, so OK stores the default name even
    // if the teacher never touches the font.
    mFontName = stored.fontName().isEmpty() ? kDefaultFontName : stored.fontName();
    mDefaultFontPopUp->setFontWindowSize(stored.fontWindowSize().toSize());
    mDefaultFontPopUp->setDataSource(variants(families), QLPopUpButton::kFontList, findIndexInArray(families, mFontName));

    const QStringList sizes = fontSizes();
    // A stored size of 0 stands for no choice and becomes 24.
    mFontSize = stored.fontSize() == 0 ? quint32(kDefaultFontSize) : stored.fontSize();
    mFontSizePopUp->setDataSource(variants(sizes), QLPopUpButton::kPlainList,
                                  findIndexInArray(sizes, QString::number(mFontSize)));

    mDefaultToolbarLocation = stored.toolbarLocation();
    // Any stored value other than 1 selects the first row, bottom.
    mToolBarDefaultLocationPopUp->setDataSource(variants(toolbarLocations()), QLPopUpButton::kPlainList,
                                                mDefaultToolbarLocation == 1 ? 1 : 0);

    for (QLColorPickerButton* button : {mFillColorPickerBtn, mStrokeColorPickerBtn, mTextFillColorPickerBtn,
                                        mTextStrokeColorPickerBtn}) {
        // True for the fill and text pickers, false for the two border pickers.
        button->setIsColorPickerForFill(button == mFillColorPickerBtn || button == mTextFillColorPickerBtn);
        button->setIsColorPickerBelogsToPref(true);
        button->setIsPickerClearButtonNeeded(true);
    }
    showStoredColour(mFillColorPickerBtn, stored.fillColor(), mFillColor);
    showStoredColour(mStrokeColorPickerBtn, stored.borderColor(), mBorderColor);
    showStoredColour(mTextFillColorPickerBtn, stored.textFillColor(), mTextFillColor);
    showStoredColour(mTextStrokeColorPickerBtn, stored.textBorderColor(), mTextBorderColor);
    mTextFillColorPickerBtn->setCurrentPickerType(2);
    mTextStrokeColorPickerBtn->setCurrentPickerType(2);
    for (QLColorPickerButton* button : {mFillColorPickerBtn, mStrokeColorPickerBtn, mTextFillColorPickerBtn,
                                        mTextStrokeColorPickerBtn})
        button->update();

    // The rows come from the lesson tab's list, because pageSizeIndexForSize and pageSizeForIndex
    // number the sizes in that same order.
    mDefaultPageSizePopUp->setDataSource(variants(QLDocumentSettingsViewController::defaultDocumentPageSizes()),
                                         QLPopUpButton::kPlainList,
                                         QLDocumentSettingsViewController::pageSizeIndexForSize(stored.pageSize()));
    mDefaultPageOrientationPopUp->setDataSource(
        variants(QLDocumentSettingsViewController::defaultDocumentPageOrientaions()), QLPopUpButton::kPlainList,
        stored.pageOrientation() == 1 ? 1 : 0);
}

bool QLDialogGeneralSettingsViewController::clickedOK(QWidget*)
{
    view();
    const QString folder = mSaveLocationPath->text();
    // isDir is false for a missing path and for a plain file, so both are refused here, before any
    // setting has been changed.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        showGeneralAlert(QStringLiteral("INVALID_SAVE_LOCATION"));
        return false;
    }
    QLGeneralSettingsManager& stored = QLGeneralSettingsManager::sharedManager();
    stored.setSaveLocation(folder);
    stored.setFontName(mFontName);
    stored.setFontSize(mFontSize);
    stored.setFillColor(mFillColor);
    stored.setBorderColor(mBorderColor);
    stored.setTextFillColor(mTextFillColor);
    stored.setTextBorderColor(mTextBorderColor);
    // Compared before storing, since afterwards the two would be equal. The new location is stored
    // before the notice goes out, so an observer that reads the settings manager finds the new
    // value.
    if (mDefaultToolbarLocation != stored.toolbarLocation()) {
        stored.setToolbarLocation(mDefaultToolbarLocation);
        platform::NotificationCenter::defaultCenter().post(kUpdateToolbarUINotice, this);
    }
    // The orientation is read first because the page size depends on it: a row with height 768
    // gives 1024 x 768 for orientation 0 and 768 x 1024 for 1. If the row or the orientation is
    // out of range, mPageSize stays as it was.
    mOrientation = mDefaultPageOrientationPopUp->currentSelectedDataSourceIndex();
    stored.setPageOrientation(mOrientation);
    mPageSize = QLDocumentSettingsViewController::pageSizeForIndex(
        mDefaultPageSizePopUp->currentSelectedDataSourceIndex(), mOrientation, mPageSize);
    stored.setPageSize(mPageSize);
    // Comes last so that the saved preferences can include every value set above; without a shared
    // store this step is skipped and OK still succeeds.
    if (QLPreferenceStore* preferences = QLPreferenceStore::shared())
        preferences->savePreference();
    return true;
}

void QLDialogGeneralSettingsViewController::changeSaveLocationPath()
{
    // Marked by hand because setText below does not emit textEdited. The mark stays even when the
    // folder panel is cancelled and the field is left alone.
    setIsDirty(true);
    if (const QString chosen = backgroundimagefield::chooseFolder(mSaveLocationPath->window(), mSaveLocationPath->text());
        !chosen.isEmpty())
        mSaveLocationPath->setText(chosen);
}

void QLDialogGeneralSettingsViewController::selectedFillColor()
{
    setIsDirty(true);
    mFillColor = mFillColorPickerBtn->currentSelectedColor();
}

void QLDialogGeneralSettingsViewController::selectedStrokeColor()
{
    setIsDirty(true);
    mBorderColor = mStrokeColorPickerBtn->currentSelectedColor();
}

void QLDialogGeneralSettingsViewController::selectedTextFillColor()
{
    setIsDirty(true);
    mTextFillColor = mTextFillColorPickerBtn->currentSelectedColor();
}

void QLDialogGeneralSettingsViewController::selectedTextStrokeColor()
{
    setIsDirty(true);
    mTextBorderColor = mTextStrokeColorPickerBtn->currentSelectedColor();
}

void QLDialogGeneralSettingsViewController::selectedPageOrientation()
{
    setIsDirty(true);
    // Keeps pageOrientation() current while the tab is open; clickedOK reads the pop-up again.
    mOrientation = mDefaultPageOrientationPopUp->currentSelectedDataSourceIndex();
}

void QLDialogGeneralSettingsViewController::selectedLocationOfMainToolBarInPopUp()
{
    setIsDirty(true);
    mDefaultToolbarLocation = mToolBarDefaultLocationPopUp->currentSelectedDataSourceIndex();
}

// Nothing is copied here: pageSize() keeps its old value until clickedOK works out the size from
// the selected row.
void QLDialogGeneralSettingsViewController::selectedPageSize()
{
    setIsDirty(true);
}

void QLDialogGeneralSettingsViewController::selectedFontSizeInPopUp()
{
    setIsDirty(true);
    // Text that is not a number gives 0, the value setInitialValues reads as no choice.
    mFontSize = mFontSizePopUp->entryText(mFontSizePopUp->currentSelectedDataSourceIndex()).toUInt();
}

void QLDialogGeneralSettingsViewController::selectedFontInPopUp()
{
    setIsDirty(true);
    // The list is built anew, so the row finds the right family only while fontFamilies gives the
    // same order as when the pop-up was filled. A row outside the list leaves mFontName alone.
    const QStringList families = fontFamilies();
    const int index = mDefaultFontPopUp->currentSelectedDataSourceIndex();
    if (index >= 0 && index < families.size())
        mFontName = families[index];
}
