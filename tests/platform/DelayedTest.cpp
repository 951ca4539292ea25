/*
 * Checks calls scheduled on a QObject under a text key: they run later from the event loop, can be
 * cancelled, listed or run early, and end with their target. Most tests schedule a few calls, let
 * runPendingCalls turn the event loop, and compare what fired. Calls with a real delay are used
 * where something has to be still pending afterwards.
 */
#include "platform/Delayed.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using platform::cancelDelayed;
using platform::performAfter;

namespace {

// Runs the event loop until a call scheduled after everything else has run.
void runPendingCalls()
{
    QObject marker;
    bool done = false;
    // Counts on zero-delay calls running in the order they were asked for, which makes this one
    // the last of those. Calls with a longer delay are not waited for.
    performAfter(&marker, "done", 0, [&] { done = true; });
    // A lost call ends in a failure after ten seconds and not in an endless loop.
    const QDeadlineTimer cap(10000);
    while (!done && !cap.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // In a helper this returns from the helper alone; the calling test carries on.
    ASSERT_TRUE(done);
}

}  // namespace

TEST(Delayed, RunsLaterNotNow)
{
    QObject target;
    int calls = 0;
    performAfter(&target, "k", 0, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    runPendingCalls();
    EXPECT_EQ(calls, 1);
    // A second round shows that the call does not repeat.
    runPendingCalls();
    EXPECT_EQ(calls, 1);
}

struct CancelCase {
    const char* name;
    // Receives the first target only; the second one must keep its call in each case.
    std::function<void(QObject*)> cancel;
    // Listed in alphabetical order, because the test sorts what fired before comparing.
    std::vector<QString> expected;
};

class DelayedCancel : public testing::TestWithParam<CancelCase> {};

TEST_P(DelayedCancel, CancelsOnlyWhatItNames)
{
    QObject target, other;
    std::vector<QString> fired;
    performAfter(&target, "a", 0, [&] { fired.push_back("target a"); });
    performAfter(&target, "b", 0, [&] { fired.push_back("target b"); });
    // The same key again adds a call and replaces nothing, which is why the UnknownKey case
    // expects "target a" twice.
    performAfter(&target, "a", 0, [&] { fired.push_back("target a"); });
    performAfter(&other, "a", 0, [&] { fired.push_back("other a"); });
    GetParam().cancel(&target);
    runPendingCalls();
    std::sort(fired.begin(), fired.end());
    EXPECT_EQ(fired, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DelayedCancel, testing::Values(
    CancelCase{"ByKey", [](QObject* t) { cancelDelayed(t, "a"); }, {"other a", "target b"}},
    CancelCase{"All", [](QObject* t) { cancelDelayed(t); }, {"other a"}},
    CancelCase{"UnknownKey", [](QObject* t) { cancelDelayed(t, "z"); },
               {"other a", "target a", "target a", "target b"}}),
    [](const testing::TestParamInfo<CancelCase>& info) { return info.param.name; });

TEST(Delayed, CallsDieWithTheirTarget)
{
    auto target = std::make_unique<QObject>();
    int calls = 0;
    performAfter(target.get(), "k", 0, [&] { ++calls; });
    // The call is still pending here, so it must be dropped with its target.
    target.reset();
    runPendingCalls();
    EXPECT_EQ(calls, 0);
}

TEST(Delayed, CallMayDestroyItsTargetAndCancelTheRest)
{
    auto* target = new QObject;
    std::vector<int> fired;
    performAfter(target, "first", 0, [&] {
        fired.push_back(1);
        cancelDelayed(target, "second");
        // Deletes the target from within its own call. "second" was cancelled by name, while
        // "third" has to vanish with the target.
        delete target;
    });
    performAfter(target, "second", 0, [&] { fired.push_back(2); });
    performAfter(target, "third", 0, [&] { fired.push_back(3); });
    runPendingCalls();
    EXPECT_EQ(fired, std::vector<int>{1});
}

TEST(Delayed, PendingCallsListWhatIsStillToComeWithItsDelay)
{
    QObject target;
    EXPECT_TRUE(platform::pendingCalls(&target).empty());
    performAfter(&target, "soon", 0, [] {});
    performAfter(&target, "later", 0.25, [] {});
    performAfter(&target, "cancelled", 1, [] {});
    cancelDelayed(&target, "cancelled");
    const std::vector<platform::PendingCall> asked = platform::pendingCalls(&target);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].key, "soon");
    EXPECT_EQ(asked[0].seconds, 0.0);
    EXPECT_EQ(asked[1].key, "later");
    EXPECT_EQ(asked[1].seconds, 0.25);
    // Numbers follow the order in which calls were asked for.
    EXPECT_EQ(asked[1].number, asked[0].number + 1);
    // Runs "soon" and returns once the marker has run, normally long before the quarter second of
    // "later" is over.
    runPendingCalls();
    const std::vector<platform::PendingCall> left = platform::pendingCalls(&target);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].number, asked[1].number);
    // Asked again, it is another call.
    cancelDelayed(&target);
    performAfter(&target, "later", 0.25, [] {});
    // Numbers are not used again: with 1 and 2 in `asked`, the cancelled call took 3, so the new
    // one must be above 3.
    EXPECT_GT(platform::pendingCalls(&target).at(0).number, asked[1].number + 1);
    cancelDelayed(&target);
    EXPECT_TRUE(platform::pendingCalls(&target).empty());
}

TEST(Delayed, PerformNowRunsTheKeysCallsInOrderOnceAndLeavesTheRest)
{
    auto* target = new QObject;
    std::vector<int> fired;
    // Sixty seconds is far longer than the test takes, so whatever fires was run by performNow.
    performAfter(target, "due", 60, [&] { fired.push_back(1); });
    performAfter(target, "other", 60, [&] { fired.push_back(2); });
    performAfter(target, "due", 60, [&] { fired.push_back(3); });
    platform::performNow(target, "due");
    EXPECT_EQ(fired, (std::vector<int>{1, 3}));
    // The calls that ran are no longer pending; the one under the other key is untouched.
    ASSERT_EQ(platform::pendingCalls(target).size(), 1u);
    EXPECT_EQ(platform::pendingCalls(target)[0].key, "other");
    runPendingCalls();
    EXPECT_EQ(fired, (std::vector<int>{1, 3}));

    // A call that destroys its target ends the run.
    performAfter(target, "due", 60, [&] {
        fired.push_back(4);
        // performNow has to notice that the target is gone before it goes on to the next call. The
        // pending "other" call goes with the target too.
        delete target;
    });
    performAfter(target, "due", 60, [&] { fired.push_back(5); });
    platform::performNow(target, "due");
    EXPECT_EQ(fired, (std::vector<int>{1, 3, 4}));
}
