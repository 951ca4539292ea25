#include "shell/QLPageThumbnailMaker.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLPageThumbnail.h"
#include "platform/ThreadBody.h"
#include "platform/UndoManager.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>

#include <algorithm>

namespace {

constexpr double kThumbnailSide = 200.0;
// Workers beside the main thread, which records: at least two, and no more than a grid
// group's half, so that eight pages take four rounds at most.
constexpr int kFewestWorkers = 2;
constexpr int kMostWorkers = 4;
// The main thread records pages for up to a frame's time a turn.
constexpr qint64 kTurnNs = 16'000'000;

}  // namespace

QLPageThumbnailMaker& QLPageThumbnailMaker::shared()
{
    static QLPageThumbnailMaker* maker = new QLPageThumbnailMaker;
    return *maker;
}

QLPageThumbnailMaker::QLPageThumbnailMaker()
{
    mWorkers.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, kFewestWorkers, kMostWorkers));
}

QLPageThumbnailMaker::EditStamp QLPageThumbnailMaker::stampOf(const QLCanvasDrawing& page)
{
    const platform::UndoManager* undo = page.undoManager();
    if (undo == nullptr)
        return {};
    return {undo, undo->canUndo(), undo->canRedo(), undo->undoActionName()};
}

QImage QLPageThumbnailMaker::placeholderForPage(const QLCanvasDrawing& page)
{
    const QSizeF size = page.drawingSize();
    const double longer = std::max(size.width(), size.height());
    const QSize side = (longer > 0 ? (size * (kThumbnailSide / longer)).toSize() : QSize(200, 150)).expandedTo(QSize(1, 1));
    // The pages of a lesson share a size: the last sheet is kept and handed out shared.
    thread_local QImage sheet;
    if (sheet.size() != side) {
        sheet = QImage(side, QImage::Format_ARGB32_Premultiplied);
        sheet.fill(Qt::white);
    }
    return sheet;
}

void QLPageThumbnailMaker::requestThumbnail(const std::shared_ptr<QLCanvasDrawing>& page)
{
    const QLCanvasDrawing* key = page.get();
    if (mPending.contains(key))
        return;
    ++mRequests;
    mPending.insert(key, {page, stampOf(*page)});
    mWaiting.append(key);
    if (mWaiting.size() == 1)
        QMetaObject::invokeMethod(this, &QLPageThumbnailMaker::takeSnapshots, Qt::QueuedConnection);
}

void QLPageThumbnailMaker::takeSnapshots()
{
    QElapsedTimer turn;
    turn.start();
    while (!mWaiting.isEmpty() && turn.nsecsElapsed() < kTurnNs)
        takeSnapshot(mWaiting.takeFirst());
    if (!mWaiting.isEmpty())
        QMetaObject::invokeMethod(this, &QLPageThumbnailMaker::takeSnapshots, Qt::QueuedConnection);
}

void QLPageThumbnailMaker::takeSnapshot(const QLCanvasDrawing* key)
{
    const std::shared_ptr<QLCanvasDrawing> page = mPending.value(key).page.lock();
    // A thumbnail in its file is read, not drawn.
    if (page != nullptr && page->thumbNailWaitsInFile() && !page->thumbNailImage().isNull()) {
        mPending.remove(key);
        emit thumbnailMade(page->pageID());
        return;
    }
    if (page == nullptr || !page->thumbNailImage().isNull() || !(stampOf(*page) == mPending.value(key).stamp)) {
        mPending.remove(key);
        return;
    }
    const auto recording = std::make_shared<const QLPaintRecording>(recordPageThumbnail(*page));
    platform::runPooled(
        "Page thumbnail",
        [this, key, recording] {
            // A thumbnail that fails to paint comes back null, so that it is no longer pending.
            QImage image;
            const auto deliver = qScopeGuard([&] {
                mReceived.post([this, key, image] { receive(key, image); });
            });
            image = paintPageThumbnail(*recording);
        },
        &mWorkers);
}

void QLPageThumbnailMaker::receive(const QLCanvasDrawing* key, const QImage& image)
{
    const Request request = mPending.take(key);
    const std::shared_ptr<QLCanvasDrawing> page = request.page.lock();
    if (page == nullptr || image.isNull() || !page->thumbNailImage().isNull() || !(stampOf(*page) == request.stamp))
        return;
    page->setThumbNailImage(image);
    emit thumbnailMade(page->pageID());
}
