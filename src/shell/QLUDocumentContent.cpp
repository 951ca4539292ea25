// What the canvas asks of the lesson when outside content is placed on a page: its folders
// and the view-mode questions.

#include "shell/QLUDocument.h"

#include "factory/QLDocumentFactory.h"
#include "factory/QLDocumentRenderer.h"
#include "shell/QLSidePanelController.h"
#include "shell/QLEditState.h"
#include "shell/QLSidePanelState.h"
#include "shell/QLSplitScreenState.h"
#include "shell/QLStateMachine.h"
#include "shell/QLStoryBoardState.h"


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
    return mStateMachine != nullptr && mStateMachine->currentState() == mStateMachine->storyBoardState();
}

void QLUDocument::reloadSidePanelItemForActivePage()
{
    QLSidePanelState* column = mStateMachine != nullptr ? mStateMachine->sidePanelState() : nullptr;
    if (column == nullptr || !column->isActive() || column->sidePanelController() == nullptr || mCanvasRenderer == nullptr)
        return;
    column->sidePanelController()->reloadDisplayForItemAtIndex(int(mCanvasRenderer->indexOfActivePage()));
}
bool QLUDocument::isSplitScreen() const
{
    return mStateMachine->currentState() == mStateMachine->splitScreenState();
}

void QLUDocument::reloadSidePanelState()
{
    QLSidePanelState* column = mStateMachine->sidePanelState();
    mStateMachine->setCurrentState(column);
    column->reloadSidePanelTable();
    if (QLSidePanelController* controller = column->sidePanelController())
        controller->selectItemAtIndex(int(mCanvasRenderer->indexOfActivePage()));
}

void QLUDocument::showReplacedPages()
{
    if (mStateMachine->sidePanelState()->isActive())
        reloadSidePanelState();
    else
        mStateMachine->setCurrentState(mStateMachine->editState());
}

