#pragma once

#include "iwb/IWBNodeRecords.h"

#include <libxml/xmlreader.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// The nodes of a text reader, read on a thread of its own some batches ahead of their
// use (or batch by batch when no thread starts), so that libxml2's parsing and the
// content's reading each keep to their own core. The reader is used by nothing else
// until the stream goes; the thread is stopped and waited for then.
class IWBNodeStream {
public:
    explicit IWBNodeStream(xmlTextReader* reader);
    ~IWBNodeStream();
    IWBNodeStream(const IWBNodeStream&) = delete;
    IWBNodeStream& operator=(const IWBNodeStream&) = delete;

    // Moves to the next node; false, staying where it was, when the reader had none.
    bool next();
    // The current node; valid after a successful next().
    const IWBRecordedNode& node() const { return mBatch->nodes[mIndex]; }
    const char* text(IWBTextOffset offset) const { return mBatch->textAt(offset); }
    // The value of the current node's attribute in the namespace (null for none) with the
    // name, as libxml2's lookup finds it; null when there is none. It stays valid until the
    // stream moves past the element.
    const char* attribute(const char* space, const char* name) const;
    // Whether the reading thread failed (no memory for a batch): the stream then ended early.
    bool failed() const;

private:
    using Batch = std::shared_ptr<const IWBNodeBatch>;

    Batch record();
    // Keeps a batch let go for its memory.
    void recycle(IWBNodeBatch* batch);
    void run();
    void readAhead();
    Batch take();

    xmlTextReader* mReader;
    mutable std::mutex mMutex;
    std::condition_variable mChanged;
    // Batches let go, cleared; declared before every holder of batches, which gives them back.
    std::vector<std::unique_ptr<IWBNodeBatch>> mSpare;
    std::deque<Batch> mReady;
    bool mStopped = false;
    bool mFailed = false;
    std::thread mThread;

    Batch mBatch;
    std::size_t mIndex = 0;
    // The batches of the elements the current node lies in, whose values stay valid inside them.
    std::vector<Batch> mOpen;
    bool mLeavingElement = false;  // the current node ends an open element
    bool mEnded = false;  // the reader had no node after the current one
};
