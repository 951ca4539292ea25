/*
 * Gathers objects into one temporary group on the layer and can list the layer as if that group
 * were not there. Grouping first dissolves temporary groups among the objects, then stores each
 * member's layer index in the member, adds the group and takes the members out of the layer. The
 * listing uses those stored indexes to put members back between the other objects, so they must be
 * written before the members leave.
 */
#include "canvas/QLElementOwnerLayer.h"
#include "drawables/QLShapeGroup.h"
#include "drawables/QLViewScalePin.h"

#include <algorithm>
#include <utility>

namespace {

// The returned pointer is borrowed from the reference passed in; null means any other kind of
// object.
QLShapeGroup* temporaryGroup(const QLDrawableRef& object)
{
    QLShapeGroup* group = object->asShapeGroup();
    return group != nullptr && group->groupedTemporarly() ? group : nullptr;
}

}  // namespace

// True when each object sits at the place paired with it. For a layer A B C D and places 1 and 3,
// the list B D matches but D B does not. The places must be valid indexes of the layer.
bool QLElementOwnerLayer::listedInPlaces(const QList<QLDrawableRef>& objects, const std::vector<qsizetype>& places) const
{
    if (qsizetype(places.size()) != objects.size())
        return false;
    for (qsizetype i = 0; i < objects.size(); ++i)
        if (mObjects.at(places[size_t(i)]) != objects.at(i))
            return false;
    return true;
}

// Returns null for fewer than two objects, before anything is changed.
QLDrawableRef QLElementOwnerLayer::createAndAddTempGroupWithObjects(const QList<QLDrawableRef>& objects)
{
    if (objects.size() < 2)
        return nullptr;
    // The objects themselves until one is a temporary group; from then on a list of its own.
    QList<QLDrawableRef> members = objects;
    bool apart = false;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        const QLDrawableRef& object = objects[i];
        QLShapeGroup* old = temporaryGroup(object);
        if (old == nullptr) {
            if (apart)
                members.append(object);
            continue;
        }
        if (!apart) {
            // Keeps the plain objects seen so far. For A, G, B, where G is a temporary group of C
            // and D, the members become A, C, D, B.
            members = objects.first(i);
            members.reserve(objects.size());
            apart = true;
        }
        // The members are read before the ungrouping below.
        members.append(old->groupObjects());
        auto* host = dynamic_cast<QLGroupHost*>(old->owner());
        old->ungroupToLayer(host != nullptr ? *host : *this);
        removeObject(object);
    }
    // The members' indexes in the layer: where they leave it.
    const std::vector<qsizetype> places = indexesOfObjects(members);
    if (listedInPlaces(members, places)) {
        for (qsizetype i = 0; i < members.size(); ++i)
            members.at(i)->setElementIndex(int(places[size_t(i)]));
    } else {
        // Members that are not in the layer keep -1 and sort to the front in their given order. In
        // a layer A B C, the members C, X, A get 2, -1, 0 and end up as X, A, C.
        for (const QLDrawableRef& member : std::as_const(members))
            member->setElementIndex(-1);
        for (qsizetype index : places)
            mObjects.at(index)->setElementIndex(int(index));
        const auto below = [](const QLDrawableRef& a, const QLDrawableRef& b) { return a->elementIndex() < b->elementIndex(); };
        // Tested through const iterators first, since begin() would detach the shared list even
        // when nothing has to move.
        if (!std::is_sorted(members.cbegin(), members.cend(), below))
            std::stable_sort(members.begin(), members.end(), below);
    }
    std::shared_ptr<QLShapeGroup> group;
    {
        // The members are fitted and taken in at the layer's view scale.
        const QLViewScalePin pin(*this);
        group = QLShapeGroup::groupWithObjects(members);
    }
    group->setGroupedTemporarly(true);
    // The places were taken before this call, so detaching by them relies on the group going in
    // above the members.
    addObject(group);
    // The members stay where they are on the page and the group's refresh shows them; an
    // effect renders from its object again.
    const QList<QLDrawableRef> detached = detachObjectsAtIndexes(places);
    for (const QLDrawableRef& member : detached)
        if (member->hasEffect())
            member->refresh();
    if (!detached.isEmpty())
        markDocumentChanged();
    return group;
}

QList<QLDrawableRef> QLElementOwnerLayer::objectBottomToTopArrayWithTempararyGroup() const
{
    QList<QLDrawableRef> result = mObjects;
    if (result.isEmpty())
        return result;
    const QLShapeGroup* group = temporaryGroup(result.last());
    if (group == nullptr)
        return result;
    // Only the copy loses the group; the layer still holds it, so the pointer stays valid below.
    result.removeLast();
    for (const QLDrawableRef& member : group->groupObjects()) {
        const qsizetype index = member->elementIndex();
        // Puts members back in ascending order. If B and D of A B C D were grouped, A C is left: B
        // goes in at 1, then D's index 3 equals the size and D is appended.
        if (index >= 0 && index < result.size())
            result.insert(index, member);
        else
            result.append(member);
    }
    return result;
}
