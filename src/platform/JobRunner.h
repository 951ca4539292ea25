#pragma once

#include "platform/PostedCalls.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <vector>

class QEventLoop;
class QThread;

namespace platform {

// Thrown by a step to end its job with a reason the user can read.
class JobFailure : public std::runtime_error {
public:
    explicit JobFailure(const QString& reason);
    const QString& reason() const { return mReason; }

private:
    QString mReason;
};

// How a job ended; a failed one says why.
struct JobResult {
    enum class Ending { Done, Failed, Cancelled };
    Ending ending = Ending::Done;
    QString reason;

    bool done() const { return ending == Ending::Done; }
    bool failed() const { return ending == Ending::Failed; }
    bool cancelled() const { return ending == Ending::Cancelled; }
};

// A piece of file work as steps run one after another: file and model work on the worker
// thread, what touches widgets or canvas pages on the main thread. The main thread serves
// its events between two steps.
class Job {
public:
    using Step = std::function<void()>;
    // Gives the steps that follow it.
    using Maker = std::function<Job()>;
    enum class Thread { Worker, Main };

    Job& onWorker(Step step);
    Job& onMain(Step step);
    // A main-thread step that gives the steps run next, for work whose steps are known
    // only then (the pages of a file just read); the job's step count grows by theirs.
    Job& onMainMaking(Maker make);
    int stepCount() const { return int(mSteps.size()); }

private:
    friend class JobRunner;
    struct Entry {
        Thread thread;
        Step step;
        Maker make;
    };
    std::vector<Entry> mSteps;
};

// Runs one job at a time on one worker thread (started with the first job) and the main
// thread. A step that throws fails the job: a JobFailure with its reason, anything else
// with what it says. Cancelling stops the job before its next step (a job whose last step
// has run is done); the step running goes to its end. Lives on the main thread.
class JobRunner : public QObject {
    Q_OBJECT
public:
    using Finished = std::function<void(const JobResult&)>;

    explicit JobRunner(QObject* parent = nullptr);
    // Cancels the job, waits for the worker's step and ends the thread; `finished` is not called.
    ~JobRunner() override;

    // Starts the job; `finished` gets its result on the main thread. False, and nothing
    // runs, while another job runs.
    bool start(Job job, Finished finished);
    // Starts the job and serves the main thread's events until it ends (cancelled when the
    // runner is destroyed meanwhile).
    JobResult run(Job job);
    void cancel();
    bool isRunning() const { return mRunning; }
    // For a long step: whether the job was cancelled meanwhile. Any thread.
    bool isCancelled() const { return mCancelled.load(); }
    // For a long worker step: `part` of `of` done. The bar then counts the step as `of`
    // steps, for the rest of the job too. Any thread; the report reaches `progressed` on
    // the main thread.
    void reportStepPart(int part, int of);

signals:
    // After each step of a job that goes on, and at each part a worker step reports: steps
    // done of all.
    void progressed(int done, int total);

private:
    void runStep();
    void stepEnded(const QString& failure, bool failed);
    void stepPartDone(int part, int of);
    void end(JobResult result);

    QThread* mWorker = nullptr;
    // Steps handed to the worker.
    PostedCalls* mWorkerCalls = nullptr;
    Job mJob;
    Finished mFinished;
    std::size_t mNext = 0;
    bool mRunning = false;
    bool mOnWorker = false;
    // Steps the bar counts beyond one a step: those of the reporting steps that ended, and
    // the running step's own.
    int mExtraSteps = 0;
    int mStepParts = 0;
    int mStepPartsDone = 0;
    QEventLoop* mWaiting = nullptr;
    std::atomic<bool> mCancelled = false;
    // The ends of worker steps, back to the main thread. Last, so that it goes first: its lock
    // orders the worker's last step before the job is freed.
    PostedCalls mMainCalls;
};

}  // namespace platform
