/*
 * Edits the active page's background in controls that stay apart from the page until OK.
 * setInitialValues copies the page's values into the members and the controls; after that the
 * control handlers mark the tab dirty, and a typed or chosen image path also sets
 * mIsImagePathChaged. clickedOK reads the controls back into the members, has the path checked and
 * only then calls applyPageSettings on the lesson, which can fetch the values through the getters.
 */
#include "toolbars/QLPageSettingsViewController.h"

#include "canvas/QLCanvasDrawing.h"
#include "factory/QLDocumentSettings.h"
#include "toolbars/QLBackgroundImageField.h"
#include "toolbars/QLModalDialog.h"
#include "toolbars/QLSettingsDocument.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLColorPickerButton.h"
#include "uicontrols/QLFloatingPanel.h"
#include "uicontrols/QLPageSettingMatrix.h"
#include "uicontrols/QLTextField.h"


using backgroundimagefield::lastPathComponent;

QLPageSettingsViewController::QLPageSettingsViewController(QLSettingsDocument& delegate, QObject* parent)
    : QLSettingsController(parent), mDelegate(delegate)
{
}

QLPageSettingsViewController::~QLPageSettingsViewController()
{
    mBackgroundImagePath.clear();
    mBackgroundImageStretchOptions = 1;
    mBackgroundImagePosition = 4;
}

QWidget* QLPageSettingsViewController::loadView()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("QLPageSettingsView"));
    view->resize(560, 330);
    caption(view, tr("Paper colour"), QRect(20, 22, 130, 24));
    mPageBackGroundColorPicker = new QLColorPickerButton(view);
    mPageBackGroundColorPicker->setGeometry(150, 18, 40, 32);
    mClearButton = new QLButton(view);
    mClearButton->setText(tr("Lesson colour"));
    mClearButton->setGeometry(200, 20, 110, 28);

    const backgroundimagefield::Controls image = backgroundimagefield::addControls(view, 64);
    mBackGroundimagePathField = image.path;
    mChooseButton = image.choose;
    mClearPathButton = image.clear;
    mBackGroundPageStretchOption = image.stretch;
    mBackGroundimagePosition = image.position;

    // textEdited fires for typing but not for setText, so filling the field from code neither
    // dirties the tab nor marks the path as changed.
    connect(mBackGroundimagePathField, &QLineEdit::textEdited, this, &QLPageSettingsViewController::controlTextDidChange);
    connect(mPageBackGroundColorPicker, &QAbstractButton::clicked, this,
            &QLPageSettingsViewController::selectedColorForBackGround);
    connect(mClearButton, &QAbstractButton::clicked, this, &QLPageSettingsViewController::clearBackGroundColour);
    connect(mChooseButton, &QAbstractButton::clicked, this, &QLPageSettingsViewController::chooseBackroundImage);
    connect(mClearPathButton, &QAbstractButton::clicked, this, &QLPageSettingsViewController::clearBackGroundPath);
    connect(mBackGroundPageStretchOption, &QLPageSettingMatrix::clicked, this,
            &QLPageSettingsViewController::backGroundImageStretchOptions);
    connect(mBackGroundimagePosition, &QLPageSettingMatrix::clicked, this,
            &QLPageSettingsViewController::backGroundImagePosition);
    return view;
}

platform::Color QLPageSettingsViewController::documentBackgroundColor() const
{
    return mDelegate.documentSettings().documentBackgroundColor();
}

void QLPageSettingsViewController::setInitialValues()
{
    // The control pointers are null until loadView has run, so the view must exist before they are
    // filled.
    view();
    mIsImagePathChaged = false;
    setIsDirty(false);
    mPageBackGroundColorPicker->setIsColorPickerForFill(true);
    mPageBackGroundColorPicker->setIsColorPickerBelogsToPref(true);
    mPageBackGroundColorPicker->setIsPickerClearButtonNeeded(false);
    const QLCanvasDrawing* page = mDelegate.activeSettingsPage();
    // With no page, or a page whose background is not set, the tab starts from an empty path,
    // stretch 1 and position 4, the members' own initial values.
    if (page != nullptr && page->isPageBackgroundSet()) {
        mBackgroundImagePath = page->backgroundImagePath();
        mBackgroundImagePosition = page->backgroundImagePosition();
        mBackgroundImageStretchOptions = page->imageStretchOptions();
    } else {
        mBackgroundImagePath.clear();
        mBackgroundImageStretchOptions = 1;
        mBackgroundImagePosition = 4;
    }
    // The paper colour comes from the page even when its background is not set; the lesson colour
    // stands in only when there is no page. The two colours are then equal, and the clear button
    // below ends up disabled.
    const platform::Color paper = page != nullptr ? page->paperColour() : documentBackgroundColor();
    mPageBackGroundColorPicker->setCurrentSelectedColor(paper);
    mPageBackGroundColorPicker->update();
    showStoredImageName();
    mBackGroundPageStretchOption->selectCellWithTag(mBackgroundImageStretchOptions);
    mBackGroundimagePosition->selectCellWithTag(mBackgroundImagePosition);
    mClearButton->setEnabled(!(paper == documentBackgroundColor()));
}

bool QLPageSettingsViewController::checkImagePathAvailable()
{
    return backgroundimagefield::isPathAvailable(mBackGroundimagePathField->text(), mBackgroundImagePath);
}

bool QLPageSettingsViewController::clickedOK(QWidget* sender)
{
    view();
    // The handlers of the two matrices record only that the tab is dirty, so the chosen tags are
    // read here.
    mBackgroundImagePosition = mBackGroundimagePosition->selectedTag();
    mBackgroundImageStretchOptions = mBackGroundPageStretchOption->selectedTag();
    mBackgroundColor = mPageBackGroundColorPicker->currentSelectedColor();
    // The field may hold just a file name, so the changed flag goes along with its text and the
    // stored path. On refusal the field returns to the stored name, and false is returned before
    // the lesson applies anything.
    if (!backgroundimagefield::takePathForOK(mBackGroundimagePathField->text(), mIsImagePathChaged,
                                             mBackgroundImagePath)) {
        displayFileNotFoundAlert();
        showStoredImageName();
        return false;
    }
    mIsImagePathChaged = false;
    mDelegate.applyPageSettings(sender);
    return true;
}

// The field gets the last component while the member keeps the full path: a stored
// backgrounds/sky.png appears as sky.png.
void QLPageSettingsViewController::showStoredImageName()
{
    mBackGroundimagePathField->setText(lastPathComponent(mBackgroundImagePath));
}

void QLPageSettingsViewController::controlTextDidChange()
{
    setIsDirty(true);
    mIsImagePathChaged = true;
}

void QLPageSettingsViewController::backGroundImagePosition()
{
    setIsDirty(true);
}

void QLPageSettingsViewController::backGroundImageStretchOptions()
{
    setIsDirty(true);
}

void QLPageSettingsViewController::selectedColorForBackGround()
{
    setIsDirty(true);
    mClearButton->setEnabled(true);
}

void QLPageSettingsViewController::clearBackGroundColour()
{
    setIsDirty(true);
    // Only the picker changes here; the page keeps its paper colour until OK.
    mPageBackGroundColorPicker->setCurrentSelectedColor(documentBackgroundColor());
    mPageBackGroundColorPicker->update();
    mClearButton->setEnabled(false);
}

void QLPageSettingsViewController::clearBackGroundPath()
{
    setIsDirty(true);
    mBackGroundimagePathField->clear();
}

void QLPageSettingsViewController::chooseBackroundImage()
{
    setIsDirty(true);
    if (const QString chosen = backgroundimagefield::chooseImage(mBackGroundimagePathField->window()); !chosen.isEmpty()) {
        mBackGroundimagePathField->setText(chosen);
        // setText does not reach controlTextDidChange, so the flag is set by hand; an empty result
        // leaves both the text and the flag alone.
        mIsImagePathChaged = true;
    }
}

void QLPageSettingsViewController::displayFileNotFoundAlert()
{
    showGeneralAlert(QStringLiteral("FILE_NOT_FOUND_ALERT"));
}

QString QLPageSettingsViewController::getRootPath()
{
    return backgroundimagefield::imageRootPath();
}
