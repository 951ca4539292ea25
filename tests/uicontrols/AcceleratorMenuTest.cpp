/*
 * Exercises the accelerator menu: a palette window, a main list below it and a submenu beside the
 * row that opens it. The fixture builds items that note when they are run, with a validator and a
 * fake document to steer and observe the menu. Tests open it with show(), send pointer and key
 * events to the lists or post notifications, then read geometry, highlighted rows, pixels and the
 * items run. Closing a submenu or moving the keyboard may take time, so such tests wait on a
 * condition.
 */
#include "UiTestSupport.h"

#include "platform/Delayed.h"
#include "platform/UserDefaults.h"
#include "platform/gui/Screen.h"
#include "uicontrols/QLAcceleratorListController.h"
#include "uicontrols/QLAcceleratorListView.h"
#include "uicontrols/QLAcceleratorListViewController.h"
#include "uicontrols/QLAcceleratorTextCell.h"
#include "uicontrols/QLAcceleratorWC.h"
#include "uicontrols/QLControlsNotifications.h"

#include <QFontMetricsF>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using uitest::waitUntil;

using uitest::kScreen;

class Item : public QLAcceleratorItem {
public:
    Item(QString title, int tag, int level, std::function<void()> invocation, QLAcceleratorItems elements = {})
        : mTitle(std::move(title)), mTag(tag), mLevel(level), mInvocation(std::move(invocation)), mElements(std::move(elements))
    {
    }
    QString title() const override { return mTitle; }
    QImage icon() const override { return {}; }
    QString tooltip() const override { return mTitle + QStringLiteral(" tip"); }
    int tag() const override { return mTag; }
    int level() const override { return mLevel; }
    bool enabled() const override { return mEnabled; }
    void setEnabled(bool enabled) override { mEnabled = enabled; }
    bool isGroup() const override { return !mElements.empty(); }
    QLAcceleratorItems elements() const override { return mElements; }
    std::function<void()> invocation() const override { return mInvocation; }

private:
    QString mTitle;
    int mTag;
    int mLevel;
    std::function<void()> mInvocation;
    QLAcceleratorItems mElements;
    bool mEnabled = true;
};

// Answers NO for the tags it holds.
struct Validator : QLAcceleratorItemValidator {
    std::vector<int> refused;
    bool validateItemWithTag(int tag) override { return std::find(refused.begin(), refused.end(), tag) == refused.end(); }
};

using uitest::hover;

QPoint rowCentre(int row)
{
    // Rows are 40 high, so row 2 gives y = 2 * 40 + 20 = 100. x = 80 lies past the icon column,
    // which ends at 52.
    return QPoint(80, row * QLAcceleratorListView::kRowHeight + QLAcceleratorListView::kRowHeight / 2);
}

// Three root items, the second a group of two.
class Menu : public testing::Test {
protected:
    Menu()
    {
        // The submenu's items come first because Arrange takes a copy of the list when it is
        // built; filled later, it would have no elements and not be a group.
        submenuItems = {std::make_shared<Item>(QStringLiteral("Bring to front"), 21, 1, [this] { ran << "front"; }),
                        std::make_shared<Item>(QStringLiteral("Send to back"), 22, 1, [this] { ran << "back"; })};
        root = {std::make_shared<Item>(QStringLiteral("Copy"), 1, 0, [this] { ran << "copy"; }),
                std::make_shared<Item>(QStringLiteral("Arrange"), 2, 0, nullptr, submenuItems),
                std::make_shared<Item>(QStringLiteral("Delete"), 3, 0, [this] { ran << "delete"; })};
        palette.resize(160, 44);
        palette.setFocusPolicy(Qt::StrongFocus);
        menu.setPlacementScreen(kScreen);
        menu.setAuxilaryView(&palette);
        menu.setLocation(QPoint(100, 100));
        menu.setRootItems(root);
        menu.setDelegate(&validator);
    }
    ~Menu() override
    {
        // Takes back a true that a test may have left. The members still exist while this body
        // runs, so the lists can hear it.
        platform::NotificationCenter::defaultCenter().post(kQLSubWindowVisible, nullptr, {{kWindowVisibleKey, false}});
    }

    void show()
    {
        menu.showListAccelerator();
        // A window becomes active some time after it is shown, and tests that send keys or compare
        // active windows need that settled. The ASSERT works here because the function returns
        // void.
        ASSERT_TRUE(waitUntil([this] { return menu.auxViewWC()->window()->isActiveWindow(); }));
    }
    // The delays of the calls still to come on either list.
    std::vector<double> pendingDelays() const
    {
        std::vector<double> delays;
        for (const QObject* list : {static_cast<QObject*>(menu.mainListController()), static_cast<QObject*>(menu.secondaryListController())})
            for (const platform::PendingCall& call : platform::pendingCalls(list))
                delays.push_back(call.seconds);
        return delays;
    }
    QLAcceleratorListView* mainList() const { return menu.mainListController()->listView(); }
    QLAcceleratorListView* subList() const { return menu.secondaryListController()->listView(); }
    QWidget* mainWindow() const { return menu.mainMenuWC()->window(); }
    bool submenuOpen() const { return menu.secondaryMenuWC() && menu.secondaryMenuWC()->window()->isVisible(); }
    void key(QWidget* list, Qt::Key key) { QTest::keyClick(list, key); }

    QStringList ran;
    QLAcceleratorItems submenuItems;
    QLAcceleratorItems root;
    Validator validator;
    uitest::FakeControlsDocument document;
    QWidget palette;
    QLAcceleratorListController menu;
};

// Bottom-left coordinates throughout.
TEST(AcceleratorPlacement, TheBlockAtTheLocationOrMovedOntoTheVisibleFrame)
{
    // The main list goes below the palette with a gap of 5, so from y = 700 its bottom is at 700 -
    // 40 - 5 - 132 = 523. From y = 100 that would be -77, below the frame, and it is raised to 0.
    const QSizeF auxiliary(120, 40);
    const QSizeF main(200, 132);
    // This screen runs from x = 1440 to 2720. A list 200 wide at 1500 ends at 1700 and stays,
    // though 1700 is more than the width 1280; at 2600 it would end at 2800 and is moved left by
    // 300.
    const platform::Screen second(QRectF(1440, 0, 1280, 1024), QRectF(1440, 0, 1280, 1024));
    struct Case {
        const char* name;
        const platform::Screen& screen;
        QPointF location;
        QPointF point;
    } cases[] = {
        {"fits: the main list 5 under the palette", kScreen, {200, 700}, {200, 523}},
        {"near the right edge", kScreen, {1300, 700}, {1300 - 200 - 100, 523}},
        {"near the bottom: lifted onto the frame", kScreen, {200, 100}, {200, 0}},
        {"second screen: the right edge, not the width", second, {1500, 100}, {1500, 0}},
        {"second screen near its right edge", second, {2600, 700}, {2600 - 300, 523}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QLAcceleratorListController::mainMenuPoint(c.screen, c.location, auxiliary, main), c.point) << c.name;
}

TEST(AcceleratorPlacement, TheSubmenuBesideTheRowOrMovedBack)
{
    // The submenu's top is at the given y, so its bottom is 600 - 92 = 508. At x = 1400 it would
    // end at 1550, past the right edge, and moves left by its own 150 and the 200 passed in. From
    // y = 50 it would reach -42 and is lifted to 10.
    const QSizeF submenu(150, 92);
    EXPECT_EQ(QLAcceleratorListController::secondaryMenuPoint(kScreen, {400, 600}, submenu, 200), QPointF(400, 508));
    EXPECT_EQ(QLAcceleratorListController::secondaryMenuPoint(kScreen, {1400, 600}, submenu, 200),
              QPointF(1400 - 150 - 200, 508));
    EXPECT_EQ(QLAcceleratorListController::secondaryMenuPoint(kScreen, {400, 50}, submenu, 200), QPointF(400, 10));
}

TEST_F(Menu, ThePaletteAtTheLocationAndTheMainListFiveBelowIt)
{
    show();
    const QRect palettePanel = menu.auxViewWC()->window()->geometry();
    EXPECT_EQ(palettePanel, QRect(100, 100, 160, 44));
    EXPECT_EQ(mainWindow()->geometry().topLeft(), QPoint(100, 100 + 44 + 5));
    EXPECT_EQ(mainWindow()->size(), menu.mainListController()->tableViewSize() + QSize(8, 12));
    EXPECT_EQ(mainList()->nextKeyResponder(), &palette);
}

TEST_F(Menu, RightToLeftAlignsTheMainListRightAndOpensTheSubmenuLeft)
{
    auto& defaults = platform::UserDefaults::standard();
    defaults.setValue(QStringLiteral("AppleLanguages"), QStringList{QStringLiteral("ar")});
    menu.setLocation(QPoint(600, 100));
    show();
    hover(mainList(), rowCentre(1));
    // Removed before the checks, so that a failing ASSERT cannot leave later tests in right to
    // left.
    defaults.remove(QStringLiteral("AppleLanguages"));
    EXPECT_EQ(mainWindow()->geometry().right(), menu.auxViewWC()->window()->geometry().right());
    ASSERT_TRUE(submenuOpen());
    // QRect::right() is x + width - 1, so 1 is added to get the true edge and 5 for the gap.
    EXPECT_EQ(menu.secondaryMenuWC()->window()->geometry().right() + 1 + 5, mainWindow()->geometry().left());
}

TEST_F(Menu, HoveringTheGroupOpensTheSubmenuBesideTheMainList)
{
    show();
    hover(mainList(), rowCentre(1));
    ASSERT_TRUE(submenuOpen());
    EXPECT_FALSE(menu.secondaryMenuWC()->window()->isActiveWindow());
    // In bottom-left coordinates y + height is a window's top edge. The submenu's top is 80 above
    // the main window's bottom, the height of two rows: the group's and the one under it.
    const QRectF main = kScreen.toBottomLeft(QRectF(mainWindow()->geometry()));
    const QRectF submenu = kScreen.toBottomLeft(QRectF(menu.secondaryMenuWC()->window()->geometry()));
    EXPECT_EQ(submenu.x(), main.x() + main.width() + 5);
    EXPECT_EQ(submenu.y() + submenu.height(), main.y() + 80);
    EXPECT_EQ(subList()->nextKeyResponder(), subList());
}

TEST_F(Menu, AnotherRowClosesTheSubmenuAQuarterSecondLater)
{
    show();
    hover(mainList(), rowCentre(1));
    hover(mainList(), rowCentre(2));
    // Leaving the group just schedules the removal; one call is pending and the submenu is still
    // there.
    EXPECT_TRUE(submenuOpen());
    EXPECT_EQ(pendingDelays(), std::vector<double>{QLAcceleratorListViewController::kSubmenuRemovalDelaySeconds});
    EXPECT_TRUE(waitUntil([this] { return !submenuOpen(); }));
}

TEST_F(Menu, TheSubmenuStaysWhileThePointerIsOverIt)
{
    show();
    hover(mainList(), rowCentre(1));
    hover(mainList(), rowCentre(2));
    hover(subList(), rowCentre(0));
    // No pending call means the removal was cancelled or has run, so a submenu that is still open
    // now will stay.
    ASSERT_TRUE(waitUntil([this] { return pendingDelays().empty(); }));
    EXPECT_TRUE(submenuOpen());
}

TEST_F(Menu, BackOnTheGroupBeforeTheDelayKeepsItsSubmenu)
{
    show();
    hover(mainList(), rowCentre(1));
    hover(mainList(), rowCentre(2));
    hover(mainList(), rowCentre(1));
    ASSERT_TRUE(waitUntil([this] { return pendingDelays().empty(); }));
    EXPECT_TRUE(submenuOpen());
}

TEST_F(Menu, ArrowKeysWrapThroughNoRow)
{
    show();
    QLAcceleratorListView* list = mainList();
    // With no row highlighted before, Up has nowhere to wrap from and leaves -1; Down goes to row
    // 0.
    key(list, Qt::Key_Up);
    EXPECT_EQ(list->currentActiveRow(), -1) << "Up when no row was ever highlighted";
    key(list, Qt::Key_Down);
    EXPECT_EQ(list->currentActiveRow(), 0);
    key(list, Qt::Key_Down);
    key(list, Qt::Key_Down);
    EXPECT_EQ(list->currentActiveRow(), 2);
    key(list, Qt::Key_Down);
    EXPECT_EQ(list->currentActiveRow(), 0) << "Down on the last row";
    key(list, Qt::Key_Up);
    EXPECT_EQ(list->currentActiveRow(), 2) << "Up on the first row";
}

TEST_F(Menu, TabOnTheLastRowHandsTheKeyboardToThePalette)
{
    show();
    hover(mainList(), rowCentre(1));
    ASSERT_TRUE(submenuOpen());
    // Both rows are set by hand, since a hover on row 2 would already queue the submenu's removal
    // before Tab is pressed.
    mainList()->setCurrentActiveRow(2);
    mainList()->setLastActiveRow(2);
    key(mainList(), Qt::Key_Tab);
    EXPECT_EQ(mainList()->currentActiveRow(), -1);
    EXPECT_TRUE(waitUntil([this] { return menu.auxViewWC()->window()->isActiveWindow() && palette.hasFocus(); }));
    EXPECT_TRUE(waitUntil([this] { return !submenuOpen(); }));
}

TEST_F(Menu, TheLastPaletteButtonHandsTheKeyboardToTheMainList)
{
    show();
    auto& centre = platform::NotificationCenter::defaultCenter();
    // The value tells which end of the palette was left: true for the last button, false for the
    // first.
    centre.post(kLastItemIsSelected, nullptr, {{kNotificationObjectKey, true}});
    EXPECT_TRUE(waitUntil([this] { return mainWindow()->isActiveWindow() && mainList()->hasFocus(); }));
    EXPECT_EQ(mainList()->currentActiveRow(), -1);
    key(mainList(), Qt::Key_Down);
    EXPECT_EQ(mainList()->currentActiveRow(), 0);
}

TEST_F(Menu, ShiftTabFromTheFirstPaletteButtonThenUpHighlightsTheLastRow)
{
    show();
    // False makes the next Up start from the end, row 2; without this post Up would leave -1, as
    // when the menu has just opened.
    platform::NotificationCenter::defaultCenter().post(kLastItemIsSelected, nullptr, {{kNotificationObjectKey, false}});
    key(mainList(), Qt::Key_Up);
    EXPECT_EQ(mainList()->currentActiveRow(), 2);
}

TEST_F(Menu, WhileAnotherDropDownIsOpenHoverAndKeysDoNothing)
{
    show();
    auto& centre = platform::NotificationCenter::defaultCenter();
    centre.post(kQLSubWindowVisible, nullptr, {{kWindowVisibleKey, true}});
    hover(mainList(), rowCentre(1));
    key(mainList(), Qt::Key_Down);
    EXPECT_FALSE(submenuOpen());
    EXPECT_EQ(mainList()->currentActiveRow(), -1);
    centre.post(kQLSubWindowVisible, nullptr, {{kWindowVisibleKey, false}});
    hover(mainList(), rowCentre(1));
    EXPECT_TRUE(submenuOpen());
}

TEST_F(Menu, AClickInTheListAllowsSubmenusAgain)
{
    show();
    platform::NotificationCenter::defaultCenter().post(kQLSubWindowVisible, nullptr, {{kWindowVisibleKey, true}});
    // The flag is still true here, so the click itself has to lift it before the group can open.
    QTest::mouseClick(mainList(), Qt::LeftButton, Qt::NoModifier, rowCentre(1));
    EXPECT_TRUE(mainList()->isShouldDisplaySubMenu());
    EXPECT_TRUE(submenuOpen()) << "choosing the group opens its submenu";
}

TEST_F(Menu, ASubmenuItemClosesOnlyTheSubmenu)
{
    show();
    hover(mainList(), rowCentre(1));
    // Send to back is the submenu's row 1. Unlike a root item, it leaves the main list open and
    // the document is told nothing.
    QTest::mouseClick(subList(), Qt::LeftButton, Qt::NoModifier, rowCentre(1));
    EXPECT_EQ(ran, QStringList{"back"});
    EXPECT_FALSE(submenuOpen());
    EXPECT_TRUE(mainWindow()->isVisible());
    EXPECT_EQ(document.dismissals, 0);
}

TEST_F(Menu, ARootItemClosesAllThreeAndTheDocumentHearsItOnce)
{
    show();
    hover(mainList(), rowCentre(1));
    QTest::mouseClick(mainList(), Qt::LeftButton, Qt::NoModifier, rowCentre(2));
    EXPECT_EQ(ran, QStringList{"delete"});
    EXPECT_FALSE(submenuOpen());
    EXPECT_FALSE(mainWindow()->isVisible());
    EXPECT_FALSE(menu.auxViewWC()->window()->isVisible());
    EXPECT_EQ(document.dismissals, 1);
}

TEST_F(Menu, ADisabledItemClosesWithoutRunning)
{
    validator.refused = {3};
    show();
    // Validation happens as the cells are prepared for drawing, so the list is painted once to
    // have item 3 disabled before the click.
    mainList()->grab();
    QTest::mouseClick(mainList(), Qt::LeftButton, Qt::NoModifier, rowCentre(2));
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_FALSE(mainWindow()->isVisible());
}

TEST_F(Menu, AnItemWithoutInvocationDoesNothing)
{
    // A null invocation differs from a disabled item: the click does not even close the menu. The
    // items are handed over again because the menu got the earlier list in the constructor.
    root[0] = std::make_shared<Item>(QStringLiteral("Nothing"), 9, 0, nullptr);
    menu.setRootItems(root);
    show();
    QTest::mouseClick(mainList(), Qt::LeftButton, Qt::NoModifier, rowCentre(0));
    EXPECT_TRUE(mainWindow()->isVisible());
    EXPECT_EQ(document.dismissals, 0);
}

TEST_F(Menu, HideAcceleratorWindowAndMenusCloseTheWholeMenu)
{
    show();
    hover(mainList(), rowCentre(1));
    platform::NotificationCenter::defaultCenter().post(kHideAcceleratorWindow);
    EXPECT_FALSE(submenuOpen());
    EXPECT_FALSE(mainWindow()->isVisible());
    EXPECT_FALSE(menu.auxViewWC()->window()->isVisible());
    show();
    QMenu contextMenu;
    contextMenu.addAction(QStringLiteral("Other"));
    // popup() returns at once, where exec() would block, so the checks run while the other menu is
    // open.
    contextMenu.popup(QPoint(600, 600));
    EXPECT_FALSE(mainWindow()->isVisible());
    contextMenu.hide();
}

TEST_F(Menu, ValidationNoDrawsTheRowGreyNeverHighlightedAndDisablesTheItem)
{
    validator.refused = {1};
    show();
    hover(mainList(), rowCentre(0));
    // The row does become the active one; being refused shows in the cell, which is neither
    // enabled nor tracking, and in the pixel keeping the plain grey.
    EXPECT_EQ(mainList()->currentActiveRow(), 0);
    QLAcceleratorTextCell cell;
    menu.mainListController()->willDisplayCell(cell, 0);
    EXPECT_FALSE(cell.isEnabled());
    EXPECT_FALSE(cell.isInTrackingMode());
    EXPECT_FALSE(root[0]->enabled());
    const QImage rows = mainList()->grab().toImage();
    EXPECT_EQ(rows.pixelColor(rowCentre(0)), QColor(224, 224, 226));
}

TEST_F(Menu, TheListIsAsWideAsItsWidestTitleAndFortyARow)
{
    show();
    const QFontMetricsF metrics(QLAcceleratorTextCell::font());
    // The group's title counts 15 more, for its triangle. If the widest came to 47.3, the width
    // would be 68 + 47.3 = 115.3, rounded up to 116; the height is three rows of 40.
    const qreal widest = std::max({metrics.horizontalAdvance(QStringLiteral("Copy")),
                                   metrics.horizontalAdvance(QStringLiteral("Arrange")) + 15,
                                   metrics.horizontalAdvance(QStringLiteral("Delete"))});
    EXPECT_EQ(menu.mainListController()->tableViewSize(), QSize(int(std::ceil(68 + widest)), 120));
    EXPECT_EQ(mainList()->size(), QSize(int(std::ceil(68 + widest)), 120));
}

TEST_F(Menu, RowsAreGreyUnderThePointerWithAFiftyTwoPointColumn)
{
    show();
    hover(mainList(), rowCentre(0));
    const QImage rows = menu.mainListController()->view()->grab().toImage();
    const QPoint origin = mainList()->pos();
    const auto at = [&](int x, int row) { return rows.pixelColor(origin + QPoint(x, rowCentre(row).y())); };
    // x = 54 is just past the 52 wide column and shows the row's own grey, darker under the
    // pointer; x = 50 is inside it.
    EXPECT_EQ(at(54, 0), QColor(201, 201, 203));
    EXPECT_EQ(at(54, 2), QColor(224, 224, 226));
    EXPECT_NE(at(50, 2), QColor(224, 224, 226)) << "the icon column is kept without an icon";
    const int width = mainList()->width();
    EXPECT_NE(at(width - 11, 1), QColor(224, 224, 226)) << "the group's triangle";
    EXPECT_EQ(at(width - 11, 2), QColor(224, 224, 226));
}

TEST_F(Menu, RightToLeftMirrorsTheRowsWithTheTriangleAtTen)
{
    auto& defaults = platform::UserDefaults::standard();
    defaults.setValue(QStringLiteral("AppleLanguages"), QStringList{QStringLiteral("ar")});
    show();
    const QImage rows = mainList()->grab().toImage();
    defaults.remove(QStringLiteral("AppleLanguages"));
    const int width = mainList()->width();
    const auto at = [&](int x, int row) { return rows.pixelColor(QPoint(x, rowCentre(row).y())); };
    EXPECT_EQ(at(width - 54, 2), QColor(224, 224, 226));
    EXPECT_NE(at(width - 50, 2), QColor(224, 224, 226));
    EXPECT_NE(at(14, 1), QColor(224, 224, 226)) << "the triangle at x = 10";
    EXPECT_EQ(at(14, 2), QColor(224, 224, 226));
}

TEST_F(Menu, RowsPastTheEndReachNoItem)
{
    show();
    // Three root items make rows 0 to 2, so 3 is the first past the end, -1 is no row and 7 is far
    // outside.
    menu.mainListController()->didSelectItemForRow(3);
    menu.mainListController()->didSelectItemForRow(-1);
    mainList()->setCurrentActiveRow(7);
    menu.mainListController()->showContextualSubMenu(mainList());
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_TRUE(mainWindow()->isVisible());
}

TEST(AcceleratorWindow, WithoutADelegateHideAcceleratorWindowOrdersItOut)
{
    QLAcceleratorWC window;
    QWidget content;
    content.resize(50, 30);
    window.resizeAndSetContentView(&content);
    EXPECT_EQ(window.window()->size(), QSize(50, 30));
    window.window()->show();
    // Created after show(), so it records just what mouseDown() posts; the order of the two names
    // is part of the check.
    uitest::NotificationRecorder recorder({kQLOrderOutWindow, kQLSubWindowVisible});
    window.mouseDown();
    EXPECT_EQ(recorder.names(), (QStringList{kQLOrderOutWindow, kQLSubWindowVisible}));
    platform::NotificationCenter::defaultCenter().post(kHideAcceleratorWindow);
    EXPECT_FALSE(window.window()->isVisible());
}

}  // namespace
