#include "canvas/QLCanvasDrawing.h"
#include "effects/QLBehaviorController.h"
#include "factory/QLDocumentRenderer.h"
#include "shell/QLSidePanelController.h"
#include "shell/QLSidePanelState.h"
#include "shell/QLStateMachine.h"
#include "shell/QLUDocument.h"

QLDocumentRenderer* QLUDocument::actionRenderer() const
{
    return mStateMachine != nullptr ? canvasRenderer() : nullptr;
}

void QLUDocument::didSwitchToLinkedPage()
{
    QLDocumentRenderer* renderer = canvasRenderer();
    if (const QLCanvasPageRef page = renderer != nullptr ? renderer->activeCanvasPage() : nullptr) {
        setActiveTool(page->activeTool());
        setIsDrawingState(page->isDrawingState());
    }
    if (mStateMachine == nullptr || mStateMachine->currentState() == nullptr)
        return;
    QLBaseState* state = mStateMachine->currentState();
    state->becomeActiveState();
    if (auto* sidePanel = dynamic_cast<QLSidePanelState*>(state); sidePanel != nullptr && renderer != nullptr
        && sidePanel->sidePanelController() != nullptr)
        sidePanel->sidePanelController()->selectItemAtIndex(int(renderer->indexOfActivePage()));
}

bool QLUDocument::openLinkedLesson(const QString& path)
{
    return openDocumentWithContentsOfFile(path) != nullptr;
}

void QLUDocument::selectTextToolOfState(int tag)
{
    if (mStateMachine != nullptr && mStateMachine->currentState() != nullptr)
        mStateMachine->currentState()->didSelectTextTool(nullptr, tag);
}

void QLUDocument::updateCanvasCursor()
{
    if (QLDrawingView* view = activeCanvasView())
        view->cursorUpdate();
}

void QLUDocument::actionErrorMessage(int actionType, int result)
{
    QLBehaviorController::errorMessage(actionType, result);
}

QList<QVariantMap> QLUDocument::getBehaviors() const
{
    return QLBehaviorController::getBehaviors();
}
