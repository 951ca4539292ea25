#pragma once

#include "platform/RegisteredService.h"

// The web engine's update timer as handwriting sets it: slower while ink input is active.
// The web engine's core implements and registers it; without one nothing changes.
class QLWebCoreInkTimer : public platform::RegisteredService<QLWebCoreInkTimer> {
public:
    virtual ~QLWebCoreInkTimer() = default;
    // Ticks every 1.0 s while ink input is active, every 0.1 s otherwise.
    virtual void upadteTimerWithInkState(bool inkInputActive) = 0;
};
