/*
 * Checks which threads forEachIndexConcurrently uses and that no index is skipped or repeated. The
 * callEach helper runs it with a recording callback and returns the call counts and thread ids,
 * which the tests compare with the calling thread. The last test covers a callback that throws.
 */
#include "model/QLConcurrentIndices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

struct Calls {
    std::vector<int> counts;
    std::set<std::thread::id> threads;
    // Stays a default id, equal to that of no running thread, when index 0 isn't called.
    std::thread::id firstIndexThread;
};

Calls callEach(std::size_t count, unsigned threads, bool callerWaits)
{
    Calls calls;
    calls.counts.assign(count, 0);
    std::mutex lock;
    forEachIndexConcurrently(
        count,
        [&](std::size_t index) {
            // The callback runs on several threads at once, and the vector, the set and the id are
            // shared between them.
            std::lock_guard guard(lock);
            ++calls.counts[index];
            calls.threads.insert(std::this_thread::get_id());
            if (index == 0)
                calls.firstIndexThread = std::this_thread::get_id();
        },
        threads, callerWaits);
    return calls;
}

}  // namespace

TEST(ConcurrentIndices, EachIndexIsCalledOnceAndAWaitingCallerCallsNoneWhileThreadsCan)
{
    struct Row {
        std::size_t count;
        unsigned threads;
        bool callerWaits;
        bool callerCalls;
    };
    // A waiting caller does the work itself when there is a single index or a single thread. With
    // a count of zero nobody is called, so the expected counts are an empty vector.
    const Row rows[] = {
        {64, 4, true, false}, {1, 4, true, true}, {64, 1, true, true}, {64, 1, false, true}, {0, 4, true, false},
    };
    for (const Row& row : rows) {
        const Calls calls = callEach(row.count, row.threads, row.callerWaits);
        EXPECT_EQ(calls.counts, std::vector<int>(row.count, 1)) << row.count << " " << row.threads;
        EXPECT_LE(calls.threads.size(), row.threads);
        EXPECT_EQ(calls.threads.count(std::this_thread::get_id()) == 1, row.callerCalls)
            << row.count << " " << row.threads << " " << row.callerWaits;
    }
}

TEST(ConcurrentIndices, ACallerThatDoesNotWaitMakesTheFirstCallItself)
{
    // Many times over: without the rule a thread started first often takes index 0.
    for (int run = 0; run < 50; ++run) {
        // The counts lie below and above the four threads.
        for (const std::size_t count : {1, 2, 64}) {
            const Calls calls = callEach(count, 4, false);
            EXPECT_EQ(calls.counts, std::vector<int>(count, 1));
            EXPECT_EQ(calls.firstIndexThread, std::this_thread::get_id()) << count;
        }
    }
}

TEST(ConcurrentIndices, TheFirstFailureIsThrownOnceEveryThreadEnded)
{
    // Index 10 alone throws; the exception has to cross from whichever thread ran it to the
    // caller.
    EXPECT_THROW(forEachIndexConcurrently(
                     100,
                     [](std::size_t index) {
                         if (index == 10)
                             throw std::runtime_error("page 10");
                     },
                     4, true),
                 std::runtime_error);
}
