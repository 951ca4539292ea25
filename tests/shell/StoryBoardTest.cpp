/*
 * Drives a lesson's storyboard grid: how pages fall into groups of eight cells, how selecting,
 * paging, removing and pasting move the shown group, and what the toolbars and the page badge
 * answer meanwhile. Each test makes a lesson with lessonOf and enters storyboard mode through
 * viewModes before it acts on the grid or the toolbars. Page indexes count from zero across the
 * lesson, while cell numbers count from zero within the shown group, so the two differ once the
 * grid has moved on.
 */
#include "PageBrowserFixture.h"

#include "canvas/QLCanvasView.h"
#include "shell/QLEditingState.h"
#include "shell/QLStoryBoardView.h"
#include "shell/QLThumbnailItemView.h"
#include "toolbars/QLToolTags.h"
#include "uicontrols/QLToolbarButton.h"

#include <QToolButton>

namespace {

using pagebrowsers::kYes;

class StoryBoard : public pagebrowsers::PageBrowserTest {
protected:
    // Gives one entry for each cell, with -1 for a hidden one, so a single comparison checks page
    // order and unused cells together.
    static QList<int> shownIndexes(const QLStoryBoardViewController& grid)
    {
        QList<int> indexes;
        for (const QLStoryBoardBrowserItem& item : grid.cells())
            indexes << (item.hideView ? -1 : item.mediaIndex);
        return indexes;
    }
    // The cells whose item view shows its page buttons.
    static QList<int> cellsWithButtons(QLStoryBoardViewController& grid)
    {
        QList<int> cells;
        const QList<QLThumbnailItemView*>& views = grid.storyBoardView()->itemViews();
        for (int cell = 0; cell < views.size(); ++cell) {
            // The first button stands for the whole row, so an item view needs at least one.
            // isHidden asks about the button itself, so a parent that is not shown makes no
            // difference.
            if (!views[cell]->buttons().first()->isHidden())
                cells << cell;
        }
        return cells;
    }
};

TEST_F(StoryBoard, EightPagesAreOneGroupAndANinthMakesASecondOfOneThumbnail)
{
    QLUDocument* eight = lessonOf(8);
    eight->viewModes().viewStoryboardMode();
    EXPECT_EQ(gridOf(*eight).numberOfItemsInStoryBoard(), 8);
    EXPECT_FALSE(gridOf(*eight).canScrollToRight());
    EXPECT_FALSE(gridOf(*eight).storyBoardView()->nextButton()->isEnabled());

    QLUDocument* nine = lessonOf(9);
    nine->viewModes().viewStoryboardMode();
    QLStoryBoardViewController& grid = gridOf(*nine);
    ASSERT_TRUE(grid.canScrollToRight());
    grid.showNextButtonClicked();
    EXPECT_EQ(grid.currentItemIndex(), 8);
    // currentItemIndex is the first page of the shown group. Page 8 takes cell 0 and the other
    // seven cells stay unused.
    EXPECT_EQ(shownIndexes(grid), (QList<int>{8, -1, -1, -1, -1, -1, -1, -1}));
    const QList<QLThumbnailItemView*>& views = grid.storyBoardView()->itemViews();
    EXPECT_FALSE(views[0]->isHidden());
    for (int cell = 1; cell < 8; ++cell)
        EXPECT_TRUE(views[cell]->isHidden()) << cell;
    EXPECT_FALSE(grid.canScrollToRight());
    EXPECT_TRUE(grid.canScrollToLeft());
}

TEST_F(StoryBoard, SelectingTwelveShowsTheSecondGroupWithCellFour)
{
    QLUDocument* lesson = lessonOf(16);
    lesson->viewModes().viewStoryboardMode();
    QLStoryBoardViewController& grid = gridOf(*lesson);
    // Page 12 lies in the group of pages 8 to 15, so the grid moves there and the page is in cell
    // 12 - 8 = 4. The lesson's active page follows the selection.
    grid.selectItemAtIndex(12);
    EXPECT_EQ(grid.currentItemIndex(), 8);
    EXPECT_EQ(shownIndexes(grid), (QList<int>{8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(grid.selectedItemIndex(), 12);
    EXPECT_EQ(cellsWithButtons(grid), QList<int>{4});
    EXPECT_EQ(lesson->canvasRenderer()->indexOfActivePage(), 12);
}

TEST_F(StoryBoard, RemovingTheSelectedLastPageSelectsTheNewLastAGroupBack)
{
    QLUDocument* lesson = lessonOf(9);
    lesson->viewModes().viewStoryboardMode();
    QLStoryBoardViewController& grid = gridOf(*lesson);
    grid.selectItemAtIndex(8);
    testsupport::AlertScript alerts({kYes});
    grid.removeButtonClicked();
    EXPECT_EQ(lesson->pagesInDocument(), 8);
    // Of the indexes 0 to 8, the last one left is 7. That page belongs to the first group, so the
    // grid goes back from 8 to 0 and the buttons appear in cell 7.
    EXPECT_EQ(grid.selectedItemIndex(), 7);
    EXPECT_EQ(grid.currentItemIndex(), 0);
    EXPECT_EQ(cellsWithButtons(grid), QList<int>{7});
}

TEST_F(StoryBoard, PagingRefillsTheSameItemViewsAndOnlyTheSelectedPageHasButtons)
{
    QLUDocument* lesson = lessonOf(12);
    lesson->viewModes().viewStoryboardMode();
    QLStoryBoardViewController& grid = gridOf(*lesson);
    grid.selectItemAtIndex(9);
    // A copy of the list, not a reference, so that the comparison after paging sets the old
    // pointers against the current ones.
    const QList<QLThumbnailItemView*> before = grid.storyBoardView()->itemViews();
    grid.showPreviousButtonClicked();
    EXPECT_EQ(grid.currentItemIndex(), 0);
    EXPECT_TRUE(cellsWithButtons(grid).isEmpty());
    grid.showNextButtonClicked();
    EXPECT_EQ(grid.storyBoardView()->itemViews(), before);
    EXPECT_EQ(cellsWithButtons(grid), QList<int>{1});
    // Twelve pages leave four for the second group, indexes 8 to 11, so only the first four cells
    // are compared.
    for (int cell = 0; cell < 4; ++cell)
        EXPECT_EQ(before[cell]->item().mediaIndex, 8 + cell);
}

TEST_F(StoryBoard, TheMainToolbarActsOnPagesAndThePageControlsAreOff)
{
    QLUDocument* lesson = lessonOf(3);
    lesson->viewModes().viewStoryboardMode();
    struct Row {
        int tag;
        bool enabled;
    };
    // The answers for a lesson just opened. Tags 59, 60 and 61 are off here and come on below,
    // once an action has given them something to work on.
    const Row rows[] = {{50, false}, {51, false}, {54, false}, {55, false}, {56, false}, {57, true},
                        {58, true},  {59, false}, {60, false}, {61, false}, {62, true}};
    for (const Row& row : rows)
        EXPECT_EQ(lesson->toolbars().validateMainToolbarItemWithTag(row.tag), row.enabled) << row.tag;
    for (int tag : {63, 64, 65}) {
        QLToolbarButton control;
        control.setTag(tag);
        EXPECT_FALSE(lesson->toolbars().validatePageControl(&control)) << tag;
    }
    // The order matters, as each step enables the next: 58 makes 59 valid, 59 adds a page (3 to
    // 4), 60 takes it away again (back to 3) and 61 restores it (4).
    lesson->toolbars().performMainToolbarActionForTag(58);
    EXPECT_TRUE(lesson->toolbars().validateMainToolbarItemWithTag(59));
    lesson->toolbars().performMainToolbarActionForTag(59);
    EXPECT_EQ(lesson->pagesInDocument(), 4);
    EXPECT_TRUE(lesson->toolbars().validateMainToolbarItemWithTag(60));
    lesson->toolbars().performMainToolbarActionForTag(60);
    EXPECT_EQ(lesson->pagesInDocument(), 3);
    EXPECT_TRUE(lesson->toolbars().validateMainToolbarItemWithTag(61));
    lesson->toolbars().performMainToolbarActionForTag(61);
    EXPECT_EQ(lesson->pagesInDocument(), 4);
}

TEST_F(StoryBoard, TheTextToolbarFollowsItsTable)
{
    QLUDocument* lesson = lessonOf(2);
    lesson->viewModes().viewStoryboardMode();
    const QList<int> yes = {52, 3000, 3002, 3003, 3025, 3026, 3027, 3028, 3029, 3050, 3052, 3054, 3055, 3056};
    QList<int> no = {3001, 3051, 3053, 3057, 3058, 4000, 17};
    for (int tag = 3010; tag <= 3024; ++tag)
        no << tag;
    for (int tag : yes)
        EXPECT_TRUE(lesson->toolbars().validateTextToolbarWithTag(tag)) << tag;
    for (int tag : no)
        EXPECT_FALSE(lesson->toolbars().validateTextToolbarWithTag(tag)) << tag;
    // The text box tag starts the drawing state and the bold tag ends it, so the calls must stay
    // in this order for the last check to mean anything.
    lesson->toolbars().didSelectTextTool(nullptr, kTextBoxTag);
    EXPECT_EQ(lesson->activeTool(), quint32(kTextBoxTag));
    EXPECT_TRUE(lesson->isDrawingState());
    EXPECT_TRUE(lesson->toolbars().isToolbarWithTagActive(kTextBoxTag));
    lesson->toolbars().didSelectTextTool(nullptr, kBoldTag);
    EXPECT_TRUE(lesson->textState().isBold);
    EXPECT_TRUE(lesson->toolbars().isToolbarWithTagActive(kBoldTag));
    EXPECT_FALSE(lesson->isDrawingState());
}

TEST_F(StoryBoard, EntryTakesTheSelectToolAndTheCanvasFocusAndTrackingUntilLeft)
{
    QLUDocument* lesson = lessonOf(3);
    // Tool, tracking and focus first get values other than those the storyboard sets, so that the
    // checks show a change made by entering.
    lesson->setActiveTool(quint32(2003));
    lesson->lessonWindow().canvasView()->setMouseTracking(true);
    lesson->lessonWindow().canvasView()->setFocus();
    lesson->viewModes().viewStoryboardMode();
    EXPECT_EQ(lesson->activeTool(), 50u);
    EXPECT_FALSE(lesson->lessonWindow().canvasView()->hasFocus());
    EXPECT_FALSE(lesson->lessonWindow().canvasView()->hasMouseTracking());
    EXPECT_FALSE(lesson->lessonWindow().canvasViewRight()->hasMouseTracking());
    EXPECT_TRUE(gridOf(*lesson).view()->isVisible());
    lesson->viewModes().viewEditMode();
    EXPECT_TRUE(lesson->lessonWindow().canvasView()->hasMouseTracking());
    EXPECT_FALSE(gridOf(*lesson).view()->isVisible());
}

TEST_F(StoryBoard, TheBadgeIsSixteenPointsUpToPageOneHundred)
{
    QLUDocument* lesson = lessonOf(101);
    QLDocumentRenderer* renderer = lesson->canvasRenderer();
    renderer->setActiveCanvasPage(renderer->pageAtIndex(99));
    lesson->viewModes().viewStoryboardMode();
    // The badge shows the page index plus one. Index 99 gives 100 drawn at 16; index 100 gives
    // 101, which drops to 12.
    EXPECT_EQ(storyBoardOf(*lesson).createImage(), QLEditingState::badgeImage(QStringLiteral("100"), 16));
    lesson->viewModes().viewEditMode();
    renderer->setActiveCanvasPage(renderer->pageAtIndex(100));
    lesson->viewModes().viewStoryboardMode();
    EXPECT_EQ(storyBoardOf(*lesson).createImage(), QLEditingState::badgeImage(QStringLiteral("101"), 12));
}

TEST_F(StoryBoard, TheBadgeFollowsThePageSelectedOrPastedInTheGrid)
{
    QLUDocument* lesson = lessonOf(2);
    lesson->viewModes().viewStoryboardMode();
    QLStoryBoardViewController& grid = gridOf(*lesson);
    QLToolbarButton badge;
    badge.setTag(kCurrentPageTag);
    const auto shownBadge = [&] {
        // Validating the button is what puts the image in its cell, so each reading validates
        // first.
        lesson->toolbars().validatePageControl(&badge);
        return badge.cell().image();
    };
    EXPECT_EQ(shownBadge(), QLEditingState::badgeImage(QStringLiteral("1"), 16));
    grid.selectItemAtIndex(1);
    EXPECT_EQ(shownBadge(), QLEditingState::badgeImage(QStringLiteral("2"), 16));
    grid.copyButtonClicked();
    grid.pasteButtonClicked();
    ASSERT_EQ(lesson->pagesInDocument(), 3);
    // The copy of page 1 is pasted after it and becomes the active page, index 2, which the badge
    // shows as 3.
    ASSERT_EQ(lesson->canvasRenderer()->indexOfActivePage(), 2);
    EXPECT_EQ(shownBadge(), QLEditingState::badgeImage(QStringLiteral("3"), 16));
}

TEST_F(StoryBoard, ASecondClickOnTheSelectedThumbnailOpensItsPage)
{
    QLUDocument* lesson = lessonOf(4);
    lesson->viewModes().viewStoryboardMode();
    QLStoryBoardViewController& grid = gridOf(*lesson);
    QWidget* second = grid.storyBoardView()->itemViews()[2]->findChild<QWidget*>();
    ASSERT_NE(second, nullptr);
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_EQ(grid.selectedItemIndex(), 2);
    // The first click only selects, and the grid is still up. The second finds the page selected
    // already and opens it in the edit state.
    EXPECT_EQ(lesson->stateMachine()->currentState(), lesson->stateMachine()->storyBoardState());
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_EQ(lesson->stateMachine()->currentState(), lesson->stateMachine()->editState());
    EXPECT_EQ(lesson->canvasRenderer()->indexOfActivePage(), 2);
}

}  // namespace
