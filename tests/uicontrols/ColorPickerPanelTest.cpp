/*
 * Checks the picker panel without a button around it: its swatches, its preview, the list of
 * recent colours and the notifications that carry a choice out. A Panel holds a controller
 * together with the recent colours list it was given, so a case can act on one and inspect the
 * other. doBasicInitialization() stands for an opening and comes before a choice, as choose()
 * shows. The location table cases cover the lookup from a colour to a pixel, which is filled
 * asynchronously and has to be waited for.
 */
#include "UiTestSupport.h"

#include "uicontrols/QLColorChooserImageView.h"
#include "uicontrols/QLColorCreation.h"
#include "uicontrols/QLColorLocationTable.h"
#include "uicontrols/QLColorPickerNotifications.h"
#include "uicontrols/QLColorPickerVC.h"
#include "uicontrols/QLColorPickerViews.h"
#include "uicontrols/QLControlsNotifications.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using platform::Color;
using uitest::NotificationRecorder;

Color rgb(int red, int green, int blue)
{
    return colorWithIntegralRed(red, green, blue, 1.0);
}

// The default argument is evaluated on each call, so every Panel built without a list gets a fresh
// one and no recent colours leak between cases. Inside the initializers, list names the parameter;
// the member keeps a second reference to the same object that the controller receives.
struct Panel {
    explicit Panel(bool settingsWindow = false, QLSharedLastFourColors list = std::make_shared<QLLastFourColors>())
        : vc(rgb(255, 0, 0), list, settingsWindow, true), list(list)
    {
    }
    // One opening and one choice, as a button does it.
    void choose(const Color& colour)
    {
        vc.doBasicInitialization();
        vc.updateModelDataWithColor(colour);
    }
    QLColorPickerVC vc;
    QLSharedLastFourColors list;
};

struct LastFourCase {
    const char* name;
    std::vector<Color> choices;
    std::vector<Color> expected;  // keys "1" upwards
};

// A new colour goes to the next free key. When four are stored, the oldest leaves and the rest
// move down a key: after kA to kE, key "1" holds kB and key "4" holds kE. A repeat keeps its old
// place and is not moved to the end.
class LastFourColors : public testing::TestWithParam<LastFourCase> {};

TEST_P(LastFourColors, KeepTheLastFourDistinctChoices)
{
    Panel panel;
    for (const Color& colour : GetParam().choices)
        panel.choose(colour);
    // The size is checked first because the loop looks only at the expected keys and would not
    // notice an extra entry.
    ASSERT_EQ(panel.list->size(), qsizetype(GetParam().expected.size()));
    for (size_t i = 0; i < GetParam().expected.size(); ++i)
        EXPECT_EQ(panel.list->value(QString::number(i + 1)), GetParam().expected[i]) << "key " << i + 1;
}

const Color kA = rgb(10, 20, 30), kB = rgb(40, 50, 60), kC = rgb(70, 80, 90), kD = rgb(100, 110, 120),
            kE = rgb(130, 140, 150);

INSTANTIATE_TEST_SUITE_P(
    Table, LastFourColors,
    testing::Values(LastFourCase{"FirstChoiceIsKey1", {kA}, {kA}},
                    LastFourCase{"FourFillUpwards", {kA, kB, kC, kD}, {kA, kB, kC, kD}},
                    LastFourCase{"FifthDropsTheOldest", {kA, kB, kC, kD, kE}, {kB, kC, kD, kE}},
                    LastFourCase{"ARepeatChangesNothing", {kA, kB, kC, kA}, {kA, kB, kC}},
                    LastFourCase{"ARepeatOfAFullListChangesNothing", {kA, kB, kC, kD, kB}, {kA, kB, kC, kD}},
                    LastFourCase{"TheSameColourTwiceIsStoredOnce", {kA, kA}, {kA}},
                    LastFourCase{"TheClearColourIsStoredLikeAny", {kA, Color::clearColor()}, {kA, Color::clearColor()}}),
    [](const testing::TestParamInfo<LastFourCase>& info) { return std::string(info.param.name); });

TEST(ColorPickerPanel, ShowsTheListInTheSlotsWithTheClearColourAsAPlainDisc)
{
    Panel panel;
    panel.choose(kA);
    panel.choose(Color::clearColor());
    // choose() ends with the choice, so one more opening is needed before the slots are read.
    // Recent colours start at column 5 of row 1: kA is in column 5, the clear colour in column 6,
    // and column 7 stays hidden as there is no third entry.
    panel.vc.doBasicInitialization();
    EXPECT_FALSE(panel.vc.colorView(1, 5)->isHidden());
    EXPECT_FALSE(panel.vc.colorView(1, 6)->isHidden());
    EXPECT_TRUE(panel.vc.colorView(1, 7)->isHidden());
    EXPECT_TRUE(panel.vc.colorView(1, 6)->isClearColorSelected());
    EXPECT_FALSE(panel.vc.eyeDropperButton()->isHidden());
}

TEST(ColorPickerPanel, PostsTheChoiceThenTheSharedList)
{
    Panel panel;
    NotificationRecorder recorder({kQLWindowWillClose, kQLColorPickerWillUpdateLastFourColors});
    panel.choose(kA);
    ASSERT_EQ(recorder.names(), QStringList({kQLWindowWillClose, kQLColorPickerWillUpdateLastFourColors}));
    EXPECT_EQ(recorder.posts[0].sender, &panel.vc);
    EXPECT_EQ(recorder.posts[0].userInfo.value(kCurrentSelectedColorKey).value<Color>(), kA);
    // The notification carries the shared pointer itself, so a receiver gets the very list the
    // panel writes to, not a copy of its colours.
    EXPECT_EQ(recorder.posts[1].userInfo.value(kLastFourColorsKey).value<QLSharedLastFourColors>(), panel.list);
}

TEST(ColorPickerPanel, ASettingsWindowPickerHidesSlotsAndEyeDropperAndPostsNoList)
{
    auto own = std::make_shared<QLLastFourColors>();
    Panel panel(true, own);
    NotificationRecorder recorder({kQLColorPickerWillUpdateLastFourColors});
    panel.choose(kA);
    panel.choose(kB);
    EXPECT_TRUE(panel.vc.eyeDropperButton()->isHidden());
    for (int column = 5; column < 9; ++column)
        EXPECT_TRUE(panel.vc.colorView(1, column)->isHidden());
    EXPECT_EQ(recorder.count(kQLColorPickerWillUpdateLastFourColors), 0);
    EXPECT_EQ(panel.vc.lastSelectedFourColors(), own);
    // Two different choices leave a single entry here, where a picker outside the settings window
    // would have stored both under keys "1" and "2".
    EXPECT_EQ(own->size(), 1);
}

TEST(ColorPickerPanel, PaletteSwatchesHoldTheFixedColours)
{
    Panel panel;
    EXPECT_EQ(panel.vc.colorView(0, 1)->viewColor(), rgb(255, 167, 0));
    EXPECT_EQ(panel.vc.colorView(0, 8)->viewColor(), rgb(255, 255, 255));
    EXPECT_EQ(panel.vc.colorView(1, 4)->viewColor(), rgb(198, 145, 208));
}

TEST(ColorPickerPanel, ASwatchClickChoosesAtOnceThenPostsTheShadowColour)
{
    Panel panel;
    panel.vc.doBasicInitialization();
    NotificationRecorder recorder({kQLWindowWillClose, kUpdateShadowColor});
    QTest::mouseClick(panel.vc.colorView(0, 2), Qt::LeftButton, {}, QPoint(15, 15));
    // Only the last name is checked, so the shadow notification must follow everything else
    // recorded, while the first post is the one that carries the colour.
    ASSERT_EQ(recorder.names().last(), kUpdateShadowColor);
    EXPECT_EQ(recorder.posts[0].userInfo.value(kCurrentSelectedColorKey).value<Color>(), rgb(255, 255, 0));
}

TEST(ColorPickerPanel, AChooserClickChangesThePreviewOnlyAndSelectChoosesIt)
{
    Panel panel;
    panel.vc.doBasicInitialization();
    QLColorChooserImageView* chooser = panel.vc.colorChooser();
    NotificationRecorder recorder({kQLWindowWillClose});
    QTest::mouseClick(chooser, Qt::LeftButton, {}, QPoint(40, 75));
    // The expected colour is read from the composed picture at the clicked position, which works
    // because view and picture coordinates coincide.
    const Color picked = Color::fromQColor(chooser->composedImage().pixelColor(40, 75));
    EXPECT_EQ(panel.vc.colorUpdatedView()->viewColor(), picked);
    // Nothing has been posted so far: a click in the chooser stays inside the panel until
    // colorSelected() sends the previewed colour out.
    EXPECT_EQ(recorder.posts.size(), 0u);
    panel.vc.colorSelected();
    ASSERT_EQ(recorder.posts.size(), 1u);
    EXPECT_EQ(recorder.posts[0].userInfo.value(kCurrentSelectedColorKey).value<Color>(), picked);
}

TEST(ColorPickerPanel, ADragOutsideMovesTheMarkerButPreviewsOnlyInside)
{
    Panel panel;
    panel.vc.doBasicInitialization();
    QLColorChooserImageView* chooser = panel.vc.colorChooser();
    QTest::mousePress(chooser, Qt::LeftButton, {}, QPoint(40, 75));
    const Color inside = panel.vc.colorUpdatedView()->viewColor();
    // The move is built by hand to state that the left button is held, which makes it a drag. As
    // Qt expects for moves, the button that caused the event is NoButton. sendEvent() delivers at
    // once, so the checks can follow directly.
    const auto drag = [chooser](QPointF point) {
        QMouseEvent move(QEvent::MouseMove, point, chooser->mapToGlobal(point), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(chooser, &move);
    };
    // 20 points below the picture the marker still follows the pointer, but there is no pixel to
    // read, so the preview keeps the colour from the press.
    drag(QPointF(200, chooser->height() + 20));
    EXPECT_EQ(chooser->markerLocation(), QPointF(200, chooser->height() + 20));
    EXPECT_EQ(panel.vc.colorUpdatedView()->viewColor(), inside);
    // (x, y - 1) inside: the bottom edge still previews.
    drag(QPointF(200, chooser->height()));
    // At y = height the row read is height - 1, the last one of the picture. Its colour differs
    // from the one at (40, 75), which shows that the preview was updated.
    EXPECT_NE(panel.vc.colorUpdatedView()->viewColor(), inside);
    QTest::mouseRelease(chooser, Qt::LeftButton, {}, QPoint(200, chooser->height()));
}

TEST(ColorPickerPanel, RejectClosesEveryPickerWithoutAChoice)
{
    Panel panel;
    NotificationRecorder recorder({kQLWindowWillClose});
    panel.vc.buttonClickedAction(panel.vc.colorRejectedButton());
    ASSERT_EQ(recorder.posts.size(), 1u);
    // A choice is posted with the controller as sender and a colour in its user info. A rejection
    // has neither, and that is how the two uses of this notification differ.
    EXPECT_EQ(recorder.posts[0].sender, nullptr);
    EXPECT_TRUE(recorder.posts[0].userInfo.isEmpty());
}

TEST(ColorPickerPanel, TheEyeDropperEndsWithItsRequest)
{
    Panel panel;
    panel.vc.doBasicInitialization();
    NotificationRecorder recorder({kQLWindowWillClose});
    QTest::mouseClick(panel.vc.eyeDropperButton(), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(recorder.posts.size(), 1u);
    EXPECT_EQ(recorder.posts[0].userInfo.value(kEyeDropperSelectedKey), QVariant(true));
}

TEST(ColorLocationTable, AChooserColourMapsToAPixelOfThatColour)
{
    Panel panel;
    const QImage& picture = panel.vc.colorChooser()->composedImage();
    QLColorLocationTable table;
    // Before the table is published a lookup answers QPoint(), the same answer as for a colour
    // that is not in the picture. A caller cannot tell these from a real hit at (0, 0).
    EXPECT_EQ(table.locationForColor(rgb(255, 0, 0)), QPoint());
    table.initializeColorValuesWithImage(picture);
    ASSERT_TRUE(uitest::waitUntil([&] { return table.isPublished(); }));
    for (const QPoint probe : {QPoint(40, 75), QPoint(250, 20), QPoint(100, 140)}) {
        const QColor colour = picture.pixelColor(probe);
        const QPoint found = table.locationForColor(Color::fromQColor(colour));
        // Several pixels may share a colour, so the found point need not be the probe. Only the
        // colours at both points have to agree.
        EXPECT_EQ(picture.pixelColor(found).rgb(), colour.rgb()) << probe.x() << "," << probe.y();
    }
    EXPECT_EQ(table.locationForColor(rgb(1, 2, 3)), QPoint());
}

TEST(ColorPickerPanel, AnOpeningPutsTheMarkerOnTheCurrentColour)
{
    Panel panel;
    // The wait must come before the opening: while the table is unpublished, looking up red gives
    // QPoint() and the marker would not be placed by colour. Red is the current colour that Panel
    // passes to the controller.
    ASSERT_TRUE(uitest::waitUntil([] { return QLColorLocationTable::shared().isPublished(); }));
    panel.vc.doBasicInitialization();
    const QPointF marker = panel.vc.colorChooser()->markerLocation();
    EXPECT_EQ(panel.vc.colorChooser()->composedImage().pixelColor(marker.toPoint()), QColor(255, 0, 0));
    EXPECT_FALSE(panel.vc.colorChooser()->isClearColorSelected());
}

TEST(ColorLocationTable, KeysAreThePacked24BitComponents)
{
    // Red takes the high byte, green the middle and blue the low one: 0x12, 0x34 and 0x56 give
    // 0x123456.
    EXPECT_EQ(QLColorLocationTable::keyFor(rgb(0x12, 0x34, 0x56)), 0x123456u);
    EXPECT_EQ(QLColorLocationTable::keyFor(rgb(255, 255, 255)), 0xffffffu);
}

}  // namespace
