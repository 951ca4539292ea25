/*
 * Builds each file operation as a platform::Job of small steps and runs it behind a progress view.
 * The operations differ only in their steps; runShowingProgress does the rest for all of them: it
 * puts up the view, blocks other input, runs the job and takes the view down. The steps capture
 * locals of the calling method by reference, which works because that call returns only after the
 * job has ended. Results pass from step to step through those locals.
 */
#include "shell/QLFileJobs.h"

#include "factory/QLDocumentRenderer.h"
#include "fileformat/QLDocument.h"
#include "platform/LocalizedString.h"
#include "platform/UserInput.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLModalDialog.h"
#include "uicontrols/QLDialogWindow.h"
#include "uicontrols/QLProgressBarViewController.h"

#include <QApplication>
#include <QPrinter>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

constexpr QSize kProgressWindowSize(360, 140);

// The bar counts this much of a lesson's content read as one step, as it counts a page.
constexpr std::size_t kReadBytesAStep = 64 * 1024;

// Input reaches the progress view only (and anything that is no widget, as the window
// system's own objects, which hand it on to widgets).
bool admitsWhileBusy(QObject* receiver, const QWidget* progress)
{
    if (!receiver->isWidgetType())
        return true;
    const auto* widget = static_cast<QWidget*>(receiver);
    // With no progress view every widget is refused.
    return progress != nullptr && (widget == progress || progress->isAncestorOf(widget));
}

}  // namespace

QLFileJobs::QLFileJobs() = default;

// Defined here, where the view and window classes are complete, because the header only forward
// declares them and the unique_ptr members need the full types to delete them.
QLFileJobs::~QLFileJobs() = default;

QWidget* QLFileJobs::progressWindow() const
{
    return mShown;
}

// Fills either mOverlay or mWindow and points mShown at the widget on screen. The returned
// reference belongs to that member and dies when runShowingProgress resets it.
QLProgressBarViewController& QLFileJobs::showProgress()
{
    // Over the lesson's window, or in a window of its own before the lesson has one.
    QLProgressBarViewController* content = nullptr;
    if (QWidget* owner = mOwner != nullptr ? mOwner->window() : nullptr; owner != nullptr && owner->isVisible()) {
        mOverlay = std::make_unique<QLProgressBarViewController>();
        content = mOverlay.get();
        mShown = content->view();
        // Changing the parent hides a widget, so the show() below is needed in this branch too.
        mShown->setParent(owner);
        mShown->setGeometry(owner->rect());
    } else {
        mWindow = std::make_unique<QLProgressbarController>();
        content = mWindow->content();
        mShown = mWindow->window();
        // On an available area of 1920 by 1040 at the origin the centre is (959, 519), which puts
        // the frame's corner at (780, 450). Without a screen the frame stays at the origin.
        QRect frame(QPoint(), kProgressWindowSize);
        if (const QScreen* screen = QApplication::primaryScreen())
            frame.moveCenter(screen->availableGeometry().center());
        mShown->setGeometry(frame);
    }
    mShown->setObjectName(QString::fromLatin1(kProgressWindowName));
    mShown->show();
    mShown->raise();
    // Drawn now: the job's first step may keep the main thread a while.
    mShown->repaint();
    return *content;
}

platform::JobResult QLFileJobs::runShowingProgress(platform::Job job)
{
    // A call made while a job runs goes straight to the runner; the view, the input block and
    // mLastResult remain those of the outer job.
    if (isBusy())
        return mRunner.run(std::move(job));
    QLProgressBarViewController& content = showProgress();
    // The step count has to be read here, before the job is moved into the runner.
    content.setProgress(0, job.stepCount());
    content.setCancelAction([this] { mRunner.cancel(); });
    const QMetaObject::Connection progressing =
        QObject::connect(&mRunner, &platform::JobRunner::progressed, mShown,
                         [&content](int done, int total) { content.setProgress(done, total); });
    platform::JobResult result;
    {
        const QWidget* shown = mShown;
        // The block ends with this scope, before the view it compares receivers with is destroyed.
        const platform::UserInputBlocker blocker([shown](QObject* receiver) { return admitsWhileBusy(receiver, shown); });
        result = mRunner.run(std::move(job));
    }
    // The slot holds a reference to the view's controller, so it is cut off before the resets
    // below delete that controller.
    QObject::disconnect(progressing);
    mOverlay.reset();
    mWindow.reset();
    mLastResult = result;
    return result;
}

QLOpenedFile QLFileJobs::open(const QLDocumentFactory& factory, const QString& path, int fileType,
                              platform::JobResult& result)
{
    QLReadModel read;
    std::unique_ptr<QLDocumentFactory::PageMaking> making;
    QLOpenedFile opened;
    platform::Job job;
    // A step a piece of the content read, then a step a page.
    const QLReadProgress progress = [this](std::size_t done, std::size_t of) {
        // Rounded up, and at least 1 so that empty content still counts as a step. For 150000
        // bytes this gives 3 steps; after 70000 of them the part reported is 1.
        const std::size_t steps = std::max<std::size_t>((of + kReadBytesAStep - 1) / kReadBytesAStep, 1);
        mRunner.reportStepPart(int(done / kReadBytesAStep), int(steps));
    };
    // The number of pages is known only once the file is read, so the second step makes the
    // remaining ones: a lesson of 3 pages adds 4, one a page and one to finish.
    job.onWorker([&] { read = factory.readFileModel(path, fileType, progress); }).onMainMaking([&] {
        making = factory.startPagesOfModel(std::move(read), fileType);
        platform::Job pages;
        for (qsizetype left = making->pagesLeft(); left > 0; --left)
            pages.onMain([&] { making->makeNextPage(); });
        pages.onMain([&] { opened = making->finish(); });
        return pages;
    });
    result = runShowingProgress(std::move(job));
    // Whatever was made so far is dropped; the caller learns from `result` how the job ended.
    if (!result.done())
        return {};
    return opened;
}

platform::JobResult QLFileJobs::save(const QLDocumentFactory& factory, const QLDocumentRenderer& renderer,
                                     const QString& path, int fileType)
{
    std::unique_ptr<QLDocumentFactory::PageConversion> conversion;
    std::unique_ptr<QLDocument> model;
    platform::Job job;
    // A step a page. A failing converter or writer gives no reason of its own.
    job.onMainMaking([&] {
           conversion = factory.startModelOfPages(renderer, fileType);
           // Thrown out of a step to end the job as failed; the empty reason makes showFailure
           // show its heading alone.
           if (conversion == nullptr)
               throw platform::JobFailure(QString());
           platform::Job pages;
           for (qsizetype left = conversion->pagesLeft(); left > 0; --left)
               pages.onMain([&] {
                   if (!conversion->convertNextPage())
                       throw platform::JobFailure(QString());
               });
           // The model is complete before the worker step starts, so the writer works from it and
           // not from the canvas pages.
           pages.onMain([&] { model = conversion->finish(); });
           return pages;
       }).onWorker([&] {
        if (!factory.writeModel(*model, path, fileType))
            throw platform::JobFailure(QString());
    });
    return runShowingProgress(std::move(job));
}

platform::JobResult QLFileJobs::drawPages(std::unique_ptr<QLPDFCreator::Drawing> drawing,
                                          const std::function<void()>& unfinished)
{
    QLPDFCreator::Drawing& pages = *drawing;
    // Called only when a step fails, so it reads the error text of that moment.
    const auto failure = [&pages] { return platform::JobFailure(pages.errorString()); };
    platform::Job job;
    for (qsizetype left = pages.pagesLeft(); left > 0; --left)
        job.onMain([&] {
            if (!pages.drawNextPage())
                throw failure();
        });
    job.onMain([&] {
        if (!pages.finish())
            throw failure();
    });
    const platform::JobResult result = runShowingProgress(std::move(job));
    // Runs after a cancel as well as a failure, while `drawing` is still alive; an empty function,
    // as the PDF export passes, is skipped.
    if (!result.done() && unfinished)
        unfinished();
    return result;
}

platform::JobResult QLFileJobs::exportPDF(const QLPDFCreator& creator, const QString& path)
{
    return drawPages(creator.startPDFAtLocation(path), {});
}

platform::JobResult QLFileJobs::print(const QLPDFCreator& creator, QPrinter& printer)
{
    return drawPages(creator.startDrawingOnto(printer), [&printer] { printer.abort(); });
}

void QLFileJobs::showFailure(const platform::JobResult& result)
{
    if (!result.failed())
        return;
    const QString heading = platform::localizedString(QString::fromLatin1(QLLessonFiles::kOpenFailedMessageKey));
    showGeneralAlertWithDescription(result.reason.isEmpty() ? heading : heading + QLatin1Char('\n') + result.reason);
}
