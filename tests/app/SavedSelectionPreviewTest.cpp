// A selection added to the teacher's own media bank, with its preview picture beside it.

#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLDrawableShape.h"
#include "model/QLAppSettings.h"
#include "support/LessonWindowFixture.h"
#include "support/WaitFor.h"
#include "support/ZipReader.h"
#include "toolbars/QLMultimediaToolbarController.h"
#include "toolbars/QLToolbarController.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>

namespace {

// Both tests judge a save by the folders in the media bank: they list them before, add a
// selection, and list them again.
class SavedSelectionPreview : public testsupport::LessonWindowFixture {
protected:
    static QDir bank()
    {
        return QDir(QString::fromStdString(QLAppSettings::CustomResourcesPath() + "/" + QLAppSettings::MediaBankDirectory()));
    }
    static QStringList savedFolders() { return bank().entryList(QDir::Dirs | QDir::NoDotAndDotDot); }

    // Builds a new shape on each call that belongs to no layer yet. The first test adds it to the
    // page before saving; the second passes it on as it is.
    static std::shared_ptr<QLDrawableShape> shape()
    {
        return QLDrawableShape::drawableShapeWithPath(platform::BezierPath::rect(QRectF(200, 150, 320, 120)),
                                                      platform::Color(0.2f, 0.4f, 0.8f), 4);
    }
};

TEST_F(SavedSelectionPreview, AJpegOfThePageThumbnailStandsBesideTheSelection)
{
    auto* layer = dynamic_cast<QLElementDrawingLayer*>(mView->activeLayer());
    ASSERT_NE(layer, nullptr);
    const auto saved = shape();
    layer->addObject(saved);
    layer->replaceSelection(saved);
    // The bank may already hold folders, so the new one is found by taking these names away from
    // the later listing. Exactly one must remain.
    const QStringList before = savedFolders();
    mLesson->addSelectedObjectsToMediaBank({saved});
    // The toolbar adds the file to the bank from a worker thread.
    QLMultimediaToolbarController* toolbar = mLesson->lessonWindow().toolbarController()->multimediaToolbar();
    // Listing the folders before the import has ended could miss the new one or find it half
    // filled.
    ASSERT_TRUE(waitFor([&] { return !toolbar->isImporting(); }, 60000));
    QStringList added = savedFolders();
    for (const QString& folder : before)
        added.removeAll(folder);
    ASSERT_EQ(added.size(), 1);
    const QDir folder(bank().filePath(added.first()));
    const QStringList packages = folder.entryList({QStringLiteral("*.qle")}, QDir::Files);
    ASSERT_EQ(packages.size(), 1);
    ASSERT_TRUE(folder.exists(QStringLiteral("thumbnail.jpg")));

    QImageReader preview(folder.filePath(QStringLiteral("thumbnail.jpg")));
    EXPECT_EQ(preview.format(), "jpeg");
    const QSize previewSize = preview.read().size();
    // A picture that cannot be read has an empty size, and stopping here also keeps the ratio
    // below from dividing by zero.
    ASSERT_FALSE(previewSize.isEmpty());

    QImage pageThumbnail;
    const std::string package = folder.filePath(packages.first()).toStdString();
    // Looks for entries whose name begins with "thumbnails/" in the saved package. Should there be
    // several, the last one that loads is compared.
    for (const std::string& name : testsupport::zipEntryNames(package))
        if (name.rfind("thumbnails/", 0) == 0)
            pageThumbnail.loadFromData(QByteArray::fromStdString(testsupport::zipEntryBytes(package, name)));
    ASSERT_FALSE(pageThumbnail.isNull());
    // Only the proportions must agree, not the pixel sizes: 400 by 300 and 200 by 150 both give
    // 1.333. The 0.02 leaves room for rounding to whole pixels.
    EXPECT_NEAR(double(previewSize.width()) / previewSize.height(),
                double(pageThumbnail.width()) / pageThumbnail.height(), 0.02);
}

TEST_F(SavedSelectionPreview, ARefusedSaveLeavesNeitherFile)
{
    const QStringList before = savedFolders();
    // An object on no page cannot be saved.
    mLesson->addSelectedObjectsToMediaBank({shape()});
    // The whole listing is compared, so even an empty folder left behind by the refused save would
    // fail the test.
    EXPECT_EQ(savedFolders(), before);
}

}  // namespace
