/*
 * Carries out what actions and effects ask of a lesson, mostly by passing the call on. Tool
 * requests go to the lesson's toolbars or to the state machine's current state, changes to
 * selected objects go to the element layer of the active page, and dialogs and messages go to the
 * actions controller. The lesson is held by reference and must outlive this object.
 */
#include "shell/QLLessonActions.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLSelectionEffects.h"
#include "effects/QLBehavior.h"
#include "effects/QLBehaviorController.h"
#include "effects/QLEffectsController.h"
#include "factory/QLDocumentRenderer.h"
#include "shell/QLSidePanelController.h"
#include "shell/QLSidePanelState.h"
#include "shell/QLStateMachine.h"
#include "shell/QLUDocument.h"
#include "uicontrols/QLDialogController.h"

// Both controllers receive this object while it is still being built.
QLLessonActions::QLLessonActions(QLUDocument& lesson)
    : mLesson(lesson),
      mActionsController(std::make_unique<QLBehaviorController>(this)),
      mEffectsController(std::make_unique<QLEffectsController>(this))
{
}

// Defined here because the unique_ptr members need complete types to delete. Members go in reverse
// order of declaration, so the actions controller ends before the dialog window it uses.
QLLessonActions::~QLLessonActions() = default;

// Without a state machine the lesson counts as having no pages, and callers get null.
QLDocumentRenderer* QLLessonActions::actionRenderer() const
{
    return mLesson.stateMachine() != nullptr ? mLesson.canvasRenderer() : nullptr;
}

QString QLLessonActions::actionFilePath() const
{
    return mLesson.filePath();
}

QLDrawingView* QLLessonActions::activeCanvasView() const
{
    return mLesson.activeCanvasView();
}

int QLLessonActions::currentDocumentMode() const
{
    return mLesson.currentDocumentMode();
}

void QLLessonActions::setCurrentDocumentMode(int mode)
{
    mLesson.setCurrentDocumentMode(mode);
}

void QLLessonActions::performMainToolbarActionForTag(int tag)
{
    mLesson.toolbars().performMainToolbarActionForTag(tag);
}

void QLLessonActions::sendPenToolActionWithPenType(int penTag)
{
    mLesson.toolbars().sendPenToolActionWithPenType(penTag);
}

void QLLessonActions::setTextAsActiveTool()
{
    mLesson.toolbars().setTextAsActiveTool();
}

void QLLessonActions::performDrawingToolbarActionForTag(int tag)
{
    mLesson.toolbars().performDrawingToolbarActionForTag(tag);
}

// Takes the toolbars' way, with no button as sender; selectTextToolOfState goes straight to the
// current state instead.
void QLLessonActions::sendTextToolButtonAction(int tag)
{
    mLesson.toolbars().didSelectTextTool(nullptr, tag);
}

// Brings the lesson in line with the page just reached: first the page's own tool and drawing flag
// are taken over, then the current state is activated again, and last the side panel's selection
// follows. Each step is skipped when what it needs is absent.
void QLLessonActions::didSwitchToLinkedPage()
{
    QLDocumentRenderer* renderer = mLesson.canvasRenderer();
    if (const QLCanvasPageRef page = renderer != nullptr ? renderer->activeCanvasPage() : nullptr) {
        mLesson.setActiveTool(page->activeTool());
        mLesson.toolState().isDrawingState = page->isDrawingState();
    }
    const QLStateMachine* machine = mLesson.stateMachine();
    if (machine == nullptr || machine->currentState() == nullptr)
        return;
    QLBaseState* state = machine->currentState();
    state->becomeActiveState();
    // The cast gives null for a state without a side panel, so only a panel that belongs to the
    // current state is moved to the active page.
    if (auto* sidePanel = dynamic_cast<QLSidePanelState*>(state); sidePanel != nullptr && renderer != nullptr
        && sidePanel->sidePanelController() != nullptr)
        sidePanel->sidePanelController()->selectItemAtIndex(int(renderer->indexOfActivePage()));
}

bool QLLessonActions::openLinkedLesson(const QString& path)
{
    // The result tells only whether a document was opened.
    return QLUDocument::openDocumentWithContentsOfFile(path) != nullptr;
}

// Does nothing while no state is current.
void QLLessonActions::selectTextToolOfState(int tag)
{
    const QLStateMachine* machine = mLesson.stateMachine();
    if (machine != nullptr && machine->currentState() != nullptr)
        machine->currentState()->didSelectTextTool(nullptr, tag);
}

void QLLessonActions::updateCanvasCursor()
{
    if (QLDrawingView* view = mLesson.activeCanvasView())
        view->cursorUpdate();
}

namespace {

// Null when there is no renderer, no active page or no active element layer, so callers need a
// single test and then leave the selection as it is.
QLElementDrawingLayer* activePageLayer(const QLDocumentRenderer* renderer)
{
    const QLCanvasPageRef page = renderer != nullptr ? renderer->activeCanvasPage() : nullptr;
    return page != nullptr ? page->activeLayerOfClass<QLElementDrawingLayer>() : nullptr;
}

}  // namespace

void QLLessonActions::setActionForSelectedObjects(const QLBehavior* action)
{
    if (QLElementDrawingLayer* layer = activePageLayer(mLesson.canvasRenderer()))
        layer->effects().applyBehaviorToSelectedObjects(action);
}

void QLLessonActions::setEffectsForSelectedObjects(const QLElementEffect* effect)
{
    if (QLElementDrawingLayer* layer = activePageLayer(mLesson.canvasRenderer()))
        layer->effects().applyEffectToSelectedObjects(effect);
}

void QLLessonActions::actionErrorMessage(int actionType, int result)
{
    mActionsController->errorMessage(actionType, result);
}

void QLLessonActions::applyActionToSelectedObjectsWithType(int type)
{
    // The window is made at the first request and used again for later ones, whatever their type.
    if (mActionsDialogController == nullptr)
        mActionsDialogController = std::make_unique<QLDialogController>();
    mActionsController->showViewControllerForBehaviorType(type, *mActionsDialogController);
}

bool QLLessonActions::isApplyActionsToGroupedObjects(bool grouping)
{
    return mActionsController->isApplyActionsToGroupedObjects(grouping);
}

QList<QVariantMap> QLLessonActions::getBehaviors()
{
    return QLBehaviorController::getBehaviors();
}
