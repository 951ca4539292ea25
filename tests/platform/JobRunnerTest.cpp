/*
 * Drives a JobRunner through whole jobs and checks the thread and order of the steps, the progress
 * it reports, and how a job ends: done, failed with a reason, or cancelled. A Job is a chain of
 * worker and main steps, moved either into run, which returns the JobResult, or into start, which
 * takes a callback for it. Steps write to locals captured by reference, so those locals have to
 * outlive the job. Steps run one after another, which lets them share plain ints and vectors; a
 * flag polled by one thread while another sets it is atomic.
 */
#include "platform/JobRunner.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <stdexcept>
#include <vector>

using platform::Job;
using platform::JobFailure;
using platform::JobResult;
using platform::JobRunner;

TEST(JobRunner, StepsRunInOrderEachOnItsThread)
{
    JobRunner runner;
    QThread* const main = QThread::currentThread();
    std::vector<std::pair<int, bool>> ran;
    std::vector<std::pair<int, int>> progress;
    QObject::connect(&runner, &JobRunner::progressed, [&](int done, int total) { progress.push_back({done, total}); });
    Job job;
    job.onWorker([&] { ran.push_back({0, QThread::currentThread() == main}); })
        .onMain([&] { ran.push_back({1, QThread::currentThread() == main}); })
        .onWorker([&] { ran.push_back({2, QThread::currentThread() == main}); });
    const JobResult result = runner.run(std::move(job));
    EXPECT_TRUE(result.done());
    EXPECT_EQ(ran, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}}));
    // Three steps give two reports: the end of the last step is not reported as progress.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}}));
    EXPECT_FALSE(runner.isRunning());
}

TEST(JobRunner, TheStepsAStepMakesRunNextAndTheTotalGrowsByThem)
{
    JobRunner runner;
    std::vector<int> ran;
    std::vector<std::pair<int, int>> progress;
    QObject::connect(&runner, &JobRunner::progressed, [&](int done, int total) { progress.push_back({done, total}); });
    Job job;
    // The job starts with two steps. The two made ones go in before the step already waiting, and
    // they are counted before the first report, which is therefore 1 of 4 and not 1 of 2.
    job.onMainMaking([&] {
           ran.push_back(0);
           Job made;
           made.onWorker([&] { ran.push_back(1); }).onMain([&] { ran.push_back(2); });
           return made;
       }).onMain([&] { ran.push_back(3); });
    EXPECT_TRUE(runner.run(std::move(job)).done());
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}}));

    Job failing;
    // The return type is spelled out because a body that only throws would otherwise be deduced as
    // void.
    failing.onMainMaking([]() -> Job { throw JobFailure(QStringLiteral("no pages")); }).onMain([&] { ran.push_back(4); });
    const JobResult result = runner.run(std::move(failing));
    EXPECT_TRUE(result.failed());
    EXPECT_EQ(result.reason, QStringLiteral("no pages"));
    EXPECT_EQ(ran.size(), 4U);
}

TEST(JobRunner, AWorkerStepsPartsAdvanceTheBarAndItCountsAsThatManyStepsAfterwards)
{
    JobRunner runner;
    std::vector<std::pair<int, int>> progress;
    QObject::connect(&runner, &JobRunner::progressed, [&](int done, int total) { progress.push_back({done, total}); });
    Job job;
    // A repeated part, a part past the end and a main step's report add nothing.
    job.onWorker([&] {
           for (const int part : {1, 2, 2, 3, 9})
               runner.reportStepPart(part, 4);
       })
        .onMain([&] { runner.reportStepPart(1, 2); })
        .onMain([] {});
    EXPECT_TRUE(runner.run(std::move(job)).done());
    // The four parts take the place of the worker step's single count, so the total is 3 - 1 + 4 =
    // 6. The whole list is compared, so the second report of 4 is expected too.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 6}, {2, 6}, {3, 6}, {4, 6}, {4, 6}, {5, 6}}));

    // The same runner runs again: the parts of the earlier job must not carry over, so two steps
    // give just 1 of 2.
    progress.clear();
    Job plain;
    plain.onWorker([] {}).onMain([] {});
    EXPECT_TRUE(runner.run(std::move(plain)).done());
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 2}}));
}

TEST(JobRunner, AStepThatThrowsEndsTheJobWithItsReason)
{
    struct Row {
        Job::Thread thread;
        std::function<void()> step;
        QString reason;
    };
    // The reason is the text of a JobFailure, what() of a standard exception, and a fixed text for
    // anything else thrown, such as an int. Both threads are covered, as an exception on the
    // worker has to be carried over to the caller of run.
    const Row rows[] = {
        {Job::Thread::Worker, [] { throw JobFailure(QStringLiteral("The disk is full.")); }, QStringLiteral("The disk is full.")},
        {Job::Thread::Main, [] { throw JobFailure(QStringLiteral("No pages.")); }, QStringLiteral("No pages.")},
        {Job::Thread::Worker, [] { throw std::runtime_error("unreadable"); }, QStringLiteral("unreadable")},
        {Job::Thread::Main, [] { throw 7; }, QStringLiteral("unknown error")},
    };
    for (const Row& row : rows) {
        JobRunner runner;
        bool after = false;
        Job job;
        if (row.thread == Job::Thread::Worker)
            job.onWorker(row.step);
        else
            job.onMain(row.step);
        job.onMain([&] { after = true; });
        const JobResult result = runner.run(std::move(job));
        EXPECT_TRUE(result.failed()) << row.reason.toStdString();
        EXPECT_EQ(result.reason, row.reason);
        EXPECT_FALSE(after) << row.reason.toStdString();
    }
}

TEST(JobRunner, CancellingStopsBeforeTheNextStepAndAJobWhoseStepsAllRanIsDone)
{
    JobRunner runner;
    int ran = 0;
    Job job;
    // Cancelling from inside a step does not interrupt it: the step finishes, and the third one is
    // what never runs, so ran stops at 2.
    job.onMain([&] { ++ran; }).onWorker([&] {
        ++ran;
        runner.cancel();
        EXPECT_TRUE(runner.isCancelled());
    }).onMain([&] { ++ran; });
    EXPECT_TRUE(runner.run(std::move(job)).cancelled());
    EXPECT_EQ(ran, 2);

    Job last;
    last.onMain([&] { runner.cancel(); });
    EXPECT_TRUE(runner.run(std::move(last)).done());
}

TEST(JobRunner, TheMainThreadServesItsTimersWhileAJobRuns)
{
    JobRunner runner;
    int ticks = 0;
    QTimer timer;
    timer.setInterval(10);
    // Connected before the handler that sets ticked, and Qt calls handlers in connection order, so
    // ticks is at least 1 by the time the worker is let go.
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start();
    std::atomic<bool> ticked = false;
    int ticksSeenOnMain = 0;
    Job job;
    // The worker waits for a tick, which only a free main thread can give.
    job.onMain([&] { QObject::connect(&timer, &QTimer::timeout, [&] { ticked = true; }); })
        .onWorker([&] {
            // If run blocked the main thread, this loop would never end: the test would hang, not
            // fail.
            while (!ticked)
                QThread::yieldCurrentThread();
        })
        .onMain([&] { ticksSeenOnMain = ticks; });
    EXPECT_TRUE(runner.run(std::move(job)).done());
    EXPECT_GT(ticksSeenOnMain, 0);
}

TEST(JobRunner, AnotherJobWaitsUntilTheFirstHasEnded)
{
    JobRunner runner;
    // Starts out true so that only a refusal by start can make it false.
    bool secondStarted = true;
    bool secondRan = false;
    Job first;
    first.onMain([&] {
        Job second;
        second.onMain([&] { secondRan = true; });
        secondStarted = runner.start(std::move(second), [](const JobResult&) {});
    });
    EXPECT_TRUE(runner.run(std::move(first)).done());
    EXPECT_FALSE(secondStarted);
    EXPECT_FALSE(secondRan);
    Job third;
    third.onWorker([&] { secondRan = true; });
    EXPECT_TRUE(runner.run(std::move(third)).done());
    EXPECT_TRUE(secondRan);
}

TEST(JobRunner, DestroyedWhileAWorkerStepRunsItWaitsForTheStepAndCallsNothing)
{
    std::atomic<bool> entered = false;
    std::atomic<bool> release = false;
    bool finished = false;
    bool nextRan = false;
    {
        JobRunner runner;
        Job job;
        job.onWorker([&] {
            entered = true;
            while (!release)
                QThread::yieldCurrentThread();
        }).onMain([&] { nextRan = true; });
        ASSERT_TRUE(runner.start(std::move(job), [&](const JobResult&) { finished = true; }));
        while (!entered)
            QCoreApplication::processEvents();
        // Must come before the runner goes out of scope: its destructor waits for the step, and
        // the step waits for this flag.
        release = true;
    }
    // Gives a call still queued for the main thread its chance to arrive. The flags live outside
    // the inner scope, so such a call would be seen here.
    QCoreApplication::processEvents();
    EXPECT_FALSE(finished);
    EXPECT_FALSE(nextRan);
}
