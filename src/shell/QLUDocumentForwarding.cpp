// The lesson's toolbar, hot-key and menu requests, handed to the current view-mode state.

#include "shell/QLUDocument.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "factory/QLDocumentRenderer.h"
#include "shell/QLBaseState.h"
#include "shell/QLEditState.h"
#include "shell/QLStateMachine.h"
#include "shell/QLToolbarNotifications.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarController.h"
#include "uicontrols/QLToolbarButton.h"

#include <QKeyEvent>

namespace {

// Used for both the current and the previous stroke width when the pen is chosen.
constexpr int kPenWidth = 6;

// Tools that work on the page without selecting shapes; shouldSelectShape() answers false for
// them.
bool isNonSelectingTool(quint32 tool)
{
    return tool == quint32(kHandToolTag) || tool == quint32(kReadSelectionTag) || tool == quint32(kReadSingleWordsTag)
           || tool == quint32(kClozeTag) || tool == quint32(kReadWithMeTag);
}


}  // namespace

bool QLUDocument::validateMainToolbarItemWithTag(int tag)
{
    // A toolbar tick may come before the windows have a view mode: nothing is enabled then.
    QLBaseState* state = mStateMachine->currentState();
    return state != nullptr && state->validateMainToolbarItemWithTag(tag);
}

void QLUDocument::performMainToolbarActionForTag(int tag)
{
    // The state acts before the tool change is posted, so observers hear of it afterwards. Unlike
    // the validate methods, the perform methods do not test for a current state: one must exist.
    mStateMachine->currentState()->performMainToolbarActionForTag(tag);
    postToolSelectionChanged(tag);
}

bool QLUDocument::validatePageControl(QAbstractButton* control)
{
    QLBaseState* state = mStateMachine->currentState();
    // Without a current state the control is disabled rather than passed on.
    return state != nullptr && state->validatePageControl(control);
}

void QLUDocument::performPageAction(QAbstractButton* control)
{
    mStateMachine->currentState()->performPageAction(control);
}

void QLUDocument::showNextPage(QAbstractButton* sender)
{
    mStateMachine->currentState()->showNextPage(sender);
}

void QLUDocument::showPreviousPage(QAbstractButton* sender)
{
    mStateMachine->currentState()->showPreviousPage(sender);
}

void QLUDocument::switchToActiveCanvasPage(QLDrawingView* view)
{
    // The states work with QLCanvasView, so a view of another class is handed on as null.
    mStateMachine->currentState()->switchToActiveCanvasPage(dynamic_cast<QLCanvasView*>(view));
}

bool QLUDocument::validateGeneralPropertiesToolbarWithTag(int tag)
{
    QLBaseState* state = mStateMachine->currentState();
    return state != nullptr && state->validateGeneralPropertiesToolbarWithTag(tag);
}

void QLUDocument::performGPToolbarActionForTag(int tag)
{
    mStateMachine->currentState()->performGPToolbarActionForTag(tag);
    postToolSelectionChanged(tag);
}

bool QLUDocument::validateTextToolbarWithTag(int tag)
{
    QLBaseState* state = mStateMachine->currentState();
    return state != nullptr && state->validateTextToolbarWithTag(tag);
}

bool QLUDocument::isToolbarWithTagActive(int tag)
{
    QLBaseState* state = mStateMachine->currentState();
    return state != nullptr && state->isToolbarWithTagActive(tag);
}

void QLUDocument::didSelectTextTool(QAbstractButton* sender, int tag)
{
    // A second press of the active tool switches it off. With mState true, it turns false and the
    // select tool becomes active; if the state leaves that so, a third press takes the else branch
    // and sets mState to true again.
    if (mActiveTool == quint32(tag)) {
        mState = !mState;
        if (!mState)
            mActiveTool = quint32(kSelectToolTag);
    } else {
        // The new tag is not made the active tool here; only the toggle is set before the state is
        // told.
        mState = true;
    }
    // Called after the toggle is settled, also when the press switched the tool off, so the state
    // can read the outcome from the lesson.
    mStateMachine->currentState()->didSelectTextTool(sender, tag);
    postToolSelectionChanged(tag);
}

void QLUDocument::performDrawingToolbarActionForTag(int tag)
{
    if (mActiveTool == quint32(tag)) {
        mState = !mState;
        if (!mState) {
            mActiveTool = quint32(kSelectToolTag);
            // Switching the eraser off ends here and the state is not told. Other tools go on to
            // the state even when switched off.
            if (tag == kEraserTag)
                return;
        }
    } else {
        mState = true;
    }
    // No tool change is posted from this method, in contrast to the text, main and general
    // properties toolbars.
    mStateMachine->currentState()->performDrawingToolbarActionForTag(tag);
}

void QLUDocument::sendPenToolActionWithPenType(int penTag)
{
    // Takes the same road as a press on the toolbar, so asking for the active pen again toggles it
    // off.
    performDrawingToolbarActionForTag(penTag);
}

QLToolbarButton* QLUDocument::mainToolbarButtonWithTag(int tag) const
{
    // A null toolbar controller gives a null button. Callers rely on this: once they hold a
    // button, they use the controller without testing it.
    return mToolbarController != nullptr ? mToolbarController->mainToolbarController().toolbarButtonWithTag(tag) : nullptr;
}

void QLUDocument::sendMainToolbarAction(int toolTag)
{
    // Only the tool and edit buttons have an action of their own.
    if (toolTag < QLMainToolbarController::kFirstToolTag || toolTag > QLMainToolbarController::kLastToolTag)
        return;
    if (QLToolbarButton* button = mainToolbarButtonWithTag(toolTag))
        mToolbarController->mainToolbarController().performAction(button);
}

void QLUDocument::handleKeyEvent(const QKeyEvent& event)
{
    if (auto* edit = dynamic_cast<QLEditState*>(mStateMachine->currentState()))
        edit->showPageForKey(event.key());
}

void QLUDocument::sendPageActionWithPage(int pageTag)
{
    // The page methods need a button as sender, so without a toolbar, or without a button for this
    // tag, no page is turned. A button with a tag other than the two below does nothing.
    QLToolbarButton* control = mainToolbarButtonWithTag(pageTag);
    if (control == nullptr)
        return;
    if (pageTag == kPreviousPageTag)
        showPreviousPage(control);
    else if (pageTag == kNextPageTag)
        showNextPage(control);
}

void QLUDocument::sendhubMenuButtonActionForDocument()
{
    if (QLToolbarButton* button = mainToolbarButtonWithTag(kHubMenuTag))
        mToolbarController->showToolbarFor(button);
}

bool QLUDocument::shouldSelectShape() const
{
    return !isNonSelectingTool(mActiveTool);
}

void QLUDocument::setPenAsActiveTool()
{
    QLCanvasDrawing* page = mCanvasRenderer != nullptr ? mCanvasRenderer->activeCanvasPage().get() : nullptr;
    const QLElementDrawingLayer* layer = activeElementLayer();
    // The tool stays as it is while objects on the layer are selected. A missing layer does not
    // prevent the change, but a missing page does.
    if (page == nullptr || (layer != nullptr && layer->countSelectedObjectsForGrouping() != 0))
        return;
    mActiveTool = quint32(kBlackPenTag);
    // Tool and drawing flag are written to the page as well as the lesson. didSwitchToLinkedPage()
    // copies them back from the page, so setting one side alone would lose the choice on a return
    // to this page.
    page->setActiveTool(mActiveTool);
    // Posts a change only if the width was not 6 already. The previous width is set too, so both
    // agree.
    setStrokeWidth(kPenWidth);
    setPreviousStrokeWidth(kPenWidth);
    mIsDrawingState = true;
    page->setIsDrawingState(true);
}

void QLUDocument::setTextAsActiveTool()
{
    QLCanvasDrawing* page = mCanvasRenderer != nullptr ? mCanvasRenderer->activeCanvasPage().get() : nullptr;
    const QLElementDrawingLayer* layer = activeElementLayer();
    if (page == nullptr || (layer != nullptr && layer->countSelectedObjectsForGrouping() != 0))
        return;
    // Works like setPenAsActiveTool() with the same conditions, but leaves the stroke widths
    // alone.
    mActiveTool = quint32(kAutoResizingTextTag);
    page->setActiveTool(mActiveTool);
    mIsDrawingState = true;
    page->setIsDrawingState(true);
}

int QLUDocument::currentAlignment() const
{
    // Translates the stored alignment into a toolbar tag: 2 gives kTextAlignCentreTag, for
    // instance. Zero and unknown values count as left.
    switch (currentTextAlignment()) {
    case 1:
        return kTextAlignRightTag;
    case 2:
        return kTextAlignCentreTag;
    case 3:
        return kTextAlignJustifiedTag;
    default:
        return kTextAlignLeftTag;
    }
}

void QLUDocument::setCurrentDocumentMode(int mode)
{
    if (mode != mCurrentMode) {
        mCurrentMode = mode;
        // Reached only on a real change of mode, and after the new mode is stored.
        if (QLElementDrawingLayer* layer = activeElementLayer())
            layer->deselectAll();
    }
    platform::NotificationCenter::defaultCenter().post(kDocumentModeChangedNotification,
                                                       static_cast<QLCanvasDocument*>(this));
}

void QLUDocument::selectAllObjects()
{
    // Applies the same test that canSelectAllObjects() gives its callers, so a call at the wrong
    // moment does nothing.
    if (QLElementDrawingLayer* layer = canSelectAllObjects() ? activeElementLayer() : nullptr)
        layer->selectAll();
}

bool QLUDocument::canSelectAllObjects() const
{
    const QLElementDrawingLayer* layer = activeElementLayer();
    // An empty layer or an active drawing state rules it out. After setPenAsActiveTool(), for
    // example, the answer is false until the drawing flag is cleared.
    return layer != nullptr && !layer->objects().isEmpty() && !mIsDrawingState;
}

void QLUDocument::resignFromTextShape()
{
    // The box ends its own typing first (an empty new box goes), then the view lets go of the editor.
    if (QLElementDrawingLayer* layer = activeElementLayer())
        layer->endEditingActiveText();
    if (QLDrawingView* view = activeCanvasView())
        view->endTextEditing();
}
