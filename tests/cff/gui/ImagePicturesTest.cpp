/*
 * Saves a lesson whose page has a real thumbnail and background picture, then opens the file again
 * in a second folder. `QLCFFImagePictures` is installed as the shared picture handler for the
 * whole test, so both saving and opening run with it. The checks cover the entry in the zip file,
 * the PNG left in the working folder and the background's position after opening.
 */
#include "cff/QLCFFFileHandler.h"
#include "cff/gui/QLCFFImagePictures.h"
#include "fileformat/QLDocument.h"
#include "model/QLBackgroundImage.h"
#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"
#include "model/QLSize.h"
#include "support/TempDir.h"
#include "support/ZipReader.h"

#include <QColor>
#include <QImage>

#include <gmock/gmock.h>

#include <memory>

using testing::Contains;

namespace {

// A failed ASSERT here ends only this helper, so the calling test runs on with the failure
// recorded.
void writePicture(const std::filesystem::path& path, int width, int height, const char* format)
{
    // `QImage::save` does not create missing folders.
    std::filesystem::create_directories(path.parent_path());
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(40, 90, 160));
    ASSERT_TRUE(picture.save(QString::fromStdString(path.string()), format));
}

}  // namespace

TEST(ImagePicturesTest, ALessonWithARealThumbnailAndBackgroundIsSavedAndOpened)
{
    QLCFFImagePictures pictures;
    // The shared handler is a plain pointer to this local object, so it is set back to null at the
    // end of the test, before the object is destroyed.
    QLCFFPictures::setShared(&pictures);
    testsupport::TempDir lesson;
    testsupport::TempDir opened;
    std::filesystem::create_directories(lesson / "IWB");
    std::filesystem::create_directories(opened / "IWB");

    QLDocument document;
    auto* page = new QLPage;
    page->pageSize()->width()->setCharacters("1024");
    page->pageSize()->height()->setCharacters("768");
    document.getQuillora()->pageset()->getPageList()->AddElement(page);
    // The thumbnail is found by the page's id, so the file name must be that id. It is stored as a
    // JPG, while the lesson's own thumbnail is expected as a PNG.
    writePicture(lesson / "thumbnails" / (page->idElement()->value() + ".jpg"), 160, 120, "JPG");
    writePicture(lesson / "resources" / "backdrop.png", 200, 100, "PNG");
    QLBackgroundImage background;
    background.pathElement()->setPath((lesson / "resources" / "backdrop.png").string());
    background.horizontalPositionElement()->setHorizontalPosition("Center");
    background.verticalPositionElement()->setVerticalPosition("Bottom");
    page->setBackgroundImage(&background);

    std::string file = (lesson / "lesson.iwb").string();
    ASSERT_TRUE(QLCFFFileHandler::saveCFFFile(&document, (lesson / "IWB").string(), file));
    EXPECT_THAT(testsupport::zipEntryNames(file), Contains("thumbnails/thumbnail.png"));
    EXPECT_FALSE(QImage(QString::fromStdString((lesson / "IWB" / "thumbnail.png").string()), "PNG").isNull());

    std::unique_ptr<QLDocument> back(QLCFFFileHandler::openCFFFile(file, (opened / "IWB").string(), opened.str()));
    ASSERT_TRUE(back);
    QLPage* openedPage = back->getQuillora()->pageset()->getPageList()->ElementAtIndex(0);
    ASSERT_TRUE(openedPage->backgroundImage());
    EXPECT_EQ(openedPage->backgroundImage()->horizontalPositionElement()->horizontalPosition(), "Center");
    EXPECT_EQ(openedPage->backgroundImage()->verticalPositionElement()->verticalPosition(), "Bottom");
    QLCFFPictures::setShared(nullptr);
}
