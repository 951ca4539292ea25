/*
 * Checks that calls posted from other threads run on the main thread, in order, and are dropped
 * when their PostedCalls object goes first. The tests run on the main thread, so posted calls wait
 * until serveUntil() processes events.
 */
#include "platform/PostedCalls.h"
#include "platform/ThreadBody.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

using platform::PostedCalls;

namespace {

// Serves the main thread's events until the condition holds.
template <typename Condition>
void serveUntil(Condition condition)
{
    // Sleeps until an event arrives, so the condition must be one that a served event makes true;
    // otherwise this does not return.
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace

TEST(PostedCalls, CallsFromAnotherThreadRunOnTheObjectsThreadInOrderAndEndThere)
{
    PostedCalls calls;
    QThread* const main = QThread::currentThread();
    std::vector<int> ran;
    std::vector<QThread*> ranOn;
    std::vector<QThread*> destroyedOn;
    // Shared by the posted closure, so its destructor records the thread on which the last copy of
    // that closure ends.
    struct Tracker {
        std::vector<QThread*>* destroyedOn;
        ~Tracker() { destroyedOn->push_back(QThread::currentThread()); }
    };
    std::thread poster([&] {
        for (int index = 0; index < 3; ++index) {
            auto tracker = std::make_shared<Tracker>(&destroyedOn);
            calls.post([&, index, tracker] {
                ran.push_back(index);
                ranOn.push_back(QThread::currentThread());
            });
        }
    });
    // Joining before serving events means the poster has let go of its own references, so the last
    // one is released with the queued call. It also keeps the vectors to one thread at a time.
    poster.join();
    serveUntil([&] { return ran.size() == 3; });
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ranOn, (std::vector<QThread*>(3, main)));
    EXPECT_EQ(destroyedOn, (std::vector<QThread*>(3, main)));
}

TEST(PostedCalls, CallsStillWaitingWhenTheObjectGoesAreDropped)
{
    bool ran = false;
    {
        PostedCalls calls;
        std::thread([&] { calls.post([&] { ran = true; }); }).join();
    }
    bool later = false;
    // Serves as a marker: once this later call has run, the earlier one would have had its turn
    // too.
    PostedCalls::ofMainThread().post([&] { later = true; });
    serveUntil([&] { return later; });
    EXPECT_FALSE(ran);
}

TEST(PostedCalls, AWorkerWaitsForItsCallOnTheMainThread)
{
    QThread* const main = QThread::currentThread();
    QThread* ranOn = nullptr;
    bool workerWent = false;
    std::thread worker([&] {
        platform::runOnMainThreadAndWait([&] { ranOn = QThread::currentThread(); });
        // Seen only after the call ran.
        workerWent = ranOn == main;
    });
    // The worker is blocked until the main thread serves its call, so joining it first would
    // deadlock.
    serveUntil([&] { return ranOn != nullptr; });
    worker.join();
    EXPECT_TRUE(workerWent);
    QThread* ranHere = nullptr;
    // From the main thread itself the call has to run at once, since nobody else would serve it.
    platform::runOnMainThreadAndWait([&] { ranHere = QThread::currentThread(); });
    EXPECT_EQ(ranHere, main);
}
