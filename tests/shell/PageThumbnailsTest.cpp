/*
 * Checks how page thumbnails are made in the background and reach the story board. A page without
 * one shows a placeholder at once, while the shared QLPageThumbnailMaker makes its picture and
 * stores it in the page later. Tests therefore clear the stored images first, start a request
 * directly or by showing the story board, and wait with a timeout. They also check that outdated
 * pictures are dropped, that finished ones are not made again, and that an arriving picture
 * repaints only its own cell.
 */
#include "PageBrowserFixture.h"

#include "canvas/QLElementOwnerLayer.h"
#include "drawables/QLTextShape.h"
#include "shell/QLPageThumbnailMaker.h"
#include "shell/QLStoryBoardView.h"
#include "shell/QLThumbnailImageView.h"
#include "shell/QLThumbnailItemView.h"
#include "support/WaitFor.h"
#include "uicontrols/QLMainWindow.h"
#include "uicontrols/QLMainWindowController.h"

#include <QTest>

namespace {

class PageThumbnails : public pagebrowsers::PageBrowserTest {
protected:
    // A null image is what marks a page as having no thumbnail, so this puts the pages back to
    // needing one.
    static void clearThumbnails(const QLUDocument& lesson)
    {
        for (const QLCanvasPageRef& page : lesson.canvasRenderer()->canvasList())
            page->setThumbNailImage(QImage());
    }
};

TEST_F(PageThumbnails, APageWithoutOneShowsAPlaceholderAtOnceAndItsPictureLater)
{
    QLUDocument* lesson = lessonOf(3);
    clearThumbnails(*lesson);
    QLStoryBoardDataSource& pages = *gridOf(*lesson).dataSource();
    // The story board has not been shown yet, so its data source is given the lesson by hand.
    pages.setDocument(lesson);
    const std::optional<QLStoryBoardItemProperties> properties = pages.propertiesOfItemAtIndex(1);
    ASSERT_TRUE(properties);
    EXPECT_TRUE(properties->isPlaceholder);
    EXPECT_FALSE(properties->image.isNull());
    // The placeholder is handed out but not stored in the page; otherwise the page would seem to
    // have its thumbnail already.
    EXPECT_TRUE(lesson->canvasRenderer()->pageAtIndex(1)->thumbNailImage().isNull());

    lesson->viewModes().viewStoryboardMode();
    QTRY_VERIFY_WITH_TIMEOUT(!lesson->canvasRenderer()->pageAtIndex(1)->thumbNailImage().isNull(), 5000);
    // The page can have its picture slightly before the grid has taken it over, so this is a
    // second wait.
    QTRY_VERIFY(!gridOf(*lesson).cells()[1].needsThumbnail);
    EXPECT_FALSE(pages.propertiesOfItemAtIndex(1)->isPlaceholder);
}

TEST_F(PageThumbnails, APictureOfAPageEditedMeanwhileIsDropped)
{
    QLUDocument* lesson = lessonOf(2);
    clearThumbnails(*lesson);
    QLCanvasDrawing& page = *lesson->canvasRenderer()->pageAtIndex(0);
    ASSERT_NE(page.undoManager(), nullptr);
    QLPageThumbnailMaker& maker = QLPageThumbnailMaker::shared();
    maker.requestThumbnail(lesson->canvasRenderer()->pageAtIndex(0));
    // An undo step registered after the request counts as an edit, which makes the picture under
    // way outdated.
    page.undoManager()->registerUndo(&page, [] {});
    // The request has to finish first. Only then does a null image show that the picture was
    // dropped and not just late.
    QTRY_COMPARE_WITH_TIMEOUT(maker.pendingCount(), 0, 5000);
    EXPECT_TRUE(page.thumbNailImage().isNull());
}

TEST_F(PageThumbnails, AThumbnailMadeAsideShowsTheTextOfTheBoxes)
{
    QLUDocument* lesson = lessonOf(1);
    clearThumbnails(*lesson);
    const QLCanvasPageRef page = lesson->canvasRenderer()->pageAtIndex(0);
    auto box = std::make_shared<QLTextShape>();
    box->initWithRect(QRectF(QPointF(0, 0), page->drawingSize()));
    QTextCharFormat large;
    // Letters this large still cover a good part of the picture once it is scaled down.
    large.setFontPointSize(200);
    box->setTextData(QLRichText::fromPlainText(QStringLiteral("MMMM\nMMMM"), large));
    dynamic_cast<QLElementOwnerLayer&>(*page->activeLayer()).addObject(box);
    // Adding the box may have led to a picture already, so only the request below can supply the
    // one that is checked.
    page->setThumbNailImage(QImage());
    QLPageThumbnailMaker::shared().requestThumbnail(page);
    QTRY_VERIFY_WITH_TIMEOUT(!page->thumbNailImage().isNull(), 5000);
    const QImage thumbnail = page->thumbNailImage();
    int dark = 0;
    // Counts the pixels darker than mid grey as a sign that the text was drawn.
    for (int y = 0; y < thumbnail.height(); ++y)
        for (int x = 0; x < thumbnail.width(); ++x)
            dark += qGray(thumbnail.pixel(x, y)) < 128 ? 1 : 0;
    // More than a twentieth must be dark: a picture of 200 by 150 pixels would need over 1500.
    EXPECT_GT(dark, thumbnail.width() * thumbnail.height() / 20);
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        // Returning false passes the event on, so the widget still paints as usual.
        return false;
    }
};

TEST_F(PageThumbnails, AThumbnailThatArrivesRedrawsItsCellAloneAndNotTheCanvasBeneath)
{
    // Pages of the factory, each with an Id of its own.
    QLUDocument* lesson = lessonWithPages(3);
    lesson->lessonWindow().mainWindowController()->window()->resize(1000, 700);
    lesson->viewModes().viewStoryboardMode();
    // Opening the story board makes thumbnails too. They must be finished before counting starts,
    // or their repaints would be counted.
    QTRY_COMPARE_WITH_TIMEOUT(QLPageThumbnailMaker::shared().pendingCount(), 0, 5000);
    const QList<QLThumbnailItemView*> cells = dynamic_cast<QLStoryBoardView&>(*gridOf(*lesson).view()).itemViews();
    QTRY_VERIFY(cells[1]->imageView()->isVisible());
    // Delivers repaints that are still queued, for the same reason.
    deliverQueued();
    PaintCounter canvas(lesson->lessonWindow().canvasView());
    std::vector<std::unique_ptr<PaintCounter>> pictures;
    // One counter for each cell, in cell order, so index 1 is the page whose picture is made
    // again.
    for (QLThumbnailItemView* cell : cells)
        pictures.push_back(std::make_unique<PaintCounter>(cell->imageView()));

    const QLCanvasPageRef page = lesson->canvasRenderer()->pageAtIndex(1);
    page->setThumbNailImage(QImage());
    QLPageThumbnailMaker::shared().requestThumbnail(page);
    QTRY_VERIFY_WITH_TIMEOUT(pictures[1]->paints > 0, 5000);
    // Gives any repaint of the canvas or the other cells its chance to arrive before the zeros are
    // checked.
    deliverQueued();
    EXPECT_EQ(canvas.paints, 0);
    EXPECT_EQ(pictures[0]->paints, 0);
    EXPECT_EQ(pictures[2]->paints, 0);
}

TEST_F(PageThumbnails, PagesWithAThumbnailAreNotRenderedAgain)
{
    QLUDocument* lesson = lessonOf(12);
    // Any image that is not null counts as a thumbnail, so a placeholder is enough here and
    // nothing needs rendering.
    for (const QLCanvasPageRef& page : lesson->canvasRenderer()->canvasList())
        page->setThumbNailImage(QLPageThumbnailMaker::placeholderForPage(*page));
    // The maker is shared by all tests and its count keeps growing, so only the difference
    // matters.
    const int before = QLPageThumbnailMaker::shared().requestCount();
    lesson->viewModes().viewStoryboardMode();
    // Shows the next group as well, so pages beyond the first group are covered.
    gridOf(*lesson).showNextButtonClicked();
    EXPECT_EQ(QLPageThumbnailMaker::shared().requestCount(), before);
}

}  // namespace
