/*
 * Exercises toolbar buttons at three levels: the cell that picks a face for a state, the button
 * that opens and closes a floating palette, and the bar that draws the faces. The palette tests
 * click real buttons and follow the chain from the clicked signal through the opened window to the
 * button's dropWindow() and the posted notifications. The keyboard tests move focus off a tagged
 * button and count the hand-over posts. Recorders are created after the setup steps, so they hold
 * only what the tested action causes.
 */
#include "UiTestSupport.h"

#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLFloatingPanel.h"
#include "uicontrols/QLFloatingWC.h"
#include "uicontrols/QLToolbarButton.h"
#include "uicontrols/QLToolbarViews.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using uitest::NotificationRecorder;
using uitest::waitUntil;

// Only the middle is painted: at 40 x 40 the rectangle runs from 10 to 29 both ways. Pixel (20,
// 20) therefore shows the picture's colour, while the transparent border lets the button's own
// face show through.
QImage picture(int width, int height, QColor colour = Qt::darkBlue)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(width / 4, height / 4, width / 2, height / 2, colour);
    return image;
}

// A toolbar whose buttons open a palette each, as the toolbar controllers do.
class Toolbar : public testing::Test {
protected:
    Toolbar()
    {
        for (int i = 0; i < 2; ++i) {
            // The bar is the parent and deletes the buttons, so the fixture keeps plain pointers.
            buttons[i] = new QLToolbarButton(&bar);
            buttons[i]->setGeometry(10 + i * 50, 5, 40, 40);
            buttons[i]->setPicture(picture(40, 40));
            palettes[i].setContentView(new QWidget);
            palettes[i].setFrame(QRect(100, 100, 120, 80));
            // The palette is opened first and recorded on the button second; the first test
            // expects the visibility post ahead of the owner change. The counter goes up only when
            // a click sends the action, which separates an opening click from a closing one.
            QObject::connect(buttons[i], &QAbstractButton::clicked, [this, i] {
                ++actions[i];
                palettes[i].performWindowDropAnimation();
                buttons[i]->setDropWindow(palettes[i].window());
            });
        }
        // EXPECT is used because GoogleTest's ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(uitest::showActive(&bar));
    }

    QLMainToobarView bar;
    QLToolbarButton* buttons[2];
    QLFloatingWC palettes[2];
    int actions[2] = {0, 0};
};

TEST_F(Toolbar, AClickOpensThePaletteAndRecordsIt)
{
    NotificationRecorder recorder({kQLSubWindowVisible, kQLWindowOwnerChanged});
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_EQ(actions[0], 1);
    EXPECT_TRUE(palettes[0].window()->isVisible());
    EXPECT_EQ(buttons[0]->dropWindow(), palettes[0].window());
    EXPECT_EQ(recorder.names(), (QStringList{kQLSubWindowVisible, kQLWindowOwnerChanged}));
    EXPECT_TRUE(recorder.posts[0].userInfo.value(kWindowVisibleKey).toBool());
}

// While dropWindow() is set, the button's next click closes instead of opening: the count stays at
// 1 and the record is cleared. The second window belongs to no button and must be gone as well.
TEST_F(Toolbar, AClickOnTheOpenPalettesButtonClosesEveryFloatingWindowAndSendsNoAction)
{
    QLFloatingWC other;
    other.setContentView(new QWidget);
    other.performWindowDropAnimation();
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    NotificationRecorder recorder({kQLSubWindowVisible});
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_EQ(actions[0], 1);
    EXPECT_FALSE(palettes[0].window()->isVisible());
    EXPECT_FALSE(other.window()->isVisible());
    // Two palettes are involved, yet the closing click makes a single visibility post, carrying
    // false.
    ASSERT_EQ(recorder.posts.size(), 1u);
    EXPECT_FALSE(recorder.posts[0].userInfo.value(kWindowVisibleKey).toBool());
    EXPECT_EQ(buttons[0]->dropWindow(), nullptr);
}

TEST_F(Toolbar, ASecondPaletteClosesTheFirst)
{
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    EXPECT_FALSE(palettes[0].window()->isVisible());
    EXPECT_TRUE(palettes[1].window()->isVisible());
    EXPECT_EQ(buttons[0]->dropWindow(), nullptr);
    EXPECT_EQ(buttons[1]->dropWindow(), palettes[1].window());
}

TEST_F(Toolbar, AnOrderOutFromElsewhereMakesTheButtonForgetItsPalette)
{
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    // Posted without the button taking part, so the button has to hear the notification and clear
    // its record. If it kept the old window, the next click would count as a closing one and the
    // action count would stay at 1.
    platform::NotificationCenter::defaultCenter().post(kQLOrderOutWindow);
    EXPECT_EQ(buttons[0]->dropWindow(), nullptr);
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_EQ(actions[0], 2);
    EXPECT_TRUE(palettes[0].window()->isVisible());
}

TEST_F(Toolbar, TheMainBarDrawsItsButtonsFacesInTheirState)
{
    // setChecked() does nothing on a button that is not checkable, and the selected face also
    // depends on the cell's active state, so both are set first.
    buttons[1]->setCheckable(true);
    buttons[1]->cell().setHasActiveState(true);
    const QRect place = buttons[1]->geometry();
    const QImage normal = bar.grab(place).toImage();
    EXPECT_EQ(normal.pixelColor(20, 20), QColor(Qt::darkBlue));
    buttons[1]->setChecked(true);
    const QImage chosen = bar.grab(place).toImage();
    // The face around the picture must change, while the picture's centre keeps its colour in both
    // states.
    EXPECT_NE(chosen, normal);
    EXPECT_EQ(chosen.pixelColor(20, 20), QColor(Qt::darkBlue));
}

TEST_F(Toolbar, TheMainBarShowsEachChangeOfAFaceSinceItsLastPaint)
{
    const QRect changed = buttons[0]->geometry();
    const QRect other = buttons[1]->geometry();
    const QImage before = bar.grab().toImage();
    buttons[0]->cell().setIsInTrackingMode(true);
    const QImage hovered = bar.grab().toImage();
    EXPECT_NE(hovered.copy(changed), before.copy(changed));
    // A change to one face must leave the neighbour's area pixel for pixel the same.
    EXPECT_EQ(hovered.copy(other), before.copy(other));
    buttons[0]->setPicture(picture(40, 40, Qt::red));
    EXPECT_EQ(bar.grab().toImage().pixelColor(changed.center()), QColor(Qt::red));
    buttons[0]->setPicture(picture(40, 40));
    buttons[0]->cell().setIsInTrackingMode(false);
    // With the picture and tracking put back, the whole bar must equal the first grab, so a stale
    // face left from an earlier paint would show up here.
    EXPECT_EQ(bar.grab().toImage(), before);
}

// One row of the table of faces. Disabled always gives the default face; otherwise on together
// with activeState gives the selected one, ahead of tracking; tracking comes next, and the default
// is what remains.
struct ImageCase {
    bool enabled;
    bool tracking;
    bool activeState;
    bool on;
    const char* expected;  // "default", "tracking" or "selected"
};

class ToolbarButtonImages : public testing::TestWithParam<ImageCase> {};

TEST_P(ToolbarButtonImages, FollowTheState)
{
    const ImageCase& c = GetParam();
    QLToolbarButtonCell cell;
    cell.setImage(picture(40, 30));
    cell.setIsInTrackingMode(c.tracking);
    cell.setHasActiveState(c.activeState);
    // The last two members stay at false and 0 in every row, so only enabled and on vary through
    // this argument; tracking and the active state are set on the cell.
    const QImage chosen = cell.imageForState({c.enabled, c.on, false, 0});
    const QString expected = QString::fromLatin1(c.expected);
    // Any text other than the first two means the selected image, so a misspelt entry in the table
    // would be compared with that one.
    const QImage wanted = expected == QLatin1String("default")    ? cell.defaultImage()
                          : expected == QLatin1String("tracking") ? cell.trackingImage()
                                                                  : cell.selectedImage();
    EXPECT_EQ(chosen, wanted);
}

INSTANTIATE_TEST_SUITE_P(
    States, ToolbarButtonImages,
    testing::Values(ImageCase{true, false, false, false, "default"}, ImageCase{true, true, false, false, "tracking"},
                    ImageCase{true, true, true, true, "selected"}, ImageCase{true, false, true, true, "selected"},
                    ImageCase{true, true, true, false, "tracking"}, ImageCase{false, true, false, false, "default"},
                    ImageCase{false, true, true, true, "default"}));

TEST(ToolbarButtonCell, SetImageComposesThreeImagesOfThePicturesSize)
{
    QLToolbarButtonCell cell;
    cell.setImage(picture(40, 30));
    // The sides differ, 40 and 30, so swapping width and height would be noticed.
    for (const QImage& image : {cell.defaultImage(), cell.trackingImage(), cell.selectedImage()})
        EXPECT_EQ(image.size(), QSize(40, 30));
    EXPECT_NE(cell.trackingImage(), cell.defaultImage());
    EXPECT_NE(cell.selectedImage(), cell.trackingImage());
}

TEST(ToolbarButtonCell, WithoutAPictureComposesNothing)
{
    QLToolbarButtonCell cell;
    // Called directly because setImage() is what normally supplies the picture; without one the
    // default image must stay null.
    cell.createImages();
    EXPECT_TRUE(cell.defaultImage().isNull());
}

// Three focusable buttons in a row; focus starts on the middle one.
class KeyboardHandOver : public testing::Test {
protected:
    KeyboardHandOver()
    {
        for (int i = 0; i < 3; ++i) {
            buttons[i] = new QLToolbarButton(&palette);
            buttons[i]->setGeometry(i * 45, 0, 40, 40);
            buttons[i]->setPicture(picture(40, 40));
        }
        EXPECT_TRUE(uitest::showActive(&palette));
    }

    // Gives the button one paint with focus before a test creates its recorder. repaint() draws at
    // once, where update() would wait for the event loop.
    void focusAndDraw(QLToolbarButton* button)
    {
        button->setFocus(Qt::OtherFocusReason);
        button->repaint();
    }

    QWidget palette;
    QLToolbarButton* buttons[3];
};

TEST_F(KeyboardHandOver, TabFromTheLastButtonPostsYesOnce)
{
    // The tag and not the position marks a button as last. Using the middle button leaves a
    // neighbour on either side, so Tab or Shift+Tab has somewhere to move the focus.
    buttons[1]->setTag(QLToolbarButtonCell::kLastButtonTag);
    focusAndDraw(buttons[1]);
    NotificationRecorder recorder({kLastItemIsSelected});
    QTest::keyClick(buttons[1], Qt::Key_Tab);
    buttons[1]->repaint();
    // A second paint without focus must not post again, so the count below stays at 1.
    buttons[1]->repaint();
    ASSERT_EQ(recorder.posts.size(), 1u);
    EXPECT_TRUE(recorder.posts[0].userInfo.value(kNotificationObjectKey).toBool());
}

TEST_F(KeyboardHandOver, ShiftTabFromTheFirstButtonPostsNo)
{
    // The mirror case: the first tag with Shift+Tab posts the same notification, but with false,
    // which tells the receiver the direction.
    buttons[1]->setTag(QLToolbarButtonCell::kFirstButtonTag);
    focusAndDraw(buttons[1]);
    NotificationRecorder recorder({kLastItemIsSelected});
    QTest::keyClick(buttons[1], Qt::Key_Backtab, Qt::ShiftModifier);
    buttons[1]->repaint();
    ASSERT_EQ(recorder.posts.size(), 1u);
    EXPECT_FALSE(recorder.posts[0].userInfo.value(kNotificationObjectKey).toBool());
}

TEST_F(KeyboardHandOver, OtherButtonsHandNothingOver)
{
    // No tag is set here, so the same loss of focus must stay silent.
    focusAndDraw(buttons[1]);
    NotificationRecorder recorder({kLastItemIsSelected});
    QTest::keyClick(buttons[1], Qt::Key_Tab);
    buttons[1]->repaint();
    EXPECT_TRUE(recorder.posts.empty());
}

TEST(ToolbarViews, DrawTheirPatterns)
{
    QLMainToobarView main;
    QLAuxiliaryToolbarView secondary;
    // The casts give both pointers one type, which the braced list needs for its element type to
    // be deduced.
    for (QWidget* view : {static_cast<QWidget*>(&main), static_cast<QWidget*>(&secondary)})
        view->resize(200, 50);
    EXPECT_FALSE(main.backgroundPattern().isNull());
    EXPECT_FALSE(secondary.backgroundPattern().isNull());
    EXPECT_NE(main.backgroundPattern(), secondary.backgroundPattern());
    const QImage drawn = main.grab().toImage();
    // Row 10 of the bar is compared with row 10 of the pattern, so shifting the pattern vertically
    // can break this check.
    EXPECT_EQ(drawn.pixelColor(100, 10), main.backgroundPattern().pixelColor(8, 10));
}

}  // namespace
