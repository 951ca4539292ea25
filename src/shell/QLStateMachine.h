#pragma once

#include <QString>

#include <memory>

class QLBaseState;
class QLEditState;
class QLFullScreenState;
class QLSidePanelState;
class QLSplitScreenState;
class QLStateMachine;
class QLStoryBoardState;
class QLUDocument;

// Posted on the default centre after every switch, with the new current state as sender.
inline const QString kQLStateChangedNotification = QStringLiteral("ApplicationStateChanged");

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
    QLStoryBoardState* storyBoardState() const { return mStoryBoardState.get(); }
    QLFullScreenState* fullScreenState() const { return mFullScreenState.get(); }
    QLSidePanelState* sidePanelState() const { return mSidePanelState.get(); }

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
    std::unique_ptr<QLStoryBoardState> mStoryBoardState;
    std::unique_ptr<QLFullScreenState> mFullScreenState;
    std::unique_ptr<QLSidePanelState> mSidePanelState;
    QLUDocument* mDocument = nullptr;
};
