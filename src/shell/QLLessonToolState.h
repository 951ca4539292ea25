#pragma once

#include <QtGlobal>

// A lesson's tool state: the active tool and what its presses left, read by its pages and
// set by its view-mode states and toolbars.
struct QLLessonToolState {
    quint32 activeTool = 50;
    // The QLCanvasDocument mode (edit, play ...).
    int documentMode = 0;
    bool isDrawingState = false;
    bool lockAspectRatio = false;
    bool freehandDrawing = false;
    // The side panel has the keyboard focus.
    bool isSidePanelFR = false;
    // The toggle of the last press of a drawing or text tool: false after a second press.
    bool toolToggle = true;
    int zoomCount = 0;
};
