// The side panel as a teacher uses it: pages reordered in the storyboard, then back to the
// page with the column open, or dragged in the column itself; a pen stroke shows in the
// column.

#include "factory/QLDocumentRenderer.h"
#include "shell/QLApplicationMenu.h"
#include "shell/QLPageDragData.h"
#include "shell/QLPageThumbnailMaker.h"
#include "shell/QLSidePanelController.h"
#include "shell/QLSidePanelState.h"
#include "shell/QLSidePanelView.h"
#include "shell/QLStateMachine.h"
#include "shell/QLStoryBoardState.h"
#include "shell/QLStoryBoardView.h"
#include "shell/QLStoryBoardViewController.h"
#include "shell/QLThumbnailImageView.h"
#include "shell/QLThumbnailItemView.h"
#include "shell/QLUDocument.h"
#include "support/AppHarness.h"
#include "support/LessonDriving.h"
#include "support/WaitFor.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarController.h"
#include "uicontrols/QLMainViewController.h"
#include "uicontrols/QLMainWindowController.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>

namespace {

using testsupport::AppHarness;

// Each test starts with at least five pages, the first one active and the side panel open. The
// tests then compare three things: the page order in the renderer, the column's own list of items,
// and the selected index on both sides.
class PageOrderRoads : public testing::Test {
protected:
    void SetUp() override
    {
        mLesson = mApp.launchToActiveLesson();
        ASSERT_NE(mLesson, nullptr);
        mLesson->documentWindow()->resize(1200, 900);
        QLDocumentRenderer* renderer = mLesson->canvasRenderer();
        // Each new page goes in at the index equal to the current count, so it lands at the end.
        // Five pages make indices 0 to 4 valid, and the storyboard test drags page 4.
        while (renderer->pageCount() < 5)
            renderer->insertPageAtIndex(renderer->pageCount());
        // Page 0 has to be the active one whatever the inserts did: the pen test draws on the
        // active page and then reads the icon of the first item.
        renderer->setActiveCanvasPage(renderer->pageAtIndex(0));
        QTest::mouseClick(mLesson->lessonWindow().sidePanelButton(), Qt::LeftButton);
        ASSERT_TRUE(column().sidePanelView() != nullptr && column().sidePanelView()->isVisible());
    }

    QLSidePanelController& column() const
    {
        return *mLesson->stateMachine()->sidePanelState()->sidePanelController();
    }
    // The cast is to a reference, so a storyboard state of another type throws std::bad_cast
    // instead of giving a null pointer.
    QLStoryBoardViewController& grid() const
    {
        return *dynamic_cast<QLStoryBoardState&>(*mLesson->stateMachine()->storyBoardState()).storyBoardViewController();
    }
    // Triggers the actions under the menu bar whose text equals the title exactly. A title that
    // matches nothing is passed over silently, so callers check the state or the page order
    // afterwards.
    void chooseViewMode(const char* title) const
    {
        auto* bar = qobject_cast<QMenuBar*>(mLesson->lessonWindow().mainWindowController()->mainViewController()->menuBar());
        for (QAction* action : bar->findChildren<QAction*>())
            if (action->text() == QLatin1String(title))
                action->trigger();
    }
    QStringList lessonOrder() const
    {
        QStringList ids;
        for (int index = 0; index < int(mLesson->canvasRenderer()->pageCount()); ++index)
            ids << mLesson->canvasRenderer()->pageIDAtIndex(index);
        return ids;
    }
    // Reads the identifiers from the column's data source, not from the renderer, so comparing it
    // with lessonOrder() shows whether the column has caught up. The two lists match only if each
    // item carries its page's ID.
    QStringList columnOrder() const
    {
        QStringList ids;
        for (const QLStoryBoardBrowserItem& item : column().dataSourceArray())
            ids << item.mediaIdentifier;
        return ids;
    }
    // The item view that shows the page, among the rows in sight.
    static QLThumbnailImageView* thumbnailOf(const QList<QLThumbnailItemView*>& views, int page)
    {
        // Matches on the page index the item holds, not on the view's place in the list. A page
        // scrolled out of sight gives null, which dragOnto() and click() must not be handed.
        for (QLThumbnailItemView* view : views)
            if (view->isVisible() && view->hasPage() && view->item().mediaIndex == page)
                return view->imageView();
        return nullptr;
    }
    // Hovers the page's drag over the thumbnail and drops it there; true when the drop was taken.
    static bool dragOnto(QLThumbnailImageView* target, const QLPageDragData& dragged)
    {
        // Both events keep a pointer to this object. It can live on the stack because sendEvent
        // delivers before it returns.
        QMimeData data;
        dragged.writeTo(data);
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(at), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The drop starts out unaccepted, so a true result can only come from the target accepting
        // it.
        drop.setAccepted(false);
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }
    static void click(QWidget* view) { QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->rect().center()); }
    // Checks that column and lesson agree on order and selection, and that only the selected item
    // shows its controls. With selected 3 of five pages, hideControls must be false for item 3 and
    // true for 0, 1, 2 and 4.
    void expectColumnFollows(int selected) const
    {
        EXPECT_EQ(columnOrder(), lessonOrder());
        EXPECT_EQ(mLesson->canvasRenderer()->indexOfActivePage(), selected);
        EXPECT_EQ(column().selectedItemIndex(), selected);
        for (const QLStoryBoardBrowserItem& item : column().dataSourceArray())
            EXPECT_EQ(item.hideControls, item.mediaIndex != selected) << item.mediaIndex;
    }

    AppHarness mApp;
    QLUDocument* mLesson = nullptr;
};

TEST_F(PageOrderRoads, AReorderInTheStoryboardShowsInTheSidePanelBackOnThePage)
{
    const QStringList before = lessonOrder();
    chooseViewMode("Storyboard");
    ASSERT_EQ(mLesson->stateMachine()->currentState(), mLesson->stateMachine()->storyBoardState());
    QApplication::processEvents();
    const QList<QLThumbnailItemView*>& cells = grid().storyBoardView()->itemViews();
    // Page 0 is dropped on the thumbnail of page 3 and must end at index 3 itself: A B C D E
    // becomes B C D A E, as QStringList::move(0, 3) gives.
    ASSERT_TRUE(dragOnto(thumbnailOf(cells, 3), {grid().dragSourceIdentifier(), 0}));
    QStringList moved = before;
    moved.move(0, 3);
    EXPECT_EQ(lessonOrder(), moved);

    // A click on the selected thumbnail opens its page.
    click(thumbnailOf(cells, 3));
    ASSERT_TRUE(waitFor([&] { return mLesson->stateMachine()->currentState() == mLesson->stateMachine()->sidePanelState(); }));
    expectColumnFollows(3);

    // And from the View menu's Edit Mode.
    chooseViewMode("Storyboard");
    // This time a page moves up, from 4 to 1. No fixed order is expected here; the column is
    // compared with whatever order the lesson now has, and the moved page must be the selected
    // one.
    ASSERT_TRUE(dragOnto(thumbnailOf(cells, 1), {grid().dragSourceIdentifier(), 4}));
    chooseViewMode("Edit Mode");
    expectColumnFollows(1);
}

TEST_F(PageOrderRoads, DraggingInTheSidePanelMovesThePageWhereItIsDropped)
{
    QApplication::processEvents();
    const QList<QLThumbnailItemView*>& rows = column().sidePanelView()->rowViews();
    const QStringList before = lessonOrder();
    // Dropping page 0 on row 2 turns A B C D E into B C A D E, and the dragged page is expected to
    // stay selected at its new index.
    ASSERT_TRUE(dragOnto(thumbnailOf(rows, 2), {column().dragSourceIdentifier(), 0}));
    QStringList moved = before;
    moved.move(0, 2);
    EXPECT_EQ(lessonOrder(), moved);
    EXPECT_TRUE(mLesson->isDocumentEdited());
    expectColumnFollows(2);

    // Back up again, and a drop on its own thumbnail changes nothing.
    EXPECT_TRUE(dragOnto(thumbnailOf(rows, 0), {column().dragSourceIdentifier(), 2}));
    // The page dragged down now sits at index 2, so dropping it on row 0 must restore the first
    // order exactly.
    EXPECT_EQ(lessonOrder(), before);
    // A page dropped on itself is not accepted and the order stays, yet the final check expects
    // page 1, the one just dragged, to be active and selected.
    EXPECT_FALSE(dragOnto(thumbnailOf(rows, 1), {column().dragSourceIdentifier(), 1}));
    EXPECT_EQ(lessonOrder(), before);
    expectColumnFollows(1);
}

TEST_F(PageOrderRoads, APenStrokeShowsInTheThumbnailOfItsPage)
{
    // Looks for one pixel darker than grey 250 in the first page's icon, so near-white shades do
    // not count as ink. An icon without pixels has no rows to scan and reads as not inked.
    const auto inked = [this] {
        const QImage icon = column().dataSourceArray().first().icon.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                if (qGray(icon.pixel(x, y)) < 250)
                    return true;
        return false;
    };
    // Thumbnails still being made at launch must finish first, so that the blank check judges a
    // settled icon and later ink can only come from the stroke.
    ASSERT_TRUE(waitFor([] { return QLPageThumbnailMaker::shared().pendingCount() == 0; }));
    EXPECT_FALSE(inked());
    testsupport::drawWith(*mLesson, kBlackPenTag, {{100, 100}, {200, 150}, {300, 200}, {400, 260}});
    // The thumbnail is not expected to change at once, so the icon is fetched anew on each poll
    // until ink appears or the wait runs out.
    EXPECT_TRUE(waitFor(inked, 3000));
}

}  // namespace
