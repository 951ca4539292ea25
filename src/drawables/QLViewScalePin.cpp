#include "drawables/QLViewScalePin.h"

#include "drawables/QLDrawableOwner.h"
#include "drawables/QLDrawablePage.h"

namespace {

// Pages are copied and changed on worker threads too.
thread_local const QLViewScalePin* tInnermost = nullptr;

double askedScale(const QLDrawableOwner* owner)
{
    const QLDrawablePage* page = owner != nullptr ? owner->drawablePage() : nullptr;
    const double zoom = page != nullptr ? page->viewScale() : 0.0;
    return zoom != 0.0 ? zoom : 1.0;
}

}  // namespace

QLViewScalePin::QLViewScalePin(const QLDrawableOwner& owner)
    : mOwner(owner), mScale(askedScale(&owner)), mOuter(tInnermost)
{
    tInnermost = this;
}

QLViewScalePin::~QLViewScalePin()
{
    tInnermost = mOuter;
}

double QLViewScalePin::scaleFor(const QLDrawableOwner* owner)
{
    for (const QLViewScalePin* pin = tInnermost; pin != nullptr; pin = pin->mOuter)
        if (&pin->mOwner == owner)
            return pin->mScale;
    return askedScale(owner);
}
