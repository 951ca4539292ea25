#include "platform/gui/Color.h"

#include <QColor>

#include <algorithm>

namespace platform {

QColor Color::toQColor() const
{
    // The components are only nominally 0..1: 1.2 is painted as 1.0.
    const auto unit = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    return QColor::fromRgbF(unit(mRed), unit(mGreen), unit(mBlue), unit(mAlpha));
}

Color Color::fromQColor(const QColor& color)
{
    // A QColor may hold HSV or CMYK; the components are read as RGB.
    const QColor rgb = color.toRgb();
    return {rgb.redF(), rgb.greenF(), rgb.blueF(), rgb.alphaF()};
}

}  // namespace platform
