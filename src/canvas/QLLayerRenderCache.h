#pragma once

#include "canvas/QLPaintRecording.h"

#include <QImage>
#include <QRectF>
#include <QTimer>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class QLDrawingLayer;
class QObject;

// A layer's image of its whole page, kept up to date in the background while the page is
// shown. Every 0.2 s while it runs, a stale layer is recorded on the main thread and the
// layer's one worker thread draws that recording, and nothing else, into an image, which
// is taken on the main thread after a queued call. The layer's stale flag and stop flag
// (canClearCache, stopCacheUpdate) tell the state; the image goes to
// setObjectRederingCacheImage. Main thread only, apart from the worker itself.
class QLLayerRenderCache {
public:
    // draw paints the layer's objects, without highlights, into the current graphics context.
    using Draw = std::function<void(const QRectF& rect)>;

    QLLayerRenderCache(QLDrawingLayer& layer, Draw draw);
    QLLayerRenderCache(const QLLayerRenderCache&) = delete;
    QLLayerRenderCache& operator=(const QLLayerRenderCache&) = delete;
    // Stops; waits for a pass that is being drawn, which never waits on the main thread.
    ~QLLayerRenderCache();

    // A second start while running does nothing; a start soon after a stop keeps the
    // worker that has not ended yet.
    void start();
    // Returns at once; the worker ends after the pass it is drawing.
    void stop();
    bool running() const { return mRunning; }
    // How many worker threads this cache has started.
    int workersStarted() const { return mWorkersStarted; }

    // The two halves of a pass: what draw paints over an image of the size, recorded on
    // the main thread; that recording drawn into a new image (null when none can be made)
    // on the worker.
    static QLPaintRecording recordPass(QSize size, const Draw& draw);
    static QImage drawPass(const QLPaintRecording& recording);

private:
    struct Job {
        QLPaintRecording recording;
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
    void tick();
    void submit(Job job);
    void run(Worker& worker);
    void receive();

    QLDrawingLayer& mLayer;
    Draw mDraw;
    QTimer mTimer;
    // Told by the worker, through the event loop, that an image is ready.
    std::unique_ptr<QObject> mReceiver;
    std::unique_ptr<Worker> mWorker;
    bool mRunning = false;
    // A recording was handed over and its image has not come back.
    bool mPassInFlight = false;
    // Images of recordings made before the last stop are dropped.
    quint64 mSerial = 0;
    int mWorkersStarted = 0;
};
