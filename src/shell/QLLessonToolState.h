#pragma once

#include "canvas/QLCanvasDocument.h"

#include <QtGlobal>

// A lesson's tool state: the active tool and what its presses left, read by its pages and
// set by its view-mode states and toolbars.
struct QLLessonToolState {
    quint32 activeTool = QLCanvasDocument::kSelectTool;
    // The QLCanvasDocument mode: authoring or play.
    int documentMode = QLCanvasDocument::kAuthoringMode;
    bool isDrawingState = false;
    bool lockAspectRatio = false;
    bool freehandDrawing = false;
    // The side panel has the keyboard focus.
    bool isSidePanelFR = false;
    // The toggle of the last press of a drawing or text tool: false after a second press.
    bool toolToggle = true;
    int zoomCount = 0;
};
