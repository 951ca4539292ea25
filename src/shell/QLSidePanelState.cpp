/*
 * Runs the edit mode with the page column beside the canvas. The first becomeActiveState builds
 * the data source, the controller and a holder widget; showSidePanelView then fills the column and
 * slides it in or out. slide and placeOpenColumn make the same room for the column, one as an
 * animation and one straight after a new layout. isFocusInColumn decides whether a toolbar request
 * goes to the page commands or to the edit mode. The controller's selections come back through
 * showPageAtIndex, which changes the active page.
 */
#include "shell/QLSidePanelState.h"

#include "canvas/QLCanvasView.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/PreferredLanguage.h"
#include "platform/UndoManager.h"
#include "platform/UserInput.h"
#include "shell/QLSidePanelController.h"
#include "shell/QLSplitScreenState.h"
#include "shell/QLStateMachine.h"
#include "shell/QLStoryBoardDataSource.h"
#include "shell/QLStoryBoardState.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarController.h"

#include <QAbstractButton>
#include <QEventLoop>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QTextEdit>

QLSidePanelState::QLSidePanelState(QLStateMachine& machine) : QLEditState(machine) {}

// Defined here because the header only forward-declares the classes held by unique_ptr, and
// deleting them needs the full types.
QLSidePanelState::~QLSidePanelState() = default;

QWidget* QLSidePanelState::canvasArea() const
{
    const QLToolbarController* toolbars = document().lessonWindow().toolbarController();
    return toolbars != nullptr ? toolbars->canvasHolderView() : nullptr;
}

bool QLSidePanelState::isActive() const
{
    // isHidden looks at the holder's own state, so an open column counts as open even while the
    // lesson's window is not on screen.
    return mSidePanelController != nullptr && mSidePanelController->isViewLoaded() && mHolder != nullptr
           && !mHolder->isHidden();
}

QObject* QLSidePanelState::currentStateController() const
{
    return mSidePanelController.get();
}

void QLSidePanelState::becomeActiveState()
{
    QLUDocument& lesson = document();
    // Built on the first entry and kept for later ones. The controller gets a plain pointer to the
    // data source; the order of the members destroys the controller first.
    if (mStoryBoardDataSource == nullptr) {
        mStoryBoardDataSource = std::make_unique<QLStoryBoardDataSource>();
        mStoryBoardDataSource->setDocument(&lesson);
        stateMachine().storyBoardState()->storyBoardDataSource()->setDocument(&lesson);
    }
    if (mSidePanelController == nullptr) {
        mSidePanelController = std::make_unique<QLSidePanelController>();
        mSidePanelController->setSidePanelState(this);
        mSidePanelController->setDataSource(mStoryBoardDataSource.get());
        // Without a canvas area there is no holder, and then showSidePanelView does nothing and
        // isActive stays false.
        if (QWidget* area = canvasArea()) {
            mHolder = new QWidget(area);
            mHolder->hide();
            // The holder now owns the view, which goes when the canvas area goes; the controller's
            // QPointer notices that. setParent also hides the view, so it has to be shown
            // explicitly later.
            mSidePanelController->view()->setParent(mHolder);
        }
    }
    QLEditState::becomeActiveState();
}

void QLSidePanelState::reloadSidePanelTable()
{
    setNeedsImageUpdate(true);
    const QLDocumentRenderer* renderer = document().canvasRenderer();
    if (renderer == nullptr || mSidePanelController == nullptr)
        return;
    setCurrentIndex(int(renderer->indexOfActivePage()));
    setPageCount(int(renderer->pageCount()));
    // Sets the index without selectItemAtIndex, which would make the page active once more; here
    // the column only follows the canvas.
    mSidePanelController->setSelectedItemIndex(currentIndex());
    mSidePanelController->displayView();
}

void QLSidePanelState::showPageAtIndex(int index)
{
    // Done while the old page is still the active one. If the index has no page, the active page
    // stays, but the elements are deselected all the same.
    deselectElements();
    setNeedsImageUpdate(true);
    QLDocumentRenderer* renderer = document().canvasRenderer();
    const QLCanvasPageRef page = renderer != nullptr ? renderer->pageAtIndex(index) : nullptr;
    if (page == nullptr)
        return;
    setCurrentIndex(index);
    renderer->setActiveCanvasPage(page);
    QLEditState::becomeActiveState();
}

// Open and close must alternate, because slide shifts the views from wherever they stand at the
// moment.
void QLSidePanelState::showSidePanelView(bool show)
{
    const QLDocumentRenderer* renderer = document().canvasRenderer();
    if (mSidePanelController == nullptr || mHolder == nullptr || renderer == nullptr)
        return;
    const int active = int(renderer->indexOfActivePage());
    mSidePanelController->setSelectedItemIndex(active);
    setCurrentIndex(active);
    setPageCount(int(renderer->pageCount()));
    if (!show) {
        // slide skips hidden views, so the column may be hidden only after it has moved out.
        slide(false);
        mSidePanelController->view()->hide();
        mHolder->hide();
        return;
    }
    QWidget* area = canvasArea();
    QWidget* column = mSidePanelController->view();
    mHolder->show();
    column->show();
    column->resize(QLSidePanelController::kColumnWidth, area->height());
    // The column starts just outside its edge and slides in by its width. In an area 1000 wide
    // with a column of 220 it goes from -220 to 0, or under Arabic from 1000 to 780.
    const int x = platform::isArabicPreferredLanguage() ? area->width() : -column->width();
    mHolder->setGeometry(x, 0, column->width(), column->height());
    // Filled before the slide, so that the rows are there as the column comes into sight.
    mSidePanelController->setNeedsDisplay(true, active);
    slide(true);
}

void QLSidePanelState::slide(bool show)
{
    QWidget* area = canvasArea();
    if (area == nullptr)
        return;
    // Positive to open, negative to close. With d = 220, a canvas at x 0 and 1000 wide ends at x
    // 220 and 780 wide, and -220 takes it back. Under Arabic the canvas keeps its x and only
    // changes its width, while the other views move by -d.
    const int d = show ? mSidePanelController->view()->width() : -mSidePanelController->view()->width();
    const bool arabic = platform::isArabicPreferredLanguage();
    const QWidget* scrollView = document().lessonWindow().canvasScrollView();
    QParallelAnimationGroup group;
    for (QObject* child : area->children()) {
        auto* view = qobject_cast<QWidget*>(child);
        // Child windows have their own place on the screen and do not move with the area.
        if (view == nullptr || view->isHidden() || view->isWindow())
            continue;
        QRect end = view->geometry();
        const bool isScrollView = view == scrollView;
        if (!arabic) {
            end.translate(d, 0);
            if (isScrollView)
                end.setWidth(end.width() - d);
        } else if (isScrollView) {
            end.setWidth(end.width() - d);
        } else {
            end.translate(-d, 0);
        }
        // The group owns the animation. No start value is set, so it begins at the view's present
        // geometry.
        auto* animation = new QPropertyAnimation(view, "geometry", &group);
        animation->setDuration(kSlideMs);
        animation->setEndValue(end);
    }
    // The nested loop runs the animation while this call waits, which lets the caller hide the
    // column straight afterwards. The group is on the stack and must not go before the animation
    // ends.
    const platform::UserInputBlocker blocker;
    QEventLoop loop;
    QObject::connect(&group, &QAbstractAnimation::finished, &loop, &QEventLoop::quit);
    group.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// Expects the other views where a fresh layout without the column puts them, since each call
// shifts them by the full width again. The holder gets a fixed place instead, so repeated calls do
// not push it along.
void QLSidePanelState::placeOpenColumn(const QRect& area)
{
    if (!isActive())
        return;
    const int width = mSidePanelController->view()->width();
    const bool arabic = platform::isArabicPreferredLanguage();
    const QWidget* scrollView = document().lessonWindow().canvasScrollView();
    for (QObject* child : mHolder->parentWidget()->children()) {
        auto* view = qobject_cast<QWidget*>(child);
        if (view == nullptr || view->isHidden() || view->isWindow())
            continue;
        if (view == mHolder) {
            mHolder->setGeometry(arabic ? area.width() - width : 0, 0, width, area.height());
            mSidePanelController->view()->resize(width, area.height());
            continue;
        }
        QRect frame = view->geometry();
        if (!arabic)
            frame.translate(width, 0);
        else if (view != scrollView)
            frame.translate(-width, 0);
        if (view == scrollView)
            frame.setWidth(frame.width() - width);
        view->setGeometry(frame);
    }
}

bool QLSidePanelState::isFocusInColumn(bool textCounts) const
{
    QLUDocument& lesson = document();
    const QLCanvasView* view = lesson.lessonWindow().canvasView();
    // The flag alone does not settle it: a canvas view with the focus overrules it. With no focus
    // widget at all, both casts give null and the flag decides.
    if (!lesson.toolState().isSidePanelFR || view == nullptr)
        return false;
    const QWidget* focus = view->window()->focusWidget();
    if (dynamic_cast<const QLCanvasView*>(focus) != nullptr)
        return false;
    // With textCounts false, a text being typed does not overrule the flag. The general properties
    // toolbar asks this way and so stays off in that case too.
    return !textCounts || qobject_cast<const QTextEdit*>(focus) == nullptr;
}

bool QLSidePanelState::validateMainToolbarItemWithTag(int tag)
{
    if (!isFocusInColumn() || mSidePanelController == nullptr)
        return QLEditState::validateMainToolbarItemWithTag(tag);
    // An empty answer leaves the tag to the switch: the two tools and the zoom keep the edit
    // mode's answer, and the rest are off while the column has the keyboard.
    if (const std::optional<bool> enabled = mSidePanelController->validatePageCommand(tag))
        return *enabled;
    switch (tag) {
    case kSelectToolTag:
    case kHandToolTag:
    case kZoomInTag:
    case kZoomOutTag:
        return QLEditState::validateMainToolbarItemWithTag(tag);
    default:
        return false;
    }
}

void QLSidePanelState::performMainToolbarActionForTag(int tag)
{
    if (!isFocusInColumn() || mSidePanelController == nullptr) {
        QLEditState::performMainToolbarActionForTag(tag);
        return;
    }
    if (mSidePanelController->performPageCommand(tag))
        return;
    // These tags must match the switch in validateMainToolbarItemWithTag, or an enabled button
    // would do nothing.
    if (tag == kSelectToolTag || tag == kHandToolTag || tag == kZoomInTag || tag == kZoomOutTag)
        QLEditState::performMainToolbarActionForTag(tag);
}

bool QLSidePanelState::validateGeneralPropertiesToolbarWithTag(int tag)
{
    return !isFocusInColumn(false) && QLEditState::validateGeneralPropertiesToolbarWithTag(tag);
}

void QLSidePanelState::performGPToolbarActionForTag(int tag)
{
    if (!isFocusInColumn(false))
        QLEditState::performGPToolbarActionForTag(tag);
}

bool QLSidePanelState::validateTextToolbarWithTag(int tag)
{
    if (isFocusInColumn())
        return stateMachine().splitScreenState()->validateTextToolbarWithTag(tag);
    return QLEditState::validateTextToolbarWithTag(tag);
}

bool QLSidePanelState::isToolbarWithTagActive(int tag)
{
    if (isFocusInColumn())
        return stateMachine().splitScreenState()->isToolbarWithTagActive(tag);
    return QLEditState::isToolbarWithTagActive(tag);
}

void QLSidePanelState::showNextPage(QAbstractButton* sender)
{
    // The page is turned first, since the row to select is read from the page that is active
    // afterwards.
    QLEditState::showNextPage(sender);
    if (mSidePanelController != nullptr)
        mSidePanelController->selectItemAtIndex(int(document().canvasRenderer()->indexOfActivePage()));
}

void QLSidePanelState::showPreviousPage(QAbstractButton* sender)
{
    QLEditState::showPreviousPage(sender);
    if (mSidePanelController != nullptr)
        mSidePanelController->selectItemAtIndex(int(document().canvasRenderer()->indexOfActivePage()));
}

void QLSidePanelState::createAndShowNewPage(QAbstractButton*)
{
    // Checked before anything else, so a refusal leaves the selected elements and the text being
    // edited alone.
    if (refusesNewPage() || mSidePanelController == nullptr)
        return;
    deselectElements();
    resignFromTextShape();
    setNeedsImageUpdate(true);
    // Goes through the controller, so that the column gets its new row along with the lesson.
    mSidePanelController->addItemAtIndex(mSidePanelController->selectedItemIndex());
    QLEditState::becomeActiveState();
}
