/*
 * Works out an owner's view scale once for a pass over many objects; the live pins form a stack on
 * each thread, linked from sInnermost through mOuter.
 */
#include "drawables/QLViewScalePin.h"

#include "drawables/QLDrawableOwner.h"
#include "drawables/QLDrawablePage.h"

constinit thread_local const QLViewScalePin* QLViewScalePin::sInnermost = nullptr;

namespace {

double askedScale(const QLDrawableOwner* owner)
{
    const QLDrawablePage* page = owner != nullptr ? owner->drawablePage() : nullptr;
    const double zoom = page != nullptr ? page->viewScale() : 0.0;
    // Having no owner, no page or a zoom of 0 all give a scale of 1.
    return zoom != 0.0 ? zoom : 1.0;
}

}  // namespace

QLViewScalePin::QLViewScalePin(const QLDrawableOwner& owner)
    : mOwner(owner), mScale(askedScale(&owner)), mOuter(sInnermost)
{
    sInnermost = this;
}

// Pins must end in the reverse order of their making, or sInnermost would point at the wrong one.
QLViewScalePin::~QLViewScalePin()
{
    sInnermost = mOuter;
}

double QLViewScalePin::outerScaleFor(const QLDrawableOwner* owner)
{
    for (const QLViewScalePin* pin = sInnermost; pin != nullptr; pin = pin->mOuter)
        if (&pin->mOwner == owner)
            return pin->mScale;
    return askedScale(owner);
}
