/*
 * Passes bytes through a ring buffer under one mutex, with one condition variable for both sides.
 * The written and read totals only grow: their difference is the unread amount, and each modulo
 * the capacity gives a place in the buffer. A waiting side records what it needs, and the other
 * notifies it once that is met.
 */
#include "iwb/IWBBytePipe.h"

#include <algorithm>
#include <cstring>

IWBBytePipe::IWBBytePipe(std::size_t capacity) : mBuffer(capacity) {}

bool IWBBytePipe::write(const char* bytes, std::size_t size)
{
    std::unique_lock lock(mMutex);
    while (size > 0) {
        if (roomLocked() == 0) {
            mWriterWaits = true;
            mChanged.wait(lock, [this] { return mStopped || roomLocked() >= mBuffer.size() / 4; });
            mWriterWaits = false;
        }
        if (mStopped)
            return false;
        std::size_t at = mWritten % mBuffer.size();
        // A piece also stops at the buffer's end. With a capacity of 8 and place 6, five bytes go
        // in as 2, then 3 from place 0.
        std::size_t piece = std::min({size, roomLocked(), mBuffer.size() - at});
        std::memcpy(mBuffer.data() + at, bytes, piece);
        mWritten += piece;
        bytes += piece;
        size -= piece;
        if (mReaderWants && unreadLocked() >= mReaderWants)
            mChanged.notify_one();
    }
    return true;
}

void IWBBytePipe::close(bool failed)
{
    std::lock_guard lock(mMutex);
    mClosed = true;
    mFailed = failed;
    mChanged.notify_one();
}

int IWBBytePipe::read(char* bytes, int size)
{
    std::unique_lock lock(mMutex);
    // A negative size reads nothing and returns 0.
    auto wanted = std::size_t(std::max(size, 0));
    std::size_t done = 0;
    while (done < wanted) {
        if (!mClosed && unreadLocked() == 0) {
            // As much as is missing, or as much as the buffer can hold.
            mReaderWants = std::min(wanted - done, mBuffer.size());
            mChanged.wait(lock, [this] { return mClosed || unreadLocked() >= mReaderWants; });
            mReaderWants = 0;
        }
        // Checked before the unread bytes, so a failed end discards whatever is still buffered.
        if (mFailed)
            return -1;
        if (unreadLocked() == 0)
            break;  // the end
        std::size_t at = mRead % mBuffer.size();
        std::size_t piece = std::min({wanted - done, unreadLocked(), mBuffer.size() - at});
        std::memcpy(bytes + done, mBuffer.data() + at, piece);
        mRead += piece;
        done += piece;
        if (mWriterWaits && roomLocked() >= mBuffer.size() / 4)
            mChanged.notify_one();
    }
    return int(done);
}

void IWBBytePipe::stopReading()
{
    std::lock_guard lock(mMutex);
    mStopped = true;
    mChanged.notify_all();
}
