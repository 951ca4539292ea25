#pragma once

#include "factory/QLDocumentRenderer.h"

#include <QImage>
#include <QSemaphore>
#include <QString>

#include <deque>
#include <utility>

// Thumbnail files decoded side by side on the global thread pool, each started as soon as
// its page is made, so that the decoding runs while the rest of a lesson is still built.
class QLThumbnailReads {
public:
    QLThumbnailReads() = default;
    // Waits for the decodes still running.
    ~QLThumbnailReads();
    QLThumbnailReads(const QLThumbnailReads&) = delete;
    QLThumbnailReads& operator=(const QLThumbnailReads&) = delete;

    // The image in the file at the path; null when there is none or it does not read.
    static QImage decoded(const QString& path);

    // Starts decoding the page's file at the path; an empty path gives a null image.
    void start(const QLCanvasPageRef& page, const QString& path);
    // Waits for every decode: the pages in the order started, each with its image.
    const std::deque<std::pair<QLCanvasPageRef, QImage>>& finished();

private:
    // Elements stay in place as more are added, so a running decode can fill its own.
    std::deque<std::pair<QLCanvasPageRef, QImage>> mReads;
    QSemaphore mDecoded;
    int mWaitedFor = 0;
};
