// The selection layer's lists and counts of the selected objects.

#include "canvas/QLElementDrawingLayer.h"
#include "drawables/QLShapeGroup.h"

namespace {

// Returns null for a lasting group too, so callers treat that as a single object and open up just
// the temporary one.
const QLShapeGroup* asTemporaryGroup(const QLDrawableRef& object)
{
    const QLShapeGroup* group = object->asShapeGroup();
    return group != nullptr && group->groupedTemporarly() ? group : nullptr;
}

// Both conditions count here, whereas selectedAvailableObjectsForGrouping tests visibility alone
// despite its name.
bool available(const QLDrawableElement& object)
{
    return object.visible() && object.lockState() == kQLLockStateNone;
}

}  // namespace

// Walks the layer's objects rather than the selection, because the selection set does not supply
// the stacking order. A locked or hidden layer gives an empty list.
QList<QLDrawableRef> QLElementDrawingLayer::selectedInStackingOrder(bool visibleOnly) const
{
    QList<QLDrawableRef> result;
    // One snapshot for the whole walk, which ends when every member has been met.
    const std::shared_ptr<const QLSelectionSet> snapshot = selectionSnapshot();
    if (lockedOrHidden())
        return result;
    std::size_t met = 0;
    // Stops once every selected object has been met: with two selected at positions 0 and 3 of
    // 500, it looks at four.
    for (auto it = objects().cbegin(); it != objects().cend() && met < snapshot->size(); ++it) {
        if (!snapshot->contains(it->get()))
            continue;
        // Counted before the visibility test, so that a hidden member also brings the walk nearer
        // its end.
        ++met;
        if (!visibleOnly || (*it)->visible())
            result.append(*it);
    }
    return result;
}

QList<QLDrawableRef> QLElementDrawingLayer::selectedObjects() const
{
    return selectedInStackingOrder(true);
}

// Opens temporary groups one level and keeps lasting groups whole. Visibility is tested on the
// selected object, not on a temporary group's members, and locked objects are included. The order
// is that of the selection, with a temporary group's members in the group's own order.
QList<QLDrawableRef> QLElementDrawingLayer::selectedAvailableObjectsForGrouping() const
{
    QList<QLDrawableRef> result;
    for (const QLDrawableRef& object : selection()) {
        if (!object->visible())
            continue;
        const QLShapeGroup* group = asTemporaryGroup(object);
        if (group == nullptr)
            result.append(object);
        else if (result.isEmpty())
            result = group->groupObjects(); // shared, not copied member by member
        else
            result.append(group->groupObjects());
    }
    return result;
}

QList<QLDrawableRef> QLElementDrawingLayer::selectedAvailableObjectsWithoutConsideringGrouping() const
{
    QList<QLDrawableRef> result;
    forEachSelectedLeaf([&result](const QLDrawableRef& leaf) { result.append(leaf); });
    return result;
}

// Hidden objects stay in the list. With copies set, each entry is replaced by a copy, so callers
// can draw or change the result without touching the layer's objects.
QList<QLDrawableRef> QLElementDrawingLayer::selectedObjectsPreservingStackingOrder(bool copies) const
{
    QList<QLDrawableRef> result = selectedInStackingOrder(false);
    if (copies)
        for (QLDrawableRef& object : result)
            object = object->copy();
    return result;
}

QList<QLDrawableRef> QLElementDrawingLayer::duplicatedSelection() const
{
    QList<QLDrawableRef> result;
    for (const QLDrawableRef& object : selectedObjectsPreservingStackingOrder(true))
        result.append(object->copy());
    return result;
}

// Not a plain query: a temporary group in the selection is dissolved on the way, so that its
// members can be deleted one by one. Hidden or locked objects are left out of the result.
QList<QLDrawableRef> QLElementDrawingLayer::selectedAvailableObjectsForDeletion()
{
    QList<QLDrawableRef> result;
    for (const QLDrawableRef& object : selectedInStackingOrder(false)) {
        if (auto* group = dynamic_cast<QLShapeGroup*>(object.get()); group != nullptr && group->groupedTemporarly()) {
            // Taken before ungroupObjects, as the members are still needed after the group has
            // been dissolved.
            const QList<QLDrawableRef> members = group->groupObjects();
            group->ungroupObjects();
            for (const QLDrawableRef& member : members)
                if (available(*member))
                    result.append(member);
            // The walk ends at the first temporary group, so at most one is dissolved per call.
            break;
        }
        if (available(*object))
            result.append(object);
    }
    return result;
}

// Asks the members of a temporary group instead of the group, and collects those whose answer
// equals v. Hidden and locked objects are asked too.
QList<QLDrawableRef> QLElementDrawingLayer::selectedObjectsReturning(
    int v, const std::function<int(const QLDrawableElement&)>& query) const
{
    QList<QLDrawableRef> result;
    for (const QLDrawableRef& object : selection()) {
        if (const QLShapeGroup* group = asTemporaryGroup(object)) {
            const QList<QLDrawableRef> members = group->groupObjects();
            for (const QLDrawableRef& member : members)
                if (query(*member) == v)
                    result.append(member);
        } else if (query(*object) == v) {
            result.append(object);
        }
    }
    return result;
}

// Counts by the same rule as selectedObjectsReturning without building a list, so the two have to
// change together.
qsizetype QLElementDrawingLayer::countSelectedObjectsReturning(int v, int (*query)(const QLDrawableElement&)) const
{
    qsizetype count = 0;
    for (const QLDrawableRef& object : selection()) {
        if (const QLShapeGroup* group = asTemporaryGroup(object)) {
            const QList<QLDrawableRef> members = group->groupObjects();
            for (const QLDrawableRef& member : members)
                count += query(*member) == v ? 1 : 0;
        } else {
            count += query(*object) == v ? 1 : 0;
        }
    }
    return count;
}

// Hidden and locked objects count as well. A temporary group of three beside one other object
// gives 4.
qsizetype QLElementDrawingLayer::countAllSelectedObjects() const
{
    qsizetype count = 0;
    for (const QLDrawableRef& object : mSelection) {
        const QLShapeGroup* group = asTemporaryGroup(object);
        count += group != nullptr ? group->groupObjects().size() : 1;
    }
    return count;
}

// Equals the size of selectedAvailableObjectsForGrouping without building that list; a change to
// one has to be made in the other.
qsizetype QLElementDrawingLayer::countSelectedObjectsForGrouping() const
{
    qsizetype count = 0;
    for (const QLDrawableRef& object : selection()) {
        if (!object->visible())
            continue;
        const QLShapeGroup* group = asTemporaryGroup(object);
        count += group != nullptr ? group->groupObjects().size() : 1;
    }
    return count;
}

// Stricter than countSelectedObjectsForGrouping: the lock state matters too, both for the group
// and for each member. A temporary group of three with one locked member gives 2, while a group
// that is itself locked gives 0 whatever it holds.
qsizetype QLElementDrawingLayer::countSelectedAvailableObjectsForGrouping() const
{
    qsizetype count = 0;
    for (const QLDrawableRef& object : selection()) {
        if (!available(*object))
            continue;
        const QLShapeGroup* group = asTemporaryGroup(object);
        if (group == nullptr) {
            ++count;
            continue;
        }
        const QList<QLDrawableRef> members = group->groupObjects();
        for (const QLDrawableRef& member : members)
            count += available(*member) ? 1 : 0;
    }
    return count;
}

// A temporary group counts as one object here, so an unlocked, visible group of three gives 1
// where the count for grouping can give 3.
qsizetype QLElementDrawingLayer::countSelectedAvailableObjects() const
{
    qsizetype count = 0;
    for (const QLDrawableRef& object : selection())
        count += available(*object) ? 1 : 0;
    return count;
}

// A lasting group selected directly adds nothing, but the members of a temporary group are counted
// without looking at their type. A rectangle and a lasting group give 1 when selected separately
// and 2 inside a temporary group.
qsizetype QLElementDrawingLayer::countOfFirstLevelSelectedObjects() const
{
    qsizetype count = 0;
    for (const QLDrawableRef& object : selection()) {
        if (const QLShapeGroup* group = asTemporaryGroup(object))
            count += group->groupObjects().size();
        else if (object->elementType() != kQLElementTypeGroup)
            ++count;
    }
    return count;
}
