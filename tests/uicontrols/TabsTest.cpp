/*
 * Checks that a QLTabViewController keeps its tab view and its row of tab cells in step: adding a
 * page, selecting by controller and clicking a cell must each change both the shown page and the
 * cell states. The fixture supplies up to four pages labelled from A. Separate tests cover how a
 * tab cell picks its background and fits its image, and what a click on the settings view posts.
 */
#include "UiTestSupport.h"

#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLSettingsView.h"
#include "uicontrols/QLTabBarCell.h"
#include "uicontrols/QLTabBarController.h"
#include "uicontrols/QLTabBarMatrix.h"
#include "uicontrols/QLTabView.h"
#include "uicontrols/QLTabViewController.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Makes its widget on the first call and returns the same one afterwards, so tests can compare
// pointers. It never deletes the widget; if a parent does, the QPointer becomes null and the next
// call makes a new widget.
class PageController : public QLViewController {
public:
    QWidget* view() override
    {
        if (!mView)
            mView = new QWidget;
        return mView;
    }

private:
    QPointer<QWidget> mView;
};

class Tabs : public testing::Test {
protected:
    // The count must not exceed 4, the size of pages. Each call starts again at pages[0] and label
    // A.
    void addTabs(int count)
    {
        for (int i = 0; i < count; ++i)
            tabs.addTabForViewController(&pages[i], QString(QChar(u'A' + i)));
    }
    QLTabBarMatrix* matrix() { return tabs.tabBarController()->tabButtonGroup(); }

    QLTabViewController tabs;
    PageController pages[4];
};

TEST_F(Tabs, TheLastAddedTabIsSelectedAndTagsCountFromOne)
{
    addTabs(3);
    QLTabView* view = tabs.tabView();
    ASSERT_EQ(view->numberOfTabViewItems(), 3);
    EXPECT_EQ(view->selectedTabViewItem()->label, QStringLiteral("C"));
    EXPECT_EQ(view->currentWidget(), pages[2].view());
    for (int i = 0; i < 3; ++i) {
        // Tags start at 1 while cells are indexed from 0, so the tab at index 2 has tag 3.
        EXPECT_EQ(view->tabViewItems()[size_t(i)]->identifier.tag(), i + 1);
        EXPECT_EQ(matrix()->cellAt(i)->state(), i == 2 ? 1 : 0);
        EXPECT_EQ(matrix()->cellAt(i)->title(), QString(QChar(u'A' + i)));
    }
}

TEST_F(Tabs, FourTabsInFourHundredPointsAreNinetyFiveWide)
{
    tabs.view()->resize(400, 300);
    addTabs(4);
    tabs.tabBarController()->view()->resize(400, 34);
    // Qt holds back resize events for a hidden widget, so the layout is asked for directly. Four
    // cells of 95 take 380 of the 400 points.
    tabs.tabBarController()->layoutTabBar();
    EXPECT_EQ(matrix()->cellSize().width(), 95);
}

TEST_F(Tabs, SelectingByControllerTurnsItsCellOn)
{
    addTabs(3);
    tabs.selectTabViewItemForViewController(&pages[0]);
    EXPECT_EQ(tabs.tabView()->currentWidget(), pages[0].view());
    EXPECT_EQ(matrix()->cellAt(0)->state(), 1);
    EXPECT_EQ(matrix()->cellAt(2)->state(), 0);
    // A controller that was never added must leave the page and the cell states as they were.
    PageController stranger;
    tabs.selectTabViewItemForViewController(&stranger);
    EXPECT_EQ(tabs.tabView()->currentWidget(), pages[0].view());
    EXPECT_EQ(matrix()->cellAt(0)->state(), 1);
}

TEST_F(Tabs, AClickOnATabShowsItsPage)
{
    tabs.view()->resize(300, 200);
    addTabs(3);
    ASSERT_TRUE(uitest::showActive(tabs.view()));
    // The last added tab, index 2, is selected beforehand, so clicking index 1 has to cause a real
    // change.
    QTest::mouseClick(matrix(), Qt::LeftButton, {}, matrix()->cellFrame(1).center().toPoint());
    EXPECT_EQ(tabs.tabView()->currentWidget(), pages[1].view());
    EXPECT_EQ(matrix()->cellAt(1)->state(), 1);
    EXPECT_EQ(matrix()->cellAt(2)->state(), 0);
}

TEST(TabBarCell, HoverShowsTheHighlightedBackground)
{
    QLTabBarCell cell;
    EXPECT_EQ(cell.backgroundImage(), QLTabBarCell::getNormalStateImage());
    cell.setState(1);
    EXPECT_EQ(cell.backgroundImage(), QLTabBarCell::getPushedStateImage());
    // Tracking wins over state 1. State 2 then gives no background even though tracking is still
    // on.
    cell.setIsInTrackingMode(true);
    EXPECT_EQ(cell.backgroundImage(), QLTabBarCell::getHilightedStateImage());
    cell.setState(2);
    EXPECT_TRUE(cell.backgroundImage().isNull());
}

TEST(TabBarCell, ImagesShrinkToFitAndSmallOnesStayCentred)
{
    QImage large(200, 100, QImage::Format_ARGB32);
    QImage small(10, 10, QImage::Format_ARGB32);
    // The large image scales by the smaller of 100 / 200 and 30 / 100, so 0.3 gives 60 x 30 with
    // (100 - 60) / 2 = 20 on the left. The small one is not enlarged, only centred: (100 - 10) / 2
    // = 45 and (30 - 10) / 2 = 10.
    EXPECT_EQ(QLTabBarCell::aspectRatioForImage(large, QRectF(0, 0, 100, 30)), QRectF(20, 0, 60, 30));
    EXPECT_EQ(QLTabBarCell::aspectRatioForImage(small, QRectF(0, 0, 100, 30)), QRectF(45, 10, 10, 10));
}

TEST(SettingsView, AClickClosesEveryFloatingWindow)
{
    QLSettingsView view;
    view.resize(100, 100);
    ASSERT_TRUE(uitest::showActive(&view));
    // Created after the view is shown, so only posts caused by the click are counted. The test
    // looks at the post and its sender; it opens no floating window.
    uitest::NotificationRecorder recorder({kQLOrderOutWindow});
    QTest::mouseClick(&view, Qt::LeftButton);
    ASSERT_EQ(recorder.posts.size(), 1u);
    EXPECT_EQ(recorder.posts[0].sender, &view);
}

}  // namespace
