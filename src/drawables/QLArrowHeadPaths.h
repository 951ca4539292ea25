#pragma once

#include "platform/RegisteredService.h"
#include "platform/gui/BezierPath.h"

// The unit paths the arrow heads of lines are built from; the element factory registers
// them. Without them arrow heads are empty.
class QLArrowHeadPaths : public platform::RegisteredService<QLArrowHeadPaths> {
public:
    virtual ~QLArrowHeadPaths() = default;

    virtual platform::BezierPath arrowhead() const = 0;
    virtual platform::BezierPath inflectedArrowhead() const = 0;
    virtual platform::BezierPath arrowTailFeatherWithRake(float rake) const = 0;
    virtual platform::BezierPath oval() const = 0;
};
