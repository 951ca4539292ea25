#include "model/QLConcurrentIndices.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr unsigned kMostThreads = 8;

std::atomic<unsigned> gThreadLimit{0};

unsigned threadLimit()
{
    const unsigned limit = gThreadLimit.load(std::memory_order_relaxed);
    return limit != 0 ? limit : std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
}

// The indices handed out one at a time, from `first` on, and the first failure.
class SharedIndices {
public:
    SharedIndices(std::size_t count, const std::function<void(std::size_t)>& work, std::size_t first)
        : mCount(count), mWork(work), mNext(first)
    {
    }

    void run()
    {
        for (std::size_t index = mNext++; index < mCount; index = mNext++)
            call(index);
    }

    // One call of an index that is not handed out.
    void call(std::size_t index)
    {
        try {
            mWork(index);
        } catch (...) {
            keepFailure(std::current_exception());
        }
    }

    void rethrowFailure() const
    {
        if (mFailure)
            std::rethrow_exception(mFailure);
    }

private:
    void keepFailure(std::exception_ptr failure)
    {
        std::lock_guard lock(mFailureMutex);
        if (!mFailure)
            mFailure = std::move(failure);
        mNext = mCount;
    }

    const std::size_t mCount;
    const std::function<void(std::size_t)>& mWork;
    std::atomic<std::size_t> mNext{0};
    std::mutex mFailureMutex;
    std::exception_ptr mFailure;
};

}  // namespace

void forEachIndexConcurrently(std::size_t count, const std::function<void(std::size_t)>& work)
{
    forEachIndexConcurrently(count, work, 0, false);
}

void forEachIndexConcurrently(std::size_t count, const std::function<void(std::size_t)>& work, unsigned threads,
                              bool callerWaits)
{
    // Index 0 is kept for a caller that makes calls, so that what its call keeps lies in the
    // caller's heap.
    const bool callerTakesFirst = !callerWaits && count > 0;
    SharedIndices indices(count, work, callerTakesFirst ? 1 : 0);
    const std::size_t wanted = std::min<std::size_t>(count, threads != 0 ? threads : threadLimit());
    const std::size_t ownThreads = callerWaits && wanted > 1 ? wanted : (wanted > 0 ? wanted - 1 : 0);
    std::vector<std::thread> helpers;
    try {
        helpers.reserve(ownThreads);
        for (std::size_t helper = 0; helper < ownThreads; ++helper)
            helpers.emplace_back([&indices] { indices.run(); });
    } catch (...) {
        // A thread not made (no resources, no memory for its state): fewer threads do the
        // same work, and those made are joined below.
    }
    if (callerTakesFirst)
        indices.call(0);
    if (!callerWaits || helpers.empty())
        indices.run();
    for (std::thread& helper : helpers)
        helper.join();
    indices.rethrowFailure();
}

void setConcurrentThreadLimit(unsigned limit)
{
    gThreadLimit.store(limit, std::memory_order_relaxed);
}
