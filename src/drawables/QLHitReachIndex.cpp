#include "drawables/QLHitReachIndex.h"

#include "drawables/QLGeometryGeneration.h"
#include "drawables/QLViewScalePin.h"
#include "geometry/QLKnob.h"
#include "platform/gui/RectRules.h"

void QLHitReachIndex::update(const QList<Ref>& objects, const QLDrawableOwner& owner)
{
    const double scale = QLViewScalePin::scaleFor(&owner);
    const QSizeF knob = QLKnob::standardKnobSize();
    const quint64 latest = QLGeometryGeneration::latestStamp();
    const size_t count = size_t(objects.size());
    const bool keyed = scale == mScale && knob == mKnobSize;
    // Without a stamp taken since, only the list may have changed.
    const bool stamped = keyed && latest == mLatestStamp;
    mEntries.resize(count);
    mReaches.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const QLDrawableElement* object = objects[qsizetype(i)].get();
        Entry& entry = mEntries[i];
        if (entry.object == object && keyed && (stamped || entry.stamp == object->reachStamp()))
            continue;
        const std::optional<QLDrawableElement::HitReach> areas =
            object->owner() == &owner ? object->hitReach() : std::nullopt;
        mReaches[i] = areas ? Reach{true, *areas} : Reach{};
        entry = {object, object->reachStamp()};
    }
    mScale = scale;
    mKnobSize = knob;
    mLatestStamp = QLGeometryGeneration::latestStamp();
}

bool QLHitReachIndex::missesPoint(qsizetype index, QPointF point) const
{
    const Reach& reach = mReaches[size_t(index)];
    return reach.known && (!reach.areas.visible || !platform::mouseInFlippedRect(point, reach.areas.pointArea));
}

bool QLHitReachIndex::missesRect(qsizetype index, const QRectF& rect) const
{
    const Reach& reach = mReaches[size_t(index)];
    return reach.known && (!reach.areas.visible || !platform::rectsMeet(reach.areas.rectArea, rect));
}
