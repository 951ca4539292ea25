// What a shape keeps of its place on its parent while a group holds it.

#include "drawables/QLDrawableShape.h"

#include <cmath>
#include <utility>

QLDrawableShape::Standing QLDrawableShape::standing() const
{
    return Standing{mLocation, parent(), mGeometry, mCachedBounds, mHitBitmap};
}

void QLDrawableShape::holdStanding(std::shared_ptr<const Standing> standing)
{
    mHeldStanding = std::move(standing);
}

bool QLDrawableShape::returnToStanding()
{
    const std::shared_ptr<const Standing> held = std::exchange(mHeldStanding, nullptr);
    if (held == nullptr || held->parent != parent())
        return false;
    moveToPoint(held->location);
    mGeometry = held->geometry;
    mCachedBounds = held->bounds;
    mHitBitmap = held->hitBitmap;
    reachChanged();
    return true;
}

bool QLDrawableShape::fitsItsOutline() const
{
    if (mDtransform || mFlipH || mFlipV || mOffset != QSizeF(0, 0))
        return false;
    constexpr double kTolerance = 1e-9;
    const QRectF box = mPathToDraw.bounds();
    const QRectF unit = unitRectAtOrigin();
    return std::abs(box.left() - unit.left()) < kTolerance && std::abs(box.top() - unit.top()) < kTolerance
        && std::abs(box.right() - unit.right()) < kTolerance && std::abs(box.bottom() - unit.bottom()) < kTolerance;
}
