/*
 * Loads the pictures of a fixed list through the shared QLUIControlsManager and checks that each
 * arrives as a usable image. An entry pairs a base name with a file type; the suite at the end
 * feeds the entries one at a time to a single parameterised test body, and a generator turns each
 * entry into its test's name. The entries do not depend on each other, so a picture that fails to
 * load fails its own test and the rest still run. Another picture needs only another entry.
 */
#include "uicontrols/QLUIControlsManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Bare pointers are enough because the entries below are string literals, which live as long as
// the program. Copying the struct copies the pointers and not the text, so a pointer into a
// temporary string would dangle by the time the test runs.
struct SkinPicture {
    const char* name;
    // Written without a dot; the entries use "tiff" or "png".
    const char* type;
};

class SkinPictures : public testing::TestWithParam<SkinPicture> {};

TEST_P(SkinPictures, AreInTheLibraryTree)
{
    const QImage image = QLUIControlsManager::sharedManager().loadImageNamed(QString::fromLatin1(GetParam().name),
                                                                             QString::fromLatin1(GetParam().type));
    // ASSERT ends the test on a null image, so the width is read only from an image that loaded.
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 0);
}

// The generator makes the last part of the test name: the entry for MouseHover runs as
// EveryNamedPicture/SkinPictures.AreInTheLibraryTree/MouseHover_png. GoogleTest takes only
// letters, digits and underscores there and wants each name unique, so a repeated entry or a name
// with a hyphen stops the run. Keep uneven capitals such as BoxleftTop beside BoxRightTopBox,
// since the text is passed to the manager as written.
INSTANTIATE_TEST_SUITE_P(
    EveryNamedPicture, SkinPictures,
    testing::Values(
        SkinPicture{"AcceleratorWindowColorPattern", "tiff"}, SkinPicture{"PrimaryToolbarPattern", "tiff"},
        SkinPicture{"SecondaryToolbarPattern", "tiff"}, SkinPicture{"DefaultBackground", "png"},
        SkinPicture{"MouseHover", "png"}, SkinPicture{"selected", "png"}, SkinPicture{"TabNormalState", "png"},
        SkinPicture{"TabHighlightedState", "png"}, SkinPicture{"TabPressedState", "png"},
        SkinPicture{"NormalButtonLeft", "png"}, SkinPicture{"NormalButtonCenter", "png"},
        SkinPicture{"NormalButtonRight", "png"}, SkinPicture{"MouseHoverButtonLeft", "png"},
        SkinPicture{"MouseHoverButtonCenter", "png"}, SkinPicture{"MouseHoverButtonRight", "png"},
        SkinPicture{"ButtonDisabledLeft", "png"}, SkinPicture{"ButtonDisabledCenter", "png"},
        SkinPicture{"ButtonDisabledRight", "png"}, SkinPicture{"CheckBoxUnChecked", "tiff"},
        SkinPicture{"HighlightedCheckBox", "tiff"}, SkinPicture{"CheckBoxChecked", "tiff"},
        SkinPicture{"CheckBoxHighlightedAndChecked", "tiff"}, SkinPicture{"MultimediaTextFieldBackground", "png"},
        SkinPicture{"BoxBackgroundPattern", "tiff"}, SkinPicture{"CenterWB", "png"}, SkinPicture{"TopLeftWB", "png"},
        SkinPicture{"LeftCenter", "png"}, SkinPicture{"BottomLeftWB", "png"}, SkinPicture{"TopRightWB", "png"},
        SkinPicture{"RightCenter", "png"}, SkinPicture{"BottomRightWB", "png"}, SkinPicture{"TopCenterWB", "png"},
        SkinPicture{"BottomCenter", "png"}, SkinPicture{"BoxBackGround", "png"}, SkinPicture{"BoxleftTop", "png"},
        SkinPicture{"BoxleftCenter", "png"}, SkinPicture{"BoxleftBottom", "png"}, SkinPicture{"BoxRightTopBox", "png"},
        SkinPicture{"BoxRightCenter", "png"}, SkinPicture{"BoxrightBottom", "png"}, SkinPicture{"BoxTopCenter", "png"},
        SkinPicture{"BoxBottomCenter", "png"}, SkinPicture{"imagegrabbg", "png"},
        SkinPicture{"SplashButtonbackGround", "png"}, SkinPicture{"SplashScreenMouseOver", "png"},
        SkinPicture{"MainWindowTitleBar", "png"}, SkinPicture{"ResizeGrip", "png"}, SkinPicture{"WindowClose", "png"},
        SkinPicture{"WindowMinimize", "png"}, SkinPicture{"WindowMaximize", "png"},
        SkinPicture{"WindowFullScreen", "png"}, SkinPicture{"WindowRestore", "png"},
        SkinPicture{"SliderHeadBackground", "png"}, SkinPicture{"SliderBodyBackground", "png"},
        SkinPicture{"SliderTailBackground", "png"}, SkinPicture{"SliderBodyForeground", "png"},
        SkinPicture{"SliderTailForeground", "png"}, SkinPicture{"HSliderHeadBackground", "png"},
        SkinPicture{"HSliderBodyBackground", "png"}, SkinPicture{"HSliderTailBackground", "png"},
        SkinPicture{"HSliderBodyForeground", "png"}, SkinPicture{"HSliderHeadForeground", "png"},
        SkinPicture{"SliderKnob", "png"}, SkinPicture{"Group", "png"}, SkinPicture{"SelectedImage", "png"},
        SkinPicture{"MouseOver", "png"}, SkinPicture{"SelectedMouseover", "png"}, SkinPicture{"Colourchooser", "png"},
        SkinPicture{"MousePointerIdentifier", "png"}, SkinPicture{"EyeDropper", "png"},
        SkinPicture{"ClearColor", "png"}, SkinPicture{"SelectColor", "png"}, SkinPicture{"RejectColor", "png"},
        SkinPicture{"EyeDropperCursor", "png"}, SkinPicture{"PredefinedColorBGImg", "png"},
        SkinPicture{"ColorFill", "png"}, SkinPicture{"ColorStroke", "png"},
        SkinPicture{"TextColourPickerFill", "png"}, SkinPicture{"TextColourPickerStroke", "png"}),
    [](const testing::TestParamInfo<SkinPicture>& info) { return std::string(info.param.name) + "_" + info.param.type; });

}  // namespace
