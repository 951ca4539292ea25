/*
 * Drives picker buttons with synthetic mouse and key events and checks where the picker opens,
 * what closes it and which choices reach the button. The usual path is to build a ButtonOnScreen,
 * open its picker with click(), then act on the panel or on the button again. Recorders and signal
 * spies count only from the line that creates them, so their place between the clicks is part of
 * what a case proves. Cases with several buttons check how one button's opening or choice affects
 * the others.
 */
#include "UiTestSupport.h"

#include "platform/gui/Screen.h"
#include "uicontrols/QLColorCreation.h"
#include "uicontrols/QLColorPickerButton.h"
#include "uicontrols/QLColorPickerNotifications.h"
#include "uicontrols/QLColorPickerVC.h"
#include "uicontrols/QLColorPickerViews.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLFloatingPanel.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::Color;
using uitest::NotificationRecorder;

using uitest::kScreen;

// A button 30 x 20 at a screen position (top-left coordinates) in a window of its own.
struct ButtonOnScreen {
    explicit ButtonOnScreen(QPoint at)
    {
        window.setGeometry(QRect(at, QSize(30, 20)));
        // The window member is the button's parent and deletes it, so this raw pointer stays valid
        // for as long as the struct lives.
        button = new QLColorPickerButton(&window);
        button->setGeometry(0, 0, 30, 20);
        button->setPlacementScreen(kScreen);
        window.show();
    }
    void click() const
    {
        button->setIsInTrackingMode(true);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
    }
    QRect openedFrame() const
    {
        // The geometry is read only once the animation has ended, because a frame taken while it
        // still runs need not be the final one.
        uitest::waitUntil([this] { return !button->pickerWindow()->runningAnimation(); });
        return button->pickerWindow()->window()->geometry();
    }
    QLColorPickerVC& panel() const { return *button->pickerWindow()->colorPickerVC(); }
    QWidget window;
    QLColorPickerButton* button;
};

TEST(ColorPickerButton, BelowThe415PointLineThePickerDrops)
{
    // Lower-left corner 200 points above the bottom: 200 + 415 > 878 - 0 is false, so the
    // picker pops up above; 500 points up it drops below.
    ButtonOnScreen low(QPoint(100, 900 - 200 - 20));
    // The button's top is at 900 - 200 - 20 = 680. The picker is 350 high and ends 5 points above
    // that, so its own top is 680 - 5 - 350 = 325.
    low.click();
    EXPECT_EQ(low.openedFrame(), QRect(100, 900 - 200 - 20 - 5 - 350, 350, 350));
    ButtonOnScreen high(QPoint(100, 900 - 500 - 20));
    // Here the button covers y 380 to 400, and the picker starts 10 points below its lower edge,
    // at 410.
    high.click();
    EXPECT_EQ(high.openedFrame(), QRect(100, 900 - 500 + 10, 350, 350));
}

TEST(ColorPickerButton, NearTheRightEdgeThePickerEndsAtTheVisibleWidth)
{
    // Opened at x 1300, a picker 350 wide would reach 1650. It has to move left to x 1090 to end
    // at 1440. QRect::right() is left + width - 1, hence the + 1 in the check.
    ButtonOnScreen button(QPoint(1300, 600));
    button.click();
    EXPECT_EQ(button.openedFrame().right() + 1, 1440);
}

TEST(ColorPickerButton, ASecondClickClosesThePickerWithoutChangingOwners)
{
    ButtonOnScreen button(QPoint(100, 600));
    button.click();
    ASSERT_TRUE(button.button->pickerWindow()->window()->isVisible());
    // Created after the opening click, so it holds only what closing posts. The owner change is
    // observed just to show that it does not occur: the exact list below would fail if it did.
    NotificationRecorder recorder({kQLOrderOutWindow, kQLSubWindowVisible, kQLWindowOwnerChanged});
    button.click();
    EXPECT_EQ(recorder.names(), QStringList({kQLOrderOutWindow, kQLSubWindowVisible}));
    EXPECT_EQ(recorder.posts[1].userInfo.value(kWindowVisibleKey), QVariant(false));
    EXPECT_FALSE(button.button->pickerWindow()->window()->isVisible());
    EXPECT_EQ(button.button->dropWindow(), nullptr);
}

TEST(ColorPickerButton, OpeningOnePickerClosesAnother)
{
    ButtonOnScreen first(QPoint(100, 600));
    ButtonOnScreen second(QPoint(400, 600));
    first.click();
    // Starting after the first opening leaves only the effects of the second click. The order
    // matters: a visibility change is posted before the new owner is announced.
    NotificationRecorder recorder({kQLWindowOwnerChanged, kQLSubWindowVisible});
    second.click();
    EXPECT_EQ(recorder.names(), QStringList({kQLSubWindowVisible, kQLWindowOwnerChanged}));
    EXPECT_FALSE(first.button->pickerWindow()->window()->isVisible());
    EXPECT_EQ(first.button->dropWindow(), nullptr);
    EXPECT_TRUE(second.button->pickerWindow()->window()->isVisible());
}

TEST(ColorPickerButton, ClosingAnotherWindowClosesThePickerAndKeepsTheColour)
{
    ButtonOnScreen button(QPoint(100, 600));
    const Color before = button.button->currentSelectedColor();
    button.click();
    // This window has no tie to the button or its picker; closing it is enough to close the
    // picker, and no colour is taken from the panel.
    QWidget other;
    other.show();
    other.close();
    EXPECT_FALSE(button.button->pickerWindow()->window()->isVisible());
    EXPECT_EQ(button.button->currentSelectedColor(), before);
}

TEST(ColorPickerButton, TheChosenColourIsOnTheButtonForShadowObservers)
{
    ButtonOnScreen button(QPoint(100, 600));
    button.click();
    // The spy is set after the opening click, so the single action counted below belongs to the
    // choice of the swatch.
    QSignalSpy action(button.button, &QAbstractButton::clicked);
    Color seen;
    // The colour is read inside the callback, not after the click, which proves that the button
    // already holds the new colour when observers are told. Had the notification come first, seen
    // would keep the earlier colour.
    auto token = platform::NotificationCenter::defaultCenter().addObserver(
        kUpdateShadowColor, nullptr, [&](const platform::Notification&) { seen = button.button->currentSelectedColor(); });
    QTest::mouseClick(button.panel().colorView(0, 4), Qt::LeftButton, {}, QPoint(15, 15));
    EXPECT_EQ(seen, colorWithIntegralRed(77, 105, 191, 1.0));
    EXPECT_EQ(action.count(), 1);
    EXPECT_FALSE(button.button->isEyeDropperSelected());
    EXPECT_FALSE(button.button->pickerWindow()->window()->isVisible());
}

TEST(ColorPickerButton, RejectEscapeAndSpaceChangeNothing)
{
    ButtonOnScreen button(QPoint(100, 600));
    const Color before = button.button->currentSelectedColor();
    // Set before the first opening, so the final count of zero covers three openings, two key
    // presses and one rejection: neither opening nor cancelling emits clicked.
    QSignalSpy action(button.button, &QAbstractButton::clicked);
    // Each key must close the picker, since the next click() would otherwise close it instead of
    // opening it. The assertion after the click guards that.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Space}) {
        button.click();
        ASSERT_TRUE(button.button->pickerWindow()->window()->isVisible());
        QTest::keyClick(button.panel().view(), key);
        EXPECT_FALSE(button.button->pickerWindow()->window()->isVisible());
    }
    button.click();
    button.panel().buttonClickedAction(button.panel().colorRejectedButton());
    EXPECT_FALSE(button.button->pickerWindow()->window()->isVisible());
    EXPECT_EQ(button.button->currentSelectedColor(), before);
    EXPECT_EQ(action.count(), 0);
}

TEST(ColorPickerButton, TheEyeDropperStaysSelectedUntilTheNextOpening)
{
    ButtonOnScreen button(QPoint(100, 600));
    button.click();
    QSignalSpy action(button.button, &QAbstractButton::clicked);
    button.panel().eyeDropperButtonClicked();
    // Choosing the eye dropper counts as one action of the button, just as a chosen colour does,
    // and the selected state outlives that action.
    EXPECT_TRUE(button.button->isEyeDropperSelected());
    EXPECT_EQ(action.count(), 1);
    button.click();
    EXPECT_FALSE(button.button->isEyeDropperSelected());
}

TEST(ColorPickerButton, OnlyTheOwningButtonTakesAChoice)
{
    ButtonOnScreen first(QPoint(100, 600));
    ButtonOnScreen second(QPoint(400, 600));
    const Color secondBefore = second.button->currentSelectedColor();
    first.click();
    // The choice is made directly on the first button's panel, without a swatch, so any colour can
    // be used. The second button exists to show that it ignores a choice from a picker it did not
    // open.
    first.panel().updateModelDataWithColor(colorWithIntegralRed(1, 2, 3, 1.0));
    EXPECT_EQ(first.button->currentSelectedColor(), colorWithIntegralRed(1, 2, 3, 1.0));
    EXPECT_EQ(second.button->currentSelectedColor(), secondBefore);
}

TEST(ColorPickerButton, ButtonsOutsideTheSettingsWindowShareOneList)
{
    ButtonOnScreen first(QPoint(100, 600));
    ButtonOnScreen second(QPoint(400, 600));
    ButtonOnScreen settings(QPoint(700, 600));
    settings.button->setIsColorPickerBelogsToPref(true);
    // Taken after the button is marked as belonging to the settings window and before any choice,
    // so the last check can tell whether the button was given another list.
    const QLSharedLastFourColors settingsList = settings.button->lastChosenFourColors();
    first.click();
    first.panel().updateModelDataWithColor(colorWithIntegralRed(1, 2, 3, 1.0));
    // The lists are shared pointers, so equality means the same list object, not merely equal
    // colours.
    EXPECT_EQ(second.button->lastChosenFourColors(), first.button->lastChosenFourColors());
    EXPECT_EQ(settings.button->lastChosenFourColors(), settingsList);
}

TEST(ColorPickerButton, SpaceOpensThePicker)
{
    ButtonOnScreen button(QPoint(100, 600));
    QTest::keyClick(button.button, Qt::Key_Space);
    EXPECT_TRUE(button.button->pickerWindow()->window()->isVisible());
}

TEST(ColorPickerButton, TheClearColourShowsARedDiagonalOnWhite)
{
    ButtonOnScreen button(QPoint(100, 600));
    // In a 40 x 40 button, (20, 20) is the centre and lies on either diagonal. (8, 8) lies on the
    // one from top left to bottom right and must be white, so the red line runs from bottom left
    // to top right.
    button.button->resize(40, 40);
    button.button->setIsColorPickerForFill(true);
    button.button->setCurrentSelectedColor(Color::clearColor());
    const QImage image = button.button->grab().toImage();
    EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::red));
    // The mask drops the alpha byte, so only red, green and blue are compared.
    EXPECT_EQ(image.pixelColor(8, 8).rgb() & 0xffffff, QColor(Qt::white).rgb() & 0xffffff);
}

}  // namespace
