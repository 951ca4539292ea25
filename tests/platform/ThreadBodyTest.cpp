/*
 * Runs bodies on threads of their own through runCaught, which turns an exception, even a thrown
 * int, into a false result instead of ending the process.
 */
#include "platform/ThreadBody.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <thread>

TEST(ThreadBody, ABodyThatThrowsIsCaughtOnItsOwnThread)
{
    struct Row {
        std::function<void()> body;
        bool returned;
    };
    const Row rows[] = {
        {[] {}, true},
        {[] { throw std::runtime_error("no file"); }, false},
        {[] { throw std::bad_alloc(); }, false},
        {[] { throw 7; }, false},
    };
    for (const Row& row : rows) {
        // Starts as the opposite of the expected result, so a result that is never stored fails.
        bool returned = !row.returned;
        std::thread([&] { returned = platform::runCaught("Test task", row.body); }).join();
        EXPECT_EQ(returned, row.returned);
    }
}
