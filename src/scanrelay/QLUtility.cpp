/*
 * Checks paths and copies or converts image files into a folder under time-based names. The
 * copying and converting methods build the target path from a name helper and return it, or an
 * empty string on failure. The names have a resolution of one second, and QFile::copy refuses an
 * existing target, so a second copy into the same folder within that second fails.
 */
#include "scanrelay/QLUtility.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <unistd.h>

QLUtility& QLUtility::sharedUtility()
{
    static QLUtility utilityController;
    return utilityController;
}

bool QLUtility::fileExistsAtPath(const QString& path) const
{
    const QFileInfo info(path);
    return !path.isEmpty() && (info.exists() || info.isSymLink());
}

// Accessible means writable by this process; reading is not tested.
bool QLUtility::isPathAccessible(const QString& path) const
{
    return !path.isEmpty() && ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

QString QLUtility::moveImageAtPath(const QString& file, const QString& folder) const
{
    if (file.isNull() || folder.isNull())
        return {};
    const QString suffix = QFileInfo(file).suffix();
    const QString target =
        QDir(folder).filePath(suffix.isEmpty() ? uniqueImageName() : uniqueImageName() + QLatin1Char('.') + suffix);
    return QFile::copy(file, target) ? target : QString();
}

QString QLUtility::convertImageAtPath(const QString& file, const QByteArray& format, const QString& folder) const
{
    // A PDF is recognised by its extension alone, in any letter case, and is never decoded.
    if (QFileInfo(file).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0) {
        const QString target = QDir(folder).filePath(uniqueScanImageName() + QStringLiteral(".pdf"));
        return QFile::copy(file, target) ? target : QString();
    }
    const std::optional<QImage> image = newCGImageFromFileAtPath(file);
    if (!image)
        return {};
    const QString target = QDir(folder).filePath(uniqueScanImageName() + QStringLiteral(".tiff"));
    QImageWriter writer(target, format);
    // The format argument picks the encoder; the target's extension plays no part in it.
    return writer.canWrite() && writer.write(*image) ? target : QString();
}

QString QLUtility::uniqueImageName()
{
    return QStringLiteral("%1_%2").arg(QStringLiteral("Image"),
                                       QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_HH_mm_ss")));
}

QString QLUtility::uniqueScanImageName()
{
    // The number is not padded: 1700012345 gives Scan12345 and 1700000042 gives Scan42.
    return QStringLiteral("Scan%1").arg(QDateTime::currentSecsSinceEpoch() % 100000);
}

std::optional<QImage> QLUtility::newCGImageFromFileAtPath(const QString& path)
{
    QImageReader reader(path);
    QImage image;
    if (!reader.read(&image))
        return std::nullopt;
    return image;
}
