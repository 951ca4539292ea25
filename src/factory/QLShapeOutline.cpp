/*
 * Computes the outline, size and box of a shape in the form in which a lesson holds them.
 */
#include "factory/QLShapeOutline.h"

#include "drawables/QLDrawableShape.h"

#include <cmath>

platform::BezierPath outlineInParentSpace(const QLDrawableShape& shape)
{
    return shape.path().transformed(shape.transformToInitialPosition());
}

QSizeF writtenSize(QSizeF size)
{
    const auto written = [](double value) { return value == 0.0 ? 1.0 : std::fabs(value); };
    return QSizeF(written(size.width()), written(size.height()));
}

QRectF boxInParentSpace(const QLDrawableShape& shape)
{
    // A size of -40 by 0 becomes 40 by 1; around the location (100, 50) the box then starts at
    // (80, 49.5).
    const QSizeF size = writtenSize(shape.size());
    return QRectF(shape.location() - QPointF(size.width() / 2, size.height() / 2), size);
}
