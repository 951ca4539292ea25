#include "shell/QLPageThumbnailMaker.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementOwnerLayer.h"
#include "drawables/QLTextShape.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/UndoManager.h"

namespace {

// The text of a box belongs to the main thread; on a worker a box draws only the picture
// made here.
void renderTextPictures(const QList<std::shared_ptr<QLDrawableElement>>& objects)
{
    for (const std::shared_ptr<QLDrawableElement>& object : objects) {
        if (auto* box = dynamic_cast<QLTextShape*>(object.get()))
            box->renderToTexture();
        if (auto* shape = dynamic_cast<QLDrawableShape*>(object.get()))
            renderTextPictures(shape->groupObjects());
    }
}

constexpr double kThumbnailSide = 200.0;
constexpr int kWorkerCount = 2;

}  // namespace

QLPageThumbnailMaker& QLPageThumbnailMaker::shared()
{
    static QLPageThumbnailMaker* maker = new QLPageThumbnailMaker;
    return *maker;
}

QLPageThumbnailMaker::QLPageThumbnailMaker()
{
    mWorkers.setMaxThreadCount(kWorkerCount);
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
    const QSize side = longer > 0 ? (size * (kThumbnailSide / longer)).toSize() : QSize(200, 150);
    QImage sheet(side.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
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
        QMetaObject::invokeMethod(this, &QLPageThumbnailMaker::takeNextSnapshot, Qt::QueuedConnection);
}

void QLPageThumbnailMaker::takeNextSnapshot()
{
    if (mWaiting.isEmpty())
        return;
    const QLCanvasDrawing* key = mWaiting.takeFirst();
    if (!mWaiting.isEmpty())
        QMetaObject::invokeMethod(this, &QLPageThumbnailMaker::takeNextSnapshot, Qt::QueuedConnection);
    const std::shared_ptr<QLCanvasDrawing> page = mPending.value(key).page.lock();
    if (page == nullptr || !page->thumbNailImage().isNull() || !(stampOf(*page) == mPending.value(key).stamp)) {
        mPending.remove(key);
        return;
    }
    const std::shared_ptr<QLCanvasDrawing> copy = QLDocumentRenderer::archivedCopyOfPage(*page);
    if (copy != nullptr)
        if (const auto* layer = dynamic_cast<const QLElementOwnerLayer*>(copy->activeLayer()))
            renderTextPictures(layer->objects());
    mWorkers.start([this, key, copy] {
        QImage image;
        if (copy != nullptr) {
            copy->createThumbNailImage();
            image = copy->thumbNailImage();
        }
        QMetaObject::invokeMethod(this, [this, key, image] { receive(key, image); }, Qt::QueuedConnection);
    });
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
