#pragma once

#include "platform/gui/BezierPath.h"

#include <QRectF>
#include <QSizeF>

class QLDrawableShape;

// A shape's outline as the lesson stores it: unrotated, in the coordinates its location is
// given in (the page, or the content space of its group, centred on the group).
platform::BezierPath outlineInParentSpace(const QLDrawableShape& shape);
// Sizes as the lesson stores them: 0 becomes 1, a negative size its absolute value.
QSizeF writtenSize(QSizeF size);
// The box of a written size (absolute, zeros as 1) around the location, in the same space.
QRectF boxInParentSpace(const QLDrawableShape& shape);
