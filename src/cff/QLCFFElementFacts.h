#pragma once

#include "cff/QLCFFUtility.h"

#include <string_view>

class QLElement;

// What the export takes from an element's own texts, read before the element is made: its
// box and rotation as numbers, the colours of its fill (a shape) and stroke (an outlined kind
// with a stroke), its stroke width, its lock state and its Id.
struct QLCFFElementFacts {
    enum Lock { Unlocked, Locked, Replicated };

    // Set by the constructor.
    float left;
    float top;
    float width;
    float height;
    float angle;
    bool filled = false;
    QLCFFColour fill;
    bool stroked = false;
    QLCFFColour strokeColour;
    float strokeWidth = 0;
    Lock lock = Unlocked;
    // The element's own Id text, made when it has none yet.
    std::string_view id;

    explicit QLCFFElementFacts(const QLElement& element);
};
