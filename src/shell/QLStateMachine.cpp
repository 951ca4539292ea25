/*
 * Makes the view-mode states and switches between them. The leaving state resigns while it is
 * still the current one; the entering state is activated after both pointers have moved, so it can
 * already read which state came before it.
 */
#include "shell/QLStateMachine.h"

#include "platform/NotificationCenter.h"
#include "shell/QLEditState.h"
#include "shell/QLFullScreenState.h"
#include "shell/QLSidePanelState.h"
#include "shell/QLSplitScreenState.h"
#include "shell/QLStoryBoardState.h"

QLStateMachine::QLStateMachine(QLUDocument* document) : mDocument(document)
{
    mEditState = std::make_unique<QLEditState>(*this);
    mSplitScreenState = std::make_unique<QLSplitScreenState>(*this);
    mStoryBoardState = std::make_unique<QLStoryBoardState>(*this);
    mFullScreenState = std::make_unique<QLFullScreenState>(*this);
    mSidePanelState = std::make_unique<QLSidePanelState>(*this);
}

// Defined here, where the state types are complete, as the unique_ptr members need.
QLStateMachine::~QLStateMachine() = default;

void QLStateMachine::setCurrentState(QLBaseState* state)
{
    if (mCurrentState != nullptr)
        mCurrentState->resignCurrentState();
    mNextStateToSelect = mCurrentState;
    mCurrentState = state;
    if (!state->isActive())
        state->becomeActiveState();
    platform::NotificationCenter::defaultCenter().post(kQLStateChangedNotification, state);
}
