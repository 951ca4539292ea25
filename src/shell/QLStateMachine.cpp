#include "shell/QLStateMachine.h"

#include "platform/NotificationCenter.h"
#include "shell/QLEditState.h"
#include "shell/QLFullScreenState.h"
#include "shell/QLSidePanelState.h"
#include "shell/QLSplitScreenState.h"
#include "shell/QLStoryBoardState.h"

namespace {

std::unique_ptr<QLBaseState> pageBrowserState(QLStateMachine& machine, bool storyBoard)
{
    if (QLPageBrowserStateMaker* maker = QLPageBrowserStateMaker::shared())
        return storyBoard ? maker->makeStoryBoardState(machine) : maker->makeSidePanelState(machine);
    if (storyBoard)
        return std::make_unique<QLStoryBoardState>(machine);
    return std::make_unique<QLSidePanelState>(machine);
}

}  // namespace

QLStateMachine::QLStateMachine(QLUDocument* document) : mDocument(document)
{
    mEditState = std::make_unique<QLEditState>(*this);
    mSplitScreenState = std::make_unique<QLSplitScreenState>(*this);
    mStoryBoardState = pageBrowserState(*this, true);
    mFullScreenState = std::make_unique<QLFullScreenState>(*this);
    mSidePanelState = pageBrowserState(*this, false);
}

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
