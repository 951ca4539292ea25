/*
 * Keeps an ordered list of shared objects and routes its changes through a few primitives that
 * also handle undo, live views and the document's change mark. Insertions and removals at rising
 * indexes are each other's undo steps, so the indexes recorded by one must be exactly those the
 * other needs. Replacing the whole list is undone by putting the former list back. Most changes
 * check the lock first and register undo only once they are sure to go ahead. Queries walk the
 * same list, from the top down where the uppermost object should win, and snapping builds on such
 * a walk before it turns to the page's guides and grid.
 */
#include "canvas/QLElementOwnerLayer.h"

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasNotifications.h"
#include "drawables/QLDrawableElement.h"
#include "drawables/QLElementViewContainer.h"
#include "drawables/QLShapeGroup.h"
#include "drawables/QLViewScalePin.h"
#include "geometry/PointFunctions.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/NotificationCenter.h"
#include "platform/Precondition.h"
#include "platform/UndoManager.h"
#include "platform/gui/MouseEvent.h"
#include "platform/gui/RectRules.h"

#include <algorithm>
#include <vector>

namespace {

constexpr double kObjectSnapTolerance = 2.0;
// Up to this many addresses are looked through one by one.
constexpr size_t kFewObjects = 4;

// The objects' addresses in order, for telling quickly which of a layer's objects are among
// them.
std::vector<const QLDrawableElement*> sortedAddresses(const QList<QLDrawableRef>& objects)
{
    std::vector<const QLDrawableElement*> addresses;
    addresses.reserve(size_t(objects.size()));
    for (const QLDrawableRef& object : objects)
        addresses.push_back(object.get());
    std::sort(addresses.begin(), addresses.end());
    return addresses;
}

inline bool isAmong(const std::vector<const QLDrawableElement*>& sorted, const QLDrawableElement* object)
{
    // The binary search relies on the order made by sortedAddresses(); with four addresses or
    // fewer the order does not matter.
    if (sorted.size() > kFewObjects)
        return std::binary_search(sorted.begin(), sorted.end(), object);
    // A few are compared in turn, which is quicker than a search.
    for (const QLDrawableElement* each : sorted)
        if (each == object)
            return true;
    return false;
}

}  // namespace

QLElementOwnerLayer::QLElementOwnerLayer()
{
    addCommand(QStringLiteral("toggleSnapToObjects:"), [this](const void*) { mAllowSnapToObjects = !mAllowSnapToObjects; });
}

void QLElementOwnerLayer::initWithDrawing(QLCanvasDrawing* drawing)
{
    QLDrawingLayer::initWithDrawing(drawing);
    mObjects.clear();
    mAllowEditing = true;
    mAllowSnapToObjects = true;
}

std::shared_ptr<QLDrawingLayer> QLElementOwnerLayer::copy() const
{
    return copyAs<QLElementOwnerLayer>();
}

void QLElementOwnerLayer::copyInto(QLDrawingLayer& copy) const
{
    QLDrawingLayer::copyInto(copy);
    // The cast is unchecked, so the copy handed in must be a QLElementOwnerLayer or derived from
    // it, as copyAs() is asked to make here.
    auto& layer = static_cast<QLElementOwnerLayer&>(copy);
    const QList<QLDrawableRef> copies = copiesOfAllObjects();
    // A copy leaves nothing on the page's undo stack.
    platform::UndoManager* undo = layer.undoManager();
    if (undo != nullptr)
        undo->disableUndoRegistration();
    // replaceObjects() checks no lock and adds no live views; it makes the new layer the owner and
    // parent of the copies.
    layer.replaceObjects(copies);
    if (undo != nullptr)
        undo->enableUndoRegistration();
    layer.mAllowEditing = mAllowEditing;
    layer.mAllowSnapToObjects = mAllowSnapToObjects;
}

QString QLElementOwnerLayer::archiveClassName() const
{
    return QStringLiteral("QLElementOwnerLayer");
}

void QLElementOwnerLayer::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    QLDrawingLayer::encodeWithCoder(coder);
    // The layer keeps no styles; the key stays for the archive's layout.
    coder.encodeVariant("all_styles", allStyles());
    coder.encodeObjects("objects", mObjects);
    coder.encodeBool("editable", allowsEditing());
    coder.encodeBool("snappable", mAllowSnapToObjects);
}

void QLElementOwnerLayer::initWithCoder(platform::KeyedUnarchiver& coder)
{
    QLDrawingLayer::initWithCoder(coder);
    // The value is read and dropped, since allStyles() is always empty.
    coder.decodeVariant("all_styles");
    // setObjects() has no lock check, so the list is filled even when the decoded layer is locked
    // or hidden.
    setObjects(coder.decodeObjects<QLDrawableElement>("objects"));
    setAllowsEditing(coder.decodeBool("editable"));
    setAllowsSnapToObjects(coder.decodeBool("snappable"));
}

qsizetype QLElementOwnerLayer::indexOfObject(const QLDrawableElement* object) const
{
    const auto it = std::find_if(mObjects.cbegin(), mObjects.cend(),
                                 [object](const QLDrawableRef& held) { return held.get() == object; });
    return it == mObjects.cend() ? -1 : it - mObjects.cbegin();
}

QList<QLDrawableRef> QLElementOwnerLayer::objectsReturning(
    int value, const std::function<std::optional<int>(const QLDrawableElement&)>& query) const
{
    QList<QLDrawableRef> result;
    // An empty optional never equals an int, so objects the query does not apply to drop out
    // without a test of their own.
    for (const QLDrawableRef& object : mObjects)
        if (query(*object) == value)
            result.append(object);
    return result;
}

QRectF QLElementOwnerLayer::unionOfAllObjectBounds() const
{
    QRectF result;
    for (const QLDrawableRef& object : mObjects)
        result = platform::unionRect(result, object->bounds());
    return result;
}

QList<QLDrawableRef> QLElementOwnerLayer::copiesOfAllObjects() const
{
    QList<QLDrawableRef> copies;
    for (const QLDrawableRef& object : mObjects)
        copies.append(object->copy());
    return copies;
}

QLDrawableRef QLElementOwnerLayer::bottomObject() const
{
    QL_PRECONDITION(!mObjects.isEmpty());
    return mObjects.first();
}

QLDrawableRef QLElementOwnerLayer::topObject() const
{
    QL_PRECONDITION(!mObjects.isEmpty());
    return mObjects.last();
}

QList<QLDrawableRef> QLElementOwnerLayer::objectsAtIndexesInSet(const QLIndexSet& indexes) const
{
    QList<QLDrawableRef> result;
    result.reserve(qsizetype(indexes.size()));
    // Each index must lie within the list; at() does not clamp or skip.
    for (qsizetype index : indexes)
        result.append(mObjects.at(index));
    return result;
}

QLIndexSet QLElementOwnerLayer::indexSetForObjectsInArray(const QList<QLDrawableRef>& objects) const
{
    const std::vector<qsizetype> indexes = indexesOfObjects(objects);
    return QLIndexSet(indexes.cbegin(), indexes.cend());
}

std::vector<qsizetype> QLElementOwnerLayer::indexesOfObjects(const QList<QLDrawableRef>& objects) const
{
    // The first walk succeeds when the objects are all held and listed bottom to top. In a layer
    // A, B, C, D the request B, D gives 1 and 3 at once. The request D, B matches only D, so the
    // partial result is thrown away and the second walk finds 1 and 3. Unknown objects also lead
    // to the second walk, which leaves them out.
    std::vector<qsizetype> result;
    result.reserve(size_t(objects.size()));
    // Objects listed in the layer's order are found in one walk; a layer holds each once.
    qsizetype next = 0;
    for (qsizetype index = 0; index < mObjects.size() && next < objects.size(); ++index)
        if (mObjects.at(index) == objects.at(next)) {
            result.push_back(index);
            ++next;
        }
    if (next == objects.size())
        return result;
    result.clear();
    const std::vector<const QLDrawableElement*> wanted = sortedAddresses(objects);
    // Walking the layer rather than the request makes the indexes rise and appear once each,
    // whatever the order of the request. The removal code depends on that.
    for (qsizetype index = 0; index < mObjects.size(); ++index)
        if (isAmong(wanted, mObjects.at(index).get()))
            result.push_back(index);
    return result;
}

QList<QLDrawableRef> QLElementOwnerLayer::availableObjects() const
{
    QList<QLDrawableRef> result;
    if (lockedOrHidden())
        return result;
    for (const QLDrawableRef& object : mObjects)
        if (object->visible() && object->lockState() == kQLLockStateNone)
            result.append(object);
    return result;
}

QList<QLDrawableRef> QLElementOwnerLayer::objectsInRect(const QRectF& rect) const
{
    // The pin must outlive the loop, because the reaches are only meant for use while a view scale
    // pin of the layer lives.
    const QLViewScalePin pin(*this);
    const QLHitReachIndex& reaches = objectReaches();
    QList<QLDrawableRef> result;
    result.reserve(mObjects.size());
    // Top first, so that the bottom ones, which the caller takes up first, are those still in
    // the cache.
    for (qsizetype i = mObjects.size(); i-- > 0;) {
        const QLDrawableRef& object = mObjects[i];
        // The reach test comes first, so objects it rules out are never asked for their visibility
        // or intersection. Reaches are looked up by list position, so i must be the index in
        // mObjects.
        if (!reaches.missesRect(i, rect) && object->visible() && object->intersectsRect(rect))
            result.append(object);
    }
    std::reverse(result.begin(), result.end());
    return result;
}

const QLHitReachIndex& QLElementOwnerLayer::objectReaches() const
{
    // The index is brought up to date on every request, so changes to the list need not tell it
    // anything. It is mutable because queries are const.
    mObjectReaches.update(mObjects, *this);
    return mObjectReaches;
}

void QLElementOwnerLayer::requireObjectsNotHeld(const QList<QLDrawableRef>& objects) const
{
    for (const QLDrawableRef& object : objects)
        QL_PRECONDITION(object != nullptr);
    // Callers run this before touching the list, so a failed precondition leaves the layer as it
    // was.
    const std::vector<const QLDrawableElement*> adding = sortedAddresses(objects);
    for (const QLDrawableRef& held : mObjects)
        QL_PRECONDITION(!isAmong(adding, held.get()));
}

void QLElementOwnerLayer::adopt(const QLDrawableRef& object)
{
    // Each caller puts the object into the list before adopting it, and the owner and parent are
    // set before the refresh, so the refresh is asked of an object that already belongs here.
    object->setOwner(this);
    object->setParent(this);
    object->refresh();
}

void QLElementOwnerLayer::addRenderingViewForObjects(const QList<QLDrawableRef>& objects) const
{
    forEachLiveView(objects, &QLElementViewContainer::addElement, &QLShapeGroup::addInteractiveElements);
}

void QLElementOwnerLayer::removeRenderingViewForObjects(const QList<QLDrawableRef>& objects) const
{
    forEachLiveView(objects, &QLElementViewContainer::deleteElement, &QLShapeGroup::removeInteractiveElements);
}

void QLElementOwnerLayer::forEachLiveView(const QList<QLDrawableRef>& objects,
                                          void (QLElementViewContainer::*message)(QLDrawableElement*),
                                          void (QLShapeGroup::*groupMessage)()) const
{
    QLCanvasDrawing* page = drawing();
    QLElementViewContainer* container = page != nullptr ? page->containerView() : nullptr;
    // Without a page or a container view there is nothing to update; addLiveViews() makes up for
    // it once the page is shown.
    if (container == nullptr)
        return;
    for (const QLDrawableRef& object : objects) {
        // An object that needs a view is handed over itself. Only a group that needs none is asked
        // to pass the request on to its members.
        if (object->requireRenderingView())
            (container->*message)(object.get());
        else if (QLShapeGroup* group = object->asShapeGroup())
            (group->*groupMessage)();
    }
}

void QLElementOwnerLayer::markDocumentChanged() const
{
    QLCanvasDrawing* page = drawing();
    if (page != nullptr && page->document() != nullptr)
        page->document()->updateChangeCount(QLCanvasDocument::kChangeDone);
}

void QLElementOwnerLayer::addObject(const QLDrawableRef& object)
{
    QL_PRECONDITION(object != nullptr);
    // An object already held is ignored here, whereas addObjects() treats it as a broken
    // precondition. Returning before the undo registration means a refused call leaves no undo
    // step.
    if (containsObject(object.get()) || lockedOrHidden())
        return;
    // The closure holds a shared reference, which keeps the object alive for as long as the undo
    // step exists.
    registerUndo<QLElementOwnerLayer>([object](QLElementOwnerLayer& self) { self.removeObject(object); });
    mObjects.append(object);
    adopt(object);
    addRenderingViewForObjects({object});
    markDocumentChanged();
}

void QLElementOwnerLayer::addObjectAtIndex(const QLDrawableRef& object, qsizetype index)
{
    QL_PRECONDITION(object != nullptr);
    // An index at or past the end becomes a plain append, with its own checks and undo step. A
    // negative index is raised to 0 further down.
    if (index >= mObjects.size()) {
        addObject(object);
        return;
    }
    if (containsObject(object.get()) || lockedOrHidden())
        return;
    registerUndo<QLElementOwnerLayer>([object](QLElementOwnerLayer& self) { self.removeObject(object); });
    mObjects.insert(std::max<qsizetype>(index, 0), object);
    adopt(object);
    addRenderingViewForObjects({object});
    markDocumentChanged();
}

void QLElementOwnerLayer::addObjects(const QList<QLDrawableRef>& objects)
{
    // The lock is tested before the preconditions, so a locked or hidden layer refuses even an
    // invalid list quietly.
    if (lockedOrHidden())
        return;
    requireObjectsNotHeld(objects);
    registerUndo<QLElementOwnerLayer>([objects](QLElementOwnerLayer& self) { self.removeObjects(objects); });
    for (const QLDrawableRef& object : objects) {
        mObjects.append(object);
        adopt(object);
    }
    addRenderingViewForObjects(objects);
    if (!objects.isEmpty())
        markDocumentChanged();
}

void QLElementOwnerLayer::addObjectsAtIndexesInSet(const QList<QLDrawableRef>& objects, const QLIndexSet& indexes)
{
    addObjectsAtSortedIndexes(objects, {indexes.cbegin(), indexes.cend()});
}

void QLElementOwnerLayer::addObjectsAtSortedIndexes(const QList<QLDrawableRef>& objects,
                                                    const std::vector<qsizetype>& indexes)
{
    // Objects and indexes are matched by position, and the indexes must rise. They name places in
    // the finished list, not in the list as it is now.
    if (lockedOrHidden() || qsizetype(indexes.size()) != objects.size())
        return;
    requireObjectsNotHeld(objects);
    auto object = objects.cbegin();
    auto index = indexes.cbegin();
    // Negative indexes put their objects at the front, each before the one before it.
    qsizetype prepended = 0;
    // With indexes -2 and -1 for X and Y, X is prepended first and Y then goes before it, giving
    // Y, X and the former list.
    for (; index != indexes.cend() && *index < 0; ++index, ++object, ++prepended)
        mObjects.prepend(*object);
    // The rest rise, so each object lands at its index, or at the end once the list runs
    // out: the list grows by them, and from the top down its objects move up to make room.
    std::vector<qsizetype> places;
    places.reserve(size_t(indexes.cend() - index));
    // held is the length the list will have when its turn comes, and so the highest place open to
    // that object. With 3 objects held, indexes 1 and 7 become places 1 and 4.
    for (qsizetype held = mObjects.size(); index != indexes.cend(); ++index, ++held)
        places.push_back(std::min(*index, held));
    // The undo step removes the objects from where they land, which differs from the
    // requested indexes when those lay past the end: the places, rising as the indexes do,
    // and the lowest others for those put at the front.
    std::vector<qsizetype> landed;
    landed.reserve(places.size() + size_t(prepended));
    auto place = places.cbegin();
    // Counts positions from 0 and gives each one not claimed by a place to a prepended object.
    // With indexes -1 and 0 on a list A, B, the result is Y, X, A, B: the place 0 is Y's, so X
    // gets 1 and landed is 0, 1.
    for (qsizetype position = 0, front = 0; front < prepended; ++position) {
        if (place != places.cend() && *place == position) {
            landed.push_back(*place++);
            continue;
        }
        landed.push_back(position);
        ++front;
    }
    landed.insert(landed.end(), place, places.cend());
    qsizetype from = mObjects.size();
    mObjects.resize(from + qsizetype(places.size()));
    QLDrawableRef* list = mObjects.data();
    // Fills the list from its upper end, so no object is overwritten before it has moved. For A,
    // B, C with places 1 and 4, from is 3 and to is 5. The second new object goes to 4 with
    // nothing to move, then B and C move to 2 and 3, and the first new object takes 1.
    for (qsizetype to = mObjects.size(), next = qsizetype(places.size()) - 1; next >= 0; --next) {
        const qsizetype at = places[size_t(next)];
        const qsizetype moving = to - 1 - at;
        // Source and target may overlap with the target higher up, which calls for moving
        // backward.
        std::move_backward(list + from - moving, list + from, list + to);
        from -= moving;
        to = at;
        // object was advanced past the prepended entries, so next counts from the first object
        // that has a place.
        list[at] = object[next];
    }
    for (const QLDrawableRef& added : objects)
        adopt(added);
    registerUndo<QLElementOwnerLayer>(
        [landed = std::move(landed)](QLElementOwnerLayer& self) { self.removeObjectsAtSortedIndexes(landed); });
    addRenderingViewForObjects(objects);
    if (!objects.isEmpty())
        markDocumentChanged();
}

void QLElementOwnerLayer::removeObject(const QLDrawableRef& object)
{
    const qsizetype index = indexOfObject(object.get());
    // A missing object or a locked layer ends the call here without a message.
    if (index >= 0 && !lockedOrHidden())
        removeObjectsAtIndexesInSet({index});
}

void QLElementOwnerLayer::removeHostedObject(const QLDrawableElement* object)
{
    const qsizetype index = indexOfObject(object);
    if (index >= 0) {
        const QLDrawableRef held = mObjects.at(index); // the list changes under removeObject
        removeObject(held);
    }
}

void QLElementOwnerLayer::removeObjectAtIndex(qsizetype index)
{
    removeObjectsAtIndexesInSet({index});
}

void QLElementOwnerLayer::removeObjects(const QList<QLDrawableRef>& objects)
{
    removeObjectsAtIndexesInSet(indexSetForObjectsInArray(objects));
}

void QLElementOwnerLayer::removeObjectsAtIndexesInSet(const QLIndexSet& indexes)
{
    removeObjectsAtSortedIndexes({indexes.cbegin(), indexes.cend()});
}

void QLElementOwnerLayer::removeObjectsAtSortedIndexes(const std::vector<qsizetype>& indexes)
{
    // A refused removal returns an empty list, so nothing is refreshed and the document is not
    // marked as changed.
    const QList<QLDrawableRef> removed = detachObjectsAtIndexes(indexes);
    for (const QLDrawableRef& object : removed)
        object->refresh();
    if (!removed.isEmpty())
        markDocumentChanged();
}

QList<QLDrawableRef> QLElementOwnerLayer::detachObjectsAtIndexes(const std::vector<qsizetype>& indexes)
{
    // Testing only the first and last index is enough because the indexes rise. They must not
    // repeat either: the second take of an index would find an emptied reference.
    const bool inRange = indexes.empty() || (indexes.front() >= 0 && indexes.back() < mObjects.size());
    if (lockedOrHidden() || !inRange)
        return {};
    // The removed are moved out, the others close up in place; those below the lowest index
    // stay as they are.
    QList<QLDrawableRef> removed;
    removed.reserve(qsizetype(indexes.size()));
    // data() gives this list its own storage if it is shared, so snapshots of the list held by
    // undo steps are not altered by the moves below.
    QLDrawableRef* list = mObjects.data();
    for (qsizetype index : indexes)
        removed.append(std::move(list[index]));
    const qsizetype count = mObjects.size();
    QLDrawableRef* kept = list + (indexes.empty() ? count : *indexes.cbegin());
    // Each round moves the run between one removed index and the next down to kept. Removing 1 and
    // 3 from A, B, C, D, E moves C to 1 and E to 2, leaving kept at 3, which becomes the new size.
    for (auto index = indexes.cbegin(); index != indexes.cend();) {
        const qsizetype from = *index + 1;
        const qsizetype to = ++index == indexes.cend() ? count : *index;
        kept = std::move(list + from, list + to, kept);
    }
    mObjects.resize(kept - list);
    removeRenderingViewForObjects(removed);
    // The old indexes rise and name places in the full list, which is just what the insertion
    // expects, so undo restores the former order.
    registerUndo<QLElementOwnerLayer>(
        [removed, indexes](QLElementOwnerLayer& self) { self.addObjectsAtSortedIndexes(removed, indexes); });
    return removed;
}

void QLElementOwnerLayer::removeAllObjects()
{
    if (lockedOrHidden())
        return;
    // The snapshot must be taken before the list is cleared. Going back through setObjects() also
    // brings back the live views.
    registerUndo<QLElementOwnerLayer>([previous = mObjects](QLElementOwnerLayer& self) { self.setObjects(previous); });
    refreshAllObjects();
    const bool hadObjects = !mObjects.isEmpty();
    // The views are removed while the list still names the objects.
    removeRenderingViewForObjects(mObjects);
    mObjects.clear();
    if (hadObjects)
        markDocumentChanged();
}

void QLElementOwnerLayer::setObjects(const QList<QLDrawableRef>& objects)
{
    registerUndo<QLElementOwnerLayer>([previous = mObjects](QLElementOwnerLayer& self) { self.setObjects(previous); });
    // Refreshes the objects about to leave; those that come are refreshed when they are adopted.
    refreshAllObjects();
    const QList<QLDrawableRef> previous = mObjects;
    replaceObjects(objects);
    // An unchanged list, in content and order, needs no work on the views and no change mark.
    if (previous == mObjects)
        return;
    // Live views follow the objects that leave and those that come.
    auto notIn = [](const QList<QLDrawableRef>& list, const QList<QLDrawableRef>& other) {
        QList<QLDrawableRef> result;
        for (const QLDrawableRef& object : list)
            if (!other.contains(object))
                result.append(object);
        return result;
    };
    // Objects in both lists keep their live views, so a mere change of order neither removes nor
    // adds one.
    removeRenderingViewForObjects(notIn(previous, mObjects));
    addRenderingViewForObjects(notIn(mObjects, previous));
    markDocumentChanged();
}

void QLElementOwnerLayer::replaceObjects(const QList<QLDrawableRef>& objects)
{
    mObjects.clear();
    for (const QLDrawableRef& object : objects) {
        QL_PRECONDITION(object != nullptr);
        // An object is held once.
        if (containsObject(object.get()))
            continue;
        mObjects.append(object);
        adopt(object);
    }
}

void QLElementOwnerLayer::moveObjectToIndex(const QLDrawableRef& object, qsizetype index)
{
    const qsizetype current = indexOfObject(object.get());
    if (lockedOrHidden() || current < 0)
        return;
    // Clamping makes moving the topmost object up, or the bottom one down, end as no move at all.
    // The list cannot be empty here, since the object was found in it.
    index = std::max<qsizetype>(std::min(index, mObjects.size() - 1), 0);
    if (index == current)
        return;
    // Moving back to the former index restores the order: B moved from 1 to 3 in A, B, C, D gives
    // A, C, D, B, and moving it from 3 to 1 undoes that.
    registerUndo<QLElementOwnerLayer>([object, current](QLElementOwnerLayer& self) { self.moveObjectToIndex(object, current); });
    mObjects.move(current, index);
    object->refresh();
    markDocumentChanged();
    // Posted last, so observers find the list already in its new order.
    platform::NotificationCenter::defaultCenter().post(kQLLayerDidReorderObjects, this);
}

void QLElementOwnerLayer::refreshAllObjects()
{
    for (const QLDrawableRef& object : mObjects)
        object->refresh();
}

QLDrawableRef QLElementOwnerLayer::hitTest(QPointF point, int* partcode) const
{
    const QLViewScalePin pin(*this);
    for (auto it = mObjects.crbegin(); it != mObjects.crend(); ++it) {
        // Part 0 means a miss; any other value, negative ones included, counts as a hit.
        const int part = (*it)->hitPart(point);
        if (part != 0) {
            if (partcode != nullptr)
                *partcode = part;
            return *it;
        }
    }
    if (partcode != nullptr)
        *partcode = 0;
    return nullptr;
}

bool QLElementOwnerLayer::hitLayer(QPointF point) const
{
    return hitTest(point) != nullptr;
}

QPointF QLElementOwnerLayer::snapPoint(QPointF point, const QLDrawableElement* except, double) const
{
    if (!mAllowSnapToObjects)
        return point;
    for (auto it = mObjects.crbegin(); it != mObjects.crend(); ++it) {
        if (it->get() == except)
            continue;
        const int part = (*it)->hitSelectedPart(point, true);
        // Part -1 is a hit on the object as a whole, which offers no point to snap to, so the
        // search goes on below it. The first other part found wins, even if a lower object has a
        // nearer one.
        if (part != 0 && part != -1)
            return (*it)->pointForPartcode(part);
    }
    return point;
}

QPointF QLElementOwnerLayer::snappedMousePoint(QPointF point, const QLDrawableElement* element)
{
    // Holding Control turns off every kind of snapping, to objects, guides and grid alike.
    if (platform::currentEvent().has(platform::Modifier::Control))
        return point;
    const QPointF snapped = snapPoint(point, element, kObjectSnapTolerance);
    // A point moved by an object takes precedence, and guides and grid are then not consulted.
    if (snapped != point)
        return snapped;
    QLCanvasDrawing* page = drawing();
    if (page == nullptr)
        return point;
    const QPointF guide = page->snapToGuides(point);
    const QPointF grid = page->snapToGrid(point);
    // A result equal to the point means that nothing snapped, so the other candidate is taken; if
    // neither snapped, this returns the point itself.
    if (guide == point)
        return grid;
    if (grid == point)
        return guide;
    // The nearer candidate wins, and a tie goes to the guide. For the point (10, 10), a guide
    // result of (12, 10) and a grid result of (10, 13), the squared distances are 4 and 9, so the
    // guide is taken.
    return DiffPointSquaredLength(grid, point) < DiffPointSquaredLength(guide, point) ? grid : guide;
}

bool QLElementOwnerLayer::validateMenuItem(platform::MenuItem& item)
{
    if (item.command == QLatin1String("toggleSnapToObjects:")) {
        // The state mirrors the flag that the command registered in the constructor flips.
        item.state = mAllowSnapToObjects ? 1 : 0;
        return true;
    }
    return QLDrawingLayer::validateMenuItem(item);
}
