/*
 * Unpacks one zip entry on a thread, writing it to disk while its split bytes go into a pipe for
 * another thread to read. The reader takes from the pipe, then calls finish, which alone makes the
 * status fit to read.
 */
#include "iwb/IWBContentUnpacking.h"

#include "iwb/IWBTypes.h"
#include "iwb/IWBZipExtractor.h"
#include "iwb/IWBZipOwners.h"

bool IWBContentUnpacking::SplittingSink::write(const char* bytes, std::size_t size)
{
    mSplit.clear();
    mSplitter.feed(bytes, size, mSplit);
    return mPipe.write(mSplit.data(), mSplit.size());
}

bool IWBContentUnpacking::start(const unz64_file_pos& position, const std::string& destination)
{
    try {
        mThread = std::thread([this, position, destination] {
            int status = IWBErrorMemoryAllocation;
            try {
                // A handle of its own: the reading thread goes on with the archive's other uses.
                IWBUnzipOwner zip(mZipPath.c_str());
                // A copy, because minizip takes a non-const pointer and the captured position is
                // const.
                unz64_file_pos at = position;
                status = zip ? unzGoToFilePos64(zip.get(), &at) : IWBErrorUnzipFailed;
                int keepPaths = 0;
                if (status == UNZ_OK)
                    status = IWBP_ExtractCurrentfile(zip.get(), &keepPaths, nullptr, destination.c_str(),
                                                     IWBExtractFilesOnly, &mSink);
            } catch (...) {
                status = IWBErrorMemoryAllocation;
            }
            // The pipe is closed after a failure as well, so its reader learns of the end either
            // way; an exception must not leave the thread, as that would terminate the program.
            mPipe.close(status != 0);
            mStatus = status;
        });
    } catch (...) {
        return false;  // no thread (no resources, no memory for its state)
    }
    mStarted = true;
    return true;
}

int IWBContentUnpacking::finish()
{
    if (mThread.joinable()) {
        // Reading stops before the join, so that the thread is not left waiting for a reader that
        // has gone.
        mPipe.stopReading();
        mThread.join();
    }
    return mStatus;
}
