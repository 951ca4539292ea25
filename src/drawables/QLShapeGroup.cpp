/*
 * Lets several drawables act as one shape, with the members placed in a content space that moves
 * and turns with the group but is not scaled by it. Grouping takes the members' union as the frame
 * and maps their locations through the inverse of contentTransform, so they keep their place on
 * the page. A resize therefore has to change the members themselves, by the ratio of the new size
 * to mBounds, which records the size they currently fit. Undo restores the member list and the
 * shapes' places in separate steps.
 */
#include "drawables/QLShapeGroup.h"

#include "drawables/QLDrawablePage.h"
#include "drawables/QLDrawablePath.h"
#include "drawables/QLElementViewContainer.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/UndoManager.h"

#include <type_traits>

using Members = QList<std::shared_ptr<QLDrawableElement>>;

namespace {

// Builds a list's element where it stands: a standing's path would be copied by a move.
template <typename Make>
struct InPlace {
    Make make;
    // emplace_back initialises the element from this object, which calls the conversion, so the
    // result of make is built directly in the vector's storage.
    operator std::invoke_result_t<Make>() const { return make(); }
};
// An aggregate needs this guide in C++17 for InPlace{lambda} to deduce its type.
template <typename Make>
InPlace(Make) -> InPlace<Make>;

}  // namespace

QLShapeGroup::QLShapeGroup()
{
    setPath(platform::BezierPath::rect(canonicalPathBounds()));
    setElementType(kQLElementTypeGroup);
    setCommandTable(groupCommands());
}

const platform::CommandTable& QLShapeGroup::groupCommands()
{
    static const platform::ClassCommands<QLShapeGroup> commands(
        &shapeCommands(),
        {{QStringLiteral("ungroupObjects:"), [](QLShapeGroup& group, const void*) { group.ungroupObjects(); }}});
    return commands;
}

void QLShapeGroup::initWithObjectsInArray(const Members& objects)
{
    setGroupObjects(objects);
}

// Links no parents and moves no members. The order protects them: mBounds is set before setSize,
// so the scale comes out as 1, and mObjects is assigned only after it.
void QLShapeGroup::initWithObjectsInArrayByKeepingObjectsUnaltered(const Members& objects)
{
    mBounds = calcBoundingRectOfObjects(objects);
    setSize(mBounds.size());
    moveToPoint(mBounds.center());
    mObjects = objects;
}

std::shared_ptr<QLShapeGroup> QLShapeGroup::groupWithObjects(const Members& objects)
{
    auto group = std::make_shared<QLShapeGroup>();
    group->initWithObjectsInArray(objects);
    return group;
}

std::shared_ptr<QLShapeGroup> QLShapeGroup::groupWithBezierPaths(const QList<platform::BezierPath>& paths, int objectType)
{
    // An unknown type gives null, whereas a list without usable paths gives a group without
    // members.
    if (objectType != 0 && objectType != 1)
        return nullptr;
    Members members;
    for (const platform::BezierPath& path : paths) {
        // Skips paths without extent in both directions; a straight line of 40 by 0 stays.
        if (path.isEmpty() || path.bounds().size() == QSizeF(0, 0))
            continue;
        if (objectType == 0)
            members.append(QLDrawableShape::drawableShapeWithPath(path, platform::Color(0, 0, 0), 2.0));
        else
            members.append(QLDrawablePath::drawablePathWithPath(path));
    }
    return groupWithObjects(members);
}

std::shared_ptr<QLDrawableElement> QLShapeGroup::copy() const
{
    return copyAs<QLShapeGroup>();
}

void QLShapeGroup::copyInto(QLDrawableElement& target) const
{
    // Runs while the copy has no members yet, so a size set here finds nothing to scale.
    QLDrawableShape::copyInto(target);
    auto& group = static_cast<QLShapeGroup&>(target);
    Members copies;
    copies.reserve(mObjects.size());
    for (const auto& member : mObjects) {
        auto copied = member->copy();
        // Each copy is linked to the new group; otherwise its transforms would run through the
        // original.
        copied->setParent(&group);
        copies.append(std::move(copied));
    }
    group.mObjects = copies;
    group.mBounds = mBounds;
}

QString QLShapeGroup::archiveClassName() const
{
    return QStringLiteral("QLShapeGroup");
}

void QLShapeGroup::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    QLDrawableShape::encodeWithCoder(coder);
    coder.encodeRect("group_bounds", mBounds);
    coder.encodeObjects("groupedobjects", mObjects);
}

void QLShapeGroup::initWithCoder(platform::KeyedUnarchiver& coder)
{
    QLDrawableShape::initWithCoder(coder);
    // The outline of a group is always its canonical rectangle.
    setPath(platform::BezierPath::rect(canonicalPathBounds()));
    mBounds = coder.decodeRect("group_bounds");
    // Stored members are already in content space, so they are only linked here; setGroupObjects
    // would map them a second time.
    setObjects(coder.decodeObjects<QLDrawableElement>("groupedobjects"));
}

// Registers its own inverse, so undo and redo both come through here. It moves nothing: the
// shapes' places return through the step that registerPlacing adds.
void QLShapeGroup::setObjects(const Members& objects)
{
    registerUndo<QLShapeGroup>([old = mObjects](QLShapeGroup& self) { self.setObjects(old); });
    mObjects = objects;
    for (const auto& member : mObjects)
        member->setParent(this);
}

// Takes members in the coordinates around the group and leaves them in its content space. The
// group must have its final size and place before any location is mapped: with no rotation and the
// content origin at (15, 5), a member at (25, 5) ends at (10, 0).
void QLShapeGroup::setGroupObjects(const Members& objects)
{
    // One walk reads the members' union and takes the shapes' standings, one more takes them in.
    QRectF united;
    std::vector<Placement> back;
    std::vector<QLDrawableElement*> others;
    // The members' standings in one allocation.
    const auto standings = std::make_shared<std::vector<Standing>>();
    back.reserve(size_t(objects.size()));
    // Room for all of them at once, because growing the vector would move the standings and so
    // copy their paths.
    standings->reserve(size_t(objects.size()));
    for (const auto& member : objects) {
        united = united.united(member->apparentBounds());
        auto* shape = dynamic_cast<QLDrawableShape*>(member.get());
        if (shape == nullptr) {
            others.push_back(member.get());
            continue;
        }
        // The location is recorded before anything moves. The parent stays empty until placeAt
        // returns the link to restore.
        back.push_back({std::shared_ptr<QLDrawableShape>(member, shape), {}, shape->location()});
        // Added only together with an entry in back, so the same index finds a shape and its
        // standing.
        standings->emplace_back(InPlace{[shape] { return shape->leaveStanding(); }});
    }
    mBounds = united;
    setSize(mBounds.size());
    moveToPoint(mBounds.center());
    registerUndo<QLShapeGroup>([old = mObjects](QLShapeGroup& self) { self.setObjects(old); });
    mObjects = objects;
    // Shapes keep their place on the page: they move into content space together, and the
    // group's own refresh shows them.
    const QTransform intoContent = contentTransform().inverted();
    // weak_from_this is empty until a shared_ptr owns the group, so this must not be reached from
    // a constructor.
    const ParentLink link{this, weak_from_this()};
    // Last first: the shapes read last are the likeliest still in the cache.
    for (std::size_t i = back.size(); i-- > 0;) {
        QLDrawableShape& shape = *back[i].shape;
        back[i].parent = shape.placeAt(link, intoContent.map(back[i].location));
        // This pointer refers to one standing but shares ownership of the whole vector, which
        // lives until the last shape lets go of it.
        shape.holdStanding(std::shared_ptr<const Standing>(standings, &(*standings)[i]));
    }
    // Members that are not shapes have no standing or placement record, so they are linked and
    // moved by their ordinary setters.
    for (QLDrawableElement* member : others) {
        member->setParent(this);
        member->moveToPoint(intoContent.map(member->location()));
    }
    registerPlacing(std::move(back));
}

// Puts each shape at its recorded parent and location and registers the places it had until then,
// so the same function serves undo and redo.
void QLShapeGroup::placeShapes(const std::vector<Placement>& placements)
{
    std::vector<Placement> back;
    back.reserve(placements.size());
    for (const Placement& placement : placements) {
        // Read first, because placeAt overwrites it.
        const QPointF at = placement.shape->location();
        back.push_back({placement.shape, placement.shape->placeAt(placement.parent, placement.location), at});
    }
    registerPlacing(std::move(back));
}

void QLShapeGroup::registerPlacing(std::vector<Placement> placements)
{
    if (placements.empty())
        return;
    // The first shape's undo manager serves the whole list; without one, no step is registered.
    platform::UndoManager* undo = placements.front().shape->undoManager();
    if (undo != nullptr) {
        // Fetched before the capture below empties the vector. The captured placements share
        // ownership of the shapes, which keeps them alive as long as the step.
        QLDrawableShape* target = placements.front().shape.get();
        undo->registerUndo(target, [placements = std::move(placements)] { placeShapes(placements); });
    }
}

Members QLShapeGroup::groupObjectswithoutAnySubgroup() const
{
    Members leaves;
    leaves.reserve(mObjects.size());
    forEachLeafMember([&leaves](const std::shared_ptr<QLDrawableElement>& leaf) { leaves.append(leaf); });
    return leaves;
}

// Lists a nested group before its own subgroups. The type code is tested as well as the class, so
// a derived group with another code is neither listed nor searched.
Members QLShapeGroup::groupSubGroups() const
{
    Members groups;
    for (const auto& member : mObjects) {
        const auto* nested = dynamic_cast<const QLShapeGroup*>(member.get());
        if (nested == nullptr || member->elementType() != kQLElementTypeGroup)
            continue;
        groups.append(member);
        groups.append(nested->groupSubGroups());
    }
    return groups;
}

// The left factor applies first, so points turn and then shift: with a quarter turn and the origin
// at (100, 50), (10, 0) becomes (0, 10) and then (100, 60). The group's size is left out because
// setSize has already scaled the members.
QTransform QLShapeGroup::contentTransform() const
{
    const QPointF origin = transform().map(QPointF(0, 0));
    return QTransform().rotateRadians(angle()) * QTransform::fromTranslate(origin.x(), origin.y());
}

// Applies this group's transform first and then the parent's, and so on outwards through nested
// groups.
QTransform QLShapeGroup::renderingTransform() const
{
    const QLDrawableParent* up = parent();
    return up != nullptr ? contentTransform() * up->renderingTransform() : contentTransform();
}

QPointF QLShapeGroup::convertPointToContainer(QPointF point) const
{
    return contentTransform().map(point);
}

QPointF QLShapeGroup::convertPointFromContainer(QPointF point) const
{
    return contentTransform().inverted().map(point);
}

// Compares the current size with the one the members fit: 200 x 50 against 100 x 50 gives 2 and 1.
// A side of zero gives 1, which avoids a division by zero.
QSizeF QLShapeGroup::groupScale() const
{
    const QSizeF now = size();
    return QSizeF(mBounds.width() != 0 ? now.width() / mBounds.width() : 1.0,
                  mBounds.height() != 0 ? now.height() / mBounds.height() : 1.0);
}

// The base class takes the size first, the members follow by the ratio to the old mBounds, and
// mBounds is updated last; any earlier and the ratio would be 1. Going from 100 x 50 to 200 x 50,
// a 30 x 10 member at (20, 10) becomes 60 x 10 at (40, 10). Nested groups repeat this for their
// own members.
void QLShapeGroup::setSize(QSizeF newSize)
{
    QLDrawableShape::setSize(newSize);
    // Undoing or redoing a resize, the members' own steps restore them.
    const platform::UndoManager* undo = undoManager();
    if (undo != nullptr && (undo->isUndoing() || undo->isRedoing())) {
        // Still has to follow the size, or the next resize would start from a wrong ratio.
        mBounds.setSize(newSize);
        return;
    }
    const QSizeF factors = groupScale();
    const QTransform scaling = QTransform::fromScale(factors.width(), factors.height());
    for (const auto& member : mObjects) {
        member->moveToPoint(scaling.map(member->location()));
        const QSizeF old = member->size();
        member->setSize(QSizeF(old.width() * factors.width(), old.height() * factors.height()));
    }
    mBounds.setSize(newSize);
}

QRectF QLShapeGroup::calcBoundingRectOfObjects(const Members& objects)
{
    // Uniting with a null rectangle returns the other one, so the start value does not pull the
    // origin into the result.
    QRectF united;
    for (const auto& member : objects)
        united = united.united(member->apparentBounds());
    return united;
}

// A temporary group answers for its members: one shape beyond the limit is enough, and members
// that are not shapes do not count.
bool QLShapeGroup::didMoveOrResizeBeyondLimit() const
{
    if (!groupedTemporarly())
        return QLDrawableShape::didMoveOrResizeBeyondLimit();
    for (const auto& member : mObjects) {
        const auto* shape = dynamic_cast<const QLDrawableShape*>(member.get());
        if (shape != nullptr && shape->didMoveOrResizeBeyondLimit())
            return true;
    }
    return false;
}

QRectF QLShapeGroup::visibleBoundsWithRespectToLayer() const
{
    QRectF r = QLDrawableShape::visibleBoundsWithRespectToLayer();
    // Goes straight to the leaves, so the members of nested groups are included without asking the
    // nested groups themselves.
    for (const auto& member : groupObjectswithoutAnySubgroup())
        r = r.united(member->visibleBoundsWithRespectToLayer());
    return r;
}

// Stroke and fill go to the members only; the group's own values stay as they were.
void QLShapeGroup::setStrokeWidth(int width)
{
    for (const auto& member : mObjects)
        member->setStrokeWidth(width);
}

void QLShapeGroup::setFillColor(const std::optional<platform::Color>& color)
{
    for (const auto& member : mObjects)
        member->setFillColor(color);
}

void QLShapeGroup::setStrokeColor(const std::optional<platform::Color>& color)
{
    for (const auto& member : mObjects)
        member->setStrokeColor(color);
}

void QLShapeGroup::setOwner(QLDrawableOwner* newOwner)
{
    QLDrawableElement::setOwner(newOwner);
    for (const auto& member : mObjects)
        member->setOwner(newOwner);
}

void QLShapeGroup::renewElementReferences(const QHash<QString, QString>& renewedIds)
{
    QLDrawableShape::renewElementReferences(renewedIds);
    for (const auto& member : mObjects)
        member->renewElementReferences(renewedIds);
}

void QLShapeGroup::invalidateHitCache()
{
    QLDrawableShape::invalidateHitCache();
    for (const auto& member : mObjects) {
        if (auto* shape = dynamic_cast<QLDrawableShape*>(member.get()))
            shape->invalidateHitCache();
    }
}

void QLShapeGroup::dropDrawingCaches()
{
    QLDrawableShape::dropDrawingCaches();
    for (const auto& member : mObjects)
        member->dropDrawingCaches();
}

// A temporary group paints nothing here. Otherwise the members are drawn as unselected even while
// the group is selected.
void QLShapeGroup::drawContent() const
{
    if (groupedTemporarly())
        return;
    for (const auto& member : mObjects) {
        if (member->hasEffect())
            member->drawContentWithEffectAndSelectedState(false);
        else
            member->drawContentWithSelectedState(false);
    }
}

// Unlike drawContent, this also draws the members of a temporary group and leaves effects out.
void QLShapeGroup::drawContentForHitBitMap() const
{
    for (const auto& member : mObjects)
        member->drawContentWithSelectedState(false);
}

// Sends one container message for each leaf that needs a native view, last leaf first. Without a
// page or a container view it does nothing.
void QLShapeGroup::forEachNativeMember(void (QLElementViewContainer::*message)(QLDrawableElement*)) const
{
    const QLDrawablePage* page = drawing();
    QLElementViewContainer* container = page != nullptr ? page->containerView() : nullptr;
    if (container == nullptr)
        return;
    const Members leaves = groupObjectswithoutAnySubgroup();
    for (auto it = leaves.crbegin(); it != leaves.crend(); ++it) {
        if ((*it)->requireRenderingView())
            (container->*message)(it->get());
    }
}

void QLShapeGroup::addInteractiveElements()
{
    forEachNativeMember(&QLElementViewContainer::addElement);
}

void QLShapeGroup::removeInteractiveElements()
{
    forEachNativeMember(&QLElementViewContainer::deleteElement);
}

void QLShapeGroup::updateInteractiveElements()
{
    forEachNativeMember(&QLElementViewContainer::updateElement);
}

void QLShapeGroup::refresh()
{
    // The shape's own refresh comes first, and the native views are updated after it.
    QLDrawableShape::refresh();
    updateInteractiveElements();
}

// Refuses the listed commands for a group whatever the base class would answer; the others follow
// the shape's rules.
bool QLShapeGroup::validateMenuItem(platform::MenuItem& item)
{
    static const QStringList kRefused = {QStringLiteral("setDistortMode:"), QStringLiteral("resetBoundingBox:"),
                                         QStringLiteral("convertToPath:")};
    if (kRefused.contains(item.command))
        return false;
    return QLDrawableShape::validateMenuItem(item);
}
