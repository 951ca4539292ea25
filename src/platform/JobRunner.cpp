/*
 * Runs a job's steps one after another on the worker or the main thread, with the bookkeeping kept
 * on the main thread. start stores the job and queues runStep, which runs the next step in place
 * or posts it to the worker. stepEnded takes the outcome and queues runStep again, until end hands
 * the result to the callback. Worker steps report back through posted calls, so the plain counters
 * need no lock.
 */
#include "platform/JobRunner.h"

#include <QEventLoop>
#include <QThread>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <iterator>

namespace platform {

namespace {

// Runs the step; what it threw as a reason, empty when it returned.
bool runStepCaught(const Job::Step& step, QString& reason) noexcept
{
    // JobFailure is a std::exception too, so its handler has to come first; otherwise its reason
    // would pass through what() and a local 8-bit decoding.
    try {
        step();
        return true;
    } catch (const JobFailure& failure) {
        reason = failure.reason();
    } catch (const std::exception& error) {
        reason = QString::fromLocal8Bit(error.what());
    } catch (...) {
        reason = QStringLiteral("unknown error");
    }
    return false;
}

}  // namespace

JobFailure::JobFailure(const QString& reason) : std::runtime_error(reason.toStdString()), mReason(reason) {}

Job& Job::onWorker(Step step)
{
    mSteps.push_back({Thread::Worker, std::move(step), {}});
    return *this;
}

Job& Job::onMain(Step step)
{
    mSteps.push_back({Thread::Main, std::move(step), {}});
    return *this;
}

Job& Job::onMainMaking(Maker make)
{
    mSteps.push_back({Thread::Main, {}, std::move(make)});
    return *this;
}

JobRunner::JobRunner(QObject* parent) : QObject(parent) {}

JobRunner::~JobRunner()
{
    // A long step that polls isCancelled can now stop early, which shortens the wait below.
    mCancelled = true;
    if (mWaiting != nullptr)
        mWaiting->quit();
    if (mWorker != nullptr) {
        // quit takes effect once the running step returns. That step is read from mJob, so the
        // thread has to end here, before the members go; the posted-calls object lives on the
        // thread and is deleted after it stopped.
        mWorker->quit();
        mWorker->wait();
        delete mWorkerCalls;
        delete mWorker;
    }
}

bool JobRunner::start(Job job, Finished finished)
{
    if (mRunning)
        return false;
    if (mWorker == nullptr) {
        mWorker = new QThread;
        mWorker->setObjectName(QStringLiteral("File jobs"));
        mWorkerCalls = new PostedCalls;
        mWorkerCalls->moveToThread(mWorker);
        mWorker->start();
    }
    mJob = std::move(job);
    mFinished = std::move(finished);
    mNext = 0;
    mExtraSteps = 0;
    mCancelled = false;
    mRunning = true;
    // Queued, so start returns before the first step runs and the callback is not called from
    // inside start.
    QMetaObject::invokeMethod(this, &JobRunner::runStep, Qt::QueuedConnection);
    return true;
}

JobResult JobRunner::run(Job job)
{
    JobResult result{JobResult::Ending::Failed, QStringLiteral("another job is running")};
    QEventLoop loop;
    if (!start(std::move(job), [&](const JobResult& ended) {
            result = ended;
            loop.quit();
        }))
        return result;
    // What a runner destroyed meanwhile leaves.
    result = {JobResult::Ending::Cancelled, QString()};
    // Set in time, because start has only queued runStep and end cannot have run yet.
    mWaiting = &loop;
    loop.exec();
    // The runner may be gone by now, so nothing after the loop may touch a member.
    return result;
}

void JobRunner::cancel()
{
    if (mRunning)
        mCancelled = true;
}

void JobRunner::reportStepPart(int part, int of)
{
    mMainCalls.post([this, part, of] { stepPartDone(part, of); });
}

void JobRunner::runStep()
{
    // Checked before the cancel flag, so a cancel that comes after the last step still ends as
    // Done. A job without steps ends here too.
    if (mNext == mJob.mSteps.size()) {
        end({});
        return;
    }
    if (mCancelled) {
        end({JobResult::Ending::Cancelled, QString()});
        return;
    }
    Job::Entry& entry = mJob.mSteps[mNext++];
    if (entry.make) {
        const Job::Maker make = std::move(entry.make);
        Job made;
        QString reason;
        const bool ran = runStepCaught([&] { made = make(); }, reason);
        // mNext is already past the maker, so its steps go right behind it: with A, M, B and M
        // making P, Q the list becomes A, M, P, Q, B. The insertion may move the entries, so
        // `entry` must not be used afterwards. A maker that threw adds nothing.
        mJob.mSteps.insert(mJob.mSteps.begin() + std::ptrdiff_t(mNext), std::make_move_iterator(made.mSteps.begin()),
                           std::make_move_iterator(made.mSteps.end()));
        stepEnded(reason, !ran);
        return;
    }
    if (entry.thread == Job::Thread::Main) {
        QString reason;
        const bool ran = runStepCaught(entry.step, reason);
        stepEnded(reason, !ran);
        return;
    }
    // The pointer stays valid because the step list is not changed until stepEnded, and start
    // refuses a new job until then.
    const Job::Step* step = &entry.step;
    mOnWorker = true;
    mWorkerCalls->post([this, step] {
        QString reason;
        const bool ran = runStepCaught(*step, reason);
        mMainCalls.post([this, reason, ran] { stepEnded(reason, !ran); });
    });
}

void JobRunner::stepPartDone(int part, int of)
{
    // A worker step's reports reach here before its end does.
    if (!mOnWorker || mCancelled || of < 1)
        return;
    part = std::clamp(part, 0, of);
    if (of == mStepParts && part == mStepPartsDone)
        return;
    mStepParts = of;
    mStepPartsDone = part;
    // The running step counts as `of` steps instead of one. With 5 steps, the third running and
    // part 4 of 10 done, this gives 3 - 1 + 4 = 6 of 5 + 10 - 1 = 14.
    emit progressed(int(mNext) - 1 + mExtraSteps + part, int(mJob.mSteps.size()) + mExtraSteps + of - 1);
}

void JobRunner::stepEnded(const QString& failure, bool failed)
{
    mOnWorker = false;
    // Keeps the step's extra weight after it ended, so the total does not shrink: in a step of 10
    // parts, 9 stay added.
    if (mStepParts > 0)
        mExtraSteps += mStepParts - 1;
    mStepParts = mStepPartsDone = 0;
    // A failure is looked at before a cancel, so a step that throws after a cancel still ends the
    // job as Failed.
    if (failed) {
        end({JobResult::Ending::Failed, failure});
        return;
    }
    if (!mCancelled && mNext < mJob.mSteps.size())
        emit progressed(int(mNext) + mExtraSteps, int(mJob.mSteps.size()) + mExtraSteps);
    // Back through the event loop, so the main thread serves its events between steps.
    QMetaObject::invokeMethod(this, &JobRunner::runStep, Qt::QueuedConnection);
}

void JobRunner::end(JobResult result)
{
    mRunning = false;
    mWaiting = nullptr;
    mJob = Job();
    // The callback may start the next job.
    Finished finished = std::exchange(mFinished, {});
    if (finished)
        finished(result);
}

}  // namespace platform
