// Making a lesson's main window and filling its canvas.

#include "shell/QLUDocument.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasHolderView.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLContainerView.h"
#include "canvas/QLTeachingPanels.h"
#include "factory/QLDocumentFactory.h"
#include "factory/QLDocumentRenderer.h"
#include "model/QLDocumentFileType.h"
#include "model/QLUtility.h"
#include "platform/Delayed.h"
#include "platform/PreferredLanguage.h"
#include "platform/gui/Document.h"
#include "platform/gui/ScrollView.h"
#include "shell/QLApplicationDelegate.h"
#include "shell/QLEditState.h"
#include "shell/QLSidePanelState.h"
#include "shell/QLSplitScreenState.h"
#include "shell/QLStateMachine.h"
#include "toolbars/QLGeneralSettingsManager.h"
#include "toolbars/QLToolTags.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLMainViewController.h"
#include "uicontrols/QLMainWindow.h"
#include "uicontrols/QLToolbarButton.h"

#include <QDebug>
#include <QEvent>

namespace {

// Builds the window from the inside out: makeDocumentView creates the button, the scroll view,
// both canvas views and the toolbar controller, showQuilloraMainWindow puts them into the window,
// and makeWindowControllers then fills the canvas with either a blank page or a lesson that was
// read beforehand. createNewDocument later swaps a blank lesson into the same window. The views
// have to exist before a page is attached, and the renderer before a state is set, since the
// states work on its pages.
const QString kDelayedWindowOrderOut = QStringLiteral("delayedWindowOrderOut");

// Tells its callback when its window becomes the active one.
class WindowActivationWatch : public QObject {
public:
    // The window becomes the parent and so deletes the watch with itself; this is why the caller
    // can create one without keeping a pointer.
    WindowActivationWatch(QWidget* window, std::function<void()> activated)
        : QObject(window), mActivated(std::move(activated))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            mActivated();
        // False lets the event go on to the window, which still has to handle its own activation.
        return false;
    }

private:
    std::function<void()> mActivated;
};

constexpr int kSidePanelButtonWidth = 16;

// The lesson's area: the side-panel button along its leading edge and the canvas area
// beside it, or over it while split screen is current.
class LessonAreaView : public QWidget {
public:
    LessonAreaView(QLUDocument& document, QWidget* parent) : QWidget(parent), mDocument(document) {}

protected:
    void resizeEvent(QResizeEvent*) override
    {
        QWidget* button = mDocument.sidePanelButton();
        QWidget* canvas = mDocument.canvasScrollView();
        // A resize that comes before both widgets exist has nothing to place.
        if (button == nullptr || canvas == nullptr)
            return;
        const bool rightToLeft = platform::isArabicPreferredLanguage();
        // In an area 1000 wide the button starts at x 984 for right-to-left and at 0 otherwise.
        button->setGeometry(rightToLeft ? width() - kSidePanelButtonWidth : 0, 0, kSidePanelButtonWidth, height());
        canvas->setGeometry(mDocument.isSplitScreen()
                                ? rect()
                                : QLSplitScreenState::frameBesideButton(rect(), button->geometry(), rightToLeft));
        // An open side column is placed from the same rectangle, so it follows each resize too.
        mDocument.stateMachine()->sidePanelState()->placeOpenColumn(rect());
    }

private:
    QLUDocument& mDocument;
};

}  // namespace

// Returns the outer widget without a parent; makeWindowControllers passes it on to become the
// window's content. The toolbar controller comes last because it needs both the outer view and the
// lesson area.
QWidget* QLUDocument::makeDocumentView()
{
    auto* view = new QWidget;
    auto* area = new LessonAreaView(*this, view);
    auto* button = new QLToolbarButton(area);
    button->setPicture(QImage(QStringLiteral(":/Quillora/SidePanelArrow.svg")));
    QObject::connect(button, &QAbstractButton::clicked, this, [this] { mViewModes->viewSidePanelMode(); });
    mSidePanelButton = button;
    // In right-to-left layout the button sits on the other edge, so its arrow starts out turned.
    // Later toggles turn it from there.
    if (platform::isArabicPreferredLanguage())
        QLLessonViewModes::updateImage(button);
    auto* scroll = new platform::ScrollView(area);
    mCanvasScrollView = scroll;
    mCanvasViewParentView = new QLCanvasHolderView(scroll);
    scroll->setDocumentView(mCanvasViewParentView);
    mCanvasView = new QLCanvasView(mCanvasViewParentView);
    mCanvasViewRight = new QLCanvasView(mCanvasViewParentView);
    makeToolbarController(view, area);
    return view;
}

void QLUDocument::showQuilloraMainWindow(QWidget* documentView)
{
    QLMainWindow* window = mMainWindowController->window();
    // The first lesson takes over the application window's mode and frame.
    QLApplicationDelegate* delegate = QLApplicationDelegate::sharedApplicationDelegate();
    if (const QLMainWindowController* start = delegate != nullptr ? delegate->mainWindowController() : nullptr) {
        QLMainViewController* own = mMainWindowController->mainViewController();
        // Modes 0, 2 and 3 are carried over by the matching window call; another value leaves the
        // new window's mode as it is.
        switch (start->mainViewController()->windowCurrentMode()) {
        case 0:
            own->fullScreenMainWindow(nullptr);
            break;
        case 2:
            own->restoreFullScreenWindow(nullptr);
            break;
        case 3:
            own->restoreMaximizeWindow(nullptr);
            break;
        default:
            break;
        }
        // Copied after the mode call, so the start window's frame has the last word over a size
        // that call may have set.
        window->setGeometry(start->window()->geometry());
    }
    if (delegate != nullptr)
        delegate->addMenuBarTo(*mMainWindowController);
    mMainWindowController->setContent(documentView);
    mMainWindowController->setDelegate(this);
    mViewModes->watchEscapeIn(window);
    window->show();
    window->raise();
    window->activateWindow();
    // Runs on each activation, not just the first, so the teaching panels follow whichever lesson
    // window the user turns to.
    new WindowActivationWatch(window, [this] {
        if (QLTeachingPanelControllers* panels = QLTeachingPanelControllers::shared())
            panels->setCurrentDocument(this);
        platform::performAfter(this, kDelayedWindowOrderOut, 0, [this] { delayedWindowOrderOut(); });
    });
}

// Uses the colours and font from the general settings as the lesson's starting drawing attributes.
void QLUDocument::takeInitialAttributesFromSettings()
{
    const QLGeneralSettingsManager& settings = QLGeneralSettingsManager::sharedManager();
    QLDrawingAttributes start;
    start.current = {settings.fillColor(), settings.borderColor(), settings.textFillColor(), settings.textBorderColor()};
    start.fontName = settings.fontName();
    start.fontSize = int(settings.fontSize());
    startWith(start);
}

// Puts the views back to the single-page layout: the left one is active and fits the whole page,
// the right one is hidden and inactive until it is needed.
void QLUDocument::resetCanvasViews()
{
    mCanvasView->setAutoUpdateFrame(true);
    mCanvasView->setZoomToFitType(QLZoomView::kFitWhole);
    mCanvasViewRight->setAutoUpdateFrame(true);
    mCanvasViewRight->setZoomToFitType(QLZoomView::kFitHidden);
    mCanvasView->setIsPageActive(true);
    mCanvasViewRight->setIsPageActive(false);
}

// Ties a page to this document and the left view and gives it a fresh undo manager. The page
// should already be the view's drawing, as the callers see to.
void QLUDocument::attachPage(QLCanvasDrawing* page, bool withSelectTool)
{
    page->setDocument(this);
    page->attachView(mCanvasView);
    page->setUndoManager(QLDocumentRenderer::newPageUndoManager());
    if (withSelectTool) {
        // The tool is set on the page and on the document alike; shouldSelectShape asks the
        // document, so the two must agree.
        page->setActiveTool(kSelectToolTag);
        page->setIsDrawingState(false);
        setActiveTool(quint32(kSelectToolTag));
    }
}

void QLUDocument::zoomCanvasViewsToFit()
{
    mCanvasView->zoomFitInWindow(true);
    mCanvasViewRight->zoomFitInWindow(true);
}

// Withdraws the call that the window's activation scheduled; it works because both use the same
// key.
void QLUDocument::cancelDelayedWindowOrderOut()
{
    platform::cancelDelayed(this, kDelayedWindowOrderOut);
}

void QLUDocument::delayedWindowOrderOut()
{
    platform::NotificationCenter& centre = platform::NotificationCenter::defaultCenter();
    centre.post(kQLOrderOutWindow, this);
    centre.post(kChangeTextToolPopUpButtonImageToClose);
}

// Runs once the lesson is known to be new or already read: in the second case mRendererToShow has
// to hold the renderer, as it is moved from here and used unchecked.
void QLUDocument::makeWindowControllers()
{
    showQuilloraMainWindow(makeDocumentView());
    takeInitialAttributesFromSettings();
    resetCanvasViews();
    const QLGeneralSettingsManager& settings = QLGeneralSettingsManager::sharedManager();
    if (mIsNewDocument) {
        resetDocumentSettings();
        mDocumentFactory->setCurrentDocument(this);
        // The renderer starts with the size of the canvas view; the page then gets its real size
        // and orientation from the settings below.
        setCanvasRenderer(mDocumentFactory->newRendererWithPageSize(mCanvasView->bounds().size()));
        QLCanvasDrawing* page = mCanvasRenderer->activeCanvasPage().get();
        mCanvasView->setDrawing(page);
        page->setDrawingSize(settings.pageSize());
        page->setPageOrientation(settings.pageOrientation());
        mCanvasView->setFrameSize(mCanvasView->bounds().size());
        attachPage(page, false);
    } else {
        showProgressBar();
        // exchange hands over the name and empties the member in one step, so neither the name nor
        // the moved renderer stays behind as something still to open.
        showReadLesson(std::move(mRendererToShow), std::exchange(mFileNameToOpen, QString()));
        platform::performAfter(this, kHideProgressBarKey, kHideProgressBarDelay, [this] { hideProgressBar(); });
    }
    zoomCanvasViewsToFit();
    mStateMachine->setCurrentState(mStateMachine->editState());
    documentStateDidChange();
}

void QLUDocument::createNewDocument()
{
    // A new id separates the blank lesson from the work folder of the one it replaces.
    setDocumentID(QString::fromStdString(QLUtility::CreateNewUUID()));
    mDocumentFactory->setCurrentDocument(this);
    for (QLCanvasView* view : {mCanvasView, mCanvasViewRight}) {
        if (QLContainerView* container = view->containerViewWidget())
            container->deleteAllElements();
    }
    // The view has to let go of the old page before setCanvasRenderer replaces the renderer that
    // holds it.
    if (QLCanvasDrawing* shown = mCanvasView->drawing())
        shown->detachView(mCanvasView);

    const QLGeneralSettingsManager& settings = QLGeneralSettingsManager::sharedManager();
    setCanvasRenderer(mDocumentFactory->newRendererWithPageSize(settings.pageSize()));
    QLCanvasDrawing* page = mCanvasRenderer->activeCanvasPage().get();
    page->setDrawingSize(settings.pageSize());
    page->setPageOrientation(settings.pageOrientation());

    resetDocumentSettings();

    mCanvasView->setDrawing(page);
    attachPage(page, true);
    // With an empty path the next Save asks for a file instead of writing over the replaced
    // lesson.
    setFilePath(QString());
    // Cleared after the page is set up, so the blank lesson does not count as edited and can be
    // replaced without a question.
    updateChangeCount(platform::Document::kChangeCleared);
    resetCanvasViews();
    zoomCanvasViewsToFit();
    // Comes last, when the renderer and its active page are in place, because the side column
    // selects its row by the active page's index.
    showReplacedPages();
}

// Page size and orientation are read from the same settings that the callers give to the page, so
// the lesson's settings and its first page agree. The empty path and the white colour clear a
// background left by an earlier lesson.
void QLUDocument::resetDocumentSettings()
{
    const QLGeneralSettingsManager& settings = QLGeneralSettingsManager::sharedManager();
    mDocumentSettings.setDocumentPageSize(settings.pageSize());
    mDocumentSettings.setDocumentPageOrientation(settings.pageOrientation());
    mDocumentSettings.setDocumentBackgroundImagePath(QString());
    mDocumentSettings.setDocumentImageStretchOptions(1);
    mDocumentSettings.setDocumentBackgroundImagePosition(4);
    mDocumentSettings.setDocumentBackgroundColor(platform::Color::whiteColor());
}
