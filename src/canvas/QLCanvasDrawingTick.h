#pragma once

#include "platform/RegisteredService.h"

// What a mouse-down on the canvas in drawing state tells the web engine's update tick,
// which slows while the teacher draws. Media implements and registers it; without one
// nothing happens.
class QLCanvasDrawingTick : public platform::RegisteredService<QLCanvasDrawingTick> {
public:
    virtual ~QLCanvasDrawingTick() = default;
    // Before the mouse-down is handled: the slow rate, a pending return to the fast one dropped.
    virtual void drawingMouseDownBegan() = 0;
    // After it: the fast rate again 1.0 s later.
    virtual void drawingMouseDownHandled() = 0;
};
