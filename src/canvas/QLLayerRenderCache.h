#pragma once

#include "canvas/QLPaintRecording.h"
#include "platform/NotificationCenter.h"
#include "platform/PostedCalls.h"

#include <QImage>
#include <QList>
#include <QTimer>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

class QLDrawableElement;
class QLDrawingLayer;

// A layer's image of its whole page, kept up to date in the background while the page is
// shown. Every 0.2 s while it runs, a stale layer is recorded on the main thread, object
// by object, and the layer's one worker thread draws those recordings, and nothing else,
// into an image, which is taken on the main thread after a queued call. An object's
// recording is kept until the object changes (refresh), so a pass records again only
// what changed; objects with an effect are recorded on every pass. The layer's stale flag
// and stop flag (canClearCache, stopCacheUpdate) tell the state; the image goes to
// setObjectRederingCacheImage. Main thread only, apart from the worker itself.
class QLLayerRenderCache {
public:
    using Objects = std::function<QList<std::shared_ptr<QLDrawableElement>>()>;
    using DrawObject = std::function<void(const QLDrawableElement&)>;
    // The page as recordings of its objects, bottom to top.
    using Snapshot = std::vector<std::shared_ptr<const QLPaintRecording>>;

    // objects gives what the image shows, bottom to top; draw paints one of them, without
    // highlights, into the current graphics context.
    QLLayerRenderCache(QLDrawingLayer& layer, Objects objects, DrawObject draw);
    QLLayerRenderCache(const QLLayerRenderCache&) = delete;
    QLLayerRenderCache& operator=(const QLLayerRenderCache&) = delete;
    // Stops; waits for a pass that is being drawn, which never waits on the main thread.
    ~QLLayerRenderCache();

    // A second start while running does nothing; a start soon after a stop keeps the
    // worker that has not ended yet.
    void start();
    // Returns at once; the worker ends after the pass it is drawing. The layers of the two
    // caches stopped last keep their images; the one stopped before them drops its image,
    // and its objects their drawing caches (the pages shown last keep theirs).
    void stop();
    bool running() const { return mRunning; }
    // How many worker threads this cache has started.
    int workersStarted() const { return mWorkersStarted; }
    // Every object is recorded again at the next pass.
    void forgetRecordings() { mParts.clear(); }

    // The two halves of a pass: the snapshot of a page of the size, taken on the main
    // thread; the snapshot drawn into a new image (null when none can be made) on the worker.
    Snapshot snapshot(QSize size);
    static QImage drawSnapshot(const Snapshot& snapshot, QSize size);

private:
    struct Job {
        Snapshot snapshot;
        QSize size;
        quint64 serial = 0;
    };
    struct Result {
        QImage image;
        quint64 serial = 0;
    };
    // What the main thread and the worker share, under its lock.
    struct Worker {
        std::thread thread;
        std::mutex lock;
        std::condition_variable wake;
        std::optional<Job> pending;
        std::optional<Result> done;
        bool stopRequested = false;
        bool ended = false;
    };
    // An object's recording, kept while the object is unchanged.
    struct Part {
        std::weak_ptr<const QLDrawableElement> element;
        std::shared_ptr<const QLPaintRecording> recording;
        // The snapshot that last drew it.
        quint64 seen = 0;
    };

    void tick();
    void keepImageOfStopped();
    void submit(Job job);
    void run(Worker& worker);
    void receive();
    // Drops the recordings the change of the object makes wrong: its own, its groups'
    // and, for a group, its members'.
    void forget(const QLDrawableElement& changed);
    void forgetMembers(const QLDrawableElement& group);

    QLDrawingLayer& mLayer;
    Objects mObjects;
    DrawObject mDraw;
    QTimer mTimer;
    // Told by the worker, through the event loop, that an image is ready.
    std::unique_ptr<platform::PostedCalls> mReceiver;
    std::unique_ptr<Worker> mWorker;
    std::unordered_map<const QLDrawableElement*, Part> mParts;
    platform::ObserverToken mChangeObserver;
    bool mRunning = false;
    // A snapshot was handed over and its image has not come back.
    bool mPassInFlight = false;
    quint64 mSnapshots = 0;
    // Images of snapshots taken before the last stop are dropped.
    quint64 mSerial = 0;
    int mWorkersStarted = 0;
};
