/*
 * Full screen has no toolbar rules of its own: each request goes to the state that the state
 * machine names as next to select. When there is no such state, queries answer false and actions
 * do nothing. The text, general-properties and main toolbar actions also post the tag as a tool
 * selection change afterwards; drawing and page actions are only passed on.
 */
#include "shell/QLFullScreenState.h"

#include "factory/QLDocumentRenderer.h"
#include "shell/QLStateMachine.h"
#include "shell/QLToolbarNotifications.h"
#include "shell/QLUDocument.h"

#include <QDebug>

// Looked up anew for each request. Full screen itself is turned into null, since forwarding to it
// would call the same method again without end. `request` serves the log only.
QLBaseState* QLFullScreenState::returnState(const char* request) const
{
    QLBaseState* state = stateMachine().nextStateToSelect();
    if (state == nullptr || state == this)
        qWarning("%s: %s in full screen with no state to return to", kInvalidCallMessage, request);
    return state == this ? nullptr : state;
}

// Without a renderer a null page is passed on, so the call is made in either case.
void QLFullScreenState::becomeActiveState()
{
    const QLDocumentRenderer* renderer = document().canvasRenderer();
    takeActiveLayerOf(renderer != nullptr ? renderer->activeCanvasPage().get() : nullptr);
}

bool QLFullScreenState::validateTextToolbarWithTag(int tag)
{
    QLBaseState* state = returnState("validateTextToolbarWithTag");
    return state != nullptr && state->validateTextToolbarWithTag(tag);
}

bool QLFullScreenState::isToolbarWithTagActive(int tag)
{
    QLBaseState* state = returnState("isToolbarWithTagActive");
    return state != nullptr && state->isToolbarWithTagActive(tag);
}

bool QLFullScreenState::validateGeneralPropertiesToolbarWithTag(int tag)
{
    QLBaseState* state = returnState("validateGeneralPropertiesToolbarWithTag");
    return state != nullptr && state->validateGeneralPropertiesToolbarWithTag(tag);
}

bool QLFullScreenState::validateMainToolbarItemWithTag(int tag)
{
    QLBaseState* state = returnState("validateMainToolbarItemWithTag");
    return state != nullptr && state->validateMainToolbarItemWithTag(tag);
}

bool QLFullScreenState::validatePageControl(QAbstractButton* control)
{
    QLBaseState* state = returnState("validatePageControl");
    return state != nullptr && state->validatePageControl(control);
}

void QLFullScreenState::performDrawingToolbarActionForTag(int tag)
{
    if (QLBaseState* state = returnState("performDrawingToolbarActionForTag"))
        state->performDrawingToolbarActionForTag(tag);
}

void QLFullScreenState::performPageAction(QAbstractButton* control)
{
    if (QLBaseState* state = returnState("performPageAction"))
        state->performPageAction(control);
}

void QLFullScreenState::didSelectTextTool(QAbstractButton* sender, int tag)
{
    QLBaseState* state = returnState("didSelectTextTool");
    if (state == nullptr)
        return;
    state->didSelectTextTool(sender, tag);
    // Posted after the other state has acted, so listeners find its changes already made.
    postToolSelectionChanged(tag);
}

void QLFullScreenState::performGPToolbarActionForTag(int tag)
{
    QLBaseState* state = returnState("performGPToolbarActionForTag");
    if (state == nullptr)
        return;
    // The tag posted is the one requested, whether or not the action changed the tool.
    state->performGPToolbarActionForTag(tag);
    postToolSelectionChanged(tag);
}

void QLFullScreenState::performMainToolbarActionForTag(int tag)
{
    // The state is fetched once, before the action, so the post below does not depend on which
    // state is next afterwards.
    QLBaseState* state = returnState("performMainToolbarActionForTag");
    if (state == nullptr)
        return;
    state->performMainToolbarActionForTag(tag);
    postToolSelectionChanged(tag);
}
