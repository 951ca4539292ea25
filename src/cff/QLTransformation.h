#pragma once

#include "iwb/IWBTypes.h"

class QLElement;
class QLPoint;

// The rotations and translations of an imported element folded into its Left, Top and
// RotateAngle. The list composes as an SVG transform list: its last item acts first.
class QLTransformation {
public:
    // `viewOrigin`: the view box's left and top, to which rotation centres are made relative
    // (translations are offsets and stay as they are). A list handle below 1 does nothing.
    static void ApplyTransformation(QLElement* element, IWBHandle transformations, const QLPoint& viewOrigin);
};
