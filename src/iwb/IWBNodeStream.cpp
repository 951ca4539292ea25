/*
 * Hands out a text reader's nodes one at a time while a second thread records them in batches.
 * That thread puts full batches in mReady, and next() takes them from there and steps through
 * them. A batch goes back to mSpare when its last holder lets it go, so its memory serves again.
 * mMutex guards both queues and the two flags; the current batch, index and open elements belong
 * to the consuming thread alone.
 */
#include "iwb/IWBNodeStream.h"

#include "iwb/IWBNodeRecorder.h"

#include <cstring>

namespace {

constexpr int kBatchNodes = 1024;
// Batches read ahead at most. The reading thread, once it has filled them, waits until half
// are taken, and wakes the taker only when it finds none: few waits, each for many nodes.
constexpr std::size_t kReadyBatches = 8;
constexpr std::size_t kSpareBatches = kReadyBatches + 4;

// Null stands for no namespace and matches only null.
bool sameSpace(const char* recorded, const char* space)
{
    return recorded ? space && std::strcmp(recorded, space) == 0 : !space;
}

// The batch that ends a stream whose reading failed.
std::shared_ptr<const IWBNodeBatch> endedBatch()
{
    static const auto ended = [] {
        auto batch = std::make_shared<IWBNodeBatch>();
        batch->ended = true;
        return std::shared_ptr<const IWBNodeBatch>(std::move(batch));
    }();
    return ended;
}

}  // namespace

IWBNodeStream::IWBNodeStream(xmlTextReader* reader) : mReader(reader)
{
    try {
        // Started in the body, when all members are initialised, as run() uses them at once.
        mThread = std::thread([this] { run(); });
    } catch (...) {
        // No thread (no resources, no memory for its state): the nodes are read batch by
        // batch as they are asked for.
    }
}

IWBNodeStream::~IWBNodeStream()
{
    if (!mThread.joinable())
        return;
    {
        std::lock_guard lock(mMutex);
        // Set under the mutex, so the reading thread cannot miss it between testing its condition
        // and going to sleep. A batch being recorded is finished first.
        mStopped = true;
    }
    mChanged.notify_all();
    mThread.join();
}

IWBNodeStream::Batch IWBNodeStream::record()
{
    std::unique_ptr<IWBNodeBatch> batch;
    {
        std::lock_guard lock(mMutex);
        if (!mSpare.empty()) {
            batch = std::move(mSpare.back());
            mSpare.pop_back();
        }
    }
    if (!batch)
        batch = std::make_unique<IWBNodeBatch>();
    // Parsing runs without the lock, so taking a ready batch does not wait for it.
    IWBP_RecordNodes(mReader, *batch, kBatchNodes);
    // The deleter uses this stream, so no such batch may outlive it.
    return Batch(batch.release(), [this](IWBNodeBatch* done) { recycle(done); });
}

void IWBNodeStream::recycle(IWBNodeBatch* batch)
{
    std::unique_ptr<IWBNodeBatch> owned(batch);
    // Clearing the vectors keeps their capacity, which is the point of reusing a batch.
    owned->nodes.clear();
    owned->attributes.clear();
    owned->text.clear();
    owned->ended = false;
    std::lock_guard lock(mMutex);
    if (mSpare.size() < kSpareBatches)
        mSpare.push_back(std::move(owned));
}

void IWBNodeStream::run()
{
    // An exception leaving a thread's function would end the program; here it becomes mFailed and
    // wakes a waiting taker.
    try {
        readAhead();
    } catch (...) {
        std::lock_guard lock(mMutex);
        mFailed = true;
        mChanged.notify_all();
    }
}

void IWBNodeStream::readAhead()
{
    for (bool ended = false; !ended;) {
        Batch batch = record();
        ended = batch->ended;
        std::unique_lock lock(mMutex);
        // Waits only once eight batches are ready, then until four are left. Without the size test
        // the thread would already stop at five.
        if (mReady.size() == kReadyBatches)
            mChanged.wait(lock, [this] { return mStopped || mReady.size() <= kReadyBatches / 2; });
        if (mStopped)
            return;
        mReady.push_back(std::move(batch));
        // The taker sleeps only on an empty queue, so only the first batch needs to wake it.
        if (mReady.size() == 1)
            mChanged.notify_one();
    }
}

IWBNodeStream::Batch IWBNodeStream::take()
{
    if (!mThread.joinable())
        return record();
    std::unique_lock lock(mMutex);
    mChanged.wait(lock, [this] { return !mReady.empty() || mFailed; });
    // Reached only after a failure; batches made ready before it are handed out first.
    if (mReady.empty())
        return endedBatch();
    Batch batch = std::move(mReady.front());
    mReady.pop_front();
    if (mReady.size() == kReadyBatches / 2)
        mChanged.notify_one();
    return batch;
}

bool IWBNodeStream::next()
{
    bool inBatch = mBatch && mIndex + 1 < mBatch->nodes.size();
    Batch following;
    if (!inBatch) {
        // Once the last batch was taken the thread has finished, and another take() would wait
        // forever.
        if (mEnded || (mBatch && mBatch->ended))
            return false;
        // Taken before anything changes, so the current node stays valid when there is no next
        // one.
        following = take();
        if (following->nodes.empty()) {
            mEnded = true;
            return false;
        }
    }
    // Put off until the step after the end tag, so that the element's values are still valid on
    // the tag itself.
    if (mLeavingElement)
        mOpen.pop_back();
    if (inBatch) {
        ++mIndex;
    } else {
        mBatch = std::move(following);
        mIndex = 0;
    }
    const IWBRecordedNode& current = node();
    mLeavingElement = current.type == XML_READER_TYPE_END_ELEMENT && !mOpen.empty();
    // Holds the batch for the element's whole extent: opened in batch 3 and closed in batch 5, it
    // keeps batch 3 until the step past its end tag. Empty elements have no end tag and are not
    // held.
    if (current.type == XML_READER_TYPE_ELEMENT && !current.empty)
        mOpen.push_back(mBatch);
    return true;
}

bool IWBNodeStream::failed() const
{
    std::lock_guard lock(mMutex);
    return mFailed;
}

const char* IWBNodeStream::attribute(const char* space, const char* name) const
{
    const IWBRecordedNode& current = node();
    // The first match wins, so the element's own attributes go before DTD defaults.
    for (std::uint32_t index = current.firstAttribute; index < current.attributeEnd; ++index) {
        const IWBRecordedAttribute& attribute = mBatch->attributes[index];
        const char* candidate = mBatch->textAt(attribute.name);
        if (candidate[0] == name[0] && std::strcmp(candidate, name) == 0 && sameSpace(mBatch->textAt(attribute.space), space))
            return mBatch->textAt(attribute.value);
    }
    return nullptr;
}
