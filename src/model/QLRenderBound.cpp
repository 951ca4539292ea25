/*
 * Finds the upright box that encloses an element after rotation about its centre. The element's
 * geometry is held as text, so it is converted to numbers on each call and passed to the static
 * calculation, which needs no element. Unrotated boxes come back unchanged in double precision,
 * while turned ones pass through single-precision points.
 */
#include "model/QLElement.h"

#include "model/QLPoint.h"
#include "model/QLStringConversion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

QLRect QLElement::renderBound() const
{
    return getRenderBound(fromString<double>(leftElement()->left()),
                          fromString<double>(topElement()->top()),
                          fromString<double>(widthElement()->width()),
                          fromString<double>(heightElement()->height()),
                          fromString<double>(rotateAngleElement()->rotateAngle()));
}

// The angle is in degrees. For (0, 0, 100, 50) at 90 the centre is (50, 25), and the turned
// corners span x 25 to 75 and y -25 to 75, giving about (25, -25, 50, 100).
QLRect QLElement::getRenderBound(double left, double top, double width, double height,
                                 double angle)
{
    // Whole turns only: any other angle, a fraction of a degree included, turns the box.
    if (std::fmod(angle, 360.0) == 0.0)
        return {left, top, width, height};

    double radians = angle * std::numbers::pi / 180.0;
    double cosine = std::cos(radians);
    double sine = std::sin(radians);
    QLPoint centre(float(left + width * 0.5), float(top + height * 0.5));
    // Corners are kept as offsets from the centre, because the rotation formula below turns about
    // the origin; the centre is added back afterwards.
    const std::array<QLPoint, 4> corners{
        QLPoint(float(left - centre.xComponent()), float(top - centre.yComponent())),
        QLPoint(float(left + width - centre.xComponent()), float(top - centre.yComponent())),
        QLPoint(float(left + width - centre.xComponent()),
                float(top + height - centre.yComponent())),
        QLPoint(float(left - centre.xComponent()), float(top + height - centre.yComponent()))};

    // Starting from the infinities lets the first corner set all four limits.
    float minX = std::numeric_limits<float>::infinity();
    float minY = minX;
    float maxX = -minX;
    float maxY = -minX;
    for (const QLPoint& corner : corners) {
        double dx = corner.xComponent();
        double dy = corner.yComponent();
        float x = float(centre.xComponent() + dx * cosine - dy * sine);
        float y = float(centre.yComponent() + dx * sine + dy * cosine);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    return {minX, minY, double(maxX) - minX, double(maxY) - minY};
}
