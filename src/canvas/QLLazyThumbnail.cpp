/*
 * Keeps a thumbnail as a picture or a file path, decoding and forgetting inside const calls; the
 * members carry no lock, so one thread at a time may use a thumbnail.
 */
#include "canvas/QLLazyThumbnail.h"

#include "drawables/QLImageFile.h"

#include <QFile>

#include <atomic>

namespace {

// Below zero, apart from every picture's cache key.
qint64 newFileKey()
{
    static std::atomic<qint64> last{0};
    return --last;
}

QImage decodedFile(const QString& path)
{
    return QFile::exists(path) ? QLImageFile::decode(path) : QImage();
}

}  // namespace

QImage QLLazyThumbnail::image() const
{
    if (waitsInFile()) {
        mImage = decodedFile(mFile);
        // Forgetting the path keeps later calls from trying the file again; the key stays.
        if (mImage.isNull())
            mFile.clear();
    }
    return mImage;
}

QImage QLLazyThumbnail::imageWithoutKeeping() const
{
    return waitsInFile() ? decodedFile(mFile) : mImage;
}

void QLLazyThumbnail::setImage(const QImage& image)
{
    mImage = image;
    mFile.clear();
    mKey = image.cacheKey();
}

void QLLazyThumbnail::setFile(const QString& path)
{
    mImage = QImage();
    mFile = path;
    mKey = path.isEmpty() ? 0 : newFileKey();
}

void QLLazyThumbnail::dropDecoded() const
{
    if (!mFile.isEmpty())
        mImage = QImage();
}
