/*
 * Checks dragging pages within the story board by sending made-up drag events straight to
 * thumbnails and to the strip beside them, with no mouse and no real drag. The payload is a
 * QLPageDragData that holds the source grid's identifier and a page index, written into mime data
 * by dragOf. The drop helper sends an enter and then a drop, and reports whether the drop was
 * accepted. Tests then compare the lesson's page list and edited flag with those from before.
 */
#include "PageBrowserFixture.h"

#include "shell/QLDragResponderView.h"
#include "shell/QLPageDragData.h"
#include "shell/QLStoryBoardView.h"
#include "shell/QLThumbnailImageView.h"
#include "shell/QLThumbnailItemView.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QCborMap>
#include <QMimeData>

namespace {

class PageDrag : public pagebrowsers::PageBrowserTest {
protected:
    // Records the moves the grid is asked for and does them.
    QLUDocument* storyBoardOf(int pages)
    {
        // The lesson comes back unedited and already showing its story board, so its grid can be
        // used at once.
        QLUDocument* lesson = lessonOf(pages);
        lesson->viewModes().viewStoryboardMode();
        gridOf(*lesson).view()->resize(1000, 700);
        return lesson;
    }
    static QLThumbnailImageView* thumbnail(const QLUDocument& lesson, int cell)
    {
        // The cell counts among the item views of the grid, which matches the page index while the
        // first group is shown.
        return gridOf(lesson).storyBoardView()->itemViews()[cell]->imageView();
    }
    static std::unique_ptr<QMimeData> dragOf(const QString& source, int index)
    {
        auto data = std::make_unique<QMimeData>();
        QLPageDragData{source, index}.writeTo(*data);
        return data;
    }
    // Enters and drops on the view; true when the drop was taken.
    static bool drop(QWidget* view, const QMimeData& data)
    {
        // The view's own centre is used for both events, so the drop lands inside the thumbnail
        // whatever its size.
        const QPoint at = view->rect().center();
        QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &enter);
        QDropEvent dropped(QPointF(at), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Starts from refused, so a true result can only come from a receiver that accepted the
        // drop.
        dropped.setAccepted(false);
        QApplication::sendEvent(view, &dropped);
        return dropped.isAccepted();
    }
};

TEST_F(PageDrag, DroppingPageTwoOnFiveMovesItThereAndEditsTheLesson)
{
    QLUDocument* lesson = storyBoardOf(7);
    const QList<QLCanvasDrawing*> before = pagesOf(*lesson);
    const QString source = gridOf(*lesson).dragSourceIdentifier();
    // The events keep just a pointer to the mime data. The temporary made by dragOf lives until
    // the end of this full expression, which covers both events.
    EXPECT_TRUE(drop(thumbnail(*lesson, 5), *dragOf(source, 2)));
    QList<QLCanvasDrawing*> expected = before;
    // The target is the index the page has afterwards: pages 0 1 2 3 4 5 6 become 0 1 3 4 5 2 6.
    expected.move(2, 5);
    EXPECT_EQ(pagesOf(*lesson), expected);
    EXPECT_TRUE(lesson->isDocumentEdited());
    EXPECT_EQ(gridOf(*lesson).selectedItemIndex(), 5);
}

TEST_F(PageDrag, ADropOnItselfOrFromElsewhereOrOutOfRangeIsRefused)
{
    QLUDocument* lesson = storyBoardOf(7);
    const QList<QLCanvasDrawing*> before = pagesOf(*lesson);
    const QString source = gridOf(*lesson).dragSourceIdentifier();
    // Each drop here breaks one condition: the page is dropped on itself, the source is another
    // lesson, or the index is 40 in a lesson of 7 pages.
    EXPECT_FALSE(drop(thumbnail(*lesson, 3), *dragOf(source, 3)));
    EXPECT_FALSE(drop(thumbnail(*lesson, 3), *dragOf(QStringLiteral("1/another lesson"), 1)));
    EXPECT_FALSE(drop(thumbnail(*lesson, 3), *dragOf(source, 40)));
    QMimeData garbage;
    // The right mime type with unusable content must be refused too, so the type alone is not
    // enough.
    garbage.setData(QLPageDragData::kStoryBoardDragType, QByteArray("\xa2\x01\x02junk", 8));
    EXPECT_FALSE(drop(thumbnail(*lesson, 3), garbage));
    EXPECT_EQ(pagesOf(*lesson), before);
    EXPECT_FALSE(lesson->isDocumentEdited());
}

TEST_F(PageDrag, TheDragDataReadsBackAndRefusesAnythingElse)
{
    const auto data = dragOf(QStringLiteral("7/abc"), 4);
    const std::optional<QLPageDragData> read = QLPageDragData::readFrom(data.get());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->source, QStringLiteral("7/abc"));
    EXPECT_EQ(read->index, 4);
    QMimeData negative;
    negative.setData(QLPageDragData::kStoryBoardDragType, QCborMap{{QStringLiteral("source"), QStringLiteral("x")},
                                                                   {QStringLiteral("index"), -3}}
                                                              .toCborValue()
                                                              .toCbor());
    // An index of -3 and a null pointer both read as an empty optional, so callers have one
    // failure to test for.
    EXPECT_FALSE(QLPageDragData::readFrom(&negative));
    EXPECT_FALSE(QLPageDragData::readFrom(nullptr));
}

TEST_F(PageDrag, HoveringAStripPagesToTheLastGroupAndLeavingStops)
{
    QLUDocument* lesson = storyBoardOf(20);
    QLStoryBoardViewController& grid = gridOf(*lesson);
    QLDragResponderView* strip = grid.storyBoardView()->rightStrip();
    // Named and kept to the end of the test, because the enter event holds only a pointer to it.
    const auto data = dragOf(grid.dragSourceIdentifier(), 0);
    QDragEnterEvent enter(strip->rect().center(), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(strip, &enter);
    EXPECT_TRUE(strip->isTicking());
    // Paging runs on a timer, so the test waits for it. With 20 pages it ends at 16, the current
    // item of the last group, and not at the last page, 19.
    QTRY_COMPARE_WITH_TIMEOUT(grid.currentItemIndex(), 16, 3000);
    QDragLeaveEvent leave;
    QApplication::sendEvent(strip, &leave);
    EXPECT_FALSE(strip->isTicking());
    // The index stays where paging ended; leaving does not send the grid back.
    EXPECT_EQ(grid.currentItemIndex(), 16);
}

}  // namespace
