/*
 * Tests the buttons, check boxes and their cells. Cell tests call the drawing and layout helpers
 * directly and compare rectangles, image names, patterns or pixels; press tests send mouse and key
 * events to a plain button and a cap button in an active window. A signal spy stands for the
 * action and a counting object for the delegate, so a press shows which of the two it reached.
 */
#include "UiTestSupport.h"

#include "platform/PreferredLanguage.h"
#include "platform/Precondition.h"
#include "platform/UserDefaults.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLColorCreation.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLUIControlsManager.h"

#include <QFontMetricsF>
#include <cmath>

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using uitest::NotificationRecorder;

struct FitCase {
    QSizeF image;
    QRectF expected;
};

class ImageFitting : public testing::TestWithParam<FitCase> {};

TEST_P(ImageFitting, InAFortySquareCell)
{
    QImage image(GetParam().image.toSize(), QImage::Format_ARGB32);
    EXPECT_EQ(QLButtonCell::aspectRatioForImage(image, QRectF(0, 0, 40, 40)), GetParam().expected);
}

// Images larger than the cell shrink with their proportions kept, and the result is centred: 100 x
// 50 is scaled by 0.4 to 40 x 20, leaving (40 - 20) / 2 = 10 above. One of 10 x 10 is not enlarged
// and gets 15 around it.
INSTANTIATE_TEST_SUITE_P(Sizes, ImageFitting,
                         testing::Values(FitCase{{100, 50}, {0, 10, 40, 20}}, FitCase{{10, 10}, {15, 15, 10, 10}},
                                         FitCase{{50, 100}, {10, 0, 20, 40}}, FitCase{{80, 80}, {0, 0, 40, 40}}));

class CountingDelegate : public QLButtonDelegate {
public:
    void buttonClickedAction(QLButton*) override { ++calls; }
    int calls = 0;
};

// One button of each press kind in an active window.
class ButtonPresses : public testing::Test {
protected:
    ButtonPresses()
    {
        button = new QLButton(&window);
        capButton = new QLButtonWithCap(&window);
        // The cast gives both list entries the type QLButton*, which the braced list needs.
        for (QLButton* each : {button, static_cast<QLButton*>(capButton)}) {
            each->setText(QStringLiteral("OK"));
            each->resize(80, 30);
        }
        capButton->move(0, 40);
        // EXPECT, because an ASSERT cannot return from a constructor.
        EXPECT_TRUE(uitest::showActive(&window));
    }

    QWidget window;
    QLButton* button;
    QLButtonWithCap* capButton;
    CountingDelegate delegate;
};

TEST_F(ButtonPresses, AReleaseInsideSendsTheAction)
{
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ButtonPresses, AReleaseOutsideSendsNothing)
{
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    button->setDelegate(&delegate);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    // x = 200 is outside the 80 wide button.
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(200, 10));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(delegate.calls, 0);
}

TEST_F(ButtonPresses, ACapButtonReleasedOutsideStillCallsItsDelegate)
{
    // No spy is connected here, so nothing takes the cap button's action and its delegate is
    // called even for a release outside.
    capButton->setDelegate(&delegate);
    QTest::mousePress(capButton, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(capButton, Qt::LeftButton, {}, QPoint(200, 10));
    EXPECT_EQ(delegate.calls, 1);
}

TEST_F(ButtonPresses, ACapButtonWhoseActionIsTakenDoesNotCallItsDelegate)
{
    capButton->setDelegate(&delegate);
    // The connected spy is what takes the action, and that keeps the delegate from being called.
    QSignalSpy clicks(capButton, &QAbstractButton::clicked);
    QTest::mouseClick(capButton, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(delegate.calls, 0);
}

TEST_F(ButtonPresses, TheDelegateTakesTheClickInsteadOfTheAction)
{
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    // With a plain button it is the other way round: the delegate wins although a spy is
    // connected.
    button->setDelegate(&delegate);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(delegate.calls, 1);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ButtonPresses, SpaceCallsTheDelegateNotTheAction)
{
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    button->setDelegate(&delegate);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(delegate.calls, 1);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ButtonPresses, ADisabledButtonIgnoresClicksAndDrawsTheDisabledPattern)
{
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    button->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 0);
    // Addresses are compared, so the cell must return the shared pattern itself and not an equal
    // copy.
    EXPECT_EQ(&button->cell().patternFor({QString(), false}), &QLButtonCell::disabledButtonPattern());
    button->setFocus();
    EXPECT_FALSE(button->hasFocus());
}

TEST(ButtonCell, HoverOrSelectionShowsTheHighlightedPattern)
{
    QLButtonCell cell;
    EXPECT_EQ(&cell.patternFor({}), &QLButtonCell::defaultButtonPattern());
    cell.setIsInTrackingMode(true);
    EXPECT_EQ(&cell.patternFor({}), &QLButtonCell::highlightedButtonPattern());
    cell.setIsInTrackingMode(false);
    cell.setIsSelected(true);
    EXPECT_EQ(&cell.patternFor({}), &QLButtonCell::highlightedButtonPattern());
    // Equal addresses would hold for empty images too, so the parts are checked to have loaded.
    for (const QImage& part : QLButtonCell::defaultButtonPattern())
        EXPECT_FALSE(part.isNull());
}

TEST(ButtonCell, WithAnImageAndATitleDrawsOnlyTheImage)
{
    QLButtonCell withTitle;
    QLButtonCell withImage;
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    withImage.setImage(image);
    const auto draw = [](QLButtonCell& cell, const QString& title) {
        QImage canvas(80, 30, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        cell.drawInteriorWithFrame(painter, QRectF(0, 0, 80, 30), {title, true});
        return canvas;
    };
    const QImage imageOnly = draw(withImage, QString());
    EXPECT_EQ(draw(withImage, QStringLiteral("Long title")), imageOnly);
    // (40, 15) is the middle of the 80 x 30 canvas, inside the centred 20 x 20 image.
    EXPECT_EQ(imageOnly.pixelColor(40, 15), QColor(Qt::red));
    // Shows that the same title does draw without an image; otherwise the equality above would
    // prove nothing.
    EXPECT_NE(draw(withTitle, QStringLiteral("Long title")), draw(withTitle, QString()));
}

TEST(ResizableButton, NeverNarrowerThanItsTitleAndTwenty)
{
    QLResizableButton button;
    button.setText(QStringLiteral("A rather long title"));
    const int needed = int(std::ceil(QFontMetricsF(skin::labelFont()).horizontalAdvance(button.text()) + 20));
    // A width of 10 is raised to the title's width plus 20, while the height is taken as given.
    button.setFrameSize(QSize(10, 30));
    EXPECT_EQ(button.size(), QSize(needed, 30));
    button.setFrameSize(QSize(needed + 50, 28));
    EXPECT_EQ(button.size(), QSize(needed + 50, 28));
}

struct CheckCase {
    int state;
    bool tracking;
    const char* image;
};

class CheckBoxImages : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckBoxImages, ByStateAndPointer)
{
    EXPECT_EQ(QLCheckButtonCell::imageNameFor(GetParam().state, GetParam().tracking), QString::fromLatin1(GetParam().image));
}

INSTANTIATE_TEST_SUITE_P(Table, CheckBoxImages,
                         testing::Values(CheckCase{0, false, "CheckBoxUnChecked"}, CheckCase{0, true, "HighlightedCheckBox"},
                                         CheckCase{1, false, "CheckBoxChecked"},
                                         CheckCase{1, true, "CheckBoxHighlightedAndChecked"}));

TEST(CheckButtonCell, AnotherStateRaisesInvalidValues)
{
    // Caught by hand, not with EXPECT_THROW, so the message can be compared as well.
    try {
        QLCheckButtonCell::imageNameFor(-1, false);
        FAIL() << "no exception";
    } catch (const platform::AssertionFailure& failure) {
        EXPECT_STREQ(failure.what(), "Invalid values");
    }
}

TEST(CheckButtonCell, ArabicPutsTheBoxOnTheRight)
{
    const QRectF frame(0, 0, 120, 24);
    // An 18 high box in a frame of 24 starts at y = (24 - 18) / 2 = 3; on the right its x is 120 -
    // 18 = 102.
    EXPECT_EQ(QLCheckButtonCell::boxRect(frame, QSizeF(18, 18), false), QRectF(0, 3, 18, 18));
    EXPECT_EQ(QLCheckButtonCell::boxRect(frame, QSizeF(18, 18), true), QRectF(102, 3, 18, 18));

    auto& defaults = platform::UserDefaults::standard();
    defaults.setValue(QStringLiteral("AppleLanguages"), QStringList{QStringLiteral("ar")});
    QLCheckButton box;
    box.setText(QStringLiteral("Video"));
    box.resize(120, 24);
    const QImage drawn = box.grab().toImage();
    // The language is needed for the drawing alone; it is removed before the check so that no
    // later test sees it.
    defaults.remove(QStringLiteral("AppleLanguages"));
    const QImage unchecked =
        QLUIControlsManager::sharedManager().loadImageNamed(QStringLiteral("CheckBoxUnChecked"), QStringLiteral("tiff"));
    // The box on the right starts at (102, 3), so (111, 12) is pixel (9, 9) of the image.
    EXPECT_EQ(drawn.pixelColor(111, 12), unchecked.pixelColor(9, 9));
}

TEST(CheckButton, TogglesOnAClick)
{
    QWidget window;
    auto* box = new QLCheckButton(&window);
    box->resize(120, 24);
    ASSERT_TRUE(uitest::showActive(&window));
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
}

TEST(HandCursorForButton, SwitchesItsHandOffAndOn)
{
    QLHandCursorForButton button;
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
    button.removeTrackingArea();
    EXPECT_FALSE(button.showsHandCursor());
    EXPECT_EQ(button.cursor().shape(), Qt::ArrowCursor);
    button.addTrackingArea();
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
}

TEST(IntegralColour, DividesEachComponentBy255)
{
    // 128 / 255 is 0.50196; the alpha of 0.5 is passed through undivided.
    const platform::Color colour = colorWithIntegralRed(255, 0, 128, 0.5);
    EXPECT_FLOAT_EQ(colour.red(), 1.0f);
    EXPECT_FLOAT_EQ(colour.green(), 0.0f);
    EXPECT_NEAR(colour.blue(), 0.50196, 1e-5);
    EXPECT_FLOAT_EQ(colour.alpha(), 0.5f);
}

}  // namespace
