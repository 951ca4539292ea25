// What a shape keeps of its place on its parent while a group holds it.

#include "drawables/QLDrawableShape.h"

#include "drawables/QLGeometryGeneration.h"

#include <cmath>
#include <utility>

// Hands over the shape's cached geometry, bounds and hit bitmap together with its location, parent
// and stamp, then clears its own. The copies must be taken before the resets below.
QLDrawableShape::Standing QLDrawableShape::leaveStanding()
{
    Standing left{mLocation, parent(), reachStamp(), std::nullopt, mCachedBounds, std::move(mHitBitmap)};
    if (mGeometry) {
        // A path has no move: the kept outline is swapped over instead of shared and dropped.
        left.geometry = GeometryCache{mGeometry->key, mGeometry->bounds, mGeometry->apparentBounds,
                                      mGeometry->visibleBounds, std::nullopt, mGeometry->outlineIsBox,
                                      mGeometry->coveringHit};
        if (mGeometry->outline)
            left.geometry->outline.emplace().swap(*mGeometry->outline);
    }
    mGeometry.reset();
    mCachedBounds = QRectF();
    dropHitBitmap();
    return left;
}

// Returns the link the shape had before, so a caller can put it back. If no swap took place, that
// is the current link.
QLDrawableElement::ParentLink QLDrawableShape::placeAt(const ParentLink& link, QPointF location)
{
    std::optional<ParentLink> old = swapParentLink(link);
    // The new location takes the reach stamp for both, and on a layer the generation's advance.
    if (old && owner() == nullptr)
        QLGeometryGeneration::advance();
    setLocation(location);
    return old ? std::move(*old) : parentLink();
}

void QLDrawableShape::holdStanding(std::shared_ptr<const Standing> standing)
{
    mHeldStanding = std::move(standing);
    // The shape's own stamp at this moment shows takeStanding later whether its reach has changed
    // meanwhile.
    mHeldReachStamp = reachStamp();
}

QLDrawableShape::Return QLDrawableShape::takeStanding(const QLDrawableParent* parent)
{
    // The held standing is given up even if the parent turns out to be a different one, so it can
    // be taken once.
    std::shared_ptr<const Standing> held = std::exchange(mHeldStanding, nullptr);
    if (held == nullptr || held->parent != parent)
        return {};
    // A stamp of 0 says that the reach changed while the standing was held; resumeReachStamp then
    // leaves the present stamp alone.
    const quint64 stamp = reachStamp() == mHeldReachStamp ? held->reachStamp : 0;
    return {std::move(held), stamp};
}

void QLDrawableShape::resumeStanding(const Standing& standing)
{
    mGeometry = standing.geometry;
    mCachedBounds = standing.bounds;
    mHitBitmap = standing.hitBitmap;
    reachChanged();
}

void QLDrawableShape::resumeReachStamp(quint64 stamp)
{
    if (stamp != 0)
        restoreReachStamp(stamp);
}

// True when the path fills the unit box to within the tolerance on all four sides and no free
// transform, flip or offset is set.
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
