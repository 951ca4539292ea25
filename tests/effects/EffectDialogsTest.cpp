// The effect settings dialogs and the effects controller, answered through the modal seam
// on real widgets.

#include "ActionFixtures.h"
#include "canvas/CanvasFakes.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "drawables/QLImageShape.h"
#include "effects/QLColourEffects.h"
#include "effects/QLDistortionEffects.h"
#include "effects/QLDropShadowEffect.h"
#include "effects/QLEffect.h"
#include "effects/QLEffectDialogs.h"
#include "effects/QLEffectsController.h"
#include "effects/QLEffectsSelectionRules.h"
#include "effects/QLPreviewEffectView.h"
#include "platform/LocalizedString.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "platform/gui/Modal.h"
#include "uicontrols/QLColorPickerButton.h"
#include "uicontrols/QLFloatingPanel.h"
#include "uicontrols/QLColorPickerNotifications.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLDialogController.h"
#include "uicontrols/QLSlider.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A picture red on its top half and blue below.
QImage twoColourPicture()
{
    QImage image(200, 150, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    // Rows 0 to 74 turn red and rows 75 to 149 keep the blue fill, so an upside-down preview would
    // swap the two colours that ThePreviewIsUpright looks for.
    for (int y = 0; y < 75; ++y)
        for (int x = 0; x < 200; ++x)
            image.setPixelColor(x, y, Qt::red);
    return image;
}

// A page with two pictures, both selected, in a lesson of one page.
class EffectDialogs : public testing::Test {
protected:
    void SetUp() override
    {
        auto page = QLCanvasDrawing::create(QSizeF(1000, 750));
        page->setUndoManager(undo);
        page->setDocument(&canvasDocument);
        // Only the plain pointer is kept. It is good for as long as something else holds the
        // layer, so it must not outlive the page.
        layer = page->addNewLayer<QLElementDrawingToolLayer>().get();
        renderer.addCanvasPage(page);
        renderer.setActiveCanvasPage(page);
        for (const QPointF centre : {QPointF(200, 200), QPointF(600, 400)}) {
            auto picture = std::make_shared<QLImageShape>();
            picture->initWithImage(twoColourPicture());
            picture->moveToPoint(centre);
            layer->addObject(picture);
            pictures.push_back(picture);
        }
        // Only the first picture starts out selected. Tests about several objects add pictures[1]
        // themselves.
        layer->addToSelection(pictures[0]);
        // The members are built before SetUp runs, so the controller already holds this document.
        // It must look the renderer up when it is used, not when it is constructed.
        document.renderer = &renderer;
        // Ends the undo group of the setup, so that an undo in a test does not reach back to the
        // adding of the pictures.
        undo->closeEventGroup();
    }

    // A dialog on its own for the effect, run with the step.
    template <class Dialog>
    std::shared_ptr<QLEffect> run(std::shared_ptr<QLEffect> effect, std::function<void(Dialog&, QWidget*)> step)
    {
        // The template argument picks the dialog class, so the caller has to pass an effect of the
        // matching type.
        Dialog dialog(&document, &dialogWindow);
        // The closure refers to the dialog and the step of this call, so it may run only while
        // configureEffect below is at work.
        steps.step = [&](QWidget* window) { step(dialog, window); };
        // The result is the effect itself after OK and null after Cancel. A step that presses
        // neither button ends as a cancel, so callers that only look at the dialog can ignore the
        // result.
        return dialog.configureEffect(std::move(effect), nullptr);
    }

    std::shared_ptr<platform::UndoManager> undo = pageUndoManager();
    FakeDocument canvasDocument;
    FakeActionDocument document;
    QLDocumentRenderer renderer;
    QLElementDrawingToolLayer* layer = nullptr;
    std::vector<std::shared_ptr<QLImageShape>> pictures;
    QLEffectsSelectionRules rules;
    // Members are destroyed in the reverse of their declaration order. Declared after the rules it
    // points to, the registration is gone before they are, and the controller likewise goes before
    // its document.
    RulesRegistration registration{&rules};
    ModalSteps steps;
    QLDialogController dialogWindow;
    QLEffectsController controller{&document};
};

// Walks one table row per type from 1 to 13 and compares the dialog the factory makes with it:
// first what can be read without a window, then the sliders while the dialog is open.
TEST_F(EffectDialogs, EachTypeHasItsDialogWithItsSliders)
{
    const struct {
        int type;
        const char* layout;
        const char* title;
        // The pairs lie flat: slider i has its object name at 2 * i and its action at 2 * i + 1,
        // so this list is twice as long as the ranges. For the ripple, index 1 reads entries 2 and
        // 3, mFrequencySlider and adjustFrequency:.
        std::vector<const char*> sliders;  // outlet, action
        std::vector<std::array<float, 3>> ranges;  // minimum, maximum, value
    } cases[] = {
        {1, "QLSwirlEffect", "SWIRL_EFFECT", {"mStrengthSlider", "strengthSliderValueChanged:"}, {{0, 20, 10}}},
        {2, "QLWaveEffect", "WAVE_EFFECT", {"mStrengthSlider", "strengthSliderValueChanged:"}, {{32, 256, 64}}},
        {3, "QLRippleEffect", "RIPPLE_EFFECT",
         {"mStrengthSlider", "adjustStrength:", "mFrequencySlider", "adjustFrequency:"}, {{0, 1, 0.1f}, {0, 100, 70}}},
        {4, "QLMosaicEffect", "MOSAIC_EFFECT", {"mStrengthSlider", "strengthSliderValueChanged:"}, {{0, 100, 50}}},
        {5, "QLDropShadowEffect", "DROP_SHADOW",
         {"mAngleSlider", "angleSliderValueChanged:", "mSizeSlider", "sizeSliderValueChanged:"}, {{0, 360, 315}, {0, 10, 5}}},
        {6, "QLStandardBlurEffect", "STANDARD_BLUR", {"mStrengthSlider", "strengthSliderValueChanged:"}, {{0, 10, 5}}},
        {7, "QLZoomBlurEffect", "ZOOM_BLUR", {"mSlider", "adjustZoomBlurStrength:"}, {{0, 0.2f, 0.1f}}},
        {8, "QLDirectionalBlurEffect", "DIRECTIONAL_BLUR",
         {"mAngleSlider", "angleSliderValueChanged:", "mStrengthSlider", "strengthSliderValueChanged:"},
         {{0, 360, 180}, {0, 0.1f, 0.05f}}},
        {9, "QLTransparentColorEffect", "TRANSPARENT_COLOR", {"mToleranceSlider", "toleranceSliderValueChanged:"}, {{0, 1, 0.5f}}},
        {10, "QLOldMovieColorEffect", "OLD_MOVIE_COLOR", {}, {}},
        {11, "QLMonochromeEffect", "MONOCHROME_COLOR", {}, {}},
        {12, "QLInvertColorEffect", "INVERT_COLOR", {}, {}},
        {13, "QLAdjustBrightnessContrastEffect", "ADJUST_BRIGHTNESS_CONTRAST",
         {"mBrightnessSlider", "brightnessSliderValueChanged:", "mContrastSlider", "contrastSliderValueChanged:"},
         {{0, 1, 0.5f}, {1, 2, 0.5f}}},
    };
    // Thirteen types plus entry 0, which removes effects. With that entry in front, a type number
    // is also the index of its title.
    EXPECT_EQ(controller.effectTitles().size(), 14);
    for (const auto& entry : cases) {
        // The checks below are shared by the rows, so the type has to be added to a failure
        // message to tell which row failed.
        SCOPED_TRACE(entry.type);
        const std::unique_ptr<QLEffectsViewController> dialog = effectDialogForType(entry.type, &document, &dialogWindow);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->layoutName(), QString::fromLatin1(entry.layout));
        EXPECT_EQ(dialog->title(), platform::localizedString(QString::fromLatin1(entry.title)));
        EXPECT_EQ(controller.effectTitles().at(entry.type), dialog->title());
        // This one must stop the test: the step below indexes the row by slider number, and a
        // surplus slider would read past the end of the ranges.
        ASSERT_EQ(dialog->sliderCount(), int(entry.ranges.size()));
        // Only stored here. It runs once configureEffect below has opened the dialog, which is
        // when the sliders can be found in a window.
        steps.step = [&](QWidget* window) {
            for (int index = 0; index < dialog->sliderCount(); ++index) {
                QLSlider* slider = dialog->slider(index);
                EXPECT_EQ(slider->objectName(), QString::fromLatin1(entry.sliders[2 * index]));
                EXPECT_EQ(slider->property("action").toString(), QString::fromLatin1(entry.sliders[2 * index + 1]));
                EXPECT_FLOAT_EQ(float(slider->minValue()), entry.ranges[index][0]);
                EXPECT_FLOAT_EQ(float(slider->maxValue()), entry.ranges[index][1]);
                // A value may lie outside its range. Contrast runs from 1 to 2 but is expected to
                // show 0.5, so clamping in the slider would fail that row.
                EXPECT_FLOAT_EQ(slider->floatValue(), entry.ranges[index][2]);
            }
            EXPECT_FALSE(dialog->previewView()->image().isNull()) << "the selected picture through the effect";
            // Counts the sliders really in the window, which also catches one that the dialog does
            // not report through sliderCount.
            EXPECT_EQ(window->findChildren<QLSlider*>().size(), entry.ranges.size());
        };
        // The step presses no button, and the dialog then answers as if cancelled.
        EXPECT_EQ(dialog->configureEffect(QLEffect::effectWithType(entry.type), nullptr), nullptr) << "cancelled";
    }
    // The two numbers next to the valid range: 0 stands for no effect and 14 is one past the last
    // type.
    EXPECT_EQ(effectDialogForType(0, &document, &dialogWindow), nullptr);
    EXPECT_EQ(effectDialogForType(14, &document, &dialogWindow), nullptr);
}

// An effect value has two parts: the stored one, read by strength(), and the current one, used for
// drawing. The slider moves the current one at once; OK copies it to the stored one, and Cancel
// puts the stored one back.
TEST_F(EffectDialogs, TheSwirlSliderMovesTheCurrentRadiusAndTheButtonsStoreOrRestoreIt)
{
    auto swirl = std::dynamic_pointer_cast<QLSwirlEffect>(QLEffect::effectWithType(1));
    const auto moveTo4 = [&swirl](QLSwirlEffectVC& dialog, QWidget* window, const char* button) {
        // Opening the dialog may already have drawn previews, so the count is compared with this
        // starting point and not with a fixed number.
        const int previews = dialog.previewCount();
        dialog.slider(0)->setValue(4.0);
        // The test sends the signal itself, in place of the user's click on the slider. Exactly
        // one new preview must follow.
        emit dialog.slider(0)->clicked();
        EXPECT_FLOAT_EQ(swirl->value(QLSwirlEffect::Strength).current, 4.0f);
        EXPECT_EQ(dialog.previewCount(), previews + 1);
        press(window, button);
    };
    // Cancel gives null, and the current value goes from 4 back to the stored 10. The same swirl
    // then enters the next run unchanged.
    EXPECT_EQ(run<QLSwirlEffectVC>(swirl, [&](QLSwirlEffectVC& d, QWidget* w) { moveTo4(d, w, "cancelButton"); }), nullptr);
    EXPECT_FLOAT_EQ(swirl->strength(), 10.0f);
    EXPECT_FLOAT_EQ(swirl->value(QLSwirlEffect::Strength).current, 10.0f);
    // OK hands back the very object that went in, not a copy, and the 4 is now stored.
    EXPECT_EQ(run<QLSwirlEffectVC>(swirl, [&](QLSwirlEffectVC& d, QWidget* w) { moveTo4(d, w, "okButton"); }), swirl);
    EXPECT_FLOAT_EQ(swirl->strength(), 4.0f);

    // After a play the current value differs; the dialog starts from the stored one.
    swirl->value(QLSwirlEffect::Strength).current = 0.0f;
    run<QLSwirlEffectVC>(swirl, [&swirl](QLSwirlEffectVC& dialog, QWidget* window) {
        EXPECT_FLOAT_EQ(dialog.slider(0)->floatValue(), 4.0f);
        // Opening the dialog has already reset the current value from 0 to the stored 4, before
        // the slider moves.
        EXPECT_FLOAT_EQ(swirl->value(QLSwirlEffect::Strength).current, 4.0f);
        dialog.slider(0)->setValue(7.0);
        emit dialog.slider(0)->clicked();
        press(window, "okButton");
    });
    EXPECT_FLOAT_EQ(swirl->strength(), 7.0f) << "the second OK's value";
}

// The picture's halves differ, so the inverted colours at the top and the bottom show which way up
// it is drawn.
TEST_F(EffectDialogs, ThePreviewIsUpright)
{
    run<QLInvertColorEffectVC>(QLEffect::effectWithType(12), [](QLInvertColorEffectVC& dialog, QWidget*) {
        QLPreviewEffectView* preview = dialog.previewView();
        const QRectF shown = preview->imageRect();
        // Inverted red is cyan, at the top.
        EXPECT_EQ(preview->colourAt(shown.topLeft() + QPointF(5, 5)), QColor(Qt::cyan));
        // Blue (0, 0, 255) inverts to yellow (255, 255, 0). The 5 pixels move the point off the
        // corner and into the picture.
        EXPECT_EQ(preview->colourAt(shown.bottomLeft() + QPointF(5, -5)), QColor(Qt::yellow));
    });
}

// One press of the button allows one pick. The test covers a click with the dropper off, a pick,
// and the two other ways in which picking ends.
TEST_F(EffectDialogs, TheEyeDropperPicksFromThePreviewsOwnPicture)
{
    auto effect = std::dynamic_pointer_cast<QLTransparentColourEffect>(QLEffect::effectWithType(9));
    const platform::Color before = effect->color();
    run<QLTransparentColorEffectVC>(effect, [&](QLTransparentColorEffectVC& dialog, QWidget* window) {
        QLPreviewEffectView* preview = dialog.previewView();
        // Measured from the picture's rectangle and not from the widget's corner, since the
        // picture need not fill the view.
        const QPoint top = (preview->imageRect().topLeft() + QPointF(10, 10)).toPoint();
        // This point shows the other half's colour, so a pick that should not happen here would
        // change the effect's colour.
        const QPoint bottom = (preview->imageRect().bottomLeft() + QPointF(10, -10)).toPoint();
        QTest::mouseClick(preview, Qt::LeftButton, {}, top);
        EXPECT_EQ(effect->color().toQColor(), before.toQColor()) << "the dropper is off";
        press(window, "eyeDropperButtonClicked:");
        EXPECT_TRUE(dialog.isEyeDropperSelected());
        // Read before the click, because the pick changes the effect and with it possibly what the
        // preview shows.
        const QColor picked = preview->colourAt(top);
        QTest::mouseClick(preview, Qt::LeftButton, {}, top);
        EXPECT_EQ(effect->color().toQColor(), picked);
        EXPECT_EQ(dialog.transparencyColorView()->color(), picked);
        EXPECT_FALSE(dialog.isEyeDropperSelected()) << "a pick ends picking";
        // With the dropper off again, a click on the other colour has to leave the first pick in
        // place.
        QTest::mouseClick(preview, Qt::LeftButton, {}, bottom);
        EXPECT_EQ(effect->color().toQColor(), picked);

        // The button is pressed again before each further check, since the dropper has to be on
        // for its end to mean anything.
        press(window, "eyeDropperButtonClicked:");
        platform::NotificationCenter::defaultCenter().post(kQLDisableEyeDropper);
        EXPECT_FALSE(dialog.isEyeDropperSelected());
        press(window, "eyeDropperButtonClicked:");
        // Moving the tolerance ends picking as well, and the new value must still reach the
        // effect.
        dialog.slider(0)->setValue(0.2);
        emit dialog.slider(0)->clicked();
        EXPECT_FALSE(dialog.isEyeDropperSelected());
        EXPECT_FLOAT_EQ(effect->tolerance(), 0.2f);
    });
}

// The effect takes the colour while the dialog is open; no button is needed.
TEST_F(EffectDialogs, TheShadowColourFollowsTheColourButton)
{
    auto shadow = std::dynamic_pointer_cast<QLDropShadowEffect>(QLEffect::effectWithType(5));
    run<QLDropShadowEffectVC>(shadow, [&shadow](QLDropShadowEffectVC& dialog, QWidget*) {
        const int previews = dialog.previewCount();
        // The order matters. The notification is posted without a colour, so the dialog can only
        // read it from the button, which has to hold the new one by then.
        dialog.colorPickerButton()->setCurrentSelectedColor(platform::Color(0, 0.5, 0));
        platform::NotificationCenter::defaultCenter().post(kUpdateShadowColor);
        EXPECT_EQ(shadow->color().toQColor(), platform::Color(0, 0.5, 0).toQColor());
        EXPECT_EQ(dialog.previewCount(), previews + 1);
    });
}

// Type 0 goes straight to the selected objects. The count of modal runs staying at 0 shows that no
// dialog opened on the way.
TEST_F(EffectDialogs, EntryZeroRemovesTheEffectsWithoutADialog)
{
    layer->addToSelection(pictures[1]);
    for (const auto& picture : pictures)
        picture->setEffect(QLEffect::effectWithType(1));
    controller.createEffectForSelectecedObjectWithType(0);
    EXPECT_EQ(steps.runs, 0);
    for (const auto& picture : pictures)
        EXPECT_EQ(picture->effect(), nullptr);
}

TEST_F(EffectDialogs, CancelLeavesEveryObjectItsFormerEffect)
{
    layer->addToSelection(pictures[1]);
    // The two pictures get different types, so that effects handed back to the wrong picture would
    // be noticed.
    pictures[0]->setEffect(QLEffect::effectWithType(1));
    pictures[1]->setEffect(QLEffect::effectWithType(12));
    steps.step = [](QWidget* window) { press(window, "cancelButton"); };
    controller.createEffectForSelectecedObjectWithType(4);
    // One dialog serves the whole selection, not one per object.
    EXPECT_EQ(steps.runs, 1);
    ASSERT_NE(pictures[0]->effect(), nullptr);
    ASSERT_NE(pictures[1]->effect(), nullptr);
    EXPECT_EQ(pictures[0]->effect()->effectType(), 1);
    EXPECT_EQ(pictures[1]->effect()->effectType(), 12);

    // The same cancel from a start without effects: the mosaic shown in the dialog must not stay
    // on the pictures.
    pictures[0]->setEffect(nullptr);
    pictures[1]->setEffect(nullptr);
    controller.createEffectForSelectecedObjectWithType(4);
    EXPECT_EQ(pictures[0]->effect(), nullptr) << "a new type cancelled leaves none";
    EXPECT_EQ(pictures[1]->effect(), nullptr);
}

TEST_F(EffectDialogs, OkGivesEachObjectItsOwnCopyInOneUndoStep)
{
    layer->addToSelection(pictures[1]);
    pictures[0]->setEffect(QLEffect::effectWithType(1));
    pictures[1]->setEffect(QLEffect::effectWithType(12));
    // Separates the effects set above from the change the dialog is about to make. In one group,
    // the undo below would take the swirl and the inversion away too.
    undo->closeEventGroup();
    steps.step = [](QWidget* window) { press(window, "okButton"); };
    controller.createEffectForSelectecedObjectWithType(4);
    ASSERT_NE(pictures[0]->effect(), nullptr);
    ASSERT_NE(pictures[1]->effect(), nullptr);
    EXPECT_EQ(pictures[0]->effect()->effectType(), 4);
    // Two pointers to one effect would make the pictures change together. The next lines prove the
    // same by value: 80 on the first leaves the second at 50.
    EXPECT_NE(pictures[0]->effect(), pictures[1]->effect());
    auto* first = dynamic_cast<QLMosaicEffect*>(pictures[0]->effect());
    ASSERT_NE(first, nullptr);
    first->setPixelCount(80);
    EXPECT_FLOAT_EQ(dynamic_cast<QLMosaicEffect*>(pictures[1]->effect())->pixelCounts(), 50.0f);

    // A single undo has to bring both former effects back, which it can do only if the dialog's
    // changes share one group.
    undo->undo();
    ASSERT_NE(pictures[0]->effect(), nullptr);
    ASSERT_NE(pictures[1]->effect(), nullptr);
    EXPECT_EQ(pictures[0]->effect()->effectType(), 1);
    EXPECT_EQ(pictures[1]->effect()->effectType(), 12);
}

TEST_F(EffectDialogs, TheSelectionsOwnTypeOpensOnItsStoredValues)
{
    auto own = std::dynamic_pointer_cast<QLSwirlEffect>(QLEffect::effectWithType(1));
    // Differs from the default of 10, so a slider at 3 shows that the dialog opened on the
    // picture's own swirl and not on a new one.
    own->setStrength(3);
    pictures[0]->setEffect(own);
    // Lies outside the slider's range of 0 to 20, so it survives only if the step never found the
    // slider.
    float shown = -1;
    steps.step = [&shown](QWidget* window) {
        if (auto* slider = window->findChild<QLSlider*>(QStringLiteral("mStrengthSlider")))
            shown = slider->floatValue();
        // Pressed whether or not the slider was found, so the dialog still closes and the check on
        // the shown value reports the failure.
        press(window, "okButton");
    };
    controller.createEffectForSelectecedObjectWithType(1);
    EXPECT_FLOAT_EQ(shown, 3.0f);
    // Read from the picture again, because OK may have given it another object than the one set
    // above.
    auto* after = dynamic_cast<QLSwirlEffect*>(pictures[0]->effect());
    ASSERT_NE(after, nullptr);
    EXPECT_FLOAT_EQ(after->strength(), 3.0f);
}

}  // namespace
