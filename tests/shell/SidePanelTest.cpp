/*
 * Drives the column of page thumbnails beside the canvas and checks that it stays in step with the
 * lesson's pages. Tests change pages through the column, the keyboard, the toolbar, undo, the
 * files or the storyboard, then compare the column's rows with the renderer's page ids and its
 * selected index with the active page. viewSidePanelMode() is a toggle, so a second call closes
 * the column. Thumbnails are renewed in the background, so the picture test waits for them before
 * it compares.
 */
#include "PageBrowserFixture.h"

#include "canvas/QLCanvasView.h"
#include "canvas/QLElementOwnerLayer.h"
#include "drawables/QLDrawableShape.h"
#include "platform/UserDefaults.h"
#include "platform/gui/Screen.h"
#include "factory/QLDocumentFactory.h"
#include "shell/QLPageThumbnailMaker.h"
#include "shell/QLSidePanelView.h"
#include "support/TempDir.h"
#include "uicontrols/QLMainWindowController.h"
#include "uicontrols/QLMainWindow.h"

#include <functional>

namespace {

using pagebrowsers::kYes;

class SidePanel : public pagebrowsers::PageBrowserTest {
protected:
    void TearDown() override
    {
        // The language is written to the shared standard defaults. Removing it here, even after a
        // failed assertion, keeps later tests from running right to left.
        platform::UserDefaults::standard().remove(QStringLiteral("AppleLanguages"));
        PageBrowserTest::TearDown();
    }
    // A lesson in a window of a known size, its column open.
    QLUDocument* openColumn(int pages)
    {
        QLUDocument* lesson = lessonOf(pages);
        lesson->lessonWindow().mainWindowController()->window()->resize(1000, 700);
        // Lets the new size reach the layout before the column opens and takes its share of the
        // width.
        QApplication::processEvents();
        lesson->viewModes().viewSidePanelMode();
        return lesson;
    }
    // Only for a lesson whose column has been opened: until then the controller is null and this
    // would dereference it.
    static QLSidePanelController& columnOf(const QLUDocument& lesson) { return *sidePanelOf(lesson).sidePanelController(); }
    static void focusColumn(QLUDocument& lesson)
    {
        // The window is activated first because a widget takes the keyboard focus only in the
        // active window.
        lesson.lessonWindow().mainWindowController()->window()->activateWindow();
        columnOf(lesson).selectItemAtIndex(columnOf(lesson).selectedItemIndex());
        columnOf(lesson).view()->setFocus();
    }
};

struct SlideRow {
    bool arabic;
};

TEST_F(SidePanel, TheColumnSlidesInFromTheLeadingEdgeAndOutAgain)
{
    for (const bool arabic : {false, true}) {
        SCOPED_TRACE(arabic ? "Arabic" : "left to right");
        // Written before the lesson and its window are made, so that they are built in that
        // direction.
        platform::UserDefaults::standard().setValue(QStringLiteral("AppleLanguages"),
                                                    QStringList{arabic ? QStringLiteral("ar") : QStringLiteral("en")});
        QLUDocument* lesson = lessonOf(3);
        lesson->lessonWindow().mainWindowController()->window()->resize(1000, 700);
        QApplication::processEvents();
        QWidget* canvas = lesson->lessonWindow().canvasScrollView();
        const QRect canvasBefore = canvas->geometry();
        const QWidget* area = canvas->parentWidget();
        const int w = QLSidePanelController::kColumnWidth;
        lesson->viewModes().viewSidePanelMode();
        ASSERT_TRUE(sidePanelOf(*lesson).isActive());
        const QWidget* holder = sidePanelOf(*lesson).sidePanelHolderView();
        // The leading edge is x = 0 from left to right, and the area's width less the column's in
        // Arabic.
        const int holderX = arabic ? area->width() - w : 0;
        EXPECT_EQ(holder->geometry(), QRect(holderX, 0, w, area->height()));
        // The canvas loses the column's width in both directions, but moves right by it only from
        // left to right. In Arabic the column takes the far end, so the canvas keeps its x.
        EXPECT_EQ(canvas->geometry(), QRect(canvasBefore.x() + (arabic ? 0 : w), canvasBefore.y(),
                                            canvasBefore.width() - w, canvasBefore.height()));
        // The same frames through the bottom-left conversion of the screen.
        const platform::Screen screen(QRectF(area->rect()), QRectF(area->rect()));
        // The conversion turns only the vertical axis, so x has to come out unchanged.
        EXPECT_EQ(screen.toBottomLeft(QRectF(holder->geometry())).x(), holderX);

        // The same call again closes the column, gives the canvas its old frame back and returns
        // to the edit state.
        lesson->viewModes().viewSidePanelMode();
        EXPECT_FALSE(sidePanelOf(*lesson).isActive());
        EXPECT_TRUE(holder->isHidden());
        EXPECT_EQ(canvas->geometry(), canvasBefore);
        EXPECT_EQ(lesson->stateMachine()->currentState(), lesson->stateMachine()->editState());
        lesson->close();
    }
}

TEST_F(SidePanel, OnlyTheRowsInSightHaveItemViews)
{
    QLUDocument* lesson = openColumn(40);
    QLSidePanelView& view = *columnOf(*lesson).sidePanelView();
    EXPECT_EQ(columnOf(*lesson).dataSourceArray().size(), 40);
    // Two rows beyond the whole ones allow for a part of a row at the top and at the bottom. If
    // rows were 100 high in a viewport of 450, scrolled by 75, then 25 + 4 x 100 + 25 would show 6
    // rows: 450 / 100 + 2.
    EXPECT_LE(view.rowViews().size(), view.viewport()->height() / QLSidePanelView::kRowHeight + 2);
}

TEST_F(SidePanel, WithTheFocusInTheColumnTheToolbarActsOnPages)
{
    QLUDocument* lesson = openColumn(3);
    focusColumn(*lesson);
    ASSERT_TRUE(sidePanelOf(*lesson).isFocusInColumn());
    for (int tag : {1001, 1005, 1026})
        EXPECT_FALSE(lesson->toolbars().validateGeneralPropertiesToolbarWithTag(tag)) << tag;
    EXPECT_TRUE(lesson->toolbars().validateMainToolbarItemWithTag(58));
    EXPECT_TRUE(lesson->toolbars().validateMainToolbarItemWithTag(57));
    EXPECT_FALSE(lesson->toolbars().validateMainToolbarItemWithTag(60));
    // Tag 57 takes a page away, 3 to 2, and that makes tag 60 valid, which was refused above.
    // Performing 60 brings the count back to 3.
    lesson->toolbars().performMainToolbarActionForTag(57);
    EXPECT_EQ(lesson->pagesInDocument(), 2);
    EXPECT_TRUE(lesson->toolbars().validateMainToolbarItemWithTag(60));
    lesson->toolbars().performMainToolbarActionForTag(60);
    EXPECT_EQ(lesson->pagesInDocument(), 3);
    EXPECT_TRUE(lesson->toolbars().validateMainToolbarItemWithTag(61));

    // On the canvas the edit mode answers.
    lesson->lessonWindow().canvasView()->setFocus();
    // The flag is cleared along with moving the focus, so that the column no longer counts as
    // focused.
    lesson->toolState().isSidePanelFR = false;
    EXPECT_FALSE(sidePanelOf(*lesson).isFocusInColumn());
    QLEditState& edit = *lesson->stateMachine()->editState();
    // The expected values come from the edit state itself, so these loops check who answers and
    // not what the answer is.
    for (int tag : {57, 58, 59, 60, 61, 62})
        EXPECT_EQ(lesson->toolbars().validateMainToolbarItemWithTag(tag), edit.validateMainToolbarItemWithTag(tag)) << tag;
    for (int tag : {1001, 1005})
        EXPECT_EQ(lesson->toolbars().validateGeneralPropertiesToolbarWithTag(tag), edit.validateGeneralPropertiesToolbarWithTag(tag));
}

TEST_F(SidePanel, UpOnTheFirstAndDownOnTheLastPageDoNothing)
{
    QLUDocument* lesson = openColumn(3);
    QLSidePanelController& column = columnOf(*lesson);
    column.selectItemAtIndex(0);
    // The selection stops at the ends and does not wrap: Up on 0 stays 0, and Down on 2 of three
    // pages stays 2.
    QTest::keyClick(column.view(), Qt::Key_Up);
    EXPECT_EQ(column.selectedItemIndex(), 0);
    QTest::keyClick(column.view(), Qt::Key_Down);
    EXPECT_EQ(column.selectedItemIndex(), 1);
    // The arrow key moves the active page along with the selected row.
    EXPECT_EQ(lesson->canvasRenderer()->indexOfActivePage(), 1);
    column.selectItemAtIndex(2);
    QTest::keyClick(column.view(), Qt::Key_Down);
    EXPECT_EQ(column.selectedItemIndex(), 2);
}

TEST_F(SidePanel, CuttingTheLastPageShowsTheNewLastAndUndoRestoresIt)
{
    QLUDocument* lesson = openColumn(4);
    QLSidePanelController& column = columnOf(*lesson);
    column.selectItemAtIndex(3);
    // Kept only to compare addresses: undo has to bring back the same page object, not an equal
    // copy.
    QLCanvasDrawing* last = lesson->canvasRenderer()->pageAtIndex(3).get();
    column.cutButtonClicked();
    EXPECT_EQ(lesson->pagesInDocument(), 3);
    // Index 3 no longer exists, so the selection falls back to 2, the new last page, and the
    // canvas has to show that page too.
    EXPECT_EQ(column.selectedItemIndex(), 2);
    EXPECT_EQ(lesson->lessonWindow().canvasView()->drawing(), lesson->canvasRenderer()->pageAtIndex(2).get());
    lesson->docUndoManager()->undo();
    EXPECT_EQ(lesson->canvasRenderer()->pageAtIndex(3).get(), last);
    EXPECT_EQ(column.selectedItemIndex(), 3);
    EXPECT_EQ(lesson->canvasRenderer()->indexOfActivePage(), 3);
}

TEST_F(SidePanel, AddingAfterPageThreePutsTheNewPageAtFourAndUndoRemovesItUnasked)
{
    QLUDocument* lesson = openColumn(5);
    QLSidePanelController& column = columnOf(*lesson);
    column.selectItemAtIndex(3);
    // Set up before the page is added, so that a question raised by the add or by its undo would
    // be recorded.
    testsupport::AlertScript alerts;
    // The index is the zero-based one to add after: with 3, the new page lands at 4 and is
    // selected there.
    ASSERT_TRUE(column.addItemAtIndex(3));
    EXPECT_EQ(lesson->pagesInDocument(), 6);
    EXPECT_EQ(column.selectedItemIndex(), 4);
    EXPECT_EQ(column.dataSourceArray().at(4).mediaIdentifier, lesson->canvasRenderer()->pageIDAtIndex(4));
    lesson->docUndoManager()->undo();
    EXPECT_EQ(lesson->pagesInDocument(), 5);
    EXPECT_TRUE(alerts.shown().isEmpty());
    EXPECT_EQ(column.dataSourceArray().size(), 5);
}

TEST_F(SidePanel, TheNextPageControlOnTheLastPageAddsAfterTheSelectedThumbnail)
{
    QLUDocument* lesson = openColumn(2);
    QLSidePanelController& column = columnOf(*lesson);
    column.selectItemAtIndex(1);
    QLToolbarButton next;
    next.setTag(65);
    // The last of two pages is active, so there is no next page to go to. One is added at index 2
    // instead, as a step that can be undone.
    lesson->toolbars().performPageAction(&next);
    EXPECT_EQ(lesson->pagesInDocument(), 3);
    EXPECT_EQ(column.selectedItemIndex(), 2);
    EXPECT_EQ(lesson->canvasRenderer()->indexOfActivePage(), 2);
    EXPECT_TRUE(lesson->docUndoManager()->canUndo());
}

// The pictures of the column's rows, told apart by their cache keys.
QList<qint64> rowPictures(const QLSidePanelController& column)
{
    QList<qint64> keys;
    // Copies of an image share its cache key and a newly made picture gets another, so equal keys
    // mean the row still holds the same picture.
    for (const QLStoryBoardBrowserItem& item : column.dataSourceArray())
        keys << item.icon.cacheKey();
    return keys;
}

// A dark block drawn onto the page's object layer, as a pen or a drop would add it.
void drawOn(QLCanvasDrawing& page)
{
    auto block = std::make_shared<QLDrawableShape>();
    // The block covers the whole page, so the middle of the thumbnail is sure to turn dark.
    block->initWithRect(QRectF(QPointF(0, 0), page.drawingSize()));
    block->setCanFillPath(true);
    block->setFillColor(platform::Color(0, 0, 0));
    page.firstLayerOfClass<QLElementOwnerLayer>()->addObject(block);
}

TEST_F(SidePanel, DrawingOnTheActivePageRenewsItsRowAloneAndNoneOfAnotherLesson)
{
    QLUDocument* other = openColumn(2);
    QLUDocument* lesson = openColumn(3);
    QLSidePanelController& column = columnOf(*lesson);
    column.selectItemAtIndex(1);
    // Waits for the first thumbnails to be finished. One arriving later would change a key and
    // look like a renewal.
    QTRY_COMPARE_WITH_TIMEOUT(QLPageThumbnailMaker::shared().pendingCount(), 0, 5000);
    const QList<qint64> before = rowPictures(column);

    QLCanvasDrawing& stranger = *other->canvasRenderer()->activeCanvasPage();
    const qint64 strangerBefore = stranger.thumbNailImage().cacheKey();
    drawOn(stranger);
    // Once the other lesson's page has its new thumbnail, this column's rows must still have their
    // old keys.
    QTRY_VERIFY_WITH_TIMEOUT(stranger.thumbNailImage().cacheKey() != strangerBefore, 2000);
    EXPECT_EQ(rowPictures(column), before);

    QLCanvasDrawing& page = *lesson->canvasRenderer()->pageAtIndex(1);
    drawOn(page);
    QTRY_VERIFY_WITH_TIMEOUT(rowPictures(column).at(1) != before.at(1), 2000);
    const QList<qint64> after = rowPictures(column);
    // The row holds the page's own thumbnail, not a separate rendering, so the keys are equal.
    EXPECT_EQ(after.at(1), page.thumbNailImage().cacheKey());
    EXPECT_EQ(after.at(0), before.at(0));
    EXPECT_EQ(after.at(2), before.at(2));
    const QImage picture = column.dataSourceArray().at(1).icon;
    // Black has a gray value of 0. The limit of 64 leaves some room, yet a blank light page would
    // fail it.
    EXPECT_LT(qGray(picture.pixel(picture.width() / 2, picture.height() / 2)), 64);
}

struct PagesChangeRow {
    const char* road;
    std::function<void(QLUDocument&, const QString& threePages)> change;
    int pages;
    // Expected both as the column's selected row and as the renderer's active page.
    int selected;
};

TEST_F(SidePanel, AfterOpenInsertOrNewTheOpenColumnShowsThePagesWithTheActiveOneSelected)
{
    testsupport::TempDir folder;
    const QString threePages = QString::fromStdString((folder / "three.qlbk").string());
    {
        // Writes the three-page file that the insert and open rows read.
        QLUDocument* maker = lessonWithPages(3);
        ASSERT_TRUE(maker->documentFactory()->saveDocument(*maker->canvasRenderer(), threePages, QLDocumentFactory::kLesson));
    }
    // Each row starts with 5 pages and index 2 selected. Inserting three gives 8 and keeps the
    // selection, and inserting nothing changes neither. Open and new replace the pages, with 3 and
    // 1, and start at index 0.
    const std::vector<PagesChangeRow> rows = {
        {"insert", [](QLUDocument& lesson, const QString& file) { lesson.files().insertPagesOfFiles({file}); }, 8, 2},
        {"insert of nothing", [](QLUDocument& lesson, const QString&) { lesson.files().insertPagesOfFiles({}); }, 5, 2},
        {"open", [](QLUDocument& lesson, const QString& file) { lesson.files().openDocumentAtPath(file); }, 3, 0},
        {"new", [](QLUDocument& lesson, const QString&) { lesson.files().createNewDocument(); }, 1, 0},
    };
    for (const PagesChangeRow& row : rows) {
        SCOPED_TRACE(row.road);
        QLUDocument* lesson = openColumn(5);
        QLSidePanelController& column = columnOf(*lesson);
        column.selectItemAtIndex(2);
        row.change(*lesson, threePages);
        // Even when all pages are replaced, the open column must stay the current state and not
        // fall back to the edit state.
        EXPECT_EQ(lesson->stateMachine()->currentState(), &sidePanelOf(*lesson));
        ASSERT_EQ(column.dataSourceArray().size(), row.pages);
        EXPECT_EQ(column.selectedItemIndex(), row.selected);
        EXPECT_EQ(lesson->canvasRenderer()->indexOfActivePage(), row.selected);
        for (int index = 0; index < row.pages; ++index)
            EXPECT_EQ(column.dataSourceArray().at(index).mediaIdentifier, lesson->canvasRenderer()->pageIDAtIndex(index));
        EXPECT_FALSE(column.dataSourceArray().at(row.selected).hideControls);
    }
}

struct StoryBoardRoundRow {
    const char* road;
    std::function<void(QLStoryBoardViewController&)> change;
    // How the storyboard is left: by opening the selected page or by choosing the edit mode.
    std::function<void(QLUDocument&, QLStoryBoardViewController&)> leave;
    int pages;
    int selected;
};

TEST_F(SidePanel, BackFromTheStoryboardTheColumnShowsItsOrderAndPage)
{
    const auto openPage = [](QLUDocument&, QLStoryBoardViewController& grid) {
        grid.itemDoubleClickedAtIndex(grid.selectedItemIndex());
    };
    const auto editMode = [](QLUDocument& lesson, QLStoryBoardViewController&) { lesson.viewModes().viewEditMode(); };
    // Each row starts with 5 pages, and the selection follows the change. Moving 1 to 3 selects 3,
    // and moving 4 to 0 selects 0. Adding after 2 gives 6 pages with the new one at 3. Cutting
    // index 4 leaves 4 pages, with the last, 3, selected.
    const std::vector<StoryBoardRoundRow> rows = {
        {"move, open the page", [](QLStoryBoardViewController& grid) { grid.moveItemAtIndex(1, 3); }, openPage, 5, 3},
        {"move, Edit mode", [](QLStoryBoardViewController& grid) { grid.moveItemAtIndex(4, 0); }, editMode, 5, 0},
        {"add, open the page", [](QLStoryBoardViewController& grid) { grid.addItemAtIndex(2); }, openPage, 6, 3},
        {"cut, Edit mode", [](QLStoryBoardViewController& grid) { grid.cutItemAtIndex(4); }, editMode, 4, 3},
    };
    for (const StoryBoardRoundRow& row : rows) {
        SCOPED_TRACE(row.road);
        QLUDocument* lesson = openColumn(5);
        // The reference is used again after the storyboard, so the round trip must keep the same
        // controller.
        QLSidePanelController& column = columnOf(*lesson);
        column.selectItemAtIndex(1);
        lesson->viewModes().viewStoryboardMode();
        QLStoryBoardViewController& grid = gridOf(*lesson);
        row.change(grid);
        row.leave(*lesson, grid);
        // The column was open before the storyboard, so both ways out lead back to it, even the
        // one that calls viewEditMode().
        EXPECT_EQ(lesson->stateMachine()->currentState(), &sidePanelOf(*lesson));
        ASSERT_EQ(column.dataSourceArray().size(), row.pages);
        EXPECT_EQ(lesson->canvasRenderer()->indexOfActivePage(), row.selected);
        EXPECT_EQ(column.selectedItemIndex(), row.selected);
        for (int index = 0; index < row.pages; ++index) {
            const QLStoryBoardBrowserItem& item = column.dataSourceArray().at(index);
            EXPECT_EQ(item.mediaIdentifier, lesson->canvasRenderer()->pageIDAtIndex(index)) << index;
            EXPECT_EQ(item.mediaIndex, index);
            // Only the selected row shows its controls.
            EXPECT_EQ(item.hideControls, index != row.selected) << index;
        }
        lesson->close();
    }
}

TEST_F(SidePanel, AfterOpenOrNewWithTheColumnClosedTheEditModeIsCurrent)
{
    QLUDocument* lesson = lessonOf(4);
    lesson->viewModes().viewSplitMode();
    lesson->files().createNewDocument();
    EXPECT_EQ(lesson->stateMachine()->currentState(), lesson->stateMachine()->editState());
    // The controller is made when the column is first opened, and here it was not. A new document
    // must not bring it up either.
    EXPECT_EQ(sidePanelOf(*lesson).sidePanelController(), nullptr);
}

}  // namespace
