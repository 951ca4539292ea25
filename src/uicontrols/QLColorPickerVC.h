#pragma once

#include "platform/gui/Color.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLColorPickerNotifications.h"

#include <QCursor>
#include <QObject>

#include <array>

class QLColorChooserImageView;
class QLColorPickerVCButton;
class QLColorPickerView;
class QLColorUpdatedView;
class QLColorView;

// The colour picker panel: chooser, preview with Select and Reject, fourteen palette
// swatches and the last four colours, the eye dropper and the clear colour. It ends by
// posting "QLWindowWillClose" (object itself with the choice, or none for Reject).
class QLColorPickerVC : public QObject, public QLButtonDelegate {
    Q_OBJECT
public:
    static constexpr int kSide = 350;

    QLColorPickerVC(const platform::Color& colour, QLSharedLastFourColors lastFour, bool belongsToPrefWindow,
                    bool clearButtonNeeded);
    ~QLColorPickerVC() override;

    QWidget* view() const;

    void updateCurrentSelectedColor(const platform::Color& colour, QLSharedLastFourColors lastFour,
                                    bool belongsToPrefWindow, bool clearButtonNeeded);
    // Prepares the panel for an opening.
    void doBasicInitialization();

    void colorSelected();
    void colorRejected();
    void buttonClickedAction(QLButton* button) override;
    void eyeDropperButtonClicked();
    void clearColorButtonClicked();
    // Records a chosen colour in the last four and reports it.
    void updateModelDataWithColor(const platform::Color& colour);
    void updateLastFourColorViews();

    bool isPickerBelongsToPrefWnd() const { return mIsPickerBelongsToPrefWnd; }
    bool isPickerClearButtonNeeded() const { return mIsPickerClearButtonNeeded; }
    const QLSharedLastFourColors& lastSelectedFourColors() const { return mLastSelectedFourColors; }
    // For the page's own eye-dropper pick.
    const QCursor& eyeDropperCursor() const { return mEyeDropperCursor; }

    QLColorChooserImageView* colorChooser() const { return mColorChooser; }
    QLColorUpdatedView* colorUpdatedView() const { return mColorUpdatedView; }
    QLColorPickerVCButton* eyeDropperButton() const { return mEyeDropperButton; }
    QLColorPickerVCButton* clearColorButton() const { return mClearColorButton; }
    QLButton* colorSelectedButton() const { return mColorSelectedButton; }
    QLButton* colorRejectedButton() const { return mColorRejectedButton; }
    // Row 0 or 1, column 0 to 8; row 1 columns 5 to 8 are the last-four slots.
    QLColorView* colorView(int row, int column) const { return mColorViews[size_t(row * 9 + column)]; }

private:
    void loadView();
    // True when one of the views holds exactly that colour.
    static bool isNewColor(const platform::Color& colour, std::initializer_list<const QLColorView*> views);

    bool mIsPickerBelongsToPrefWnd;
    bool mIsPickerClearButtonNeeded;
    platform::Color mCurrentSelectedColor;
    QLSharedLastFourColors mLastSelectedFourColors;
    QLColorPickerView* mView = nullptr;
    QLColorChooserImageView* mColorChooser = nullptr;
    QLColorUpdatedView* mColorUpdatedView = nullptr;
    QLColorPickerVCButton* mEyeDropperButton = nullptr;
    QLColorPickerVCButton* mClearColorButton = nullptr;
    QLButton* mColorSelectedButton = nullptr;
    QLButton* mColorRejectedButton = nullptr;
    std::array<QLColorView*, 18> mColorViews{};
    QCursor mEyeDropperCursor;
};
