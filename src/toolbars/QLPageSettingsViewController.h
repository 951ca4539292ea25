#pragma once

#include "platform/gui/Color.h"
#include "toolbars/QLSettingsController.h"

#include <QString>

class QLButton;
class QLColorPickerButton;
class QLPageSettingMatrix;
class QLSettingsDocument;
class QLTextField;

// The settings window's tab of the active page's background: paper colour, image, and the
// image's stretch and position. Filled from the page each time the window opens; on OK it
// checks the image path and hands its values to the lesson, which copies them onto the page.
class QLPageSettingsViewController : public QLSettingsController {
    Q_OBJECT
public:
    // The lesson keeps the tab and outlives it.
    explicit QLPageSettingsViewController(QLSettingsDocument& delegate, QObject* parent = nullptr);
    ~QLPageSettingsViewController() override;

    QLSettingsDocument& delegate() const { return mDelegate; }
    QString backgroundImagePath() const { return mBackgroundImagePath; }
    platform::Color backgroundColor() const { return mBackgroundColor; }
    int imageStretchOptions() const { return mBackgroundImageStretchOptions; }
    int backgroundImagePosition() const { return mBackgroundImagePosition; }

    void setInitialValues();
    bool clickedOK(QWidget* sender) override;

    // Control actions; each marks the tab dirty.
    void controlTextDidChange();
    void backGroundImagePosition();
    void backGroundImageStretchOptions();
    void selectedColorForBackGround();
    // The paper returns to the lesson-wide colour.
    void clearBackGroundColour();
    void clearBackGroundPath();
    // One picture file from the backgrounds folder.
    void chooseBackroundImage();

    bool checkImagePathAvailable();
    void displayFileNotFoundAlert();
    static QString getRootPath();

    QLTextField* imagePathField() { view(); return mBackGroundimagePathField; }
    QLColorPickerButton* colorPicker() { view(); return mPageBackGroundColorPicker; }
    QLPageSettingMatrix* stretchMatrix() { view(); return mBackGroundPageStretchOption; }
    QLPageSettingMatrix* positionMatrix() { view(); return mBackGroundimagePosition; }
    QLButton* clearColourButton() { view(); return mClearButton; }
    QLButton* clearPathButton() { view(); return mClearPathButton; }
    QLButton* chooseButton() { view(); return mChooseButton; }
    bool isImagePathChanged() const { return mIsImagePathChaged; }

protected:
    QWidget* loadView() override;

private:
    void showStoredImageName();
    // The lesson-wide paper colour.
    platform::Color documentBackgroundColor() const;

    QLSettingsDocument& mDelegate;
    QLTextField* mBackGroundimagePathField = nullptr;
    QLColorPickerButton* mPageBackGroundColorPicker = nullptr;
    QLPageSettingMatrix* mBackGroundPageStretchOption = nullptr;
    QLPageSettingMatrix* mBackGroundimagePosition = nullptr;
    QLButton* mClearButton = nullptr;
    QLButton* mClearPathButton = nullptr;
    QLButton* mChooseButton = nullptr;
    QString mBackgroundImagePath;
    platform::Color mBackgroundColor = platform::Color::whiteColor();
    int mBackgroundImageStretchOptions = 1;
    int mBackgroundImagePosition = 4;
    bool mIsImagePathChaged = false;
};
