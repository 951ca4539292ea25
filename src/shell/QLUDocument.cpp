#include "shell/QLUDocument.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLTeachingPanels.h"
#include "effects/QLBehaviorController.h"
#include "effects/QLEffectsController.h"
#include "factory/QLDocumentFactory.h"
#include "factory/QLDocumentRenderer.h"
#include "media/QLMediaServiceAdopter.h"
#include "model/QLUtility.h"
#include "platform/Delayed.h"
#include "platform/LocalizedString.h"
#include "platform/UndoManager.h"
#include "platform/gui/DocumentController.h"
#include "shell/QLBaseState.h"
#include "shell/QLFileJobs.h"
#include "shell/QLStateMachine.h"
#include "shell/QLInsertSource.h"
#include "shell/QLOpenFailure.h"
#include "toolbars/QLSettingsViewController.h"
#include "toolbars/QLToolbarController.h"
#include "uicontrols/QLDialogController.h"
#include "uicontrols/QLMainViewController.h"
#include "uicontrols/QLMainWindowFrameViews.h"
#include "uicontrols/QLMainWindow.h"
#include "uicontrols/QLProgressBarViewController.h"

#include <QWidget>

QLUDocument::QLUDocument()
    : mDocumentID(QString::fromStdString(QLUtility::CreateNewUUID())),
      mDocUndoManager(std::make_unique<platform::UndoManager>()),
      mDocumentFactory(std::make_unique<QLDocumentFactory>()),
      mMainWindowController(std::make_unique<QLMainWindowController>()),
      mProgressBarController(std::make_unique<QLProgressBarViewController>()),
      mFilePanels(std::make_unique<QLDocumentFilePanels>()),
      mFileJobs(std::make_unique<QLFileJobs>()),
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
    mStateMachine = std::make_unique<QLStateMachine>(this);
}

namespace {

// The teaching panels hold the lesson without owning it.
void releaseFromTeachingPanels(QLCanvasDocument& lesson)
{
    if (QLTeachingPanelControllers* panels = QLTeachingPanelControllers::shared())
        panels->documentWillClose(&lesson);
}

}  // namespace

QLUDocument::~QLUDocument()
{
    platform::cancelDelayed(this);
    releaseFromTeachingPanels(*this);
    // Before the canvas views that may hold it.
    mHandwriting.reset();
    mToolbarController.reset();
    for (QLCanvasView* view : {mCanvasView, mCanvasViewRight}) {
        if (view == nullptr)
            continue;
        if (QLCanvasDrawing* page = view->drawing())
            page->detachView(view);
        view->stopPolling();
    }
    mWindowBecameKey.reset();
    setCanvasRenderer(nullptr);
    mMainWindowController.reset();
    mDocumentFactory.reset();
}

QLUDocument* QLUDocument::newDocument()
{
    auto document = std::make_unique<QLUDocument>();
    QLUDocument* made = document.get();
    platform::DocumentController::sharedDocumentController().addDocument(std::move(document));
    made->makeWindowControllers();
    return made;
}

QLUDocument* QLUDocument::openDocumentWithContentsOfFile(const QString& path)
{
    auto document = std::make_unique<QLUDocument>();
    QLUDocument* made = document.get();
    platform::DocumentController& controller = platform::DocumentController::sharedDocumentController();
    controller.addDocument(std::move(document));
    std::optional<QLOpenFailure> failure;
    if (!made->readFromFile(path, failure)) {
        // Nothing was shown: the lesson goes before the alert runs, so no window or timer meets it.
        controller.removeDocument(made);
        if (failure)
            QLOpenFailures::showAlert(path, *failure);
        return nullptr;
    }
    made->makeWindowControllers();
    return made;
}

bool QLUDocument::readFromFile(const QString& path, std::optional<QLOpenFailure>& failure)
{
    mRendererToShow = readLessonFile(path, failure);
    if (mRendererToShow == nullptr)
        return false;
    mFileNameToOpen = path;
    mIsNewDocument = false;
    return true;
}

void QLUDocument::setCanvasRenderer(std::shared_ptr<QLDocumentRenderer> renderer)
{
    if (renderer == mCanvasRenderer)
        return;
    mCanvasRenderer = std::move(renderer);
    platform::NotificationCenter::defaultCenter().post(kQLActiveLayerChanged, mCanvasRenderer.get());
}

void QLUDocument::setDocumentID(const QString& documentID)
{
    if (documentID == mDocumentID)
        return;
    if (mDocumentFactory != nullptr)
        mDocumentFactory->removeTemporaryFiles();
    mDocumentID = documentID;
}

qsizetype QLUDocument::pagesInDocument() const
{
    return mCanvasRenderer != nullptr ? mCanvasRenderer->pageCount() : 0;
}

QLDrawingView* QLUDocument::activeCanvasView() const
{
    if (mCanvasView != nullptr && mCanvasView->isPageActive())
        return mCanvasView;
    return mCanvasViewRight;
}

QLCanvasView* QLUDocument::inactiveCanvasView() const
{
    return activeCanvasView() == mCanvasView ? mCanvasViewRight : mCanvasView;
}

double QLUDocument::canvasZoomScale() const
{
    if (mCanvasView == nullptr)
        return 1.0;
    const double scale = mCanvasView->zoomScale() * mCanvasView->superviewZoomScale();
    return scale == 0 ? 1.0 : scale;
}

QWidget* QLUDocument::documentWindow() const
{
    return mMainWindowController != nullptr ? mMainWindowController->window() : nullptr;
}

void QLUDocument::updateChangeCount(int change)
{
    platform::Document::updateChangeCount(change);
}

QString QLUDocument::windowTitleFor(const QString& displayName)
{
    return displayName + QStringLiteral("[*] — ") + platform::localizedString(QStringLiteral("QUILLORA_ALERT_DEFAULT_TITLE"));
}

void QLUDocument::documentStateDidChange()
{
    QWidget* window = documentWindow();
    if (window == nullptr)
        return;
    window->setWindowFilePath(filePath());
    window->setWindowTitle(windowTitleFor(displayName()));
    window->setWindowModified(isDocumentEdited());
    if (QLMainViewController* frame = mMainWindowController->mainViewController())
        frame->titleBar()->update();
}

void QLUDocument::closeMainWindow()
{
    if (QWidget* window = documentWindow())
        window->hide();
}

void QLUDocument::close()
{
    platform::cancelDelayed(this);
    releaseFromTeachingPanels(*this);
    closeMainWindow();
    platform::Document::close();
}

void QLUDocument::showProgressBar()
{
    QWidget* window = documentWindow();
    QWidget* progress = mProgressBarController->view();
    if (window == nullptr)
        return;
    progress->setParent(mMainWindowController->contentView());
    progress->setGeometry(QRect(QPoint(), window->size()));
    progress->show();
    progress->raise();
}

void QLUDocument::hideProgressBar()
{
    QWidget* progress = mProgressBarController->view();
    progress->hide();
    progress->setParent(nullptr);
    if (QLDrawingView* view = activeCanvasView())
        view->setNeedsDisplay(true);
}

bool QLUDocument::isProgressBarShown() const
{
    return mProgressBarController->view()->parentWidget() != nullptr;
}
