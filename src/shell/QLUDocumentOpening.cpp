// The roads that put other content into a lesson: Open, Activities, Insert, a recent
// document, New and Revert, and the question that protects unsaved work first.

#include "shell/QLUDocument.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "factory/QLDocumentFactory.h"
#include "factory/QLDocumentRenderer.h"
#include "model/QLConstants.h"
#include "model/QLDocumentFileType.h"
#include "model/QLUtility.h"
#include "platform/Delayed.h"
#include "platform/LocalizedString.h"
#include "platform/UndoManager.h"
#include "shell/QLApplicationDelegate.h"
#include "shell/QLFileJobs.h"
#include "shell/QLInsertSource.h"
#include "shell/QLOpenFailure.h"
#include "shell/QLSidePanelState.h"
#include "shell/QLStateMachine.h"
#include "toolbars/QLDialogSaveAlertViewController.h"
#include "toolbars/QLModalDialog.h"
#include "toolbars/QLRevertAlertViewController.h"

#include <QFileInfo>

namespace {

// Brings content into the lesson in two ways. Replacing it runs the save or revert question, then
// openDocumentAtPath, which reads the file into a new renderer and shows it only if the read
// succeeded, so a failed read leaves the current lesson on screen. Inserting reads each file into
// a source of its own and puts its pages behind the active page of the current renderer. After a
// successful replacement the callers clear the change count, which the next save question depends
// on.
void addToRecentDocuments(const QString& path)
{
    if (QLApplicationDelegate* delegate = QLApplicationDelegate::sharedApplicationDelegate())
        delegate->addObjectsToRecentDocuments(path);
}

}  // namespace

// GoOn means the lesson may be replaced or closed: it was unedited, was saved, or the user gave up
// the changes. NotSaved means a save was wanted but did not happen. Cancelled also covers a
// response that is neither of the two named buttons.
QLUDocument::SaveQuestion QLUDocument::askToSaveChanges()
{
    if (!isDocumentEdited())
        return SaveQuestion::GoOn;
    QLDialogSaveAlertViewController alert;
    alert.setDescription(platform::localizedString(QStringLiteral("DO_U_WANT_TO_SAVE_ALERT")));
    runModalAlert(alert);
    switch (alert.getSaveAlertResponse()) {
    case QLDialogSaveAlertViewController::kSave:
        return saveToOwnOrChosenFile() ? SaveQuestion::GoOn : SaveQuestion::NotSaved;
    case QLDialogSaveAlertViewController::kDontSave:
        return SaveQuestion::GoOn;
    default:
        return SaveQuestion::Cancelled;
    }
}

void QLUDocument::openDocument()
{
    mFilePanels->setActiveOpenPanel(QLDocumentFilePanels::kOpen);
    if (const QStringList paths = mFilePanels->runCustomOpenPanel(); !paths.isEmpty())
        openDocuments(paths);
}

void QLUDocument::activites()
{
    mFilePanels->setActiveOpenPanel(QLDocumentFilePanels::kActivities);
    if (const QStringList paths = mFilePanels->runCustomOpenPanel(); !paths.isEmpty())
        openDocuments(paths);
}

void QLUDocument::insert()
{
    mFilePanels->setActiveOpenPanel(QLDocumentFilePanels::kInsert);
    // An empty list is passed on too: no page goes in, but the current state is still set again at
    // the end.
    insertPagesOfFiles(mFilePanels->runCustomOpenPanel());
}

void QLUDocument::openRecentDocumnetWithDocName(const QString& path)
{
    mHubMenu->orderOutHubMenu();
    openDocumentWithPath(path);
}

void QLUDocument::newDocumentCommand()
{
    if (askToSaveChanges() != SaveQuestion::GoOn)
        return;
    createNewDocument();
    // The undo steps belong to the replaced lesson, so they go once the new one is in place.
    mDocUndoManager->removeAllActions();
}

void QLUDocument::openDocumentWithPath(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        showGeneralAlert(QStringLiteral("FILE_NOT_FOUND_ALERT"));
        return;
    }
    if (askToSaveChanges() != SaveQuestion::GoOn)
        return;
    if (openDocumentAtPath(path)) {
        setFilePath(path);
        addToRecentDocuments(path);
        updateChangeCount(platform::Document::kChangeCleared);
    }
}

// The files open one after another in this same document, so the last one that reads is the one
// left showing. Cancelling the question ends the whole run, while a save that did not happen skips
// only the file at hand.
void QLUDocument::openDocuments(const QStringList& paths)
{
    for (const QString& path : paths) {
        const SaveQuestion answer = askToSaveChanges();
        if (answer == SaveQuestion::Cancelled)
            return;
        if (answer == SaveQuestion::NotSaved)
            continue;
        if (openDocumentAtPath(path)) {
            setFilePath(path);
            addToRecentDocuments(path);
            updateChangeCount(platform::Document::kChangeCleared);
        }
    }
}

// The renderer must have an active page, since its pointer is used unchecked here; readLessonFile
// turns down a renderer without one.
void QLUDocument::showRenderer(std::shared_ptr<QLDocumentRenderer> renderer)
{
    setCanvasRenderer(std::move(renderer));
    QLCanvasDrawing* page = mCanvasRenderer->activeCanvasPage().get();
    mCanvasView->setDrawing(page);
    mCanvasView->setFrameSize(mCanvasView->bounds().size());
    attachPage(page, true);
}

// Returns null on failure with the shown lesson's id, settings and background flag restored. The
// failure is filled in only when there is something to tell the user, so null with an empty
// failure means a silent stop such as a cancelled read.
std::unique_ptr<QLDocumentRenderer> QLUDocument::readLessonFile(const QString& path,
                                                               std::optional<QLOpenFailure>& failure)
{
    failure = QLOpenFailures::beforeReading(path);
    if (failure)
        return nullptr;
    mDocumentFactory->setCurrentDocument(this);
    // These three values are kept because the read works on this document under a new id; without
    // them a failed read could not give the shown lesson its state back.
    const QString shownID = mDocumentID;
    const QLDocumentSettings shownSettings = mDocumentSettings;
    const bool shownBackground = mIsDocumentBackgroundSet;
    // The file unpacks into a fresh work folder; the shown lesson's folder stays until the file has read.
    mDocumentID = QString::fromStdString(QLUtility::CreateNewUUID());
    mFileJobs->setOwnerWindow(documentWindow());
    platform::JobResult job;
    QLOpenedFile opened =
        mFileJobs->open(*mDocumentFactory, path, GetFileTypeFromFilePath(path.toStdString()), job);
    std::unique_ptr<QLDocumentRenderer> renderer = std::move(opened.renderer);
    if (renderer == nullptr || renderer->activeCanvasPage() == nullptr) {
        // Must run while mDocumentID is still the new id, before the next line puts the shown
        // lesson's id back.
        mDocumentFactory->removeTemporaryFiles();
        mDocumentID = shownID;
        mDocumentSettings = shownSettings;
        mIsDocumentBackgroundSet = shownBackground;
        // A read that stopped with an error of its own says the file is damaged; a cancelled
        // one says nothing.
        if (job.failed())
            failure = QLOpenFailure::Damaged;
        else if (job.done())
            failure = QLOpenFailures::afterReading(path, opened.failure);
        return nullptr;
    }
    // Reached only after a good read: the old lesson's folder is no longer needed, and removing it
    // sooner would leave nothing to return to on failure.
    QLDocumentFactory::removeFolderOfDocumentID(shownID);
    return renderer;
}

void QLUDocument::showReadLesson(std::unique_ptr<QLDocumentRenderer> renderer, const QString& path)
{
    // Both views let go of their old pages while the old renderer is still in place, because
    // showRenderer replaces it.
    for (QLCanvasView* view : {mCanvasView, mCanvasViewRight}) {
        if (QLCanvasDrawing* shown = view->drawing())
            shown->detachView(view);
    }
    setFilePath(path);
    showRenderer(std::move(renderer));
    showReplacedPages();
    mDocUndoManager->removeAllActions();
}

bool QLUDocument::openDocumentAtPath(const QString& path)
{
    std::optional<QLOpenFailure> failure;
    showProgressBar();
    std::unique_ptr<QLDocumentRenderer> renderer = readLessonFile(path, failure);
    // Scheduled before the result is looked at, so the progress bar goes away after a failure as
    // well as after a success.
    platform::performAfter(this, kHideProgressBarKey, kHideProgressBarDelay, [this] { hideProgressBar(); });
    if (renderer == nullptr) {
        if (failure)
            QLOpenFailures::showAlert(path, *failure);
        return false;
    }
    showReadLesson(std::move(renderer), path);
    return true;
}

void QLUDocument::insertPagesOfFiles(const QStringList& paths)
{
    for (const QString& path : paths) {
        auto source = std::make_unique<QLInsertSource>();
        std::unique_ptr<QLDocumentRenderer> read = source->read(path);
        if (read == nullptr)
            continue;
        QList<QLCanvasPageRef> pages = read->canvasList();
        read.reset();
        // Counted anew for each file, since the files before it may have used up places.
        const qsizetype room = QLConstants::MaxPageCount - mCanvasRenderer->pageCount();
        const bool overLimit = pages.size() > room;
        // With 3 places left and a file of 5 pages, the first 3 go in and the limit alert ends the
        // loop. The lower bound of 0 matters because mid() with a length of -1 returns the whole
        // list.
        pages = pages.mid(0, std::max<qsizetype>(room, 0));
        const qsizetype active = mCanvasRenderer->indexOfActivePage();
        QList<qsizetype> indexes;
        for (const QLCanvasPageRef& page : pages) {
            // A new id keeps pages apart when the same file is inserted twice or a lesson is
            // inserted into itself.
            page->setPageID(QString::fromStdString(QLUtility::CreateNewUUID()));
            page->setDocument(this);
            page->setUndoManager(QLDocumentRenderer::newPageUndoManager());
            // With the active page at index 2, three new pages get the indexes 3, 4 and 5.
            indexes.append(active + 1 + indexes.size());
        }
        if (!pages.isEmpty()) {
            mCanvasRenderer->insertPages(pages, indexes);
            // The active page is looked up again by its old index, which still holds because the
            // new pages all went in behind it.
            mCanvasRenderer->setActiveCanvasPage(mCanvasRenderer->pageAtIndex(active));
            if (QLCanvasDrawing* shown = mCanvasView->drawing())
                shown->detachView(mCanvasView);
            QLCanvasDrawing* page = mCanvasRenderer->activeCanvasPage().get();
            mCanvasView->setDrawing(page);
            page->setDocument(this);
            page->attachView(mCanvasView);
            page->setUndoManager(QLDocumentRenderer::newPageUndoManager());
            // The source is kept only if pages from it went in; otherwise it is destroyed at the
            // end of this round.
            mInsertSources.push_back(std::move(source));
            updateChangeCount(platform::Document::kChangeDone);
        }
        if (overLimit) {
            showGeneralAlert(QStringLiteral("PAGE_LIMIT_STR"));
            break;
        }
    }
    // The current state is set again so that it takes in the new page list. The side panel goes
    // through its own reload, which also rebuilds the table and selects the active page.
    QLBaseState* current = mStateMachine->currentState();
    if (current == mStateMachine->sidePanelState())
        reloadSidePanelState();
    else if (current != nullptr)
        mStateMachine->setCurrentState(current);
}

void QLUDocument::revertDocumentToSaved()
{
    if (!isDocumentEdited())
        return;
    const QString path = filePath();
    QLRevertAlertViewController alert;
    alert.setHeader(platform::localizedString(QStringLiteral("DO_U_WANT_TO_REVERT_ALERT")).arg(QFileInfo(path).fileName()));
    alert.setDescription(platform::localizedString(QStringLiteral("REVERT_DESCRIPTION")));
    runModalAlert(alert);
    if (alert.getRevertAlertResponse() != QLRevertAlertViewController::kRevert)
        return;
    // Checked after the answer and before anything is replaced, so a missing or unreadable file
    // leaves the edited lesson as it is. An empty path ends here too.
    if (!QFileInfo(path).isFile() || !QFileInfo(path).isReadable()) {
        showGeneralAlert(QStringLiteral("FILE_NOT_FOUND_ALERT"));
        return;
    }
    // Goes straight to openDocumentAtPath, without the save question, because the user has just
    // agreed to lose the changes.
    if (openDocumentAtPath(path)) {
        setFilePath(path);
        updateChangeCount(platform::Document::kChangeCleared);
    }
}
