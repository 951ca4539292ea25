#pragma once

#include <QHash>
#include <QList>
#include <QImage>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include "platform/PostedCalls.h"

#include <memory>

class QLCanvasDrawing;

// Makes the thumbnails that pages lack, away from the main thread. The main thread records
// what the page's thumbnail draws (paths, outlines of text, shared pictures) and a worker
// paints that recording; the live page is never read there. The picture comes back by a
// queued call and is kept only when the page is still without a thumbnail and unedited
// since it was recorded.
class QLPageThumbnailMaker : public QObject {
    Q_OBJECT
public:
    static QLPageThumbnailMaker& shared();

    // A plain sheet of the page's proportions, shown until the thumbnail is made.
    static QImage placeholderForPage(const QLCanvasDrawing& page);
    // Has the page's thumbnail made unless it is being made; one still in its file is read. The page is recorded for the
    // worker on a later turn of the event loop, pages for up to a frame's time a turn, so
    // that the browser shows its placeholders first and stays responsive.
    void requestThumbnail(const std::shared_ptr<QLCanvasDrawing>& page);
    // The thumbnails asked for so far, and those still being made.
    int requestCount() const { return mRequests; }
    int pendingCount() const { return int(mPending.size()); }

signals:
    // The page of the Id has its thumbnail now.
    void thumbnailMade(const QString& pageID);

private:
    // What tells an edit of the page apart: its undo record.
    struct EditStamp {
        const void* undoManager = nullptr;
        bool canUndo = false;
        bool canRedo = false;
        QString undoName;
        bool operator==(const EditStamp& other) const
        {
            return undoManager == other.undoManager && canUndo == other.canUndo && canRedo == other.canRedo
                   && undoName == other.undoName;
        }
    };
    struct Request {
        std::weak_ptr<QLCanvasDrawing> page;
        EditStamp stamp;
    };

    QLPageThumbnailMaker();
    static EditStamp stampOf(const QLCanvasDrawing& page);
    void receive(const QLCanvasDrawing* key, const QImage& image);
    void takeSnapshots();
    void takeSnapshot(const QLCanvasDrawing* key);

    // The workers' pictures come back here; it outlives the workers.
    platform::PostedCalls mReceived;
    QThreadPool mWorkers;
    QHash<const QLCanvasDrawing*, Request> mPending;
    // Asked for, not yet recorded, in order.
    QList<const QLCanvasDrawing*> mWaiting;
    int mRequests = 0;
};
