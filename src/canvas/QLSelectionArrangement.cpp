// The arranging commands on a layer's selection: moves, stacking order, grouping, lock
// states, hiding, reflection and joining paths.

#include "canvas/QLSelectionArrangement.h"

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLLayerSelection.h"
#include "canvas/QLSelectionLists.h"
#include "drawables/QLDrawablePath.h"
#include "drawables/QLShapeGroup.h"
#include "platform/LocalizedString.h"
#include "platform/UndoManager.h"
#include "platform/gui/Beep.h"

#include <algorithm>

namespace {

// Tables and small handlers turn the layer's arranging commands into edits of its selection. A
// multiple selection is held as one temporary group, so most edits work on the group's members
// instead of the group. Moves, reordering and flips share one sequence: record the selection for
// undo, deselect, change the objects, select the result as one unit and commit under a name.
// Grouping makes the temporary group permanent by clearing its flag, and ungrouping puts the freed
// members into a new temporary group.
constexpr double kFlipGap = 10.0;
// The smallest tolerance joinPaths uses; a wider nudge step on the page takes its place.
constexpr double kJoinTolerance = 2.0;
// The menu item tag that asks for a colinear join. Any other tag, including the 0 of a missing
// sender, asks for the plain one.
constexpr int kColinearJoinTag = 200;

// The command is performed on objects that are not paths. The horizontal field picks both the
// mirrored axis and the side where the copy goes: right when true, below when false.
struct Flip {
    const char* shapeCommand;
    const char* undoName;
    bool horizontal;
};

// flipWithType uses its type as an index here, so the order of the rows matters: 0 is horizontal,
// 1 is vertical.
constexpr Flip kFlips[] = {
    {"toggleHorizontalFlip:", "FlipHorizontally", true},
    {"toggleVerticalFlip:", "FlipVertically", false},
};

// An object without a behaviour, or with action type 0, counts as having no action.
bool hasAction(const QLDrawableElement& object)
{
    return object.behavior() != nullptr && object.behavior()->actionType() != 0;
}

// A shape turns itself over; a path has its points mirrored about the centre of its bounds.
void mirror(QLDrawableElement& object, const Flip& flip, const void* layer)
{
    if (auto* path = dynamic_cast<QLDrawablePath*>(&object)) {
        const QPointF centre = path->path().bounds().center();
        QTransform about;
        // QTransform applies the last call to the points first: the centre goes to the origin, the
        // axis is negated, and the centre goes back. With the centre at x 50, a point at 30
        // becomes -20, then 20, then 70.
        about.translate(centre.x(), centre.y());
        about.scale(flip.horizontal ? -1 : 1, flip.horizontal ? 1 : -1);
        about.translate(-centre.x(), -centre.y());
        path->setPath(path->path().transformed(about));
        return;
    }
    object.perform(QString::fromLatin1(flip.shapeCommand), layer);
}

// A range test that depends on the order of the element types: any type numbered between these two
// counts as a connector.
bool isConnector(const QLDrawableElement& object)
{
    return object.elementType() >= kQLElementTypeRightAngle && object.elementType() <= kQLElementTypeCallOut;
}

// How far the source takes up room along the flip's axis.
QRectF extentOf(const QLDrawableElement& object)
{
    // Only the first outline is measured; the logical bounds stand in when there is none or it is
    // empty.
    const QList<platform::BezierPath> outline = object.selectionPath();
    if (!outline.isEmpty() && !outline.first().isEmpty())
        return outline.first().bounds();
    return object.logicalBounds();
}

// The offsets are counts of the page's nudge step, not distances; y grows downwards, so up is -1.
struct Nudge {
    const char* command;
    int dx;
    int dy;
    const char* name;
};

constexpr Nudge kNudges[] = {
    {"moveUp:", 0, -1, "Nudge Up"},
    {"moveDown:", 0, 1, "Nudge Down"},
    {"moveLeft:", -1, 0, "Nudge Left"},
    {"moveRight:", 1, 0, "Nudge Right"},
};

// The reverse field tells changeOrderWithOperation to walk the objects from last to first.
struct OrderCommand {
    const char* command;
    QLSelectionArrangement::OrderOperation operation;
    bool reverse;
    const char* operationName;
};

// The direction keeps the objects' order among themselves. With A below B below X, bringing A and
// B forward must start with B: B passes X, then A passes X. Starting with A would only swap A with
// B and back again. Bringing to front runs forwards, so the last object moved ends on top.
constexpr OrderCommand kOrderCommands[] = {
    {"bringToFront:", &QLElementOwnerLayer::moveObjectToTop, false, "moveObjectToTop:"},
    {"bringForward:", &QLElementOwnerLayer::moveUpObject, true, "moveUpObject:"},
    {"sendBackwards:", &QLElementOwnerLayer::moveDownObject, false, "moveDownObject:"},
    {"sendBack:", &QLElementOwnerLayer::moveObjectToBottom, true, "moveObjectToBottom:"},
};

struct SingleOrderCommand {
    const char* command;
    QLSelectionArrangement::OrderOperation operation;
    const char* name;
};

constexpr SingleOrderCommand kSingleOrderCommands[] = {
    {"objectBringToFront:", &QLElementOwnerLayer::moveObjectToTop, "Bring To Front"},
    {"objectBringForward:", &QLElementOwnerLayer::moveUpObject, "Bring Forwards"},
    {"objectSendBackward:", &QLElementOwnerLayer::moveDownObject, "Send Backwards"},
    {"objectSendToBack:", &QLElementOwnerLayer::moveObjectToBottom, "Send To Back"},
};

struct LockCommand {
    const char* command;
    int lockState;
    const char* name;
};

constexpr LockCommand kLockCommands[] = {
    {"lockObject:", kQLLockStateLocked, "Lock"},
    {"unlockObject:", kQLLockStateNone, "Unlock"},
    {"lockAndCloneObject:", kQLLockStateClone, "LockAndClone"},
};

// The cast checks nothing, so a sender that is not null has to point to a MenuItem.
int senderTag(const void* sender)
{
    return sender != nullptr ? static_cast<const platform::MenuItem*>(sender)->tag : 0;
}

}  // namespace

// The handlers copy their table row but keep a plain pointer to this object, so it has to live as
// long as the layer can run them.
void QLSelectionArrangement::addCommands()
{
    for (const Nudge& nudge : kNudges)
        mLayer.addSenderlessCommand(nudge.command,
                             [this, nudge] { this->nudge(nudge.dx, nudge.dy, QString::fromLatin1(nudge.name)); });
    for (const OrderCommand& order : kOrderCommands)
        mLayer.addSenderlessCommand(order.command, [this, order] {
            changeOrderWithOperation(order.operation, order.reverse, QString::fromLatin1(order.operationName));
        });
    for (const SingleOrderCommand& order : kSingleOrderCommands)
        mLayer.addSenderlessCommand(order.command, [this, order] {
            changeOrderOfSingleSelection(order.operation, QString::fromLatin1(order.name));
        });
    mLayer.addSenderlessCommand("groupObjects:", [this] { groupObjects(); });
    mLayer.addSenderlessCommand("groupObjectsTemporarly:", [this] { groupObjectsTemporarly(); });
    mLayer.addSenderlessCommand("unGroupObject:", [this] { unGroupObject(); });
    for (const LockCommand& lock : kLockCommands)
        mLayer.addSenderlessCommand(lock.command, [this, lock] {
            setLockStateOfSelection(lock.lockState, QString::fromLatin1(lock.name));
        });
    mLayer.addSenderlessCommand("hideObject:", [this] { hideObject(); });
    mLayer.addSenderlessCommand("showObject:", [this] { showObject(); });
    mLayer.addSenderlessCommand("revealHiddenObjects:", [this] { revealHiddenObjects(); });
    mLayer.addSenderlessCommand("flipHorizontally:", [this] { flipWithType(0); });
    mLayer.addSenderlessCommand("flipVertically:", [this] { flipWithType(1); });
    // The one command here that needs its sender, because the menu item's tag chooses the kind of
    // join.
    mLayer.addCommand(QStringLiteral("joinPaths:"), [this](const void* sender) { joinPaths(senderTag(sender)); });
}

// Returns true only when objects were moved and an undo step was committed, which nudge relies on.
bool QLSelectionArrangement::moveSelectedObjectsBy(double dx, double dy)
{
    QList<QLDrawableRef> moving;
    for (const QLDrawableRef& object : mLayer.selection()) {
        // A temporary group is replaced by its members, while a permanent group moves as one
        // object.
        const auto* group = dynamic_cast<const QLShapeGroup*>(object.get());
        if (group != nullptr && group->groupedTemporarly())
            moving.append(group->groupObjects());
        else
            moving.append(object);
    }
    // One visible object in any lock state other than none stops the whole move, so the selection
    // never moves in part. A hidden object does not block it, and moves along with the rest.
    for (const QLDrawableRef& object : moving)
        if (object->visible() && object->lockState() != kQLLockStateNone)
            return false;
    if (moving.isEmpty() || (dx == 0 && dy == 0))
        return false;
    mLayer.recordSelectionForUndo();
    mLayer.deselectAll();
    for (const QLDrawableRef& object : moving)
        object->moveByX(dx, dy);
    mLayer.layerSelection().selectAsOneUnit(moving);
    mLayer.layerSelection().scrollToSelection();
    mLayer.commitSelectionUndoWithActionName(QStringLiteral("Move Objects"));
    return true;
}

// Scales the unit direction by the page's step: with a step 5 wide, a nudge to the left moves by
// -5, 0.
void QLSelectionArrangement::nudge(int dx, int dy, const QString& name)
{
    QLCanvasDrawing* page = mLayer.drawing();
    if (mLayer.locked() || page == nullptr)
        return;
    const QSizeF step = page->nudgeOffset();
    // The name is set after the move has committed as "Move Objects", so that the specific name
    // comes last. A refused move leaves the undo manager's name alone.
    if (moveSelectedObjectsBy(dx * step.width(), dy * step.height()) && mLayer.undoManager() != nullptr)
        mLayer.undoManager()->setActionName(platform::localizedString(name));
}


void QLSelectionArrangement::changeOrderWithOperation(OrderOperation operation, bool reverse, const QString& name)
{
    // A temporary group's members come in its order, which is their stacking order.
    QList<QLDrawableRef> list = mLayer.selectedAvailableObjectsForGrouping();
    if (list.isEmpty())
        return;
    mLayer.recordSelectionForUndo();
    mLayer.deselectAll();
    if (reverse)
        std::reverse(list.begin(), list.end());
    // The operation is a pointer to a member function of the layer, applied to one object at a
    // time; each call sees the stacking order left by the one before.
    for (const QLDrawableRef& object : list)
        (mLayer.*operation)(object);
    // Puts the list back in its original order, so the new unit is made with the members in
    // stacking order and not in the order they were processed.
    if (reverse)
        std::reverse(list.begin(), list.end());
    mLayer.layerSelection().selectAsOneUnit(list);
    mLayer.layerSelection().scrollToSelection();
    mLayer.commitSelectionUndoWithActionName(name);
}

// Restacks the one selected object directly; it stays selected, so the record, deselect and
// reselect sequence is not used.
void QLSelectionArrangement::changeOrderOfSingleSelection(OrderOperation operation, const QString& name)
{
    const QLDrawableRef single = mLayer.singleSelection();
    if (mLayer.locked() || single == nullptr)
        return;
    (mLayer.*operation)(single);
    if (mLayer.undoManager() != nullptr)
        mLayer.undoManager()->setActionName(platform::localizedString(name));
}

void QLSelectionArrangement::groupObjects()
{
    if (mLayer.locked() || !mLayer.selectionNotEmpty())
        return;
    mLayer.recordSelectionForUndo();
    const QList<QLDrawableRef> list = mLayer.selectedAvailableObjects();
    const QString name = QStringLiteral("Group");
    // Several separate objects mean there is no single temporary group to make permanent, so the
    // step is committed without a change.
    if (list.size() > 1) {
        mLayer.commitSelectionUndoWithActionName(name);
        return;
    }
    const QList<QLDrawableRef> members = mLayer.selectedAvailableObjectsForGrouping();
    const bool withActions = std::any_of(members.cbegin(), members.cend(), [](const QLDrawableRef& object) { return hasAction(*object); });
    QLCanvasDocument* doc = mLayer.document();
    // The document is asked only when a member carries an action. If it declines, the group stays
    // temporary and the recorded step is still committed. The argument is true for grouping and
    // false in unGroupObject.
    if (withActions && doc != nullptr && !doc->isApplyActionsToGroupedObjects(true)) {
        mLayer.commitSelectionUndoWithActionName(name);
        return;
    }
    auto* group = list.isEmpty() ? nullptr : dynamic_cast<QLShapeGroup*>(list.first().get());
    if (group == nullptr)
        return;
    setGroupTemporary(list.first(), false);
    mLayer.commitSelectionUndoWithActionName(name);
}

// Sets the flag and registers the opposite call. Undo runs this method again, which registers the
// way forward for redo.
void QLSelectionArrangement::setGroupTemporary(const QLDrawableRef& group, bool temporary)
{
    // Undoable, so that undoing a grouping gives the multiple selection back.
    mLayer.registerUndo<QLElementDrawingLayer>([weak = std::weak_ptr<QLDrawableElement>(group), temporary](QLElementDrawingLayer& self) {
        if (const QLDrawableRef held = weak.lock())
            self.arrangement().setGroupTemporary(held, !temporary);
    });
    group->setGroupedTemporarly(temporary);
    group->refresh();
}

void QLSelectionArrangement::groupObjectsTemporarly()
{
    if (mLayer.locked() || mLayer.selection().size() <= 1)
        return;
    // The selection is replaced only when a group was made; otherwise it stays as it was.
    if (const QLDrawableRef group = mLayer.createAndAddTempGroupWithObjects(mLayer.selectedAvailableObjects()))
        mLayer.replaceSelection(group);
}

void QLSelectionArrangement::unGroupObject()
{
    // This local reference keeps the group alive while unGroupElement dissolves it through a plain
    // reference.
    const QLDrawableRef single = mLayer.singleSelection();
    // Casting a null pointer gives null, so the check below covers both no single selection and an
    // object that is not a group.
    auto* group = dynamic_cast<QLShapeGroup*>(single.get());
    if (group == nullptr)
        return;
    QLCanvasDocument* doc = mLayer.document();
    if (hasAction(*group) && doc != nullptr && !doc->isApplyActionsToGroupedObjects(false))
        return;
    unGroupElement(*group);
}

void QLSelectionArrangement::unGroupElement(QLShapeGroup& group)
{
    // The members are fetched before the group is dissolved, because they are needed afterwards to
    // form the new selection.
    const QList<QLDrawableRef> members = group.groupObjects();
    group.ungroupObjects();
    if (const QLDrawableRef made = mLayer.createAndAddTempGroupWithObjects(members))
        mLayer.replaceSelection(made);
}

void QLSelectionArrangement::setLockStateOfSelection(int lockState, const QString& name)
{
    if (mLayer.locked())
        return;
    if (mLayer.undoManager() != nullptr)
        mLayer.undoManager()->setActionName(platform::localizedString(name));
    // The state goes to the members of a temporary group, not to the group, so it stays with them
    // once that group is dissolved.
    for (const QLDrawableRef& object : mLayer.selectedAvailableObjectsForGrouping())
        object->setLockState(lockState);
}

void QLSelectionArrangement::hideObject()
{
    if (mLayer.locked())
        return;
    mLayer.recordSelectionForUndo();
    // Hiding works on the current selection, so it has to come before deselectAll; the undo record
    // comes before both.
    mLayer.layerSelection().setSelectedObjectsVisible(false);
    mLayer.deselectAll();
    mLayer.commitSelectionUndoWithActionName(QStringLiteral("Hide Objects"));
}

void QLSelectionArrangement::showObject()
{
    if (mLayer.locked())
        return;
    // The selection stays in place here, unlike in hideObject.
    mLayer.layerSelection().setSelectedObjectsVisible(true);
    if (mLayer.undoManager() != nullptr)
        mLayer.undoManager()->setActionName(platform::localizedString(QStringLiteral("Show Objects")));
}

void QLSelectionArrangement::revealHiddenObjects()
{
    if (mLayer.locked())
        return;
    mLayer.recordSelectionForUndo();
    // Only a true result, meaning there was something to reveal, is committed; otherwise the user
    // hears a beep.
    if (mLayer.layerSelection().setHiddenObjectsVisible())
        mLayer.commitSelectionUndoWithActionName(QStringLiteral("Reveal Hidden Objects"));
    else
        platform::beep();
}

// Leaves the sources as they are and places mirrored copies beside them; the copies become the new
// selection. Any type other than 0 or 1 is ignored, which also keeps the table index in range.
void QLSelectionArrangement::flipWithType(int type)
{
    if (type < 0 || type > 1)
        return;
    const Flip& flip = kFlips[type];
    // Fetched before deselectAll, after which the selection could no longer supply the sources.
    const QList<QLDrawableRef> sources = mLayer.selectedAvailableObjectsForGrouping();
    mLayer.recordSelectionForUndo();
    mLayer.deselectAll();
    QList<QLDrawableRef> copies;
    for (const QLDrawableRef& source : sources) {
        const QLDrawableRef copy = source->copy();
        auto* group = dynamic_cast<QLShapeGroup*>(copy.get());
        if (group != nullptr)
            for (const QLDrawableRef& leaf : group->groupObjectswithoutAnySubgroup())
                mirror(*leaf, flip, &mLayer);
        else
            mirror(*copy, flip, &mLayer);
        mLayer.addObject(copy);
        copies.append(copy);
        QPointF at = source->location();
        if (group != nullptr) {
            for (const QLDrawableRef& member : group->groupObjects()) {
                auto* line = dynamic_cast<QLDrawableShape*>(member.get());
                if (line == nullptr || !isConnector(*line))
                    continue;
                line->setStrokeWidth(line->strokeWidth());
                const double delta = flip.horizontal ? line->deltaX() : line->deltaY();
                // A connector in the group is shifted back by its delta along the flip axis, or by
                // half its stroke width when that delta is 0. A delta of 6 shifts it by 6; a delta
                // of 0 with a stroke of 4 shifts it by 2.
                const double back = delta != 0 ? delta : line->strokeWidth() / 2;
                line->setLocation(line->location() - (flip.horizontal ? QPointF(back, 0) : QPointF(0, back)));
            }
        }
        if (auto* line = dynamic_cast<QLDrawableShape*>(copy.get()); line != nullptr && isConnector(*line)) {
            line->setStrokeWidth(line->strokeWidth());
            // For a connector copied on its own the delta is taken off the target point, because
            // moveToPoint below sets the final position anyway.
            at -= flip.horizontal ? QPointF(line->deltaX(), 0) : QPointF(0, line->deltaY());
        }
        const QRectF extent = extentOf(*source);
        // Offsets the copy by the source's own size plus the gap. A source 40 wide at x 100 puts
        // its copy at 150, which leaves 10 between them if both are centred on their locations.
        at += flip.horizontal ? QPointF(extent.width() + kFlipGap, 0) : QPointF(0, extent.height() + kFlipGap);
        copy->moveToPoint(at);
    }
    mLayer.layerSelection().selectAsOneUnit(copies);
    mLayer.layerSelection().scrollToSelection();
    mLayer.commitSelectionUndoWithActionName(QString::fromLatin1(flip.undoName));
}

// Merges the other selected paths into the first, which keeps its place in the layer.
void QLSelectionArrangement::joinPaths(int tag)
{
    // The list is filtered to QLDrawablePath, which is what the static casts below depend on.
    const QList<QLDrawableRef> paths = mLayer.selectionLists().selectedAvailableObjectsOfClass<QLDrawablePath>();
    QLCanvasDrawing* page = mLayer.drawing();
    if (paths.size() < 2 || page == nullptr)
        return;
    // A nudge step 5 wide gives a tolerance of 5, and one 0.5 wide gives 2.
    const double tolerance = std::max(kJoinTolerance, page->nudgeOffset().width());
    const bool colinear = tag == kColinearJoinTag;
    mLayer.recordSelectionForUndo();
    auto& first = static_cast<QLDrawablePath&>(*paths.first());
    bool joined = false;
    for (qsizetype i = 1; i < paths.size(); ++i) {
        // A result of 0 means the path was not joined, so it stays in the layer. Each path is
        // tried once, in list order, against the first path as it has grown so far.
        if (first.join(static_cast<const QLDrawablePath&>(*paths[i]), tolerance, colinear) == 0)
            continue;
        // The joined path now lives on in the first one, so its own object goes; the list still
        // holds a reference to it during the loop.
        mLayer.removeObject(paths[i]);
        joined = true;
    }
    if (joined)
        mLayer.commitSelectionUndoWithActionName(QStringLiteral("Join Paths"));
    else
        platform::beep();
}
