#pragma once

#include "iwb/IWBByteSink.h"

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

// Bytes handed from one writing thread to one reading thread through a bounded buffer.
// A read waits for as many bytes as it asks for, so the reader sees the pieces a file
// of the same bytes would give. A writer that finds the buffer full waits until a
// quarter of it is free: few waits, each for many bytes.
class IWBBytePipe : public IWBByteSink {
public:
    explicit IWBBytePipe(std::size_t capacity = 256 * 1024);

    // Waits for room; false once the reader has stopped, when the bytes are dropped.
    bool write(const char* bytes, std::size_t size) override;
    // No more bytes come; a failed end makes the reader's next read fail.
    void close(bool failed);
    // Up to `size` bytes, fewer only at the end; -1 after a failed end.
    int read(char* bytes, int size);
    // The reader takes nothing more: writes from now on return at once.
    void stopReading();

private:
    std::size_t unreadLocked() const { return mWritten - mRead; }
    std::size_t roomLocked() const { return mBuffer.size() - unreadLocked(); }

    std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<char> mBuffer;
    std::size_t mWritten = 0;  // bytes written so far; a byte's place is its count modulo the capacity
    std::size_t mRead = 0;
    bool mClosed = false;
    bool mFailed = false;
    bool mStopped = false;
    std::size_t mReaderWants = 0;  // the unread bytes a waiting reader waits for, else 0
    bool mWriterWaits = false;
};
