#pragma once

#include "toolbars/QLSettingsController.h"

#include <QSizeF>
#include <QStringList>

class QLColorPickerButton;
class QLDocumentSettings;
class QLPageSettingMatrix;
class QLPopUpButton;
class QLSettingsDocument;
class QLTextField;

// The settings window's tab of the lesson-wide page settings: page size and orientation,
// and the background of every page that has none of its own (colour, image, stretch and
// position). It edits the lesson's own settings, which new pages, the lesson file and
// this tab share; on OK it checks the image path before it stores anything and then has
// the lesson apply the values to its pages.
class QLDocumentSettingsViewController : public QLSettingsController {
    Q_OBJECT
public:
    // The lesson keeps the tab and outlives it.
    explicit QLDocumentSettingsViewController(QLSettingsDocument& delegate, QObject* parent = nullptr);

    // Page-size rows: landscape heights of 1024-point-wide pages.
    static constexpr int kPageHeights[] = {768, 576, 640, 724};
    // The row of a size in either orientation, first row first; 0 when none matches.
    static int pageSizeIndexForSize(QSizeF size);
    // The size of a row in an orientation; an unknown row or orientation gives `unchanged`.
    static QSizeF pageSizeForIndex(int index, int orientation, QSizeF unchanged);
    static QStringList defaultDocumentPageSizes();
    static QStringList defaultDocumentPageOrientaions();

    QLSettingsDocument& delegate() const { return mDelegate; }
    QLDocumentSettings& settings() const;

    // Fills the controls from the lesson's settings and clears the dirty flags.
    void setInitialValuesForDocument();
    bool clickedOK(QWidget* sender) override;

    // Control actions; each marks the tab dirty.
    void selectedPageOrientationForDocument();
    void selectedPageSizeForDocument();
    void backGroundImagePositionForDocument();
    void backGroundImageStretchOptionsForDocument();
    void selectedColorForDocumentBackGround();
    void clearBackGroundImagePathForDocument();
    // The image chooser: one picture file, starting in the backgrounds folder. The tab is
    // dirty after it closes, confirmed or not.
    void chooseBackroundImageForDocument();
    // The teacher typed into the path field.
    void documentImagePathEdited();

    // Whether the path field names an image the tab may keep (see clickedOK).
    bool checkImagePathAvailable(QString& path) const;
    void displayFileNotFoundAlert();
    // The first "Media…" bank of the machine-wide resources with "Art and design/Backgrounds",
    // else the user's Pictures folder.
    static QString getRootPath();

    QLPopUpButton* pageSizePopUp() { view(); return mDocumentDefaultPageSizePopUp; }
    QLPopUpButton* pageOrientationPopUp() { view(); return mDocumentDefaultPageOrientationPopUp; }
    QLTextField* imagePathField() { view(); return mDocumentBackGroundimagePathField; }
    QLColorPickerButton* colorPicker() { view(); return mDocumentPageBackGroundColorPicker; }
    QLPageSettingMatrix* stretchMatrix() { view(); return mDocumentBackGroundPageStretchOption; }
    QLPageSettingMatrix* positionMatrix() { view(); return mDocumentBackGroundimagePosition; }
    bool isDocumentImagePathChanged() const { return mIsDocumentImagePathChaged; }

protected:
    QWidget* loadView() override;

private:
    void showStoredImageName();

    QLSettingsDocument& mDelegate;
    QLPopUpButton* mDocumentDefaultPageSizePopUp = nullptr;
    QLPopUpButton* mDocumentDefaultPageOrientationPopUp = nullptr;
    QLTextField* mDocumentBackGroundimagePathField = nullptr;
    QLColorPickerButton* mDocumentPageBackGroundColorPicker = nullptr;
    QLPageSettingMatrix* mDocumentBackGroundPageStretchOption = nullptr;
    QLPageSettingMatrix* mDocumentBackGroundimagePosition = nullptr;
    bool mIsDocumentImagePathChaged = false;
};
