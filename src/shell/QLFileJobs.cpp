#include "shell/QLFileJobs.h"

#include "factory/QLDocumentRenderer.h"
#include "fileformat/QLDocument.h"
#include "platform/LocalizedString.h"
#include "platform/UserInput.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLModalDialog.h"
#include "uicontrols/QLDialogWindow.h"
#include "uicontrols/QLProgressBarViewController.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QScreen>
#include <QWidget>

namespace {

constexpr QSize kProgressWindowSize(360, 140);

// Input reaches the progress window only (and anything that is no widget, as the window
// system's own objects, which hand it on to widgets).
bool admitsWhileBusy(QObject* receiver, const QWidget* progress)
{
    return !receiver->isWidgetType() || static_cast<QWidget*>(receiver)->window() == progress;
}

QRect centredOver(const QWidget* owner, QSize size)
{
    QRect area;
    if (owner != nullptr && owner->isVisible())
        area = owner->window()->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    QRect frame(QPoint(), size);
    frame.moveCenter(area.center());
    return frame;
}

}  // namespace

QLFileJobs::QLFileJobs() = default;

QLFileJobs::~QLFileJobs() = default;

QWidget* QLFileJobs::progressWindow() const
{
    return mProgress != nullptr ? mProgress->window() : nullptr;
}

platform::JobResult QLFileJobs::runShowingProgress(platform::Job job)
{
    if (isBusy())
        return mRunner.run(std::move(job));
    mProgress = std::make_unique<QLProgressbarController>();
    QWidget* window = mProgress->window();
    QLProgressBarViewController& content = *mProgress->content();
    content.setProgress(0, job.stepCount());
    content.setCancelAction([this] { mRunner.cancel(); });
    window->setGeometry(centredOver(mOwner, kProgressWindowSize));
    window->show();
    window->raise();
    const QMetaObject::Connection progressing =
        QObject::connect(&mRunner, &platform::JobRunner::progressed, window,
                         [&content](int done, int total) { content.setProgress(done, total); });
    platform::JobResult result;
    {
        const platform::UserInputBlocker blocker([window](QObject* receiver) { return admitsWhileBusy(receiver, window); });
        result = mRunner.run(std::move(job));
    }
    QObject::disconnect(progressing);
    mProgress.reset();
    return result;
}

QLOpenedFile QLFileJobs::open(const QLDocumentFactory& factory, const QString& path, int fileType,
                              platform::JobResult& result)
{
    QLReadModel read;
    QLOpenedFile opened;
    platform::Job job;
    job.onWorker([&] { read = factory.readFileModel(path, fileType); }).onMain([&] {
        opened = factory.pagesOfModel(std::move(read), fileType);
    });
    result = runShowingProgress(std::move(job));
    if (!result.done())
        return {};
    return opened;
}

platform::JobResult QLFileJobs::save(const QLDocumentFactory& factory, const QLDocumentRenderer& renderer,
                                     const QString& path, int fileType)
{
    std::unique_ptr<QLDocument> model;
    platform::Job job;
    // A failing converter or writer gives no reason of its own.
    job.onMain([&] {
           model = factory.modelOfPages(renderer, fileType);
           if (model == nullptr)
               throw platform::JobFailure(QString());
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
    const QString heading = platform::localizedString(QString::fromLatin1(QLUDocument::kOpenFailedMessageKey));
    showGeneralAlertWithDescription(result.reason.isEmpty() ? heading : heading + QLatin1Char('\n') + result.reason);
}
