#pragma once

#include "shell/QLBaseState.h"

// Full screen as a state of its own: every request goes to the state to return to (the
// machine's nextStateToSelect); without one the request is logged as invalid and answered NO.
class QLFullScreenState : public QLBaseState {
public:
    using QLBaseState::QLBaseState;

    void becomeActiveState() override;

    bool validateTextToolbarWithTag(int tag) override;
    bool isToolbarWithTagActive(int tag) override;
    bool validateGeneralPropertiesToolbarWithTag(int tag) override;
    bool validateMainToolbarItemWithTag(int tag) override;
    bool validatePageControl(QAbstractButton* control) override;
    void performDrawingToolbarActionForTag(int tag) override;
    void performPageAction(QAbstractButton* control) override;
    // Passed on, then "ToolBarSlectionToolIsChanged" with the tag.
    void didSelectTextTool(QAbstractButton* sender, int tag) override;
    void performGPToolbarActionForTag(int tag) override;
    void performMainToolbarActionForTag(int tag) override;

private:
    // Null, logged, when there is no state to return to.
    QLBaseState* returnState(const char* request) const;
};
