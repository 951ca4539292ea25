/*
 * Connects a lesson with its media banks and puts pictures on the active page. Lookups go to one
 * of two bank adapters, made once in the constructor and owned here. A selection is saved by the
 * document factory into a new bank folder and then announced to the multimedia toolbar. Pictures
 * from raw data and from the clipboard meet in insertImage, which hands the page's element layer a
 * temporary PNG file.
 */
#include "shell/QLLessonMediaServices.h"

#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLImageShape.h"
#include "factory/QLDocumentFactory.h"
#include "media/QLMediaServiceAdopter.h"
#include "model/QLAppSettings.h"
#include "model/QLUtility.h"
#include "platform/StandardFolders.h"
#include "platform/gui/ArchiveValueTypes.h"
#include "platform/gui/Pasteboard.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLMultimediaContentReceiver.h"
#include "toolbars/QLToolbarController.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPointF>
#include <QTemporaryDir>

namespace {

const QString kImageFileName = QStringLiteral("image.png");

}  // namespace

QLLessonMediaServices::QLLessonMediaServices(QLUDocument& lesson)
    : mLesson(lesson),
      mMultimediaServiceAdopter(QLMediaServiceAdopter::mediaServiceAdopterWithResourceType(kResourceTypeMedia)),
      mWidgetServiceAdopter(QLMediaServiceAdopter::mediaServiceAdopterWithResourceType(kResourceTypeWidgets))
{
}

QLLessonMediaServices::~QLLessonMediaServices() = default;

void QLLessonMediaServices::addSelectedObjectsToMediaBank(const QList<std::shared_ptr<QLDrawableElement>>& objects)
{
    const QString bank = QString::fromStdString(QLAppSettings::CustomResourcesPath() + QLUtility::DirectorySeparatorChar
                                                + QLAppSettings::MediaBankDirectory());
    // Noted before mkpath, which creates missing parents too; afterwards nobody could tell whether
    // the bank was there already.
    const bool bankExisted = QFileInfo(bank).isDir();
    const QString uuid = QString::fromStdString(QLUtility::CreateNewUUID());
    const QString folder = bank + QLatin1Char('/') + uuid;
    // A UUID that begins with "3f2a91c0-" gives the file 3f2a91c0.qle inside the folder named by
    // the full UUID.
    const QString path = folder + QLatin1Char('/') + uuid.section(QLatin1Char('-'), 0, 0) + QStringLiteral(".qle");
    // The toolbar hears of the file only after the save succeeded. Without a toolbar the saved
    // file simply stays in the bank.
    if (QDir().mkpath(folder) && mLesson.documentFactory()->saveSelectedObjects(objects, path)) {
        if (QLToolbarController* toolbars = mLesson.lessonWindow().toolbarController())
            if (QLMultimediaContentReceiver* toolbar = toolbars->multimediaToolbarController())
                toolbar->addContentToMultimedia({path});
        return;
    }
    QDir(folder).removeRecursively();
    // The bank goes only if this call made it, and rmdir removes only an empty directory, so items
    // put there meanwhile are kept.
    if (!bankExisted)
        QDir().rmdir(bank);
}

QVariantMap QLLessonMediaServices::mediaInfoForDraggedItem(const QString& identifier) const
{
    constexpr int kWidgetToolbar = 4;
    constexpr int kMultimediaToolbar = 5;
    switch (mLesson.currentToolbarIdentifier()) {
    case kMultimediaToolbar:
        return mMultimediaServiceAdopter->mediaInfoWithUUID(identifier);
    case kWidgetToolbar:
        return mWidgetServiceAdopter->mediaInfoWithUUID(identifier);
    default:
        return {};
    }
}

QVariantMap QLLessonMediaServices::mediaInfoWithUUID(const QString& mediaId) const
{
    // This asks the widget adapter whichever toolbar is shown, unlike mediaInfoForDraggedItem.
    return mWidgetServiceAdopter->mediaInfoOfBankItem(mediaId);
}

void QLLessonMediaServices::insertImageWithData(const QByteArray& data)
{
    // QBuffer takes a pointer to a byte array it could write to, so the const argument needs a
    // local copy, which must outlive the reader.
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Must be set before read, which then gives a null image for a picture that needs more memory
    // than the limit.
    reader.setAllocationLimit(platform::kImageAllocationLimitMB);
    const QImage image = reader.read();
    if (image.isNull()) {
        qWarning("Not inserting the image data: %s", qUtf8Printable(reader.errorString()));
        return;
    }
    insertImage(image);
}

void QLLessonMediaServices::insertScreenshot()
{
    const std::shared_ptr<QLImageShape> picture = QLImageShape::imageShapeWithPasteboard(platform::Pasteboard::general());
    if (picture == nullptr) {
        qWarning("The clipboard holds no picture to insert");
        return;
    }
    insertImage(picture->image());
}

void QLLessonMediaServices::insertImage(const QImage& image)
{
    QLElementDrawingLayer* layer = mLesson.lessonWindow().activeElementLayer();
    const QString root = platform::privateTemporaryRoot();
    // The folder is deleted with its contents when this object goes out of scope, so the path
    // holds only until insertImage returns.
    QTemporaryDir folder(QDir(root).filePath(QStringLiteral("image-XXXXXX")));
    const QString path = folder.filePath(kImageFileName);
    // The tests run from left to right, so the PNG is written only when there is a layer to take
    // it and a folder to hold it.
    if (layer == nullptr || root.isEmpty() || !folder.isValid() || !image.save(path, "PNG")) {
        qWarning("Cannot insert the image: %s", layer == nullptr ? "no active page" : "it cannot be written");
        return;
    }
    layer->addFile(path, QPointF());
}
