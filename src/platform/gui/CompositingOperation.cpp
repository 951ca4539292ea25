/*
 * Turns a stored compositing number into a painter mode by indexing a table, so the order of the
 * entries is the numbering itself.
 */
#include "platform/gui/CompositingOperation.h"

#include <array>

namespace platform {

QPainter::CompositionMode compositionModeFor(unsigned operation)
{
    // Entry 11, plus-darker, uses Darken as the nearest mode; entry 12, highlight, is painted as
    // source-over.
    static constexpr std::array kModes = {
        QPainter::CompositionMode_Clear,           QPainter::CompositionMode_Source,
        QPainter::CompositionMode_SourceOver,      QPainter::CompositionMode_SourceIn,
        QPainter::CompositionMode_SourceOut,       QPainter::CompositionMode_SourceAtop,
        QPainter::CompositionMode_DestinationOver, QPainter::CompositionMode_DestinationIn,
        QPainter::CompositionMode_DestinationOut,  QPainter::CompositionMode_DestinationAtop,
        QPainter::CompositionMode_Xor,             QPainter::CompositionMode_Darken,
        QPainter::CompositionMode_SourceOver,      QPainter::CompositionMode_Plus,
    };
    // The number is unsigned, so one comparison covers every value outside the table, from 14 up.
    return operation < kModes.size() ? kModes[operation] : QPainter::CompositionMode_SourceOver;
}

}  // namespace platform
