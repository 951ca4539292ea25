/*
 * Draws a layer's objects into one image on a worker thread, so that the layer can show the image.
 * A timer tick records the objects of a stale layer and submits the recordings as a job; the
 * worker replays them into an image, and receive hands that image to the layer. The worker's lock
 * guards the job, the result and the stop flags, while the recordings and the pass state are
 * handled outside the worker. A serial number, raised by each stop, keeps late results out. Ticks
 * run only between start and stop, and a few stopped caches keep their images.
 */
#include "canvas/QLLayerRenderCache.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLDrawingLayer.h"
#include "drawables/QLDrawableElement.h"
#include "drawables/QLDrawableNotifications.h"
#include "drawables/QLDrawableParent.h"
#include "drawables/QLDrawableShape.h"
#include "platform/gui/GraphicsContext.h"

#include <QDebug>
#include <QPainter>

#include <deque>
#include <exception>

namespace {

constexpr int kPassIntervalMs = 200;
// Stopped caches that keep their layer's image: the pages last shown, for a page change back.
constexpr std::size_t kKeptStoppedImages = 2;

// Stopped caches whose layer still holds its image, the latest first. Never destroyed: a cache
// that is itself a static leaves it from its destructor at exit.
std::deque<QLLayerRenderCache*>& stoppedWithImage()
{
    static auto* const caches = new std::deque<QLLayerRenderCache*>;
    return *caches;
}
// The largest image side a page is drawn into.
constexpr double kMaxCacheImageSide = 32767.0;

void prepareCachePainter(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

}  // namespace

// Only objects without a valid recording are drawn again; the others reuse the one from an earlier
// pass. This is what keeps a pass cheap when a single object changed.
QLLayerRenderCache::Snapshot QLLayerRenderCache::snapshot(QSize size)
{
    Snapshot result;
    const QList<std::shared_ptr<QLDrawableElement>> objects = mObjects();
    result.reserve(objects.size());
    ++mSnapshots;
    for (const std::shared_ptr<QLDrawableElement>& object : objects) {
        Part& part = mParts[object.get()];
        // The map is keyed by address, and a new object can be given the address of a destroyed
        // one. The weak pointer then no longer matches, so the old recording is not used for the
        // new object.
        if (part.recording == nullptr || part.element.lock() != object) {
            part.element = object;
            part.recording = std::make_shared<const QLPaintRecording>(QLPaintRecording::record(size, [&](QPainter& painter) {
                prepareCachePainter(painter);
                platform::GraphicsContext context(painter, platform::DrawingDevice::Image);
                mDraw(*object);
            }));
        }
        // Marks the entry as used by this snapshot. In snapshot 7 the current objects are stamped
        // 7, so an entry still at 6 belongs to an object that has gone and is erased below.
        part.seen = mSnapshots;
        // The snapshot holds its own reference, so the worker can replay the recording even after
        // the map has dropped it.
        if (!part.recording->isEmpty())
            result.push_back(part.recording);
        // An effect's frames change without the object.
        if (object->hasEffect())
            part.recording.reset();
    }
    // Objects no longer drawn.
    if (mParts.size() > size_t(objects.size()))
        std::erase_if(mParts, [this](const auto& entry) { return entry.second.seen != mSnapshots; });
    return result;
}

// Runs on the worker and uses only its arguments. An exception leaving a thread's function would
// end the program, so it is caught here and turned into a null image, which receive treats as a
// failed pass.
QImage QLLayerRenderCache::drawSnapshot(const Snapshot& snapshot, QSize size)
{
    try {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return image;
        image.fill(Qt::transparent);
        QPainter painter(&image);
        prepareCachePainter(painter);
        for (const std::shared_ptr<const QLPaintRecording>& recording : snapshot)
            recording->replay(painter);
        return image;
    } catch (const std::exception& exception) {
        qWarning().noquote() << QStringLiteral("Exception raised %1").arg(QString::fromUtf8(exception.what()));
        return {};
    }
}

QLLayerRenderCache::QLLayerRenderCache(QLDrawingLayer& layer, Objects objects, DrawObject draw)
    : mLayer(layer)
    , mObjects(std::move(objects))
    , mDraw(std::move(draw))
    , mReceiver(std::make_unique<platform::PostedCalls>())
{
    mTimer.setInterval(kPassIntervalMs);
    QObject::connect(&mTimer, &QTimer::timeout, mReceiver.get(), [this] { tick(); });
}

QLLayerRenderCache::~QLLayerRenderCache()
{
    // stop may put this cache on the list of kept images, so the erase has to come after it.
    stop();
    std::erase(stoppedWithImage(), this);
    if (mWorker == nullptr)
        return;
    {
        std::lock_guard guard(mWorker->lock);
        mWorker->stopRequested = true;
    }
    mWorker->wake.notify_one();
    // The worker uses this object and its Worker, so both must stay alive until the thread has
    // ended.
    mWorker->thread.join();
}

void QLLayerRenderCache::start()
{
    if (mRunning)
        return;
    mRunning = true;
    // A running cache must not stay on the list, or the stop of another cache could drop its
    // image.
    std::erase(stoppedWithImage(), this);
    mLayer.setStopCacheUpdate(false);
    bool keepWorker = false;
    if (mWorker != nullptr) {
        std::lock_guard guard(mWorker->lock);
        // A worker that has not seen the stop yet carries on.
        keepWorker = !mWorker->ended;
        // The worker sets ended under the same lock in which it sees the stop. So either it has
        // ended and is replaced below, or it never sees the withdrawn stop and goes on.
        mWorker->stopRequested = false;
    }
    if (!keepWorker) {
        // Destroying a std::thread that has not been joined ends the program, so the old one is
        // joined before its Worker is replaced.
        if (mWorker != nullptr)
            mWorker->thread.join();
        mWorker = std::make_unique<Worker>();
        mWorker->thread = std::thread([this, worker = mWorker.get()] { run(*worker); });
        ++mWorkersStarted;
    }
    // With no sender named, changes of objects on other layers arrive here too; for those forget
    // finds nothing to erase.
    mChangeObserver = platform::NotificationCenter::defaultCenter().addObserver(
        kQLDrawableDidChangeNotification, nullptr, [this](const platform::Notification& notification) {
            forget(*static_cast<const QLDrawableElement*>(notification.sender));
        });
    mTimer.start();
}

void QLLayerRenderCache::stop()
{
    if (!mRunning)
        return;
    mRunning = false;
    mLayer.setStopCacheUpdate(true);
    mTimer.stop();
    mChangeObserver.reset();
    // With the observer gone, changes made while stopped go unnoticed, so no recording may be
    // carried over to the next start.
    mParts.clear();
    // A job submitted with serial 4 may still be drawing; after this the serial is 5 and receive
    // drops its result.
    ++mSerial;
    if (mPassInFlight) {
        // Its image will not be taken: the layer is stale again.
        mPassInFlight = false;
        mLayer.setCanClearCache(true);
    }
    {
        // The flag is set under the lock so that the worker cannot miss it between testing its
        // condition and going to sleep. A job not yet begun is dropped as well.
        std::lock_guard guard(mWorker->lock);
        mWorker->stopRequested = true;
        mWorker->pending.reset();
    }
    mWorker->wake.notify_one();
    keepImageOfStopped();
}

void QLLayerRenderCache::keepImageOfStopped()
{
    std::deque<QLLayerRenderCache*>& kept = stoppedWithImage();
    // The latest stop goes to the front. After A, B and C stop in turn the list is C, B, A, and A
    // loses its image. Each call adds one entry, so removing one is enough.
    kept.push_front(this);
    if (kept.size() <= kKeptStoppedImages)
        return;
    QLLayerRenderCache* oldest = kept.back();
    kept.pop_back();
    // Stale: a start draws it again. The objects' outlines and bitmaps are made again when drawn.
    oldest->mLayer.setObjectRederingCacheImage(QImage());
    oldest->mLayer.setCanClearCache(true);
    for (const std::shared_ptr<QLDrawableElement>& object : oldest->mObjects())
        object->dropDrawingCaches();
}

void QLLayerRenderCache::tick()
{
    // One pass at a time, and none while the layer's image is still current.
    if (mPassInFlight || !mLayer.canClearCache())
        return;
    const QLCanvasDrawing* page = mLayer.drawing();
    const QSizeF size = page != nullptr ? page->drawingSize() : QSizeF();
    // A page of zero size is never drawn.
    if (!(size.width() >= 1 && size.height() >= 1))
        return;
    if (!(size.width() <= kMaxCacheImageSide && size.height() <= kMaxCacheImageSide)) {
        qWarning("Unable to create cache image");
        return;
    }
    // Fractions are cut off, so 800.6 becomes 800; the check for at least 1 above keeps either
    // side from becoming 0.
    const QSize pixels(int(size.width()), int(size.height()));
    // The objects are recorded here, before the job is handed over, so the worker never touches
    // the objects themselves.
    Job job{snapshot(pixels), pixels, mSerial};
    // Changes from now on make the layer stale again.
    mLayer.setCanClearCache(false);
    mPassInFlight = true;
    submit(std::move(job));
}

void QLLayerRenderCache::submit(Job job)
{
    {
        std::lock_guard guard(mWorker->lock);
        mWorker->pending = std::move(job);
    }
    mWorker->wake.notify_one();
}

void QLLayerRenderCache::run(Worker& worker)
{
    for (;;) {
        Job job;
        {
            std::unique_lock guard(worker.lock);
            // The condition is tested before sleeping and after each wake, so a job submitted
            // before the worker waits is not lost and a spurious wake does no harm.
            worker.wake.wait(guard, [&] { return worker.stopRequested || worker.pending.has_value(); });
            if (worker.stopRequested) {
                worker.ended = true;
                return;
            }
            job = std::move(*worker.pending);
            worker.pending.reset();
        }
        // Drawn without the lock, so that submit and stop need not wait for a long page.
        QImage image = drawSnapshot(job.snapshot, job.size);
        {
            std::lock_guard guard(worker.lock);
            worker.done = Result{std::move(image), job.serial};
        }
        mReceiver->post([this] { receive(); });
    }
}

void QLLayerRenderCache::receive()
{
    std::optional<Result> result;
    {
        std::lock_guard guard(mWorker->lock);
        // Swapping empties the slot. If two results were posted but the second had already
        // replaced the first, the later call finds nothing and returns.
        result.swap(mWorker->done);
    }
    // Returns before touching mPassInFlight, because a result from before a stop must not end the
    // pass now running.
    if (!result.has_value() || result->serial != mSerial)
        return;
    mPassInFlight = false;
    const QImage& image = result->image;
    if (image.isNull()) {
        qWarning("Unable to create cache image");
        // Marks the layer stale again so that the next tick tries once more.
        mLayer.setCanClearCache(true);
        return;
    }
    mLayer.setObjectRederingCacheImage(image);
}

void QLLayerRenderCache::forget(const QLDrawableElement& changed)
{
    // A group is drawn with its members, so a changed member also invalidates the recording of
    // every group around it. Erasing an object that has no entry does nothing.
    for (const QLDrawableElement* object = &changed; object != nullptr;) {
        mParts.erase(object);
        const QLDrawableParent* parent = object->parent();
        object = parent != nullptr ? parent->parentGroup() : nullptr;
    }
    forgetMembers(changed);
}

// Goes down through nested groups, since a change to the group can alter how its members look.
// Elements that are not shapes have no members here and end the descent.
void QLLayerRenderCache::forgetMembers(const QLDrawableElement& group)
{
    const auto* shape = dynamic_cast<const QLDrawableShape*>(&group);
    if (shape == nullptr)
        return;
    for (const std::shared_ptr<QLDrawableElement>& member : shape->groupObjects()) {
        mParts.erase(member.get());
        forgetMembers(*member);
    }
}
