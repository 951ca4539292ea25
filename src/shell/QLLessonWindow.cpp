/*
 * Builds a lesson's window and answers for what is in it: the side-panel button, the two canvas
 * views, the toolbars, the progress bar and the title. makeDocumentView creates the views and
 * showInMainWindow puts them in the window; until then the view pointers are null, which several
 * methods allow for but resetCanvasViews, zoomCanvasViewsToFit and showPage do not. Which canvas
 * view is active decides the layer that selection and text editing reach. As the main window's
 * delegate it also carries closing and mode changes back to the lesson.
 */
#include "shell/QLLessonWindow.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasHolderView.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLTeachingPanels.h"
#include "factory/QLDocumentRenderer.h"
#include "hubmenu/QLHubMenuViewController.h"
#include "platform/Delayed.h"
#include "platform/DistributedCenter.h"
#include "platform/LocalizedString.h"
#include "platform/NotificationCenter.h"
#include "platform/PreferredLanguage.h"
#include "platform/UserDefaults.h"
#include "platform/gui/MenuBar.h"
#include "platform/gui/ScrollView.h"
#include "shell/QLApplication.h"
#include "shell/QLApplicationDelegate.h"
#include "shell/QLSidePanelState.h"
#include "shell/QLSplitScreenState.h"
#include "shell/QLStateMachine.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarController.h"
#include "uicontrols/QLControlsNotifications.h"
#include "uicontrols/QLMainViewController.h"
#include "uicontrols/QLMainWindow.h"
#include "uicontrols/QLMainWindowFrameViews.h"
#include "uicontrols/QLProgressBarViewController.h"
#include "uicontrols/QLToolbarButton.h"
#include "uicontrols/QLUserDefaultsAppend.h"

#include <QEvent>

namespace {

const QString kDelayedWindowOrderOut = QStringLiteral("delayedWindowOrderOut");
const QString kHideProgressBarKey = QStringLiteral("hideProgressBar");

// Tells its callback when its window becomes the active one.
class WindowActivationWatch : public QObject {
public:
    // The window is the parent, so the watch lives as long as the window and needs no other owner.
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
    // Every resize lays out the button, the canvas and the side panel's open column, so their
    // places follow from the area's size alone.
    LessonAreaView(QLUDocument& lesson, QWidget* parent) : QWidget(parent), mLesson(lesson) {}

protected:
    void resizeEvent(QResizeEvent*) override
    {
        const QLLessonWindow& window = mLesson.lessonWindow();
        QWidget* button = window.sidePanelButton();
        QWidget* canvas = window.canvasScrollView();
        // makeDocumentView creates the area before its children, so a resize may find one of them
        // still missing.
        if (button == nullptr || canvas == nullptr)
            return;
        const bool rightToLeft = platform::isArabicPreferredLanguage();
        // In an area 1000 wide the button starts at 984 when the layout runs right to left,
        // otherwise at 0.
        button->setGeometry(rightToLeft ? width() - kSidePanelButtonWidth : 0, 0, kSidePanelButtonWidth, height());
        canvas->setGeometry(mLesson.isSplitScreen()
                                ? rect()
                                : QLSplitScreenState::frameBesideButton(rect(), button->geometry(), rightToLeft));
        mLesson.stateMachine()->sidePanelState()->placeOpenColumn(rect());
    }

private:
    QLUDocument& mLesson;
};

// Dock and menu bar back, as they are when no lesson is in full screen.
void showDockAndMenuBar()
{
    platform::DistributedCenter::defaultCenter().post(kShowDock);
    writeToUserDefaults(platform::UserDefaults::standard(), {{kDockVisibleKey, true}});
}

}  // namespace

QLLessonWindow::QLLessonWindow(QLUDocument& lesson)
    : mLesson(lesson),
      mMainWindowController(std::make_unique<QLMainWindowController>()),
      mProgressBarController(std::make_unique<QLProgressBarViewController>())
{
}

QLLessonWindow::~QLLessonWindow()
{
    // The delayed calls capture this object and must not run after it. The toolbars go next, ahead
    // of the window whose views they were built around.
    platform::cancelDelayed(this);
    mToolbarController.reset();
    mMainWindowController.reset();
}

// Returns the view without a parent, so the caller has to place it; showInMainWindow hands it to
// the window controller. The other widgets hang below it as Qt children and go with it.
QWidget* QLLessonWindow::makeDocumentView()
{
    auto* view = new QWidget;
    auto* area = new LessonAreaView(mLesson, view);
    auto* button = new QLToolbarButton(area);
    button->setPicture(QImage(QStringLiteral(":/Quillora/SidePanelArrow.svg")));
    QObject::connect(button, &QAbstractButton::clicked, this, [this] { mLesson.viewModes().viewSidePanelMode(); });
    mSidePanelButton = button;
    // The button sits on the opposite edge in this layout, so its arrow is turned to match.
    if (platform::isArabicPreferredLanguage())
        QLLessonViewModes::updateImage(button);
    auto* scroll = new platform::ScrollView(area);
    mCanvasScrollView = scroll;
    mCanvasViewParentView = new QLCanvasHolderView(scroll);
    scroll->setDocumentView(mCanvasViewParentView);
    mCanvasView = new QLCanvasView(mCanvasViewParentView);
    mCanvasViewRight = new QLCanvasView(mCanvasViewParentView);
    // The toolbars around the lesson's area (side-panel button and canvas).
    mToolbarController = std::make_unique<QLToolbarController>(&mLesson.toolbars(), view, area);
    mToolbarController->getHubMenuViewController()->fwdDelegate(&mLesson.hubMenu());
    return view;
}

void QLLessonWindow::showInMainWindow(QWidget* documentView)
{
    QLMainWindow* window = mMainWindowController->window();
    // The first lesson takes over the application window's mode and frame.
    QLApplicationDelegate* delegate = QLApplicationDelegate::sharedApplicationDelegate();
    if (const QLMainWindowController* start = delegate != nullptr ? delegate->mainWindowController() : nullptr) {
        QLMainViewController* own = mMainWindowController->mainViewController();
        // Mode 0 is full screen, as in mainWindowModeChangeNotification. For 2 and 3 the matching
        // restore call is made, and any other mode leaves the new window as it is.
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
        // Set after the mode call, so the start window's frame has the last word over any size
        // that call gave.
        window->setGeometry(start->window()->geometry());
    }
    if (delegate != nullptr)
        delegate->addMenuBarTo(*mMainWindowController);
    mMainWindowController->setContent(documentView);
    mMainWindowController->setDelegate(this);
    mLesson.viewModes().watchEscapeIn(window);
    window->show();
    window->raise();
    window->activateWindow();
    new WindowActivationWatch(window, [this] {
        if (QLTeachingPanelControllers* panels = QLTeachingPanelControllers::shared())
            panels->setCurrentDocument(&mLesson);
        // Put off even with a delay of zero, so that cancelDelayedWindowOrderOut can still
        // withdraw it.
        platform::performAfter(this, kDelayedWindowOrderOut, 0, [this] { delayedWindowOrderOut(); });
    });
}

void QLLessonWindow::makeWindow()
{
    showInMainWindow(makeDocumentView());
}

QWidget* QLLessonWindow::window() const
{
    // Null once the destructor has let the controller go, which the callers here test for.
    return mMainWindowController != nullptr ? mMainWindowController->window() : nullptr;
}

QString QLLessonWindow::windowTitleFor(const QString& displayName)
{
    // Qt shows the [*] as its modified mark, or as nothing when the window is unmodified;
    // setWindowModified depends on it being in the title.
    return displayName + QStringLiteral("[*] — ") + platform::localizedString(QStringLiteral("QUILLORA_ALERT_DEFAULT_TITLE"));
}

void QLLessonWindow::updateTitle()
{
    QWidget* shown = window();
    if (shown == nullptr)
        return;
    shown->setWindowFilePath(mLesson.filePath());
    shown->setWindowTitle(windowTitleFor(mLesson.displayName()));
    shown->setWindowModified(mLesson.isDocumentEdited());
    // The frame has a title bar of its own, which is asked to repaint once the new title and
    // modified mark are set.
    if (QLMainViewController* frame = mMainWindowController->mainViewController())
        frame->titleBar()->update();
}

void QLLessonWindow::hide()
{
    if (QWidget* shown = window())
        shown->hide();
}

// The toolbars go first, while the views still have their pages; then the pages are detached and
// the views stop polling.
void QLLessonWindow::releaseCanvasViews()
{
    mToolbarController.reset();
    detachPages();
    for (QLCanvasView* view : {mCanvasView, mCanvasViewRight})
        if (view != nullptr)
            view->stopPolling();
}

QLDrawingView* QLLessonWindow::activeCanvasView() const
{
    // The right view is the answer whenever the left one is not active, without asking the right
    // one. The result is null only when the right view has not been made.
    if (mCanvasView != nullptr && mCanvasView->isPageActive())
        return mCanvasView;
    return mCanvasViewRight;
}

QLCanvasView* QLLessonWindow::inactiveCanvasView() const
{
    // Always the other one of the pair, since activeCanvasView returns one of these two.
    return activeCanvasView() == mCanvasView ? mCanvasViewRight : mCanvasView;
}

double QLLessonWindow::canvasZoomScale() const
{
    if (mCanvasView == nullptr)
        return 1.0;
    // The view's own zoom times that of the view around it: 1.5 inside 0.5 gives 0.75. A product
    // of zero is reported as 1.0, so the result can be used as a divisor.
    const double scale = mCanvasView->zoomScale() * mCanvasView->superviewZoomScale();
    return scale == 0 ? 1.0 : scale;
}

QLElementDrawingLayer* QLLessonWindow::activeElementLayer() const
{
    // The search goes from view to page to layer and gives null as soon as one is missing, so
    // callers have to test the result.
    auto* view = dynamic_cast<QLCanvasView*>(activeCanvasView());
    QLCanvasDrawing* page = view != nullptr ? view->drawing() : nullptr;
    return page != nullptr ? page->activeLayerOfClass<QLElementDrawingLayer>() : nullptr;
}

void QLLessonWindow::resetCanvasViews()
{
    // Back to a single page: the left view fits the whole page and is active, the right one is
    // hidden. Both flags are set, so no earlier active state of the right view remains.
    mCanvasView->setAutoUpdateFrame(true);
    mCanvasView->setZoomToFitType(QLZoomView::kFitWhole);
    mCanvasViewRight->setAutoUpdateFrame(true);
    mCanvasViewRight->setZoomToFitType(QLZoomView::kFitHidden);
    mCanvasView->setIsPageActive(true);
    mCanvasViewRight->setIsPageActive(false);
}

void QLLessonWindow::zoomCanvasViewsToFit()
{
    mCanvasView->zoomFitInWindow(true);
    mCanvasViewRight->zoomFitInWindow(true);
}

void QLLessonWindow::showPage(QLCanvasDrawing* page, bool withSelectTool)
{
    page->setDocument(&mLesson);
    page->attachView(mCanvasView);
    // Each page shown gets a new undo manager, so its undo steps start afresh.
    page->setUndoManager(QLDocumentRenderer::newPageUndoManager());
    if (withSelectTool) {
        // The tool is set on the page and on the lesson, so that the two agree.
        page->setActiveTool(kSelectToolTag);
        page->setIsDrawingState(false);
        mLesson.setActiveTool(quint32(kSelectToolTag));
    }
}

void QLLessonWindow::detachPages()
{
    for (QLCanvasView* view : {mCanvasView, mCanvasViewRight})
        if (view != nullptr)
            view->detachDrawing();
}

void QLLessonWindow::showProgressBar()
{
    QWidget* shown = window();
    QWidget* progress = mProgressBarController->view();
    if (shown == nullptr)
        return;
    progress->setParent(mMainWindowController->contentView());
    progress->setGeometry(QRect(QPoint(), shown->size()));
    // Qt hides a widget when its parent changes, so it has to be shown again, and raised above the
    // content already there.
    progress->show();
    progress->raise();
}

void QLLessonWindow::hideProgressBar()
{
    QWidget* progress = mProgressBarController->view();
    progress->hide();
    // Taking the parent away is what marks the bar as not shown for isProgressBarShown. The view
    // itself stays with its controller for the next time.
    progress->setParent(nullptr);
    if (QLDrawingView* view = activeCanvasView())
        view->setNeedsDisplay(true);
}

void QLLessonWindow::hideProgressBarLater()
{
    platform::performAfter(this, kHideProgressBarKey, kHideProgressBarDelay, [this] { hideProgressBar(); });
}

bool QLLessonWindow::isProgressBarShown() const
{
    // The parent is tested rather than the visibility, so the bar still counts as shown while the
    // window itself is hidden.
    return mProgressBarController->view()->parentWidget() != nullptr;
}

void QLLessonWindow::cancelDelayedWindowOrderOut()
{
    // Cancelled by key, so a pending hideProgressBar still runs.
    platform::cancelDelayed(this, kDelayedWindowOrderOut);
}

void QLLessonWindow::delayedWindowOrderOut()
{
    platform::NotificationCenter& centre = platform::NotificationCenter::defaultCenter();
    // This post names the lesson as its object; the next one names none.
    centre.post(kQLOrderOutWindow, &mLesson);
    centre.post(kChangeTextToolPopUpButtonImageToClose);
}

void QLLessonWindow::selectAllObjects()
{
    if (QLElementDrawingLayer* layer = canSelectAllObjects() ? activeElementLayer() : nullptr)
        layer->selectAll();
}

bool QLLessonWindow::canSelectAllObjects() const
{
    const QLElementDrawingLayer* layer = activeElementLayer();
    // Refused without a layer, on an empty one, and while the lesson is in its drawing state.
    // selectAllObjects asks the same question, so the command and its validation cannot disagree.
    return layer != nullptr && !layer->objects().isEmpty() && !mLesson.isDrawingState();
}

void QLLessonWindow::resignFromTextShape()
{
    // The box ends its own typing first (an empty new box goes), then the view lets go of the editor.
    if (QLElementDrawingLayer* layer = activeElementLayer())
        layer->endEditingActiveText();
    if (QLDrawingView* view = activeCanvasView())
        view->endTextEditing();
}

bool QLLessonWindow::windowShouldClose(QLMainWindowController*)
{
    return mLesson.toolbars().canCloseDocument();
}

void QLLessonWindow::mainWindowDidClosedNotification(QLMainWindowController*)
{
    // When the lesson answers false it stays open, and the dock and menu bar are left alone.
    if (!mLesson.saveAndExitDocument())
        return;
    showDockAndMenuBar();
    if (!platform::menuBarVisible())
        platform::setMenuBarVisible(true);
    mLesson.close();
}

void QLLessonWindow::mainWindowModeChangeNotification(int mode)
{
    // Any mode other than 0 clears the flag. After viewFullScreenMode has already set it, the same
    // value arriving again changes nothing.
    mLesson.viewModes().setInFullScreenMode(mode == 0);
}

void QLLessonWindow::exitQuillora()
{
    // Done before terminate, while the application can still post the notification and write the
    // setting.
    showDockAndMenuBar();
    QLApplication::sharedApplication()->terminate();
}
