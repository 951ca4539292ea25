#pragma once

#include "drawables/QLArrowHeadPaths.h"

// The element factory's unit outlines as the arrow heads of path objects.
class QLFactoryArrowHeadPaths : public QLArrowHeadPaths {
public:
    // Registers the one instance unless another service is registered.
    static void registerShared();

    platform::BezierPath arrowhead() const override;
    platform::BezierPath inflectedArrowhead() const override;
    platform::BezierPath arrowTailFeatherWithRake(float rake) const override;
    platform::BezierPath oval() const override;
};
