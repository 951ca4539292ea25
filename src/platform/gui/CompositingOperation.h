#pragma once

#include <QPainter>

namespace platform {

// Compositing operations by the numbers objects store (0 clear, 1 copy, 2 source-over,
// 3 source-in, 4 source-out, 5 source-atop, 6 destination-over, 7 destination-in,
// 8 destination-out, 9 destination-atop, 10 xor, 11 plus-darker, 12 highlight,
// 13 plus-lighter).
inline constexpr unsigned kCompositeSourceOver = 2;
inline constexpr unsigned kCompositeSourceAtop = 5;

// The painter's mode for an operation; source-over for one it has no counterpart of.
QPainter::CompositionMode compositionModeFor(unsigned operation);

}  // namespace platform
