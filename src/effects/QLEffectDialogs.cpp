/*
 * Builds the settings dialog for an effect type: effectDialogForType picks the class, and most
 * classes only hand the base controller a list tying sliders to settings of the effect. The drop
 * shadow and transparent colour dialogs add controls of their own, a colour button and an eye
 * dropper with a swatch, which write into the edited effect and then redraw the preview. For both,
 * loadContent has to run before awakeFromNib, since the first creates the widgets that the second
 * fills from the effect.
 */
#include "effects/QLEffectDialogs.h"

#include "effects/QLBlurEffects.h"
#include "effects/QLColourEffects.h"
#include "effects/QLDistortionEffects.h"
#include "effects/QLDropShadowEffect.h"
#include "platform/LocalizedString.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLCaption.h"
#include "uicontrols/QLColorPickerButton.h"
#include "uicontrols/QLFloatingPanel.h"
#include "uicontrols/QLColorPickerNotifications.h"
#include "uicontrols/QLControlsNotifications.h"

#include <QWidget>

namespace {

using Slider = QLEffectsViewController::Slider;

// Shared by the dialogs with a strength slider, though the setting behind it differs: the wave
// dialog moves WaveSize with it and the mosaic dialog PixelCounts. The last member of a slider's
// entry tells which value changes, not the label.
constexpr const char* kStrength = "EFFECT_STRENGTH";
constexpr const char* kStrengthChanged = "strengthSliderValueChanged:";
constexpr const char* kAngleChanged = "angleSliderValueChanged:";

}  // namespace

QLSwirlEffectVC::QLSwirlEffectVC(QLActionDocument* document, QLDialogController* dialog)
    : QLEffectsViewController(document, dialog, QStringLiteral("QLSwirlEffect"), "SWIRL_EFFECT",
                              {{"mStrengthSlider", kStrengthChanged, kStrength, QLSwirlEffect::Strength}})
{
}

QLWaveEffectVC::QLWaveEffectVC(QLActionDocument* document, QLDialogController* dialog)
    : QLEffectsViewController(document, dialog, QStringLiteral("QLWaveEffect"), "WAVE_EFFECT",
                              {{"mStrengthSlider", kStrengthChanged, kStrength, QLWaveEffect::WaveSize}})
{
}

QLRippleEffectVC::QLRippleEffectVC(QLActionDocument* document, QLDialogController* dialog)
    : QLEffectsViewController(document, dialog, QStringLiteral("QLRippleEffect"), "RIPPLE_EFFECT",
                              {{"mStrengthSlider", "adjustStrength:", kStrength, QLRippleEffect::Strength},
                               {"mFrequencySlider", "adjustFrequency:", "EFFECT_FREQUENCY", QLRippleEffect::Frequency}})
{
}

QLMosaicEffectVC::QLMosaicEffectVC(QLActionDocument* document, QLDialogController* dialog)
    : QLEffectsViewController(document, dialog, QStringLiteral("QLMosaicEffect"), "MOSAIC_EFFECT",
                              {{"mStrengthSlider", kStrengthChanged, kStrength, QLMosaicEffect::PixelCounts}})
{
}

QLStandardBlurEffectVC::QLStandardBlurEffectVC(QLActionDocument* document, QLDialogController* dialog)
    : QLEffectsViewController(document, dialog, QStringLiteral("QLStandardBlurEffect"), "STANDARD_BLUR",
                              {{"mStrengthSlider", kStrengthChanged, kStrength, QLStandardBlurEffect::Strength}})
{
}

QLZoomBlurEffectVC::QLZoomBlurEffectVC(QLActionDocument* document, QLDialogController* dialog)
    : QLEffectsViewController(document, dialog, QStringLiteral("QLZoomBlurEffect"), "ZOOM_BLUR",
                              {{"mSlider", "adjustZoomBlurStrength:", kStrength, QLZoomBlurEffect::Strength}})
{
}

QLDirectionalBlurEffectVC::QLDirectionalBlurEffectVC(QLActionDocument* document, QLDialogController* dialog)
    : QLEffectsViewController(document, dialog, QStringLiteral("QLDirectionalBlurEffect"), "DIRECTIONAL_BLUR",
                              {{"mAngleSlider", kAngleChanged, "EFFECT_ANGLE", QLDirectionalBlurEffect::Angle},
                               {"mStrengthSlider", kStrengthChanged, kStrength, QLDirectionalBlurEffect::Strength}})
{
}

// An empty slider list is allowed: this effect, like the monochrome and invert ones below, has
// nothing to adjust, so the dialog only shows the preview.
QLOldMovieColorEffectVC::QLOldMovieColorEffectVC(QLActionDocument* document, QLDialogController* dialog)
    : QLEffectsViewController(document, dialog, QStringLiteral("QLOldMovieColorEffect"), "OLD_MOVIE_COLOR", {})
{
}

QLMonochromeEffectVC::QLMonochromeEffectVC(QLActionDocument* document, QLDialogController* dialog)
    : QLEffectsViewController(document, dialog, QStringLiteral("QLMonochromeEffect"), "MONOCHROME_COLOR", {})
{
}

QLInvertColorEffectVC::QLInvertColorEffectVC(QLActionDocument* document, QLDialogController* dialog)
    : QLEffectsViewController(document, dialog, QStringLiteral("QLInvertColorEffect"), "INVERT_COLOR", {})
{
}

QLAdjustBrightnessContrastVC::QLAdjustBrightnessContrastVC(QLActionDocument* document, QLDialogController* dialog)
    : QLEffectsViewController(
          document, dialog, QStringLiteral("QLAdjustBrightnessContrastEffect"), "ADJUST_BRIGHTNESS_CONTRAST",
          {{"mBrightnessSlider", "brightnessSliderValueChanged:", "EFFECT_BRIGHTNESS",
            QLAdjustBrightnessContrastEffect::Brightness},
           {"mContrastSlider", "contrastSliderValueChanged:", "EFFECT_CONTRAST", QLAdjustBrightnessContrastEffect::Contrast}})
{
}

// The slider labelled as size is bound to the Distance setting. The colour has no entry here, as
// it is no slider value; it travels through the colour button and updateShadowColor.
QLDropShadowEffectVC::QLDropShadowEffectVC(QLActionDocument* document, QLDialogController* dialog)
    : QLEffectsViewController(document, dialog, QStringLiteral("QLDropShadowEffect"), "DROP_SHADOW",
                              {{"mAngleSlider", kAngleChanged, "EFFECT_ANGLE", QLDropShadowEffect::Angle},
                               {"mSizeSlider", "sizeSliderValueChanged:", "EFFECT_SIZE", QLDropShadowEffect::Distance}})
{
    // The token is a member, which ties the registration to the dialog whose this the callback
    // captures. The notification's contents are ignored: updateShadowColor reads the dialog's own
    // button.
    mShadowColourObserver = platform::NotificationCenter::defaultCenter().addObserver(
        kUpdateShadowColor, nullptr, [this](const platform::Notification&) { updateShadowColor(); });
}

QSize QLDropShadowEffectVC::contentSize() const
{
    // Leaves room for the colour row placed by loadContent: its button ends at x 450 and y 156.
    return QSize(500, 300);
}

void QLDropShadowEffectVC::loadContent(QWidget* root)
{
    qlCaption(root, platform::localizedString(QStringLiteral("EFFECT_SHADOW_COLOR")), QRect(280, 130, 120, 24));
    // The button is a child of root, so the member only points at it and stays null until this has
    // run.
    mFillColorPickerButton = new QLColorPickerButton(root);
    mFillColorPickerButton->setObjectName(QStringLiteral("mFillColorPickerButton"));
    mFillColorPickerButton->setGeometry(410, 126, 40, 30);
}

void QLDropShadowEffectVC::awakeFromNib()
{
    mFillColorPickerButton->setIsColorPickerForFill(true);
    mFillColorPickerButton->setIsColorPickerBelogsToPref(true);
    mFillColorPickerButton->setIsPickerClearButtonNeeded(true);
    // Button and effect agree on the colour before the user picks anything; with another kind of
    // effect the button keeps its default.
    if (auto* shadow = dynamic_cast<QLDropShadowEffect*>(effect()))
        mFillColorPickerButton->setCurrentSelectedColor(shadow->color());
    QLEffectsViewController::awakeFromNib();
}

void QLDropShadowEffectVC::updateShadowColor()
{
    auto* shadow = dynamic_cast<QLDropShadowEffect*>(effect());
    // The observer is registered in the constructor, before the button exists, so a notification
    // may arrive while the button is still null.
    if (shadow == nullptr || mFillColorPickerButton == nullptr)
        return;
    shadow->setColor(mFillColorPickerButton->currentSelectedColor());
    updatePreview();
}

QLTransparentColorEffectVC::QLTransparentColorEffectVC(QLActionDocument* document, QLDialogController* dialog)
    : QLEffectsViewController(document, dialog, QStringLiteral("QLTransparentColorEffect"), "TRANSPARENT_COLOR",
                              {{"mToleranceSlider", "toleranceSliderValueChanged:", "EFFECT_TOLERANCE",
                                QLTransparentColourEffect::Tolerance}})
{
    // Only the flag is cleared; a colour picked earlier stays in both the effect and the swatch.
    mDisableObserver = platform::NotificationCenter::defaultCenter().addObserver(
        kQLDisableEyeDropper, nullptr, [this](const platform::Notification&) { mEyeDropperSelected = false; });
}

QSize QLTransparentColorEffectVC::contentSize() const
{
    return QSize(500, 300);
}

void QLTransparentColorEffectVC::loadContent(QWidget* root)
{
    previewView()->setObjectName(QStringLiteral("mPreview"));
    qlCaption(root, platform::localizedString(QStringLiteral("EFFECT_TRANSPARENT_COLOR")), QRect(280, 80, 120, 24));
    mTransparencyColorView = new QLTransparencyView(root);
    // The swatch and the dropper button below it share their right edge at x 450: 410 + 40 and 280
    // + 170.
    mTransparencyColorView->setGeometry(410, 78, 40, 28);
    auto* dropper = new QLButton(root);
    dropper->setObjectName(QStringLiteral("eyeDropperButtonClicked:"));
    dropper->setText(platform::localizedString(QStringLiteral("EFFECT_PICK_COLOR")));
    dropper->setGeometry(280, 118, 170, 28);
    // With this as the receiver, Qt drops the connection when the dialog is destroyed.
    connect(dropper, &QAbstractButton::clicked, this, &QLTransparentColorEffectVC::eyeDropperButtonClicked);
}

void QLTransparentColorEffectVC::awakeFromNib()
{
    QLEffectsViewController::awakeFromNib();
    if (auto* transparent = dynamic_cast<QLTransparentColourEffect*>(effect()))
        mTransparencyColorView->setColor(transparent->color().toQColor());
    // From here on the preview can ask isEyeDropperSelected and hand a picked colour to
    // updateTransparencyViewColor, so the dialog has to exist for as long as the preview uses its
    // delegate.
    previewView()->setDelegate(this);
}

// Only arms the dropper. The effect's colour changes later, when updateTransparencyViewColor
// receives one from the preview.
void QLTransparentColorEffectVC::eyeDropperButtonClicked()
{
    mEyeDropperSelected = true;
    updatePreview();
}

void QLTransparentColorEffectVC::updateTransparencyViewColor(const QColor& colour)
{
    auto* transparent = dynamic_cast<QLTransparentColourEffect*>(effect());
    // A colour counts only while the dropper is armed; at other times the call changes neither
    // swatch nor effect.
    if (!mEyeDropperSelected || transparent == nullptr)
        return;
    mTransparencyColorView->setColor(colour);
    transparent->setColor(platform::Color::fromQColor(colour));
    // One press of the button is good for one colour. The flag falls before the redraw, so the
    // preview already finds the dropper off.
    mEyeDropperSelected = false;
    updatePreview();
}

// Replaces the base handling without calling it, so storing the tolerance and redrawing are both
// done here.
void QLTransparentColorEffectVC::sliderValueChanged(int index, float value)
{
    // Moving the slider gives up a pending pick; the button must be pressed again to choose a
    // colour.
    mEyeDropperSelected = false;
    // Index 0 is the tolerance slider, the sole entry in the constructor's list.
    if (auto* transparent = dynamic_cast<QLTransparentColourEffect*>(effect()); transparent != nullptr && index == 0)
        transparent->setTolerance(value);
    updatePreview();
}

// The codes do not follow the order of the classes above: 5 is the drop shadow and 6 the standard
// blur. The caller owns the dialog returned.
std::unique_ptr<QLEffectsViewController> effectDialogForType(int type, QLActionDocument* document,
                                                             QLDialogController* dialog)
{
    switch (type) {
    case 1: return std::make_unique<QLSwirlEffectVC>(document, dialog);
    case 2: return std::make_unique<QLWaveEffectVC>(document, dialog);
    case 3: return std::make_unique<QLRippleEffectVC>(document, dialog);
    case 4: return std::make_unique<QLMosaicEffectVC>(document, dialog);
    case 5: return std::make_unique<QLDropShadowEffectVC>(document, dialog);
    case 6: return std::make_unique<QLStandardBlurEffectVC>(document, dialog);
    case 7: return std::make_unique<QLZoomBlurEffectVC>(document, dialog);
    case 8: return std::make_unique<QLDirectionalBlurEffectVC>(document, dialog);
    case 9: return std::make_unique<QLTransparentColorEffectVC>(document, dialog);
    case 10: return std::make_unique<QLOldMovieColorEffectVC>(document, dialog);
    case 11: return std::make_unique<QLMonochromeEffectVC>(document, dialog);
    case 12: return std::make_unique<QLInvertColorEffectVC>(document, dialog);
    case 13: return std::make_unique<QLAdjustBrightnessContrastVC>(document, dialog);
    // Callers must expect null, for 0 or 14 for example; QLEffectsController takes it as the wish
    // to remove the effect.
    default: return nullptr;
    }
}
