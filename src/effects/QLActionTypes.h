#pragma once

// The action type codes, shared with the lesson file; 0 is no action.
enum QLActionType {
    kQLActionNone = 0,
    kQLActionEnableDisableEffect = 1,
    kQLActionHideReveal = 2,
    kQLActionLinkToPage = 3,
    kQLActionLinkToWebsite = 4,
    kQLActionLinkToLessonFile = 5,
    kQLActionOpenExternalFile = 6,
    kQLActionToolMode = 7,
    kQLActionSendBackward = 8,
    kQLActionSendForward = 9,
};
