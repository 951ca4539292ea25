#pragma once

// The settings dialogs of the thirteen effect types.

#include "effects/QLEffectsViewController.h"
#include "effects/QLPreviewEffectView.h"
#include "platform/NotificationCenter.h"

class QLColorPickerButton;

// The dialog of an effect type (1 to 13) for the document in the dialog window; null for
// any other type.
std::unique_ptr<QLEffectsViewController> effectDialogForType(int type, QLActionDocument* document,
                                                             QLDialogController* dialogController);

// The dialogs that are only their sliders (or only the preview).
#define QL_EFFECT_DIALOG(Name)                                                       \
    class Name : public QLEffectsViewController {                                    \
    public:                                                                          \
        Name(QLActionDocument* document, QLDialogController* dialogController);      \
    };

QL_EFFECT_DIALOG(QLSwirlEffectVC)
QL_EFFECT_DIALOG(QLWaveEffectVC)
QL_EFFECT_DIALOG(QLRippleEffectVC)
QL_EFFECT_DIALOG(QLMosaicEffectVC)
QL_EFFECT_DIALOG(QLStandardBlurEffectVC)
QL_EFFECT_DIALOG(QLZoomBlurEffectVC)
QL_EFFECT_DIALOG(QLDirectionalBlurEffectVC)
QL_EFFECT_DIALOG(QLOldMovieColorEffectVC)
QL_EFFECT_DIALOG(QLMonochromeEffectVC)
QL_EFFECT_DIALOG(QLInvertColorEffectVC)
QL_EFFECT_DIALOG(QLAdjustBrightnessContrastVC)

#undef QL_EFFECT_DIALOG

// The drop shadow: angle, size and the shadow's colour, which follows the colour button
// on "UPDATE_SHADOW_COLOR".
class QLDropShadowEffectVC : public QLEffectsViewController {
    Q_OBJECT
public:
    QLDropShadowEffectVC(QLActionDocument* document, QLDialogController* dialogController);
    void updateShadowColor();
    QLColorPickerButton* colorPickerButton() { view(); return mFillColorPickerButton; }

protected:
    QSize contentSize() const override;
    void loadContent(QWidget* root) override;
    void awakeFromNib() override;

private:
    QLColorPickerButton* mFillColorPickerButton = nullptr;
    platform::ObserverToken mShadowColourObserver;
};

// The transparent colour: the tolerance, and the colour picked with the eye dropper from
// the preview's own picture.
class QLTransparentColorEffectVC : public QLEffectsViewController, public QLUpdateTransparencyViewDelegate {
    Q_OBJECT
public:
    QLTransparentColorEffectVC(QLActionDocument* document, QLDialogController* dialogController);

    void eyeDropperButtonClicked();
    void updateTransparencyViewColor(const QColor& colour) override;
    bool isEyeDropperSelected() const override { return mEyeDropperSelected; }
    void setIsEyeDropperSelected(bool selected) { mEyeDropperSelected = selected; }
    QLTransparencyView* transparencyColorView() { view(); return mTransparencyColorView; }

protected:
    QSize contentSize() const override;
    void loadContent(QWidget* root) override;
    void awakeFromNib() override;
    void sliderValueChanged(int index, float value) override;

private:
    QLTransparencyView* mTransparencyColorView = nullptr;
    bool mEyeDropperSelected = false;
    platform::ObserverToken mDisableObserver;
};
