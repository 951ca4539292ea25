#include "PageBrowserFixture.h"

#include "shell/QLPageThumbnailMaker.h"

namespace {

class PageThumbnails : public pagebrowsers::PageBrowserTest {
protected:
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
    pages.setDocument(lesson);
    const std::optional<QLStoryBoardItemProperties> properties = pages.propertiesOfItemAtIndex(1);
    ASSERT_TRUE(properties);
    EXPECT_TRUE(properties->isPlaceholder);
    EXPECT_FALSE(properties->image.isNull());
    EXPECT_TRUE(lesson->canvasRenderer()->pageAtIndex(1)->thumbNailImage().isNull());

    lesson->viewStoryboardMode();
    QTRY_VERIFY_WITH_TIMEOUT(!lesson->canvasRenderer()->pageAtIndex(1)->thumbNailImage().isNull(), 5000);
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
    page.undoManager()->registerUndo(&page, [] {});
    QTRY_COMPARE_WITH_TIMEOUT(maker.pendingCount(), 0, 5000);
    EXPECT_TRUE(page.thumbNailImage().isNull());
}

TEST_F(PageThumbnails, PagesWithAThumbnailAreNotRenderedAgain)
{
    QLUDocument* lesson = lessonOf(12);
    for (const QLCanvasPageRef& page : lesson->canvasRenderer()->canvasList())
        page->setThumbNailImage(QLPageThumbnailMaker::placeholderForPage(*page));
    const int before = QLPageThumbnailMaker::shared().requestCount();
    lesson->viewStoryboardMode();
    gridOf(*lesson).showNextButtonClicked();
    EXPECT_EQ(QLPageThumbnailMaker::shared().requestCount(), before);
}

}  // namespace
