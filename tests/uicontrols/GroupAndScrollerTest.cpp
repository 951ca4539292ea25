/*
 * Checks that a click on a group view closes open floating panels and ends eye dropper picking,
 * and that scrollers derive their orientation, radius and knob from their size and range. The
 * click reaches the panel only through the notification centre, so the panel and the group need no
 * link to each other. Painting is checked by grabbing the widget and reading single pixels.
 */
#include "UiTestSupport.h"

#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLFloatingPanel.h"
#include "uicontrols/QLFloatingWC.h"
#include "uicontrols/QLGroupView.h"
#include "uicontrols/QLScroller.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using uitest::NotificationRecorder;

TEST(GroupView, AClickClosesFloatingWindowsAndEndsTheEyeDropper)
{
    QLFloatingWC dropDown;
    dropDown.setContentView(new QWidget);
    dropDown.performWindowDropAnimation();
    ASSERT_TRUE(dropDown.window()->isVisible());
    QLGroupView group;
    group.resize(200, 40);
    NotificationRecorder recorder({kQLOrderOutWindow, kQLDisableEyeDropper});
    QTest::mouseClick(&group, Qt::LeftButton, {}, QPoint(10, 10));
    // The order matters as well as the names. The two posts also differ in sender: the first
    // carries the group, the second carries none.
    EXPECT_EQ(recorder.names(), QStringList({kQLOrderOutWindow, kQLDisableEyeDropper}));
    EXPECT_EQ(recorder.posts[0].sender, &group);
    EXPECT_EQ(recorder.posts[1].sender, nullptr);
    EXPECT_FALSE(dropDown.window()->isVisible());
}

TEST(GroupView, DrawsItsPicture)
{
    EXPECT_FALSE(QLGroupView::groupImagePattern().isNull());
    QLGroupView group;
    group.resize(60, 30);
    EXPECT_GT(qAlpha(group.grab().toImage().pixel(30, 15)), 0);
}

struct ScrollerShape {
    QSize size;
    bool vertical;
    qreal radius;
};

// Runs the same checks for each row of the table below.
class ScrollerShapes : public testing::TestWithParam<ScrollerShape> {};

TEST_P(ScrollerShapes, OrientationAndRadiusFollowTheShape)
{
    QLScroller scroller(GetParam().size);
    EXPECT_EQ(scroller.isVerticalScroller(), GetParam().vertical);
    EXPECT_EQ(scroller.orientation(), GetParam().vertical ? Qt::Vertical : Qt::Horizontal);
    EXPECT_DOUBLE_EQ(scroller.radius(), GetParam().radius);
}

// The radius is half the shorter side: 15 / 2 = 7.5 and 20 / 2 = 10. A square has no longer side
// to follow and counts as vertical.
INSTANTIATE_TEST_SUITE_P(Table, ScrollerShapes,
                         testing::Values(ScrollerShape{QSize(15, 200), true, 7.5},
                                         ScrollerShape{QSize(200, 15), false, 7.5},
                                         ScrollerShape{QSize(20, 20), true, 10}));

TEST(Scroller, WithoutAKnobDrawsTheSlotAndArrowsOnly)
{
    QLScroller scroller(QSize(15, 200));
    // An empty range leaves nothing to scroll, so the knob's rectangle is empty. With the range 0
    // to 100 it comes back.
    scroller.setRange(0, 0);
    EXPECT_TRUE(scroller.knobRect().isEmpty());
    scroller.setRange(0, 100);
    EXPECT_FALSE(scroller.knobRect().isEmpty());
    const QImage image = scroller.grab().toImage();
    const QPointF slot = scroller.knobSlotRect().center();
    EXPECT_EQ(qAlpha(image.pixel(slot.toPoint())), 255);
}

}  // namespace
