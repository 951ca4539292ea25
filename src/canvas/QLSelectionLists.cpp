/*
 * Answers what is selected on a layer, as lists, counts and toolbar bits worked out afresh at each
 * call. The selection set is ordered by address, so stacking order comes only from
 * selectedInStackingOrder(), which walks the layer's own object list; lists made straight from the
 * set do not have it. The methods differ in whether a temporary group stands for itself or its
 * members, whether hidden objects count, and whether locked ones do. Choose by those rules, since
 * the names are close.
 */
#include "canvas/QLSelectionLists.h"
#include "canvas/QLLayerSelection.h"

namespace {

const QLShapeGroup* asTemporaryGroup(const QLDrawableRef& object)
{
    const QLShapeGroup* group = object->asShapeGroup();
    return group != nullptr && group->groupedTemporarly() ? group : nullptr;
}

// What an object adds to a count of selected objects: a temporary group counts as its members.
qsizetype memberCount(const QLDrawableRef& object)
{
    const QLShapeGroup* group = asTemporaryGroup(object);
    return group != nullptr ? group->groupObjects().size() : 1;
}

// Calls visit with each selected object, a temporary group's members in its place.
template <class Visit>
void forEachSelectedMemberIn(const QLSelectionSet& selection, const Visit& visit)
{
    for (const QLDrawableRef& object : selection) {
        if (const QLShapeGroup* group = asTemporaryGroup(object)) {
            // Held in a local, so the list lasts for the loop; a QList copy shares its data and is
            // cheap.
            const QList<QLDrawableRef> members = group->groupObjects();
            for (const QLDrawableRef& member : members)
                visit(member);
        } else {
            visit(object);
        }
    }
}

}  // namespace

QList<QLDrawableRef> QLSelectionLists::selectedInStackingOrder(bool visibleOnly) const
{
    QList<QLDrawableRef> result;
    // One snapshot for the whole walk, which ends when every member has been met.
    const std::shared_ptr<const QLSelectionSet> snapshot = mLayer.layerSelection().snapshot();
    if (mLayer.lockedOrHidden())
        return result;
    std::size_t met = 0;
    const QList<QLDrawableRef>& objects = mLayer.objects();
    // The count of members met includes hidden ones, else the walk could not stop early. With 3 of
    // 500 objects selected, at places 2, 5 and 9, it ends after place 9.
    for (auto it = objects.cbegin(); it != objects.cend() && met < snapshot->size(); ++it) {
        // Looked up by plain pointer, which QLByAddress allows, so no shared pointer is made.
        if (!snapshot->contains(it->get()))
            continue;
        ++met;
        if (!visibleOnly || (*it)->visible())
            result.append(*it);
    }
    return result;
}

QList<QLDrawableRef> QLSelectionLists::selectedAvailableObjectsForGrouping() const
{
    QList<QLDrawableRef> result;
    for (const QLDrawableRef& object : selection()) {
        // Visibility is asked of the group alone: hidden members of a visible temporary group are
        // listed. Lock state is not asked.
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

QList<QLDrawableRef> QLSelectionLists::selectedAvailableObjectsWithoutConsideringGrouping() const
{
    QList<QLDrawableRef> result;
    forEachSelectedLeaf([&result](const QLDrawableRef& leaf) { result.append(leaf); });
    return result;
}

QList<QLDrawableRef> QLSelectionLists::selectedObjectsPreservingStackingOrder(bool copies) const
{
    QList<QLDrawableRef> result = selectedInStackingOrder(false);
    // Each entry is replaced by its copy in place, so the copies keep the order.
    if (copies)
        for (QLDrawableRef& object : result)
            object = object->copy();
    return result;
}

QList<QLDrawableRef> QLSelectionLists::duplicatedSelection() const
{
    QList<QLDrawableRef> result;
    for (const QLDrawableRef& object : selectedObjectsPreservingStackingOrder(true))
        result.append(object->copy());
    return result;
}

QList<QLDrawableRef> QLSelectionLists::selectedObjectsReturning(
    int v, const std::function<int(const QLDrawableElement&)>& query) const
{
    QList<QLDrawableRef> result;
    forEachSelectedMemberIn(selection(), [&](const QLDrawableRef& object) {
        if (query(*object) == v)
            result.append(object);
    });
    return result;
}

qsizetype QLSelectionLists::countSelectedObjectsReturning(int v, int (*query)(const QLDrawableElement&)) const
{
    qsizetype count = 0;
    // The same walk as in selectedObjectsReturning(), so the count equals that list's length for
    // the same query.
    forEachSelectedMemberIn(selection(), [&](const QLDrawableRef& object) { count += query(*object) == v ? 1 : 0; });
    return count;
}

qsizetype QLSelectionLists::countAllSelectedObjects() const
{
    qsizetype count = 0;
    for (const QLDrawableRef& object : mLayer.layerSelection().selections())
        count += memberCount(object);
    return count;
}

qsizetype QLSelectionLists::countSelectedObjectsForGrouping() const
{
    qsizetype count = 0;
    // Hidden objects add 0, which makes the count equal the length of
    // selectedAvailableObjectsForGrouping().
    for (const QLDrawableRef& object : selection())
        count += object->visible() ? memberCount(object) : 0;
    return count;
}

qsizetype QLSelectionLists::countSelectedAvailableObjectsForGrouping() const
{
    qsizetype count = 0;
    for (const QLDrawableRef& object : selection()) {
        // A locked or hidden temporary group adds 0 whatever its members. In an available one each
        // member is tested: 4 members, one locked and one hidden, add 2.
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

qsizetype QLSelectionLists::countSelectedAvailableObjects() const
{
    qsizetype count = 0;
    for (const QLDrawableRef& object : selection())
        count += available(*object) ? 1 : 0;
    return count;
}

qsizetype QLSelectionLists::countOfFirstLevelSelectedObjects() const
{
    qsizetype count = 0;
    // A permanent group adds nothing, but one inside a temporary group counts as a member: a
    // temporary group of 3, a permanent group and a line give 4.
    for (const QLDrawableRef& object : selection()) {
        if (const QLShapeGroup* group = asTemporaryGroup(object))
            count += group->groupObjects().size();
        else if (object->elementType() != kQLElementTypeGroup)
            ++count;
    }
    return count;
}

QLShapeGroup* QLSelectionLists::topTemporaryGroup() const
{
    // Only the last object in the layer's list is looked at; a temporary group lower down gives
    // null. It need not be selected.
    const QList<QLDrawableRef>& objects = mLayer.objects();
    if (objects.isEmpty())
        return nullptr;
    QLShapeGroup* group = objects.last()->asShapeGroup();
    return group != nullptr && group->groupedTemporarly() ? group : nullptr;
}

int QLSelectionLists::toolBarItemType() const
{
    // A temporary group's members: the group itself asks for no toolbar.
    int type = 0;
    // The bits are merged, so toolbars asked for by different objects add up: 1 and 4 give 5.
    for (const QLDrawableRef& object : selectedAvailableObjectsForGrouping())
        type |= object->toolBarItemType();
    return type;
}
