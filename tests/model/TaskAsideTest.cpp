/*
 * Checks that a task runs its function once, however often done() is asked, and that done() passes
 * on its answer or exception.
 */
#include "model/QLTaskAside.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

TEST(TaskAside, DoneGivesTheAnswerOnce)
{
    std::atomic<int> runs{0};
    QLTaskAside task([&] {
        ++runs;
        return true;
    });
    EXPECT_TRUE(task.done());
    EXPECT_TRUE(task.done());
    EXPECT_EQ(runs.load(), 1);
}

TEST(TaskAside, WhatTheTaskThrowsReachesDoneAndNeverTheDestructor)
{
    QLTaskAside thrown([]() -> bool { throw std::runtime_error("task failed"); });
    EXPECT_THROW(thrown.done(), std::runtime_error);

    std::atomic<bool> ran{false};
    {
        // Without a call to done(), leaving the scope must still have run the task and must keep
        // its exception in.
        QLTaskAside leftAlone([&]() -> bool {
            ran = true;
            throw std::runtime_error("task failed");
        });
    }
    EXPECT_TRUE(ran.load());
}
