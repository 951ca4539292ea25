#include "geometry/KnobResize.h"

namespace {

// The length of a side whose knob lies at `reach` from the location, the anchored point at
// `offset` of the unit square.
double lengthTo(int side, double reach, double offset, double length)
{
    if (side < 0)
        return reach / -(offset + 0.5);
    if (side > 0)
        return reach / (0.5 - offset);
    return length;
}

}  // namespace

QSizeF resizedByKnob(KnobSides sides, QSizeF size, QSizeF offset, QPointF knob, std::optional<double> aspect)
{
    double width = lengthTo(sides.horizontal, knob.x(), offset.width(), size.width());
    double height = lengthTo(sides.vertical, knob.y(), offset.height(), size.height());
    if (aspect) {
        if (sides.vertical != 0) {
            const bool oneNegative = (width < 0) != (height < 0);
            width = height / *aspect;
            if (oneNegative)
                width = -width;
        } else {
            height = width * *aspect;
        }
    }
    return QSizeF(width, height);
}
