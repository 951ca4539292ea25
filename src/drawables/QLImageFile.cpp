/*
 * Reads image files in two steps: pixelSize asks for the size alone and refuses what would exceed
 * the allocation limit, and decode loads the pixels under the same limit. decodeInBackground takes
 * the decoder in force at the call, runs it on a pooled thread and posts the image back to the
 * main thread.
 */
#include "drawables/QLImageFile.h"

#include "platform/PostedCalls.h"
#include "platform/ThreadBody.h"
#include "platform/gui/ArchiveValueTypes.h"

#include <QImageReader>
#include <QMutex>
#include <QScopeGuard>

namespace QLImageFile {

namespace {

constexpr qint64 kBytesPerPixel = 4;

QMutex sDecoderLock;
Decoder sDecoder;

Decoder currentDecoder()
{
    // The function is copied under the lock and run after its release, so a slow decode does not
    // hold up setDecoder.
    QMutexLocker locker(&sDecoderLock);
    return sDecoder ? sDecoder : Decoder(decode);
}

void logFailure(const QString& path, const QString& reason)
{
    qWarning("Cannot read the image file %s: %s", qUtf8Printable(path), qUtf8Printable(reason));
}

}  // namespace

QSize pixelSize(const QString& path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        logFailure(path, reader.errorString());
        return {};
    }
    // Multiplied in 64 bits, since the product can exceed an int: 30000 x 30000 pixels count as
    // 3,600,000,000 bytes.
    if (qint64(size.width()) * size.height() * kBytesPerPixel > qint64(platform::kImageAllocationLimitMB) * 1024 * 1024) {
        logFailure(path, QStringLiteral("%1 x %2 pixels is beyond the limit").arg(size.width()).arg(size.height()));
        return {};
    }
    return size;
}

QImage decode(const QString& path)
{
    QImageReader reader(path);
    reader.setAllocationLimit(platform::kImageAllocationLimitMB);
    const QImage image = reader.read();
    if (image.isNull())
        logFailure(path, reader.errorString());
    return image;
}

void decodeInBackground(const QString& path, std::function<void(const QImage&)> done)
{
    platform::runPooled("Picture decoding", [path, done = std::move(done), decoder = currentDecoder()] {
        // Declared before the guard so that it still exists when the guard copies it into the
        // posted call.
        QImage image;
        // A picture that fails to decode is handed on null.
        const auto deliver = qScopeGuard([&] {
            platform::PostedCalls::ofMainThread().post([done, image] { done(image); });
        });
        image = decoder(path);
    });
}

void setDecoder(Decoder decoder)
{
    QMutexLocker locker(&sDecoderLock);
    sDecoder = std::move(decoder);
}

}  // namespace QLImageFile
