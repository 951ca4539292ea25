/*
 * Chooses and writes the picture for a media file by its type. Photos and illustrations are read,
 * scaled down and saved as JPEG; a video goes the same way after one frame has been saved as PNG
 * in a temporary folder; other types get a copy of a built-in picture.
 */
#include "model/gui/QLMediaThumbnails.h"

#include "model/QLDefaultThumbnails.h"
#include "model/QLFileOperations.h"
#include "model/QLMediaTypes.h"
#include "model/QLUtility.h"
#include "model/gui/QLMoviePreviewCreator.h"
#include "platform/StandardFolders.h"
#include "platform/StringConvert.h"

#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>

namespace QLUtility {

namespace {

constexpr int kJpegQuality = 85;

// JPEG has no transparency: transparent parts become white, not black.
QImage onWhite(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, image);
    return opaque;
}

bool writeThumbnail(const QString& source, const QString& destination)
{
    QImageReader reader(source);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return false;
    // Smaller images keep their size. 600 x 400 becomes 150 x 100; 3000 x 10 would become 150 x 0,
    // an empty image, so each side is raised to at least 1.
    if (std::max(image.width(), image.height()) > kThumbnailSide) {
        QSize size = image.size().scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio).expandedTo({1, 1});
        // The size already has its proportions; keeping the ratio again could bring the zero side
        // back.
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QSaveFile file(destination);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(kJpegQuality);
    // The file takes the destination's name only at the commit, so a failed write leaves an
    // earlier thumbnail in place.
    return writer.write(onWhite(image)) && file.commit();
}

bool thumbnailOfMovieFrame(const std::string& source, const std::string& destination)
{
    const QString temporaryRoot = platform::processTemporaryFolder();
    if (temporaryRoot.isEmpty())
        return false;
    // The folder and the frame in it are deleted when this object goes out of scope, after
    // writeThumbnail has read the frame.
    QTemporaryDir work(temporaryRoot + QStringLiteral("/frame-XXXXXX"));
    if (!work.isValid())
        return false;
    const QString frame = work.filePath(QStringLiteral("frame.png"));
    return QLMoviePreviewCreator().createImageForMovieMedia(source, platform::toStdString(frame))
           && writeThumbnail(frame, platform::toQString(destination));
}

std::string builtInPictureForType(eWidgetMediaType type, const std::string& source)
{
    switch (type) {
    case kMediaTypeDocuments:
        return GetThumbnailNameForDocFiles(GetFileExtensionForPath(source));
    case kMediaTypeAudio:
        return kAudioPicture;
    case kMediaTypeInteractive:
        return kInteractiveThumbnailPicture;
    default:
        return kUnknownTypePicture;
    }
}

}  // namespace

bool CreateThumbnailForPath(const std::string& source, const std::string& destination)
{
    const eWidgetMediaType type = GetResourceType(source);
    if (type == kMediaTypeVideo) {
        if (thumbnailOfMovieFrame(source, destination))
            return true;
        // The copy is meant to leave a picture to show, while false tells the caller that it is
        // not a frame of the video.
        CopyFile(BuiltInPicturePath(kVideoPicture), destination);
        return false;
    }
    if (type == kMediaTypePhotos || type == kMediaTypeIllustrations)
        return writeThumbnail(platform::toQString(source), platform::toQString(destination));
    CopyFile(BuiltInPicturePath(builtInPictureForType(type, source)), destination);
    return true;
}

}  // namespace QLUtility
