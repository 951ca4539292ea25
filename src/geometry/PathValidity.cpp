#include "geometry/PathValidity.h"

#include <cmath>

namespace {

bool usable(double value)
{
    return std::abs(value) <= kLargestUsableCoordinate;
}

}  // namespace

bool isUsableForIntersections(const platform::BezierPath& path)
{
    if (!usable(path.lineWidth()))
        return false;
    for (const platform::BezierPath::Element& e : path.elements())
        for (int i = 0; i < e.pointCount(); ++i)
            if (!usable(e.points[i].x()) || !usable(e.points[i].y()))
                return false;
    return true;
}
