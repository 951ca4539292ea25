/*
 * Keeps what each object of an owner's list can reach in arrays parallel to that list, so that a
 * point or rectangle can be ruled out by index alone. The two queries check neither the index nor
 * whether the data is current, so update must run first, with the same list. A false answer
 * settles nothing: the object itself must then be asked.
 */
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
    mPointReaches.resize(count);
    mRectReaches.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const QLDrawableElement* object = objects[qsizetype(i)].get();
        Entry& entry = mEntries[i];
        // An entry survives only while the same object stands at the same index, so objects
        // shifted by an insertion are asked again. If no stamp was taken anywhere since the last
        // pass, the object's own stamp is not even read.
        if (entry.object == object && keyed && (stamped || entry.stamp == object->reachStamp()))
            continue;
        // An object that belongs to another owner gets no areas and becomes Unknown, which rejects
        // nothing.
        const std::optional<QLDrawableElement::HitReach> areas =
            object->owner() == &owner ? object->hitReach() : std::nullopt;
        const Reach::State state = !areas ? Reach::State::Unknown
                                   : areas->visible ? Reach::State::Shown
                                                    : Reach::State::Hidden;
        mPointReaches[i] = {state, areas ? areas->pointArea : QRectF()};
        mRectReaches[i] = {state, areas ? areas->rectArea : QRectF()};
        entry = {object, object->reachStamp()};
    }
    mScale = scale;
    mKnobSize = knob;
    mLatestStamp = QLGeometryGeneration::latestStamp();
}

bool QLHitReachIndex::missesPoint(qsizetype index, QPointF point) const
{
    const Reach& reach = mPointReaches[size_t(index)];
    return reach.state == Reach::State::Hidden
        || (reach.state == Reach::State::Shown && !platform::mouseInFlippedRect(point, reach.area));
}

bool QLHitReachIndex::missesRect(qsizetype index, const QRectF& rect) const
{
    const Reach& reach = mRectReaches[size_t(index)];
    return reach.state == Reach::State::Hidden
        || (reach.state == Reach::State::Shown && !platform::rectsMeet(reach.area, rect));
}
