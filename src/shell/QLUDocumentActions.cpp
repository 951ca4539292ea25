/*
 * Carries out what object actions and the effects and actions dialogs ask of a lesson. Requests
 * about the selection go from the renderer to its active page and on to that page's element layer,
 * where the objects are changed. Requests about tools and page switches go to the current
 * view-mode state. Most steps end quietly when a link of these chains is missing, but the actions
 * controller is used untested and must exist.
 */
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingLayer.h"
#include "effects/QLBehavior.h"
#include "effects/QLBehaviorController.h"
#include "factory/QLDocumentRenderer.h"
#include "shell/QLSidePanelController.h"
#include "shell/QLSidePanelState.h"
#include "shell/QLStateMachine.h"
#include "shell/QLUDocument.h"
#include "uicontrols/QLDialogController.h"

QLDocumentRenderer* QLUDocument::actionRenderer() const
{
    // Null while there is no state machine, even if a renderer is set, so a caller has to handle
    // null.
    return mStateMachine != nullptr ? canvasRenderer() : nullptr;
}

void QLUDocument::didSwitchToLinkedPage()
{
    QLDocumentRenderer* renderer = canvasRenderer();
    if (const QLCanvasPageRef page = renderer != nullptr ? renderer->activeCanvasPage() : nullptr) {
        // The page keeps its own tool and drawing flag. They are copied before becomeActiveState()
        // below, so a state that reads the lesson's tool finds the new page's.
        setActiveTool(page->activeTool());
        setIsDrawingState(page->isDrawingState());
    }
    if (mStateMachine == nullptr || mStateMachine->currentState() == nullptr)
        return;
    QLBaseState* state = mStateMachine->currentState();
    state->becomeActiveState();
    // Just the side panel state has a list whose selection must follow the page; in another state
    // the cast gives null.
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
    // No button was pressed, so the sender is null and the state has the tag alone to go by.
    if (mStateMachine != nullptr && mStateMachine->currentState() != nullptr)
        mStateMachine->currentState()->didSelectTextTool(nullptr, tag);
}

void QLUDocument::updateCanvasCursor()
{
    if (QLDrawingView* view = activeCanvasView())
        view->cursorUpdate();
}

namespace {

QLElementDrawingLayer* activePageLayer(const QLDocumentRenderer* renderer)
{
    const QLCanvasPageRef page = renderer != nullptr ? renderer->activeCanvasPage() : nullptr;
    return page != nullptr ? page->activeLayerOfClass<QLElementDrawingLayer>() : nullptr;
}

}  // namespace

void QLUDocument::setActionForSelectedObjects(const QLBehavior* action)
{
    if (QLElementDrawingLayer* layer = activePageLayer(canvasRenderer()))
        layer->applyBehaviorToSelectedObjects(action);
}

void QLUDocument::setEffectsForSelectedObjects(const QLElementEffect* effect)
{
    if (QLElementDrawingLayer* layer = activePageLayer(canvasRenderer()))
        layer->applyEffectToSelectedObjects(effect);
}

void QLUDocument::actionErrorMessage(int actionType, int result)
{
    mActionsController->errorMessage(actionType, result);
}

void QLUDocument::applyActionToSelectedObjectsWithType(int type)
{
    // Made at the first request and reused afterwards; it must exist before it is dereferenced
    // below.
    if (mActionsDialogController == nullptr)
        mActionsDialogController = std::make_unique<QLDialogController>();
    mActionsController->showViewControllerForBehaviorType(type, *mActionsDialogController);
}

bool QLUDocument::isApplyActionsToGroupedObjects(bool grouping)
{
    return mActionsController->isApplyActionsToGroupedObjects(grouping);
}

QList<QVariantMap> QLUDocument::getBehaviors() const
{
    return QLBehaviorController::getBehaviors();
}
