/*
 * Makes a separate path object from the outline as placed, so rotation and distortion end up in
 * its points; type and style are copied across.
 */
#include "drawables/QLDrawablePath.h"
#include "drawables/QLDrawableShape.h"

std::shared_ptr<QLDrawablePath> QLDrawableShape::makePath() const
{
    auto path = QLDrawablePath::drawablePathWithPath(transformedPath());
    path->setElementType(elementType());
    path->setPenType(penType());
    path->setStrokeColor(strokeColor());
    path->setFillColor(fillColor());
    path->setStrokeWidth(strokeWidth());
    path->setOpacityValue(opacity());
    path->setCanFillPath(canFillPath());
    return path;
}
