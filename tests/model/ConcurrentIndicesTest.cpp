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
};

Calls callEach(std::size_t count, unsigned threads, bool callerWaits)
{
    Calls calls;
    calls.counts.assign(count, 0);
    std::mutex lock;
    forEachIndexConcurrently(
        count,
        [&](std::size_t index) {
            std::lock_guard guard(lock);
            ++calls.counts[index];
            calls.threads.insert(std::this_thread::get_id());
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

TEST(ConcurrentIndices, TheFirstFailureIsThrownOnceEveryThreadEnded)
{
    EXPECT_THROW(forEachIndexConcurrently(
                     100,
                     [](std::size_t index) {
                         if (index == 10)
                             throw std::runtime_error("page 10");
                     },
                     4, true),
                 std::runtime_error);
}

TEST(ConcurrentIndices, RunsOfNeighbouringIndicesHoldEachIndexOnceOneRunAThread)
{
    for (unsigned limit : {1u, 3u, 8u}) {
        setConcurrentThreadLimit(limit);
        for (std::size_t count : {0u, 1u, 2u, 7u, 200u}) {
            std::mutex lock;
            std::vector<int> counts(count, 0);
            std::size_t runs = 0;
            std::set<std::thread::id> threads;
            forEachRunConcurrently(count, [&](std::size_t begin, std::size_t end) {
                std::lock_guard guard(lock);
                EXPECT_LT(begin, end);
                for (std::size_t index = begin; index < end; ++index)
                    ++counts[index];
                ++runs;
                threads.insert(std::this_thread::get_id());
            });
            EXPECT_EQ(counts, std::vector<int>(count, 1)) << count << " " << limit;
            EXPECT_EQ(runs, std::min<std::size_t>(count, limit)) << count << " " << limit;
            EXPECT_LE(threads.size(), runs);
            if (limit == 1 && count > 0) {
                EXPECT_EQ(threads, std::set<std::thread::id>{std::this_thread::get_id()});
            }
        }
    }
    setConcurrentThreadLimit(0);
}
