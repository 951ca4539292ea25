#include "platform/QuitSignals.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(QuitSignals, TermAndIntReachTheEventLoopOnce)
{
    int calls = 0;
    platform::onQuitSignal([&] { ++calls; });
    ::raise(SIGTERM);
    // The handler only wrote to the pipe: nothing has run yet.
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(waitFor([&] { return calls == 1; }));
    ::raise(SIGINT);
    ASSERT_TRUE(waitFor([&] { return calls == 2; }));
    platform::onQuitSignal([] {});
}

}  // namespace
