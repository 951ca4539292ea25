// What the lesson's pages ask of it: its folders for outside content, the view-mode
// questions, the tool decisions and the page keys.

#include "shell/QLUDocument.h"

#include "canvas/QLCanvasView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "factory/QLDocumentFactory.h"
#include "factory/QLDocumentRenderer.h"
#include "shell/QLBaseState.h"
#include "shell/QLEditState.h"
#include "shell/QLSidePanelController.h"
#include "shell/QLSidePanelState.h"
#include "shell/QLSplitScreenState.h"
#include "shell/QLStateMachine.h"
#include "shell/QLStoryBoardState.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarController.h"

#include <QKeyEvent>

namespace {

// The tags are cast to the unsigned type of the tool, so both sides compare without a sign
// mismatch.
bool isNonSelectingTool(quint32 tool)
{
    return tool == quint32(kHandToolTag) || tool == quint32(kReadSelectionTag) || tool == quint32(kReadSingleWordsTag)
           || tool == quint32(kClozeTag) || tool == quint32(kReadWithMeTag);
}

}  // namespace

QString QLUDocument::resourceFolderPath() const
{
    return mDocumentFactory->pathForCurrentDocumentResource();
}

QString QLUDocument::documentFolderPath() const
{
    return mDocumentFactory->pathForCurrentDocument();
}

bool QLUDocument::isStoryBoardState() const
{
    // Compares pointers: the state machine's own storyboard state must be the current one. Without
    // a state machine the answer is false.
    return mStateMachine != nullptr && mStateMachine->currentState() == mStateMachine->storyBoardState();
}

void QLUDocument::reloadSidePanelItemForActivePage()
{
    // The side panel state is fetched whether or not it is current, so isActive() decides below if
    // there is a list on show to refresh.
    QLSidePanelState* column = mStateMachine != nullptr ? mStateMachine->sidePanelState() : nullptr;
    if (column == nullptr || !column->isActive() || column->sidePanelController() == nullptr || mCanvasRenderer == nullptr)
        return;
    column->sidePanelController()->reloadDisplayForItemAtIndex(int(mCanvasRenderer->indexOfActivePage()));
}

bool QLUDocument::isSplitScreen() const
{
    // No null test here: the state machine must exist before this is asked.
    return mStateMachine->currentState() == mStateMachine->splitScreenState();
}

int QLUDocument::currentToolbarIdentifier() const
{
    const QLToolbarController* toolbars = mWindow->toolbarController();
    return toolbars != nullptr ? toolbars->currentToolbarIdentifier() : kNoToolbar;
}

void QLUDocument::switchToActiveCanvasPage(QLDrawingView* view)
{
    // A view that is not a QLCanvasView reaches the state as null. There must be a current state.
    mStateMachine->currentState()->switchToActiveCanvasPage(dynamic_cast<QLCanvasView*>(view));
}

void QLUDocument::handleKeyEvent(const QKeyEvent& event)
{
    // The cast gives null for other states and also when no state is current, so the key is then
    // ignored.
    if (auto* edit = dynamic_cast<QLEditState*>(mStateMachine->currentState()))
        edit->showPageForKey(event.key());
}

bool QLUDocument::shouldSelectShape() const
{
    // Decided by the active tool alone; the toggle and the drawing flag play no part.
    return !isNonSelectingTool(mToolState.activeTool);
}

void QLUDocument::setCurrentDocumentMode(int mode)
{
    if (mode != mToolState.documentMode) {
        // Stored before deselecting, so code that runs during deselectAll() already reads the new
        // mode. Repeating the current mode keeps the selection.
        mToolState.documentMode = mode;
        if (QLElementDrawingLayer* layer = mWindow->activeElementLayer())
            layer->deselectAll();
    }
    // Sent as the QLCanvasDocument base, the same address that the attribute notifications use as
    // sender, so an observer can match both to one lesson.
    platform::NotificationCenter::defaultCenter().post(kDocumentModeChangedNotification,
                                                       static_cast<QLCanvasDocument*>(this));
}
