#pragma once

#include "iwb/IWBBytePipe.h"
#include "iwb/IWBSectionSplitter.h"

#include <minizip/unzip.h>

#include <string>
#include <thread>

// A container's content entry unpacked into the working folder on a thread of its own,
// its bytes passed on through a pipe as they come, so that the content is read meanwhile.
// The bytes in the pipe are those a section splitter makes of the content, on that thread.
// The thread makes no library objects; it is waited for on every road.
class IWBContentUnpacking {
public:
    explicit IWBContentUnpacking(std::string zipPath) : mZipPath(std::move(zipPath)) {}
    ~IWBContentUnpacking() { finish(); }
    IWBContentUnpacking(const IWBContentUnpacking&) = delete;
    IWBContentUnpacking& operator=(const IWBContentUnpacking&) = delete;

    // Unpacks the entry at `position` into `destination` as IWBP_ExtractCurrentfile does
    // with paths kept; false when no thread could be started.
    bool start(const unz64_file_pos& position, const std::string& destination);
    bool started() const { return mStarted; }
    IWBBytePipe& pipe() { return mPipe; }
    // Stops the reading, waits for the unpacking to end and gives its status.
    int finish();

private:
    // The content's bytes, split, into the pipe.
    class SplittingSink : public IWBByteSink {
    public:
        explicit SplittingSink(IWBBytePipe& pipe) : mPipe(pipe) {}
        bool write(const char* bytes, std::size_t size) override;

    private:
        IWBBytePipe& mPipe;
        IWBSectionSplitter mSplitter;
        std::string mSplit;
    };

    std::string mZipPath;
    IWBBytePipe mPipe;
    SplittingSink mSink{mPipe};
    std::thread mThread;
    bool mStarted = false;
    int mStatus = 0;  // written by the thread, read once it is joined
};
