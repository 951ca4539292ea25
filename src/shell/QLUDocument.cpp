/*
 * Creates, opens and closes a lesson and owns the parts that do its work, each of which is given
 * the lesson itself. A new or opened lesson is first handed to the document controller, which owns
 * it from then on, and then gets its window, its pages and the edit state. Closing and destruction
 * both cancel delayed calls and detach the teaching panels before the window goes. The canvas
 * renderer is shared, and replacing it is announced to observers.
 */
#include "shell/QLUDocument.h"

#include "canvas/QLTeachingPanels.h"
#include "factory/QLDocumentFactory.h"
#include "factory/QLDocumentRenderer.h"
#include "model/QLUtility.h"
#include "platform/Delayed.h"
#include "platform/UndoManager.h"
#include "platform/gui/DocumentController.h"
#include "shell/QLEditState.h"
#include "shell/QLOpenFailure.h"
#include "shell/QLPrintInfo.h"
#include "shell/QLStateMachine.h"
#include "toolbars/QLGeneralSettingsManager.h"

namespace {

constexpr int kUndoLevels = 32;

// The teaching panels hold the lesson without owning it.
void releaseFromTeachingPanels(QLCanvasDocument& lesson)
{
    // The panels may not exist, and then nothing holds the lesson.
    if (QLTeachingPanelControllers* panels = QLTeachingPanelControllers::shared())
        panels->documentWillClose(&lesson);
}

// New objects take the general settings' colours and font.
void startWithGeneralSettings(QLLessonAttributes& attributes)
{
    const QLGeneralSettingsManager& settings = QLGeneralSettingsManager::sharedManager();
    QLDrawingAttributes start;
    start.current = {settings.fillColor(), settings.borderColor(), settings.textFillColor(), settings.textBorderColor()};
    start.fontName = settings.fontName();
    // The fraction is dropped: 12.5 becomes 12.
    start.fontSize = int(settings.fontSize());
    attributes.startWith(start);
}

// Builds the lesson's main window and fills its canvas: the opened file's pages, or a new
// page when none was read.
void makeWindowControllers(QLUDocument& lesson, std::unique_ptr<QLDocumentRenderer> opened, const QString& path)
{
    QLLessonWindow& window = lesson.lessonWindow();
    window.makeWindow();
    // Set before any page is shown, so the first page already starts with these attributes.
    startWithGeneralSettings(lesson);
    window.resetCanvasViews();
    if (opened == nullptr) {
        lesson.files().showFirstPage();
    } else {
        window.showProgressBar();
        lesson.files().showReadLesson(std::move(opened), path);
        window.hideProgressBarLater();
    }
    // Follows the filling of the canvas, so there are pages to fit by now.
    window.zoomCanvasViewsToFit();
    QLStateMachine& states = *lesson.stateMachine();
    states.setCurrentState(states.editState());
    window.updateTitle();
}

}  // namespace

// The parts receive the lesson while it is still being built, so their constructors may keep the
// reference but must not use members that are initialised later.
QLUDocument::QLUDocument()
    : mDocumentID(QString::fromStdString(QLUtility::CreateNewUUID())),
      mDocUndoManager(std::make_unique<platform::UndoManager>()),
      mDocumentFactory(std::make_unique<QLDocumentFactory>()),
      mWindow(std::make_unique<QLLessonWindow>(*this)),
      mFiles(std::make_unique<QLLessonFiles>(*this)),
      mHandwriting(std::make_unique<QLLessonHandwriting>(*this)),
      mHubMenu(std::make_unique<QLLessonHubMenu>(*this)),
      mToolbars(std::make_unique<QLLessonToolbars>(*this)),
      mViewModes(std::make_unique<QLLessonViewModes>(*this)),
      mMedia(std::make_unique<QLLessonMediaServices>(*this)),
      mActions(std::make_unique<QLLessonActions>(*this)),
      mSettings(std::make_unique<QLLessonSettings>(*this))
{
    mDocumentFactory->setCurrentDocument(this);
    mDocUndoManager->setLevelsOfUndo(kUndoLevels);
    // Made last, when all the parts above exist.
    mStateMachine = std::make_unique<QLStateMachine>(this);
}

QLUDocument::~QLUDocument()
{
    // Comes first, so that no delayed call reaches a half-destroyed lesson.
    platform::cancelDelayed(this);
    releaseFromTeachingPanels(*this);
    // Before the canvas views that may hold it.
    mHandwriting.reset();
    mWindow->releaseCanvasViews();
    // Posts the change with a null renderer if one was set, while the window and the other parts
    // still exist; the canvas views have let go by then.
    setCanvasRenderer(nullptr);
    mWindow.reset();
    mDocumentFactory.reset();
}

QLUDocument* QLUDocument::newDocument()
{
    auto document = std::make_unique<QLUDocument>();
    // The plain pointer is taken before ownership moves to the controller, as the unique_ptr is
    // empty afterwards.
    QLUDocument* made = document.get();
    platform::DocumentController::sharedDocumentController().addDocument(std::move(document));
    makeWindowControllers(*made, nullptr, QString());
    return made;
}

QLUDocument* QLUDocument::openDocumentWithContentsOfFile(const QString& path)
{
    auto document = std::make_unique<QLUDocument>();
    QLUDocument* made = document.get();
    platform::DocumentController& controller = platform::DocumentController::sharedDocumentController();
    controller.addDocument(std::move(document));
    std::optional<QLOpenFailure> failure;
    // Reads the file before any window is made, so a failure has no window to take down.
    std::unique_ptr<QLDocumentRenderer> opened = made->files().readFileOfNewLesson(path, failure);
    if (opened == nullptr) {
        // Nothing was shown: the lesson goes before the alert runs, so no window or timer meets it.
        controller.removeDocument(made);
        // Uses only the path and the local failure, because the lesson must not be touched after
        // its removal. Without a recorded failure the caller just gets null.
        if (failure)
            QLOpenFailures::showAlert(path, *failure);
        return nullptr;
    }
    makeWindowControllers(*made, std::move(opened), path);
    return made;
}

void QLUDocument::setCanvasRenderer(std::shared_ptr<QLDocumentRenderer> renderer)
{
    // Setting the same renderer again posts nothing, so observers hear only of real changes.
    if (renderer == mCanvasRenderer)
        return;
    mCanvasRenderer = std::move(renderer);
    platform::NotificationCenter::defaultCenter().post(kQLActiveLayerChanged, mCanvasRenderer.get());
}

void QLUDocument::setDocumentID(const QString& documentID)
{
    if (documentID == mDocumentID)
        return;
    // Clears the temporary files while the lesson still has its old ID. The factory is null late
    // in destruction.
    if (mDocumentFactory != nullptr)
        mDocumentFactory->removeTemporaryFiles();
    mDocumentID = documentID;
}

qsizetype QLUDocument::pagesInDocument() const
{
    return mCanvasRenderer != nullptr ? mCanvasRenderer->pageCount() : 0;
}

void QLUDocument::updateChangeCount(int change)
{
    platform::Document::updateChangeCount(change);
}

void QLUDocument::close()
{
    // Delayed calls are cancelled per target, so the window's need a call of their own.
    platform::cancelDelayed(this);
    platform::cancelDelayed(mWindow.get());
    releaseFromTeachingPanels(*this);
    closeMainWindow();
    // The base class closes last, after the panels and the main window have finished with the
    // lesson.
    platform::Document::close();
}

bool QLUDocument::saveAndExitDocument()
{
    // True means that closing may go on; any other answer to the question gives false.
    return mFiles->askToSaveChanges() == QLLessonFiles::SaveQuestion::GoOn;
}

const QPrinter* QLUDocument::printInfo() const
{
    // One print setup is shared by all lessons, so the caller must not delete it.
    return &QLPrintInfo::sharedPrintInfo();
}
