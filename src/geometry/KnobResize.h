#pragma once

#include <QPointF>
#include <QSizeF>

#include <optional>

// The sides of a frame a knob moves: -1 the left or top side, 1 the right or bottom side,
// 0 neither.
struct KnobSides {
    int horizontal = 0;
    int vertical = 0;
};

// The size a frame of `size` takes when the knob on `sides` is dragged to `knob`, a point
// relative to the frame's location in its unrotated axes; `offset` is the point of the unit
// square that stays at the location. A side the knob does not move keeps its length. With
// an aspect (height over width) the other length follows: the width for a knob on the top
// or bottom side, else the height.
QSizeF resizedByKnob(KnobSides sides, QSizeF size, QSizeF offset, QPointF knob, std::optional<double> aspect);
