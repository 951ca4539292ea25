// The roads that put other content into a lesson: Open, Activities, Insert, a recent
// document, New and Revert, and the question that protects unsaved work first.

#include "shell/QLLessonFiles.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLContainerView.h"
#include "factory/QLDocumentFactory.h"
#include "factory/QLDocumentRenderer.h"
#include "model/QLConstants.h"
#include "model/QLDocumentFileType.h"
#include "model/QLUtility.h"
#include "platform/LocalizedString.h"
#include "platform/UndoManager.h"
#include "shell/QLApplicationDelegate.h"
#include "shell/QLFileJobs.h"
#include "shell/QLInsertSource.h"
#include "shell/QLOpenFailure.h"
#include "shell/QLSidePanelState.h"
#include "shell/QLStateMachine.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLGeneralSettingsManager.h"
#include "toolbars/QLDialogSaveAlertViewController.h"
#include "toolbars/QLModalDialog.h"
#include "toolbars/QLRevertAlertViewController.h"

#include <QFileInfo>

void QLLessonFiles::addToRecentDocuments(const QString& path)
{
    // Without a shared application delegate there is no list to add to, and the path is passed
    // over.
    if (QLApplicationDelegate* delegate = QLApplicationDelegate::sharedApplicationDelegate())
        delegate->addObjectsToRecentDocuments(path);
}

// The lesson is held by reference and used by nearly every road, so it must outlive this object.
QLLessonFiles::QLLessonFiles(QLUDocument& lesson)
    : mLesson(lesson),
      mFilePanels(std::make_unique<QLDocumentFilePanels>()),
      mFileJobs(std::make_unique<QLFileJobs>())
{
}

// Defined here and not in the header, because the unique_ptr members need the complete QLFileJobs
// and QLInsertSource to delete them, and the header only declares those names.
QLLessonFiles::~QLLessonFiles() = default;

// The three answers let callers tell a teacher who wants to stop from a save that did not happen.
// An unedited lesson gives GoOn without a question.
QLLessonFiles::SaveQuestion QLLessonFiles::askToSaveChanges()
{
    if (!mLesson.isDocumentEdited())
        return SaveQuestion::GoOn;
    QLDialogSaveAlertViewController alert;
    alert.setDescription(platform::localizedString(QStringLiteral("DO_U_WANT_TO_SAVE_ALERT")));
    runModalAlert(alert);
    switch (alert.getSaveAlertResponse()) {
    case QLDialogSaveAlertViewController::kSave:
        // NotSaved covers a save panel left without a path, a folder that is not writable and a
        // save job that did not finish.
        return saveToOwnOrChosenFile() ? SaveQuestion::GoOn : SaveQuestion::NotSaved;
    // Nothing is cleared here: the lesson stays edited until other content has really replaced it.
    case QLDialogSaveAlertViewController::kDontSave:
        return SaveQuestion::GoOn;
    // Any answer other than the two buttons above counts as a cancel, so unsaved work is never
    // dropped by default.
    default:
        return SaveQuestion::Cancelled;
    }
}

QStringList QLLessonFiles::runOpenPanel(int kind)
{
    // The kind has to be set before the panel runs, since the run call itself takes none.
    mFilePanels->setActiveOpenPanel(kind);
    return mFilePanels->runCustomOpenPanel();
}

void QLLessonFiles::openDocument()
{
    openDocuments(runOpenPanel(QLDocumentFilePanels::kOpen));
}

void QLLessonFiles::activites()
{
    openDocuments(runOpenPanel(QLDocumentFilePanels::kActivities));
}

void QLLessonFiles::insert()
{
    insertPagesOfFiles(runOpenPanel(QLDocumentFilePanels::kInsert));
}

void QLLessonFiles::openRecentDocumnetWithDocName(const QString& path)
{
    mLesson.hubMenu().orderOutHubMenu();
    openDocumentWithPath(path);
}

void QLLessonFiles::newDocumentCommand()
{
    // Both Cancelled and NotSaved stop the command. openDocuments differs: there NotSaved only
    // skips one file.
    if (askToSaveChanges() != SaveQuestion::GoOn)
        return;
    createNewDocument();
    // The remaining undo steps belong to the lesson just replaced and must not be applied to the
    // new one.
    mLesson.docUndoManager()->removeAllActions();
}

void QLLessonFiles::openDocumentWithPath(const QString& path)
{
    // Checked before the save question, so a recent document that has gone does not make the
    // teacher decide about unsaved work for nothing. A folder is refused too, as it is no file.
    if (!QFileInfo(path).isFile()) {
        showGeneralAlert(QStringLiteral("FILE_NOT_FOUND_ALERT"));
        return;
    }
    openDocuments({path});
}

// The files open one after another into this same lesson, each replacing the one before, so the
// last one that reads is the one left showing. The save question comes before each: if the teacher
// chose not to save and the file then failed to read, the lesson is still edited and the next file
// asks again.
void QLLessonFiles::openDocuments(const QStringList& paths)
{
    for (const QString& path : paths) {
        const SaveQuestion answer = askToSaveChanges();
        // Cancel gives up all remaining files, while a save that did not happen passes over this
        // file only.
        if (answer == SaveQuestion::Cancelled)
            return;
        if (answer == SaveQuestion::NotSaved)
            continue;
        if (openDocumentAtPath(path))
            bindOpenedPath(path);
    }
}

void QLLessonFiles::bindOpenedPath(const QString& path)
{
    mLesson.setFilePath(path);
    addToRecentDocuments(path);
    mLesson.updateChangeCount(platform::Document::kChangeCleared);
}

// The renderer must have an active page, which readLessonFile guarantees for what it returns. The
// old pages have to be detached from the window beforehand, as showReadLesson does.
void QLLessonFiles::showRenderer(std::shared_ptr<QLDocumentRenderer> renderer)
{
    mLesson.setCanvasRenderer(std::move(renderer));
    // Asked of the lesson after the new renderer is in place, so this is the new active page. The
    // pointer is plain; the renderer keeps the page.
    QLCanvasDrawing* page = mLesson.canvasRenderer()->activeCanvasPage().get();
    QLCanvasView* view = mLesson.lessonWindow().canvasView();
    view->setDrawing(page);
    view->setFrameSize(view->bounds().size());
    mLesson.lessonWindow().showPage(page, true);
}

// Reading borrows the shown lesson's identity: the document ID, settings and background flag are
// noted, the file is read under a fresh ID, and on failure all three are put back. On success they
// stay as the read left them, and the caller has to show the returned pages.
std::unique_ptr<QLDocumentRenderer> QLLessonFiles::readLessonFile(const QString& path,
                                                               std::optional<QLOpenFailure>& failure)
{
    failure = QLOpenFailures::beforeReading(path);
    // A reason found before reading ends the method while nothing of the lesson has been touched
    // yet.
    if (failure)
        return nullptr;
    QLDocumentFactory& factory = *mLesson.documentFactory();
    factory.setCurrentDocument(&mLesson);
    const QString shownID = mLesson.mDocumentID;
    const QLDocumentSettings shownSettings = mLesson.mDocumentSettings;
    const bool shownBackground = mLesson.mIsDocumentBackgroundSet;
    // The file unpacks into a fresh work folder; the shown lesson's folder stays until the file has read.
    mLesson.mDocumentID = QString::fromStdString(QLUtility::CreateNewUUID());
    mFileJobs->setOwnerWindow(mLesson.documentWindow());
    platform::JobResult job;
    QLOpenedFile opened = mFileJobs->open(factory, path, GetFileTypeFromFilePath(path.toStdString()), job);
    std::unique_ptr<QLDocumentRenderer> renderer = std::move(opened.renderer);
    // A renderer without an active page counts as a failed read as well, since showRenderer relies
    // on one.
    if (renderer == nullptr || renderer->activeCanvasPage() == nullptr) {
        // The clean-up comes before the old ID is restored: at this point the lesson still carries
        // the ID of the failed read, and afterwards it names the shown lesson's folder again.
        factory.removeTemporaryFiles();
        mLesson.mDocumentID = shownID;
        mLesson.mDocumentSettings = shownSettings;
        mLesson.mIsDocumentBackgroundSet = shownBackground;
        // A read that stopped with an error of its own says the file is damaged; a cancelled
        // one says nothing.
        if (job.failed())
            failure = QLOpenFailure::Damaged;
        else if (job.done())
            failure = QLOpenFailures::afterReading(path, opened.failure);
        return nullptr;
    }
    // Reached only after a good read. From here the old lesson has lost its work folder, so there
    // is no way back to it.
    QLDocumentFactory::removeFolderOfDocumentID(shownID);
    return renderer;
}

std::unique_ptr<QLDocumentRenderer> QLLessonFiles::readFileOfNewLesson(const QString& path,
                                                                      std::optional<QLOpenFailure>& failure)
{
    std::unique_ptr<QLDocumentRenderer> renderer = readLessonFile(path, failure);
    // The only place where the flag changes. Opening a file later through openDocumentAtPath
    // leaves it alone.
    if (renderer != nullptr)
        mIsNewDocument = false;
    return renderer;
}

void QLLessonFiles::showReadLesson(std::unique_ptr<QLDocumentRenderer> renderer, const QString& path)
{
    // The window lets go of the old pages before the renderer that holds them is replaced;
    // otherwise its views could still point at pages that are gone.
    mLesson.lessonWindow().detachPages();
    mLesson.setFilePath(path);
    showRenderer(std::move(renderer));
    mLesson.viewModes().showReplacedPages();
    // Undo steps recorded for the old pages must not reach the new ones.
    mLesson.docUndoManager()->removeAllActions();
}

bool QLLessonFiles::openDocumentAtPath(const QString& path)
{
    std::optional<QLOpenFailure> failure;
    QLLessonWindow& window = mLesson.lessonWindow();
    window.showProgressBar();
    std::unique_ptr<QLDocumentRenderer> renderer = readLessonFile(path, failure);
    // Comes before the failure check, so the bar goes away for a failed read too.
    window.hideProgressBarLater();
    if (renderer == nullptr) {
        // A cancelled read returns null without a reason; then false is returned and no alert
        // appears.
        if (failure)
            QLOpenFailures::showAlert(path, *failure);
        return false;
    }
    showReadLesson(std::move(renderer), path);
    return true;
}

void QLLessonFiles::insertPagesOfFiles(const QStringList& paths)
{
    // The lesson must already have its renderer, as it is used here without a check.
    QLDocumentRenderer& lessonPages = *mLesson.canvasRenderer();
    QLCanvasView* view = mLesson.lessonWindow().canvasView();
    for (const QString& path : paths) {
        auto source = std::make_unique<QLInsertSource>();
        std::unique_ptr<QLDocumentRenderer> read = source->read(path);
        // A file that gives no pages is skipped, and the files after it are still inserted.
        if (read == nullptr)
            continue;
        // The list holds references to the pages, so they live on when the renderer that read them
        // is dropped on the next line.
        QList<QLCanvasPageRef> pages = read->canvasList();
        read.reset();
        // With room for 3 pages and a file of 5, overLimit is true and the first 3 are taken. The
        // room is raised to at least 0 because QList::mid treats a negative length as "to the end"
        // and would take every page of the file.
        const qsizetype room = QLConstants::MaxPageCount - lessonPages.pageCount();
        const bool overLimit = pages.size() > room;
        pages = pages.mid(0, std::max<qsizetype>(room, 0));
        const qsizetype active = lessonPages.indexOfActivePage();
        QList<qsizetype> indexes;
        for (const QLCanvasPageRef& page : pages) {
            // Each page gets a fresh ID, so inserting the same file twice yields no two pages with
            // one ID. The lesson and an undo manager of its own then tie the page to its new home.
            page->setPageID(QString::fromStdString(QLUtility::CreateNewUUID()));
            page->setDocument(&mLesson);
            page->setUndoManager(QLDocumentRenderer::newPageUndoManager());
            // The indexes run on from the active page: with it at 2, three pages get 3, 4 and 5.
            indexes.append(active + 1 + indexes.size());
        }
        if (!pages.isEmpty()) {
            lessonPages.insertPages(pages, indexes);
            // The pages went in behind the active one, so its index still names the same page, and
            // the teacher stays on it.
            lessonPages.setActiveCanvasPage(lessonPages.pageAtIndex(active));
            view->detachDrawing();
            QLCanvasDrawing* page = lessonPages.activeCanvasPage().get();
            view->setDrawing(page);
            mLesson.lessonWindow().showPage(page, false);
            mInsertSources.push_back(std::move(source));
            mLesson.updateChangeCount(platform::Document::kChangeDone);
        }
        // The pages that fitted stay in. Later files are not read any more, but the view is still
        // refreshed below.
        if (overLimit) {
            showGeneralAlert(QStringLiteral("PAGE_LIMIT_STR"));
            break;
        }
    }
    // The side panel has to be rebuilt to take in the new pages; any other state is set once more
    // to refresh it.
    QLStateMachine& states = *mLesson.stateMachine();
    QLBaseState* current = states.currentState();
    if (current == states.sidePanelState())
        mLesson.viewModes().reloadSidePanelState();
    else if (current != nullptr)
        states.setCurrentState(current);
}

void QLLessonFiles::revertDocumentToSaved()
{
    if (!mLesson.isDocumentEdited())
        return;
    const QString path = mLesson.filePath();
    QLRevertAlertViewController alert;
    alert.setHeader(platform::localizedString(QStringLiteral("DO_U_WANT_TO_REVERT_ALERT")).arg(QFileInfo(path).fileName()));
    alert.setDescription(platform::localizedString(QStringLiteral("REVERT_DESCRIPTION")));
    runModalAlert(alert);
    if (alert.getRevertAlertResponse() != QLRevertAlertViewController::kRevert)
        return;
    // Checked after the answer and before anything is replaced. An untitled lesson has an empty
    // path, which is no file, so it ends here with the alert.
    if (!QFileInfo(path).isFile() || !QFileInfo(path).isReadable()) {
        showGeneralAlert(QStringLiteral("FILE_NOT_FOUND_ALERT"));
        return;
    }
    // If the file does not read, the lesson keeps its edits and stays marked as edited. Unlike
    // bindOpenedPath, a revert adds nothing to the recent documents.
    if (openDocumentAtPath(path)) {
        mLesson.setFilePath(path);
        mLesson.updateChangeCount(platform::Document::kChangeCleared);
    }
}

void QLLessonFiles::showFirstPage()
{
    const QLGeneralSettingsManager& settings = QLGeneralSettingsManager::sharedManager();
    mLesson.settings().resetDocumentSettings();
    QLDocumentFactory& factory = *mLesson.documentFactory();
    factory.setCurrentDocument(&mLesson);
    QLCanvasView* view = mLesson.lessonWindow().canvasView();
    // The page is made at the view's size and then given the size and orientation of the general
    // settings, which are the ones that hold.
    mLesson.setCanvasRenderer(factory.newRendererWithPageSize(view->bounds().size()));
    QLCanvasDrawing* page = mLesson.canvasRenderer()->activeCanvasPage().get();
    view->setDrawing(page);
    page->setDrawingSize(settings.pageSize());
    page->setPageOrientation(settings.pageOrientation());
    view->setFrameSize(view->bounds().size());
    mLesson.lessonWindow().showPage(page, false);
}

// Asks nothing about unsaved work and leaves the undo manager alone; newDocumentCommand does both
// around this call.
void QLLessonFiles::createNewDocument()
{
    QLLessonWindow& window = mLesson.lessonWindow();
    QLDocumentFactory& factory = *mLesson.documentFactory();
    mLesson.setDocumentID(QString::fromStdString(QLUtility::CreateNewUUID()));
    factory.setCurrentDocument(&mLesson);
    QLCanvasView* view = window.canvasView();
    // Both canvas views can show elements of the old pages, so both are emptied. A view may have
    // no container yet.
    for (QLCanvasView* shownIn : {view, window.canvasViewRight()}) {
        if (QLContainerView* container = shownIn->containerViewWidget())
            container->deleteAllElements();
    }
    // The view releases the old page before the renderer change below.
    view->detachDrawing();

    const QLGeneralSettingsManager& settings = QLGeneralSettingsManager::sharedManager();
    mLesson.setCanvasRenderer(factory.newRendererWithPageSize(settings.pageSize()));
    QLCanvasDrawing* page = mLesson.canvasRenderer()->activeCanvasPage().get();
    page->setDrawingSize(settings.pageSize());
    page->setPageOrientation(settings.pageOrientation());

    mLesson.settings().resetDocumentSettings();

    view->setDrawing(page);
    window.showPage(page, true);
    // With an empty path the next Save asks for a place instead of writing over the file of the
    // lesson before.
    mLesson.setFilePath(QString());
    mLesson.updateChangeCount(platform::Document::kChangeCleared);
    window.resetCanvasViews();
    window.zoomCanvasViewsToFit();
    mLesson.viewModes().showReplacedPages();
}
