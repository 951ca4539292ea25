#pragma once

#include "factory/QLDocumentFactory.h"
#include "platform/JobRunner.h"
#include "shell/QLPDFCreator.h"

#include <QPointer>
#include <QString>

#include <memory>

class QLDocumentRenderer;
class QLProgressBarViewController;
class QLProgressbarController;
class QPrinter;
class QWidget;

// A lesson's file roads as jobs: opening, saving (lesson, template, IWB file) and PDF
// export and printing. File work runs on the job runner's worker, the canvas pages'
// part on the main thread in the job's steps. Each road waits for its job while the main
// thread serves its events and the progress view, whose Cancel stops the job between two
// steps, takes the user's input alone.
//
// A cancelled or failed job leaves the lesson's pages as they were, and an unfinished save
// or export leaves the file on disk as it was: a lesson or IWB file is only written in the
// save's last step, and a PDF reaches its location only when its last page is in.
class QLFileJobs {
public:
    // The progress window's object name.
    static constexpr const char* kProgressWindowName = "FileJobProgress";

    QLFileJobs();
    ~QLFileJobs();
    QLFileJobs(const QLFileJobs&) = delete;
    QLFileJobs& operator=(const QLFileJobs&) = delete;

    // The window the progress view is laid over; without one on screen it shows in a
    // window of its own in the middle of the screen.
    void setOwnerWindow(QWidget* window) { mOwner = window; }
    bool isBusy() const { return mRunner.isRunning(); }
    platform::JobRunner& runner() { return mRunner; }
    // The progress view (over the owner or in its window) while a job runs, else null.
    QWidget* progressWindow() const;
    // How the last job ended.
    const platform::JobResult& lastResult() const { return mLastResult; }

    // The file read on the worker, its pages made on the main thread.
    QLOpenedFile open(const QLDocumentFactory& factory, const QString& path, int fileType,
                      platform::JobResult& result);
    // The pages converted on the main thread, the file written on the worker.
    platform::JobResult save(const QLDocumentFactory& factory, const QLDocumentRenderer& renderer,
                             const QString& path, int fileType);
    // One page a step.
    platform::JobResult exportPDF(const QLPDFCreator& creator, const QString& path);
    // One page a step; a cancelled print is aborted.
    platform::JobResult print(const QLPDFCreator& creator, QPrinter& printer);

    // The one alert of a failed save, export or print: the heading and the job's reason.
    static void showFailure(const platform::JobResult& result);

private:
    QLProgressBarViewController& showProgress();
    platform::JobResult runShowingProgress(platform::Job job);
    // The drawing's pages, then its end; `unfinished` runs before an unfinished drawing goes.
    platform::JobResult drawPages(std::unique_ptr<QLPDFCreator::Drawing> drawing,
                                  const std::function<void()>& unfinished);

    platform::JobRunner mRunner;
    QPointer<QWidget> mOwner;
    std::unique_ptr<QLProgressBarViewController> mOverlay;
    std::unique_ptr<QLProgressbarController> mWindow;
    QPointer<QWidget> mShown;
    platform::JobResult mLastResult;
};
