#pragma once

// The quit-time question for that many edited lessons, run modally; its answer is one of
// QLQuitRoad's (review, discard, cancel), cancel when the window closes otherwise.
int runQuitTimeSaveAlert(int editedCount);
