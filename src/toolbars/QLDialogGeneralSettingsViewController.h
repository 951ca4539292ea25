#pragma once

#include "platform/gui/Color.h"
#include "toolbars/QLSettingsController.h"

#include <QSizeF>
#include <QStringList>

#include <optional>

class QLButton;
class QLColorPickerButton;
class QLPopUpButton;
class QLTextField;

// The settings window's tab of the teacher's general settings: the default save folder,
// font family and size, where the toolbars sit, the four default colours, and the page
// size and orientation of new lessons. It edits a copy, filled from the stored settings
// each time the window opens, and stores it on OK once the save folder names a folder.
class QLDialogGeneralSettingsViewController : public QLSettingsController {
    Q_OBJECT
public:
    static constexpr int kDefaultFontSize = 24;
    static inline const QString kDefaultFontName = QStringLiteral("Arial");

    using QLSettingsController::QLSettingsController;

    static QStringList fontSizes();
    // The installed families, without the platform's keyboard font.
    static QStringList fontFamilies();
    static QStringList toolbarLocations();

    void setInitialValues();
    bool clickedOK(QWidget* sender) override;

    // Control actions; each marks the tab dirty.
    void changeSaveLocationPath();
    void selectedFillColor();
    void selectedStrokeColor();
    void selectedTextFillColor();
    void selectedTextStrokeColor();
    void selectedPageOrientation();
    void selectedLocationOfMainToolBarInPopUp();
    void selectedPageSize();
    void selectedFontSizeInPopUp();
    void selectedFontInPopUp();

    QString fontName() const { return mFontName; }
    quint32 fontSize() const { return mFontSize; }
    int toolbarLocation() const { return mDefaultToolbarLocation; }
    int pageOrientation() const { return mOrientation; }
    QSizeF pageSize() const { return mPageSize; }

    QLTextField* saveLocationField() { view(); return mSaveLocationPath; }
    QLButton* saveLocationButton() { view(); return mSaveLocationButton; }
    QLPopUpButton* fontPopUp() { view(); return mDefaultFontPopUp; }
    QLPopUpButton* fontSizePopUp() { view(); return mFontSizePopUp; }
    QLPopUpButton* toolbarLocationPopUp() { view(); return mToolBarDefaultLocationPopUp; }
    QLPopUpButton* pageSizePopUp() { view(); return mDefaultPageSizePopUp; }
    QLPopUpButton* pageOrientationPopUp() { view(); return mDefaultPageOrientationPopUp; }
    QLColorPickerButton* fillColorPicker() { view(); return mFillColorPickerBtn; }
    QLColorPickerButton* strokeColorPicker() { view(); return mStrokeColorPickerBtn; }
    QLColorPickerButton* textFillColorPicker() { view(); return mTextFillColorPickerBtn; }
    QLColorPickerButton* textStrokeColorPicker() { view(); return mTextStrokeColorPickerBtn; }

protected:
    QWidget* loadView() override;

private:
    QLTextField* mSaveLocationPath = nullptr;
    QLButton* mSaveLocationButton = nullptr;
    QLPopUpButton* mDefaultFontPopUp = nullptr;
    QLPopUpButton* mFontSizePopUp = nullptr;
    QLPopUpButton* mToolBarDefaultLocationPopUp = nullptr;
    QLPopUpButton* mDefaultPageSizePopUp = nullptr;
    QLPopUpButton* mDefaultPageOrientationPopUp = nullptr;
    QLColorPickerButton* mFillColorPickerBtn = nullptr;
    QLColorPickerButton* mStrokeColorPickerBtn = nullptr;
    QLColorPickerButton* mTextFillColorPickerBtn = nullptr;
    QLColorPickerButton* mTextStrokeColorPickerBtn = nullptr;
    QSizeF mPageSize{1024, 768};
    int mOrientation = 0;
    QString mFontName;
    quint32 mFontSize = 0;
    int mDefaultToolbarLocation = 0;
    std::optional<platform::Color> mFillColor;
    std::optional<platform::Color> mBorderColor;
    std::optional<platform::Color> mTextFillColor;
    std::optional<platform::Color> mTextBorderColor;
};
