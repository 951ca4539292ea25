#pragma once

#include "platform/RegisteredService.h"

#include <QString>

#include <memory>

class QLBaseState;
class QLEditState;
class QLFullScreenState;
class QLSplitScreenState;
class QLStateMachine;
class QLUDocument;

// Posted on the default centre after every switch, with the new current state as sender.
inline const QString kQLStateChangedNotification = QStringLiteral("ApplicationStateChanged");

// Makes the states of the page browsers (storyboard, side panel) in place of the lesson's
// own, so that the machine can be driven with stand-ins.
class QLPageBrowserStateMaker : public platform::RegisteredService<QLPageBrowserStateMaker> {
public:
    virtual ~QLPageBrowserStateMaker() = default;
    virtual std::unique_ptr<QLBaseState> makeStoryBoardState(QLStateMachine& machine) = 0;
    virtual std::unique_ptr<QLBaseState> makeSidePanelState(QLStateMachine& machine) = 0;
};

// A lesson's view modes: one state per mode, made with the machine and kept for its life,
// the current one and the one current before it.
class QLStateMachine {
public:
    explicit QLStateMachine(QLUDocument* document);
    ~QLStateMachine();
    QLStateMachine(const QLStateMachine&) = delete;
    QLStateMachine& operator=(const QLStateMachine&) = delete;

    QLUDocument* document() const { return mDocument; }

    QLEditState* editState() const { return mEditState.get(); }
    QLSplitScreenState* splitScreenState() const { return mSplitScreenState.get(); }
    QLBaseState* storyBoardState() const { return mStoryBoardState.get(); }
    QLFullScreenState* fullScreenState() const { return mFullScreenState.get(); }
    QLBaseState* sidePanelState() const { return mSidePanelState.get(); }

    // Null until the first switch.
    QLBaseState* currentState() const { return mCurrentState; }
    // The old current state resigns and becomes the state to return to; the new one is
    // activated unless it is still active, then "ApplicationStateChanged" is posted. A
    // switch to the current state resigns, activates and posts again.
    void setCurrentState(QLBaseState* state);
    // The state that was current before the last switch; null before the second switch.
    QLBaseState* nextStateToSelect() const { return mNextStateToSelect; }
    void setNextStateToSelect(QLBaseState* state) { mNextStateToSelect = state; }

private:
    QLBaseState* mCurrentState = nullptr;
    QLBaseState* mNextStateToSelect = nullptr;
    std::unique_ptr<QLEditState> mEditState;
    std::unique_ptr<QLSplitScreenState> mSplitScreenState;
    std::unique_ptr<QLBaseState> mStoryBoardState;
    std::unique_ptr<QLFullScreenState> mFullScreenState;
    std::unique_ptr<QLBaseState> mSidePanelState;
    QLUDocument* mDocument = nullptr;
};
