/*
 * Decodes thumbnails on pooled threads and counts the finished ones with a semaphore. start adds
 * an entry and a job that fills it; finished waits until each started job has released once.
 */
#include "factory/QLThumbnailReads.h"

#include "drawables/QLImageFile.h"

#include "platform/ThreadBody.h"

#include <QFile>
#include <QScopeGuard>

QLThumbnailReads::~QLThumbnailReads()
{
    // Running jobs use this object's members, so they must end first.
    finished();
}

QImage QLThumbnailReads::decoded(const QString& path)
{
    return path.isEmpty() || !QFile::exists(path) ? QImage() : QLImageFile::decode(path);
}

void QLThumbnailReads::start(const QLCanvasPageRef& page, const QString& path)
{
    QImage* image = &mReads.emplace_back(page, QImage()).second;
    platform::runPooled("Thumbnail reading", [this, image, path] {
        // Releases on every way out of the job; a missed release would leave finished waiting
        // forever.
        const auto release = qScopeGuard([this] { mDecoded.release(); });
        *image = decoded(path);
    });
}

const std::deque<std::pair<QLCanvasPageRef, QImage>>& QLThumbnailReads::finished()
{
    const int started = int(mReads.size());
    // Takes only releases not yet waited for: after three reads and a call, two more reads make
    // the next call acquire 2.
    mDecoded.acquire(started - mWaitedFor);
    mWaitedFor = started;
    return mReads;
}
